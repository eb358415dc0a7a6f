/*
 * Offers the settings of a generated puzzle as a small form and turns its fields into a
 * TGenerateOptions. The widgets hold all the state: SetOptions writes size and difficulty into
 * them, Options reads them back together with the seed, and HasSeed looks at the seed text alone.
 * OK and Cancel merely end the dialog, so the caller has to read Options itself afterwards.
 */
#include "ui/dialogs/random_puzzle_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmRandomPuzzle::TfrmRandomPuzzle(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmRandomPuzzle"));
    setWindowTitle(tr("Random puzzle"));
    auto* Form = new QFormLayout;
    edtWidth = new QSpinBox(this);
    edtWidth->setObjectName(QStringLiteral("edtWidth"));
    edtHeight = new QSpinBox(this);
    edtHeight->setObjectName(QStringLiteral("edtHeight"));
    for (QSpinBox* Box : {edtWidth, edtHeight}) {
        Box->setRange(2, MaxSide);
        Box->setValue(15);
    }
    cmbDifficulty = new QComboBox(this);
    cmbDifficulty->setObjectName(QStringLiteral("cmbDifficulty"));
    // Each item carries its enum value as data, so Options and SetOptions depend neither on the
    // order of the items nor on their translated captions.
    cmbDifficulty->addItem(tr("Line logic alone"), static_cast<int>(TSolveDifficulty::Line));
    cmbDifficulty->addItem(tr("Needs probing"), static_cast<int>(TSolveDifficulty::Probing));
    cmbDifficulty->addItem(tr("Needs search"), static_cast<int>(TSolveDifficulty::Search));
    cmbDifficulty->setCurrentIndex(1);
    edtSeed = new QLineEdit(this);
    edtSeed->setObjectName(QStringLiteral("edtSeed"));
    edtSeed->setPlaceholderText(tr("any"));
    // At most 19 digits: the largest such number, 9999999999999999999, is still below the 64-bit
    // limit 18446744073709551615, so a typed seed cannot overflow toULongLong.
    edtSeed->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,19}")), edtSeed));
    Form->addRow(tr("&Width:"), edtWidth);
    Form->addRow(tr("&Height:"), edtHeight);
    Form->addRow(tr("&Difficulty:"), cmbDifficulty);
    Form->addRow(tr("&Seed:"), edtSeed);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("butBox"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(Buttons);
}

bool TfrmRandomPuzzle::HasSeed() const {
    bool Ok = false;
    edtSeed->text().toULongLong(&Ok);
    return Ok;
}

TGenerateOptions TfrmRandomPuzzle::Options(std::uint64_t Seed) const {
    TGenerateOptions Options;
    Options.Cols = edtWidth->value();
    Options.Rows = edtHeight->value();
    Options.Difficulty = static_cast<TSolveDifficulty>(cmbDifficulty->currentData().toInt());
    bool Ok = false;
    const qulonglong Given = edtSeed->text().toULongLong(&Ok);
    // An empty field fails to parse and takes the caller's Seed; a typed 0 parses and counts as
    // seed 0.
    Options.Seed = Ok ? Given : Seed;
    return Options;
}

// The spin boxes pull a size outside 2 to MaxSide to the nearest limit, so 80 columns become 60.
// The seed field stays as it was.
void TfrmRandomPuzzle::SetOptions(int Cols, int Rows, TSolveDifficulty Difficulty) {
    edtWidth->setValue(Cols);
    edtHeight->setValue(Rows);
    cmbDifficulty->setCurrentIndex(cmbDifficulty->findData(static_cast<int>(Difficulty)));
}
