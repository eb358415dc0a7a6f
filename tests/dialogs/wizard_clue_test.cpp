// Clue edits on the two data pages: what a text becomes when the edit loses the focus, what
// is refused, and the commit of the focused edit by Next and Back.
#include "tests/dialogs/wizard_fixture.h"
#include "tests/support/test_names.h"

namespace {

class ClueTest : public WizardTest {
protected:
    // Two rows with the clue 1, three columns with 2, 0 and 0 (totals 2 and 2).
    void SetUp() override {
        WizardTest::SetUp();
        StartFrom({"1", "1"}, {"2", "", ""});
        ToRowData();
    }
};

struct TAcceptCase {
    const char* Typed;
    const char* Stored;
};

void PrintTo(const TAcceptCase& C, std::ostream* Out) {
    *Out << '"' << C.Typed << '"';
}

class ClueAcceptTest : public ClueTest, public ::testing::WithParamInterface<TAcceptCase> {};

TEST_P(ClueAcceptTest, RowTextIsNormalisedWhenTheFocusLeaves) {
    QLineEdit* E = LineEdit(skRow, 2);
    Type(E, GetParam().Typed);
    Tab(E);
    EXPECT_TRUE(Boxes.Texts().isEmpty()) << Boxes.Texts().join("|").toStdString();
    EXPECT_EQ(Clues(1, skRow), GetParam().Stored);
    EXPECT_EQ(E->text().toStdString(), GetParam().Stored);
    EXPECT_NE(Wizard.focusWidget(), E);
}

TEST_P(ClueAcceptTest, ColumnTextIsNormalisedWhenTheFocusLeaves) {
    Next();
    QLineEdit* E = LineEdit(skColumn, 3);
    Type(E, GetParam().Typed);
    // A click into another edit takes the focus as well as Tab does.
    QTest::mouseClick(LineEdit(skColumn, 1), Qt::LeftButton);
    EXPECT_EQ(Wizard.focusWidget(), LineEdit(skColumn, 1));
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    EXPECT_EQ(Clues(2, skColumn), GetParam().Stored);
    EXPECT_EQ(E->text().toStdString(), GetParam().Stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, ClueAcceptTest,
                         ::testing::Values(TAcceptCase{"  3   4  ", "3 4"}, TAcceptCase{"", ""},
                                           TAcceptCase{"    ", ""},
                                           TAcceptCase{"$A 0x10 x1f", "10 16 31"},
                                           TAcceptCase{"+5 007", "5 7"}, TAcceptCase{"1", "1"},
                                           // The separators designers type are spaces.
                                           TAcceptCase{"1,2", "1 2"},
                                           TAcceptCase{"3, 4;5 / 6", "3 4 5 6"}),
                         [](const auto& Info) { return SpelledName(Info.param.Typed); });

// The message names the line in plain words above the clue list's own message.
struct TRejectCase {
    const char* Typed;
    const char* Plain; // after "Row 1: " or "Column 1: "
    const char* Message;
};

void PrintTo(const TRejectCase& C, std::ostream* Out) {
    *Out << '"' << C.Typed << '"';
}

class ClueRejectTest : public ClueTest, public ::testing::WithParamInterface<TRejectCase> {};

TEST_P(ClueRejectTest, RowTextIsRefusedWithTheClueListsMessage) {
    QLineEdit* E = LineEdit(skRow, 1);
    Type(E, GetParam().Typed);
    Tab(E);
    EXPECT_EQ(Boxes.Single(), QStringLiteral("Error in row data: \nRow 1: ") + GetParam().Plain +
                                  "\n" + GetParam().Message);
    // The row keeps its clues, the edit what was typed, and the focus comes back to it.
    EXPECT_EQ(Clues(0, skRow), "1");
    EXPECT_EQ(E->text(), GetParam().Typed);
    EXPECT_EQ(Wizard.focusWidget(), E);
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData);
}

TEST_P(ClueRejectTest, ColumnTextIsRefusedWithTheClueListsMessage) {
    Next();
    QLineEdit* E = LineEdit(skColumn, 1);
    Type(E, GetParam().Typed);
    Tab(E);
    EXPECT_EQ(Boxes.Single(), QStringLiteral("Error in column data: \nColumn 1: ") +
                                  GetParam().Plain + "\n" + GetParam().Message);
    EXPECT_EQ(Clues(0, skColumn), "2");
    EXPECT_EQ(E->text(), GetParam().Typed);
    EXPECT_EQ(Wizard.focusWidget(), E);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClueRejectTest,
    ::testing::Values(
        TRejectCase{"3 x", "\"x\" is not a number.",
                    "Stripe cluster (at index 1) must be a number (x)."},
        TRejectCase{"0", "a clue counts black cells, so it is at least 1, not 0.",
                    "Stripe cluster (at index 0) must be positive (0)."},
        TRejectCase{"2 -3", "a clue counts black cells, so it is at least 1, not -3.",
                    "Stripe cluster (at index 1) must be positive (-3)."},
        TRejectCase{"1.2", "\"1.2\" is not a number.",
                    "Stripe cluster (at index 0) must be a number (1.2)."},
        TRejectCase{"2147483648", "\"2147483648\" is not a number.",
                    "Stripe cluster (at index 0) must be a number (2147483648)."}),
    [](const auto& Info) { return SpelledName(Info.param.Typed); });

TEST_F(ClueTest, EnterCommitsTheFocusedEditBeforeTheTotals) {
    Next();
    QLineEdit* E = LineEdit(skColumn, 2);
    Type(E, "1  1");
    // Enter presses the default button, Next, while the edit still holds the focus.
    QTest::keyClick(E, Qt::Key_Return);
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgEnd);
    EXPECT_EQ(Clues(1, skColumn), "1 1");
    EXPECT_EQ(Wizard.ColBlacks(), 4);
    EXPECT_EQ(Edit("edtBlackCol")->text(), "4");
}

TEST_F(ClueTest, NextWithARejectedTextStaysOnThePage) {
    QLineEdit* E = LineEdit(skRow, 2);
    Type(E, "x");
    Next();
    EXPECT_EQ(Boxes.Single(), "Error in row data: \nRow 2: \"x\" is not a number.\n"
                              "Stripe cluster (at index 0) must be a number (x).");
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData);
    EXPECT_EQ(Wizard.focusWidget(), E);
    EXPECT_EQ(E->text(), "x");
    EXPECT_EQ(Clues(1, skRow), "1");
}

TEST_F(ClueTest, BackCommitsTheFocusedEditFirst) {
    Next();
    Type(LineEdit(skColumn, 1), "x");
    Back();
    EXPECT_EQ(Boxes.Single(), "Error in column data: \nColumn 1: \"x\" is not a number.\n"
                              "Stripe cluster (at index 0) must be a number (x).");
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgColData);
    Boxes.Clear();
    Type(LineEdit(skColumn, 1), " 2 ");
    Back();
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData);
    EXPECT_EQ(Clues(0, skColumn), "2");
}

TEST_F(ClueTest, CancelWithARejectedTextAsksNothing) {
    Type(LineEdit(skRow, 1), "x");
    Click(Button("butCancel"));
    EXPECT_EQ(Wizard.result(), QDialog::Rejected);
    EXPECT_FALSE(Wizard.isVisible());
    EXPECT_TRUE(Boxes.Texts().isEmpty());
}

TEST_F(ClueTest, TabbingThroughTheLinesStoresEach) {
    Type(LineEdit(skRow, 1), "2");
    Tab(LineEdit(skRow, 1));
    EXPECT_EQ(Wizard.focusWidget(), LineEdit(skRow, 2));
    QTest::keyClick(LineEdit(skRow, 2), Qt::Key_End);
    QTest::keyClicks(LineEdit(skRow, 2), "0");
    Tab(LineEdit(skRow, 2));
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    EXPECT_EQ(Clues(0, skRow), "2");
    EXPECT_EQ(Clues(1, skRow), "10");
    // After the last line the pager takes the focus.
    EXPECT_EQ(Wizard.focusWidget(), Pager(skRow));
}

} // namespace
