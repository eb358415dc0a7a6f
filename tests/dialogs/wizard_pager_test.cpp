// The line pager of the two data pages: groups of five lines, their labels, and the commit of
// the lines shown before it moves.
#include "tests/dialogs/wizard_fixture.h"

namespace {

// A design whose row i holds the clue i + 1, and column i the clue 1.
class PagerTest : public WizardTest {
protected:
    void Start(int Rows, int Cols) {
        std::vector<std::string> R, C;
        for (int i = 0; i < Rows; ++i)
            R.push_back(std::to_string(i + 1));
        for (int i = 0; i < Cols; ++i)
            C.push_back("1");
        StartFrom(R, C);
        ToRowData();
    }
    // The captions of the shown labels, and whether each edit holds its line's clue.
    QStringList Shown(TStripeKind Kind) {
        QStringList Result;
        for (int Slot = 1; Slot <= 5; ++Slot) {
            if (!LineEdit(Kind, Slot)->isVisible())
                continue;
            Result.append(LineLabel(Kind, Slot)->text());
            const int Line = Pager(Kind)->Position() * 5 + Slot - 1;
            EXPECT_EQ(LineEdit(Kind, Slot)->text().toStdString(), Clues(Line, Kind));
        }
        return Result;
    }
};

TEST_F(PagerTest, TwelveRowsInThreeGroups) {
    Start(12, 4);
    EXPECT_EQ(Pager(skRow)->Max(), 2);
    EXPECT_EQ(Shown(skRow), QStringList({"&1", "&2", "&3", "&4", "&5"}));
    PagerDown(skRow);
    EXPECT_EQ(Shown(skRow), QStringList({"&6", "&7", "&8", "&9", "1&0"}));
    PagerDown(skRow);
    EXPECT_EQ(Shown(skRow), QStringList({"1&1", "1&2"}));
    EXPECT_FALSE(LineLabel(skRow, 3)->isVisible());
    // The down arrow at the maximum leaves the group as it is.
    PagerDown(skRow);
    EXPECT_EQ(Pager(skRow)->Position(), 2);
    EXPECT_EQ(Shown(skRow), QStringList({"1&1", "1&2"}));
    // The up arrow goes back a group; at the first group it does nothing.
    PagerUp(skRow);
    EXPECT_EQ(Shown(skRow), QStringList({"&6", "&7", "&8", "&9", "1&0"}));
    PagerUp(skRow);
    PagerUp(skRow);
    EXPECT_EQ(Pager(skRow)->Position(), 0);
    EXPECT_EQ(Shown(skRow), QStringList({"&1", "&2", "&3", "&4", "&5"}));
    EXPECT_TRUE(Boxes.Texts().isEmpty());
}

TEST_F(PagerTest, ColumnPagerOnItsOwnPage) {
    Start(3, 7);
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgColData);
    EXPECT_EQ(Pager(skColumn)->Max(), 1);
    EXPECT_EQ(Shown(skColumn), QStringList({"&1", "&2", "&3", "&4", "&5"}));
    PagerDown(skColumn);
    EXPECT_EQ(Shown(skColumn), QStringList({"&6", "&7"}));
    // The row pager was not touched.
    EXPECT_EQ(Pager(skRow)->Position(), 0);
}

TEST_F(PagerTest, ThreeDigitLineNumbers) {
    Start(106, 2);
    for (int i = 0; i < 21; ++i)
        PagerDown(skRow);
    EXPECT_EQ(Pager(skRow)->Max(), 21);
    EXPECT_EQ(Shown(skRow), QStringList({"10&6"}));
}

struct TMaxCase {
    int Count;
    int Max;
};

void PrintTo(const TMaxCase& C, std::ostream* Out) {
    *Out << C.Count << " lines";
}

class PagerMaxTest : public PagerTest, public ::testing::WithParamInterface<TMaxCase> {};

TEST_P(PagerMaxTest, MaximumIsCountMinusOneDivFive) {
    Start(GetParam().Count, GetParam().Count);
    EXPECT_EQ(Pager(skRow)->Max(), GetParam().Max);
    EXPECT_EQ(Pager(skColumn)->Max(), GetParam().Max);
}

INSTANTIATE_TEST_SUITE_P(Counts, PagerMaxTest,
                         ::testing::Values(TMaxCase{2, 0}, TMaxCase{5, 0}, TMaxCase{6, 1},
                                           TMaxCase{10, 1}, TMaxCase{11, 2}, TMaxCase{12, 2}),
                         [](const auto& Info) {
                             return "Lines" + std::to_string(Info.param.Count);
                         });

TEST_F(PagerTest, MovingStoresEveryLineShown) {
    Start(12, 4);
    // Typed without leaving the edits: the pager's move stores them all.
    Type(LineEdit(skRow, 2), " 4  4");
    Type(LineEdit(skRow, 5), "1 1 1");
    PagerDown(skRow);
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    EXPECT_EQ(Clues(1, skRow), "4 4");
    EXPECT_EQ(Clues(4, skRow), "1 1 1");
    PagerUp(skRow);
    EXPECT_EQ(LineEdit(skRow, 2)->text(), "4 4");
}

TEST_F(PagerTest, MovingWithARejectedTextStillMoves) {
    Start(12, 4);
    Type(LineEdit(skRow, 2), "3 x");
    PagerDown(skRow);
    EXPECT_EQ(Boxes.Single(), "Error in row data: \nRow 2: \"x\" is not a number.\n"
                              "Stripe cluster (at index 1) must be a number (x).");
    EXPECT_EQ(Pager(skRow)->Position(), 1);
    // The new group shows its own lines; the rejected text is gone, row 2 kept its clue.
    EXPECT_EQ(LineEdit(skRow, 2)->text(), "7");
    EXPECT_EQ(Clues(1, skRow), "2");
    PagerUp(skRow);
    EXPECT_EQ(LineEdit(skRow, 2)->text(), "2");
}

TEST_F(PagerTest, HidingTheFocusedEditCommitsNothingElsewhere) {
    Start(12, 4);
    PagerDown(skRow);
    Type(LineEdit(skRow, 5), "9");
    // Row 10 holds the focus; the last group hides its pair.
    PagerDown(skRow);
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    EXPECT_EQ(Clues(9, skRow), "9");
    EXPECT_EQ(Clues(10, skRow), "11");
    EXPECT_EQ(Clues(11, skRow), "12");
}

} // namespace
