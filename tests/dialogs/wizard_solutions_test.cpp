// The End page's verdict on the number of solutions: computed in the background for a design
// that can be finished, afresh when the clues changed, and no bar to Finish.
#include "tests/dialogs/wizard_fixture.h"

namespace {

struct TSolutionsCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<std::string> Cols;
    const char* Text;
};

const TSolutionsCase SolutionsCases[] = {
    {"Lines",
     {"1", "3", "1"},
     {"1", "3", "1"},
     "The puzzle has one solution; line logic alone solves it."},
    {"Probing",
     {"1 1", "2", "", ""},
     {"1", "1", "1", "1"},
     "The puzzle has one solution; it needs probing (trying cells both ways)."},
    {"Several",
     {"1", "1"},
     {"1", "1"},
     "The puzzle has several solutions. You may finish it anyway and work on it later."},
    {"None", {"1 1", "", "1 1"}, {"2", "", "2"}, "The puzzle has no solution."},
};

void PrintTo(const TSolutionsCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class SolutionsTest : public WizardTest, public ::testing::WithParamInterface<TSolutionsCase> {
protected:
    // Waits for the background verdict and answers the label's text.
    QString Verdict() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Wizard.CheckingSolutions(); }, 10000));
        return Label("lblSolutions")->text();
    }
};

TEST_P(SolutionsTest, VerdictAndFinish) {
    const TSolutionsCase& C = GetParam();
    StartFrom(C.Rows, C.Cols);
    ToRowData();
    Next();
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgEnd);
    EXPECT_EQ(Label("lblResult")->text(), "Row and column data matches. Click \"Finish\" now.");
    EXPECT_EQ(Verdict(), C.Text);
    // The verdict shows whole, below the check's line and clear of the frame under the page.
    QLabel* Solutions = Label("lblSolutions");
    EXPECT_LE(Solutions->heightForWidth(Solutions->width()), Solutions->height());
    EXPECT_FALSE(Solutions->geometry().intersects(Label("lblResult")->geometry()));
    EXPECT_GE(Solutions->parentWidget()->height() - (Solutions->geometry().bottom() + 1), 4);
    // Several solutions or none: Finish stays possible, the page has said what it found.
    EXPECT_TRUE(Button("butNext")->isEnabled());
    Next();
    EXPECT_EQ(Wizard.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Designs, SolutionsTest, ::testing::ValuesIn(SolutionsCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(WizardTest, SolutionsAreCountedAgainAfterAClueChanged) {
    StartFrom({"1", "1"}, {"1", "1"});
    ToRowData();
    Next();
    Next();
    QLabel* Solutions = Label("lblSolutions");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Wizard.CheckingSolutions(); }, 10000));
    EXPECT_EQ(Solutions->text(),
              "The puzzle has several solutions. You may finish it anyway and work on it later.");
    // Both rows and columns full: one solution.
    Back();
    Back();
    Type(LineEdit(skRow, 1), "2");
    Type(LineEdit(skRow, 2), "2");
    Next();
    Type(LineEdit(skColumn, 1), "2");
    Type(LineEdit(skColumn, 2), "2");
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgEnd);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Wizard.CheckingSolutions(); }, 10000));
    EXPECT_EQ(Solutions->text(), "The puzzle has one solution; line logic alone solves it.");

    // Totals that differ: no verdict at all.
    Back();
    Type(LineEdit(skColumn, 2), "1");
    Next();
    EXPECT_FALSE(Wizard.CheckingSolutions());
    EXPECT_EQ(Solutions->text(), "");
}

} // namespace
