/*
 * Edits a puzzle's title and credits in four line edits. SetPuzzle fills them, and after the
 * dialog is accepted the caller reads Title and Credits. The text is made fit for a file on that
 * way out, so the fields themselves go on showing what was typed.
 */
#include "ui/dialogs/properties_dialog.h"

#include "model/title_encoding.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit* NewEdit(QWidget* Parent, const char* Name) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setObjectName(QString::fromLatin1(Name));
    // Room for about 40 average characters, measured in the field's own font so that it grows with
    // it.
    Edit->setMinimumWidth(Edit->fontMetrics().averageCharWidth() * 40);
    return Edit;
}

// FileSafeTitle lets a line feed through, as a title may hold one. A credit has a single line, so
// here each line feed becomes a space and the length stays the same.
std::string OneLine(const QLineEdit* Edit) {
    std::string Text = FileSafeTitle(Edit->text().toStdString());
    for (char& C : Text)
        if (C == '\n')
            C = ' ';
    return Text;
}

} // namespace

TfrmProperties::TfrmProperties(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmProperties"));
    setWindowTitle(tr("Properties"));
    edtTitle = NewEdit(this, "edtTitle");
    edtAuthor = NewEdit(this, "edtAuthor");
    edtCopyright = NewEdit(this, "edtCopyright");
    edtCatalogue = NewEdit(this, "edtCatalogue");
    lblNote = new QLabel(tr("A ZY document keeps the title only; export as .non to keep the "
                            "author, copyright and catalogue entry too."),
                         this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Layout = new QFormLayout(this);
    Layout->addRow(tr("&Title:"), edtTitle);
    Layout->addRow(tr("&Author:"), edtAuthor);
    Layout->addRow(tr("&Copyright:"), edtCopyright);
    Layout->addRow(tr("Cata&logue:"), edtCatalogue);
    Layout->addRow(lblNote);
    Layout->addRow(Buttons);
}

void TfrmProperties::SetPuzzle(const std::string& Title, const TZyCredits& Credits) {
    edtTitle->setText(QString::fromStdString(Title));
    edtAuthor->setText(QString::fromStdString(Credits.Author));
    edtCopyright->setText(QString::fromStdString(Credits.Copyright));
    edtCatalogue->setText(QString::fromStdString(Credits.Catalogue));
}

std::string TfrmProperties::Title() const {
    // A title may hold a line feed, as the wizard's does.
    return FileSafeTitle(edtTitle->text().toStdString());
}

TZyCredits TfrmProperties::Credits() const {
    // The values go in by position, so their order must match that of TZyCredits.
    return {OneLine(edtAuthor), OneLine(edtCopyright), OneLine(edtCatalogue)};
}
