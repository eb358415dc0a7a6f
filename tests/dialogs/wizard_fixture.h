// A wizard shown and active, with its message boxes answered, and the ways a user drives it.
#pragma once

#include "tests/dialogs/dialog_test_support.h"
#include "ui/dialogs/up_down.h"
#include "ui/dialogs/zy_wizard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override { ShowActive(Wizard); }

    QPushButton* Button(const char* Name) { return Part<QPushButton>(Wizard, Name); }
    QLineEdit* Edit(const char* Name) { return Part<QLineEdit>(Wizard, Name); }
    QLabel* Label(const char* Name) { return Part<QLabel>(Wizard, Name); }
    static const char* Stem(TStripeKind Kind) { return Kind == skRow ? "Row" : "Col"; }
    // The edit and the label of slot 1..5 on a data page.
    QLineEdit* LineEdit(TStripeKind Kind, int Slot) {
        return Edit(QStringLiteral("edt%1%2").arg(Stem(Kind)).arg(Slot).toLatin1().constData());
    }
    QLabel* LineLabel(TStripeKind Kind, int Slot) {
        return Label(QStringLiteral("lbl%1%2").arg(Stem(Kind)).arg(Slot).toLatin1().constData());
    }
    TZyUpDown* Pager(TStripeKind Kind) {
        return Part<TZyUpDown>(Wizard, Kind == skRow ? "updRow" : "updCol");
    }

    void Click(QPushButton* B) { QTest::mouseClick(B, Qt::LeftButton); }
    void Next() { Click(Button("butNext")); }
    void Back() { Click(Button("butBack")); }
    void PagerDown(TStripeKind Kind) {
        QTest::mouseClick(Pager(Kind)->DownButton(), Qt::LeftButton);
    }
    void PagerUp(TStripeKind Kind) { QTest::mouseClick(Pager(Kind)->UpButton(), Qt::LeftButton); }

    // Focuses the edit and replaces its text by typing.
    void Type(QLineEdit* E, const QString& Text) {
        E->setFocus(Qt::MouseFocusReason);
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Delete);
        QTest::keyClicks(E, Text);
    }
    // Moves the focus on with the Tab key, which commits a clue edit.
    void Tab(QWidget* W) { QTest::keyClick(W, Qt::Key_Tab); }

    // From Intro (or Size) through the Size page with these field texts.
    void PassSize(const QString& Title, const QString& Rows, const QString& Cols) {
        if (Wizard.ActivePage() == TfrmZyWizard::pgIntro)
            Next();
        Type(Edit("edtTitle"), Title);
        Type(Edit("edtRowCount"), Rows);
        Type(Edit("edtColCount"), Cols);
        Next();
    }

    // Starts from a design as Redesign does: the given clue texts, one per line.
    void StartFrom(const std::vector<std::string>& Rows, const std::vector<std::string>& Cols,
                   const std::string& Title = "Start") {
        TZyDefinition& D = Wizard.Definition();
        D.SetTitle(Title);
        D.SetStripeCount(skRow, static_cast<int>(Rows.size()));
        D.SetStripeCount(skColumn, static_cast<int>(Cols.size()));
        for (std::size_t i = 0; i < Rows.size(); ++i)
            D.Stripes(static_cast<int>(i), skRow).SetText(Rows[i]);
        for (std::size_t i = 0; i < Cols.size(); ++i)
            D.Stripes(static_cast<int>(i), skColumn).SetText(Cols[i]);
    }
    // Intro and Size with the definition's own values: lands on Row data.
    void ToRowData() {
        Next();
        Next();
    }

    std::string Clues(int Index, TStripeKind Kind) const {
        return Wizard.Definition().Stripes(Index, Kind).Text();
    }

    TBoxAnswerer Boxes;
    TfrmZyWizard Wizard;
};
