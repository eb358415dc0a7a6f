// The End page: totals, verdicts and when Finish may be pressed; how the wizard closes; and
// the function the File commands run it with.
#include "tests/dialogs/wizard_fixture.h"

#include "solver/game/zy_game.h"

#include <QKeyEvent>

namespace {

struct TEndCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<std::string> Cols;
    const char* RowTotal;
    const char* ColTotal;
    const char* Verdict;
    bool CanFinish;
};

const char* const Matches = "Row and column data matches. Click \"Finish\" now.";
const char* const Differs = "Error: row and column data differs. Click \"Back\" now.";

const TEndCase EndCases[] = {
    {"Equal", {"3", "3", "3", "3", "3"}, {"3", "3", "3", "3", "3"}, "15", "15", Matches, true},
    {"Unequal", {"3", "3", "3", "3", "3"}, {"3", "3", "3", "3", "2"}, "15", "14", Differs, false},
    {"Empty", {"", ""}, {"", ""}, "0", "0", Matches, true},
    // Ten columns and a row of 5 and 5: equal totals, but 11 cells would be needed.
    {"RowDoesNotFit",
     {"5 5", ""},
     {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
     "10",
     "10",
     "Error: the clues of row 1 do not fit: n (1) must be greater equal k (2).",
     false},
    {"ColumnDoesNotFit",
     {"1", "1"},
     {"", "", "1 1"},
     "2",
     "2",
     "Error: the clues of column 3 do not fit: n (1) must be greater equal k (2).",
     false},
    // Both kinds fail: the first row is named.
    {"RowBeforeColumn",
     {"1", "3"},
     {"1 1 1", "1"},
     "4",
     "4",
     "Error: the clues of row 2 do not fit: n (0) must be greater equal k (1).",
     false},
    // A single cluster longer than its line.
    {"ClusterTooLong",
     {"1", "1", "3"},
     {"2", "3"},
     "5",
     "5",
     "Error: the clues of row 3 do not fit: n (0) must be greater equal k (1).",
     false},
    // Unequal totals are named before a line that does not fit; the sums do not wrap at 2^31.
    {"HugeTotals", {"2147483647 2147483647", ""}, {"1", "1"}, "4294967294", "2", Differs, false},
};

void PrintTo(const TEndCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class EndTest : public WizardTest, public ::testing::WithParamInterface<TEndCase> {};

TEST_P(EndTest, TotalsVerdictAndFinish) {
    const TEndCase& C = GetParam();
    StartFrom(C.Rows, C.Cols);
    ToRowData();
    Next();
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgEnd);
    EXPECT_EQ(Edit("edtBlackRow")->text(), C.RowTotal);
    EXPECT_EQ(Edit("edtBlackCol")->text(), C.ColTotal);
    EXPECT_EQ(QString::number(Wizard.RowBlacks()), C.RowTotal);
    EXPECT_EQ(QString::number(Wizard.ColBlacks()), C.ColTotal);
    EXPECT_EQ(Label("lblResult")->text(), C.Verdict);
    EXPECT_EQ(Button("butNext")->text(), "&Finish");
    EXPECT_EQ(Button("butNext")->isEnabled(), C.CanFinish);
    EXPECT_EQ(Wizard.focusWidget(), Edit("edtBlackRow"));
    EXPECT_TRUE(Boxes.Texts().isEmpty());

    // A disabled Finish ignores clicks and Enter; an enabled one closes the wizard with OK.
    Next();
    if (!C.CanFinish)
        QTest::keyClick(Edit("edtBlackRow"), Qt::Key_Return);
    EXPECT_EQ(Wizard.isVisible(), !C.CanFinish);
    if (C.CanFinish) {
        EXPECT_EQ(Wizard.result(), QDialog::Accepted);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, EndTest, ::testing::ValuesIn(EndCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(WizardTest, BackFromADisabledFinishReadsNextAgain) {
    StartFrom({"3", "3"}, {"1", "1", "1"});
    ToRowData();
    Next();
    Next();
    ASSERT_FALSE(Button("butNext")->isEnabled());
    Back();
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgColData);
    EXPECT_EQ(Button("butNext")->text(), "&Next >");
    EXPECT_TRUE(Button("butNext")->isEnabled());
    EXPECT_EQ(Wizard.focusWidget(), LineEdit(skColumn, 1));
    // Corrected columns make the totals equal.
    Type(LineEdit(skColumn, 1), "2");
    Type(LineEdit(skColumn, 2), "2");
    Type(LineEdit(skColumn, 3), "2");
    Next();
    EXPECT_EQ(Wizard.ColBlacks(), 6);
    EXPECT_EQ(Label("lblResult")->text(), "Row and column data matches. Click \"Finish\" now.");
    EXPECT_TRUE(Button("butNext")->isEnabled());
}

// How a shown wizard is closed, and the result exec() gives.
struct TCloseCase {
    const char* Name;
    std::function<void(TfrmZyWizard&)> Close;
    int Result;
};

void PrintTo(const TCloseCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class WizardCloseTest : public ::testing::TestWithParam<TCloseCase> {};

TEST_P(WizardCloseTest, ExecResult) {
    TBoxAnswerer Boxes;
    TfrmZyWizard Wizard;
    Wizard.Definition().SetStripeCount(skRow, 2);
    Wizard.Definition().SetStripeCount(skColumn, 2);
    WhenModal([&](QWidget* Modal) {
        EXPECT_EQ(Modal, &Wizard);
        // Through every page to End, then close the chosen way.
        auto* Next = Part<QPushButton>(Wizard, "butNext");
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(Next, Qt::LeftButton);
        EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgEnd);
        GetParam().Close(Wizard);
    });
    EXPECT_EQ(Wizard.exec(), GetParam().Result);
    EXPECT_TRUE(Boxes.Texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WizardCloseTest,
    ::testing::Values(
        TCloseCase{"Finish",
                   [](TfrmZyWizard& W) {
                       QTest::mouseClick(Part<QPushButton>(W, "butNext"), Qt::LeftButton);
                   },
                   QDialog::Accepted},
        TCloseCase{"Cancel",
                   [](TfrmZyWizard& W) {
                       QTest::mouseClick(Part<QPushButton>(W, "butCancel"), Qt::LeftButton);
                   },
                   QDialog::Rejected},
        TCloseCase{"Escape",
                   [](TfrmZyWizard& W) {
                       QTest::keyClick(Part<QLineEdit>(W, "edtBlackRow"), Qt::Key_Escape);
                   },
                   QDialog::Rejected},
        TCloseCase{"CloseBox", [](TfrmZyWizard& W) { W.close(); }, QDialog::Rejected}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A game of 2 x 3 with title "Game", one black cell, and its clues.
void MakeGame(TZyGame& Game) {
    TZyDefinition D;
    D.SetTitle("Game");
    D.SetStripeCount(skRow, 2);
    D.SetStripeCount(skColumn, 3);
    D.Stripes(0, skRow).SetText("2");
    D.Stripes(0, skColumn).SetText("1");
    D.Stripes(1, skColumn).SetText("1");
    Game.Assign(&D);
    Game.SetCells(0, 0, csBlack);
}

TEST(RunDesignWizard, RedesignFinishedWithoutChangesGraysTheBoard) {
    TBoxAnswerer Boxes;
    TZyGame Game;
    MakeGame(Game);
    WhenModal([](QWidget* Modal) {
        auto* Wizard = qobject_cast<TfrmZyWizard*>(Modal);
        ASSERT_NE(Wizard, nullptr);
        EXPECT_EQ(Part<QLabel>(*Wizard, "lblTask")->text(),
                  "Let the wizard help you change your puzzle.");
        auto* Next = Part<QPushButton>(*Wizard, "butNext");
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(Next, Qt::LeftButton);
    });
    EXPECT_TRUE(RunDesignWizard(nullptr, ZyRedesignTask, &Game, Game));
    EXPECT_EQ(Game.Title(), "Game");
    EXPECT_EQ(Game.StripeCount(skRow), 2);
    EXPECT_EQ(Game.StripeCount(skColumn), 3);
    EXPECT_EQ(Game.Stripes(0, skRow).Text(), "2");
    EXPECT_EQ(Game.Stripes(1, skColumn).Text(), "1");
    EXPECT_EQ(Game.Cells(0, 0), csGray);
    EXPECT_TRUE(Boxes.Texts().isEmpty());
}

TEST(RunDesignWizard, CancelLeavesTheResultAlone) {
    TZyGame Game;
    MakeGame(Game);
    WhenModal([](QWidget* Modal) {
        auto* Wizard = qobject_cast<TfrmZyWizard*>(Modal);
        ASSERT_NE(Wizard, nullptr);
        EXPECT_EQ(Part<QLabel>(*Wizard, "lblTask")->text(),
                  "Let the wizard help you set up a new puzzle.");
        QTest::mouseClick(Part<QPushButton>(*Wizard, "butNext"), Qt::LeftButton);
        // A new design starts empty.
        EXPECT_EQ(Part<QLineEdit>(*Wizard, "edtRowCount")->text(), "0");
        QTest::keyClicks(Part<QLineEdit>(*Wizard, "edtTitle"), "Other");
        QTest::mouseClick(Part<QPushButton>(*Wizard, "butCancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(RunDesignWizard(nullptr, ZyNewDesignTask, nullptr, Game));
    EXPECT_EQ(Game.Title(), "Game");
    EXPECT_EQ(Game.StripeCount(skColumn), 3);
    EXPECT_EQ(Game.Cells(0, 0), csBlack);
}

TEST(RunDesignWizard, NewDesignTypedThroughEveryPage) {
    TBoxAnswerer Boxes;
    TZyGame Game;
    MakeGame(Game);
    WhenModal([](QWidget* Modal) {
        auto& W = *qobject_cast<TfrmZyWizard*>(Modal);
        auto* Next = Part<QPushButton>(W, "butNext");
        auto TypeInto = [](QLineEdit* E, const QString& Text) {
            E->setFocus(Qt::MouseFocusReason);
            E->selectAll();
            QTest::keyClick(E, Qt::Key_Delete);
            QTest::keyClicks(E, Text);
        };
        QTest::mouseClick(Next, Qt::LeftButton);
        TypeInto(Part<QLineEdit>(W, "edtTitle"), "Cross");
        TypeInto(Part<QLineEdit>(W, "edtRowCount"), "3");
        TypeInto(Part<QLineEdit>(W, "edtColCount"), "$3");
        QTest::mouseClick(Next, Qt::LeftButton);
        TypeInto(Part<QLineEdit>(W, "edtRow1"), "1");
        TypeInto(Part<QLineEdit>(W, "edtRow2"), "3");
        TypeInto(Part<QLineEdit>(W, "edtRow3"), "1");
        QTest::mouseClick(Next, Qt::LeftButton);
        TypeInto(Part<QLineEdit>(W, "edtCol1"), "1");
        TypeInto(Part<QLineEdit>(W, "edtCol2"), "3");
        TypeInto(Part<QLineEdit>(W, "edtCol3"), "1");
        QTest::keyClick(Part<QLineEdit>(W, "edtCol3"), Qt::Key_Return);
        QTest::keyClick(Part<QLineEdit>(W, "edtBlackRow"), Qt::Key_Return);
    });
    ASSERT_TRUE(RunDesignWizard(nullptr, ZyNewDesignTask, nullptr, Game));
    EXPECT_TRUE(Boxes.Texts().isEmpty()) << Boxes.Texts().join("|").toStdString();
    EXPECT_EQ(Game.Title(), "Cross");
    ASSERT_EQ(Game.StripeCount(skRow), 3);
    ASSERT_EQ(Game.StripeCount(skColumn), 3);
    EXPECT_EQ(Game.Stripes(1, skRow).Text(), "3");
    EXPECT_EQ(Game.Stripes(2, skColumn).Text(), "1");
    EXPECT_EQ(Game.Cells(1, 1), csGray);
}

} // namespace
