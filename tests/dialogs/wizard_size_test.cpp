// The Size page: the two count fields, their messages, and what is stored when.
#include "tests/dialogs/wizard_fixture.h"
#include "tests/support/test_names.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A count field's text and what the Size page makes of it: the accepted count, or the end of
// the message after "Number of rows" / "Number of columns".
struct TCountCase {
    const char* Text;
    int Count; // 0 when rejected
    const char* Complaint;
};

const char* const NotANumber = " must be a valid (integral) number.";
const char* const TooSmall = " must be at least 2.";
const char* const TooLarge = " must be at most 10000.";

const TCountCase CountCases[] = {
    {"2", 2, nullptr},      {"$A", 10, nullptr},         {"0x0A", 10, nullptr},
    {"X1f", 31, nullptr},   {" 7", 7, nullptr},          {"+3", 3, nullptr},
    {"007", 7, nullptr},    {"10000", 10000, nullptr},   {"1", 0, TooSmall},
    {"0", 0, TooSmall},     {"-3", 0, TooSmall},         {"abc", 0, NotANumber},
    {"", 0, NotANumber},    {"   ", 0, NotANumber},      {"7 ", 0, NotANumber},
    {"3.5", 0, NotANumber}, {"-$A", 0, NotANumber},      {"2147483648", 0, NotANumber},
    {"10001", 0, TooLarge}, {"2147483647", 0, TooLarge},
};

void PrintTo(const TCountCase& C, std::ostream* Out) {
    *Out << '"' << C.Text << '"';
}

class SizeCountTest : public WizardTest, public ::testing::WithParamInterface<TCountCase> {};

TEST_P(SizeCountTest, RowCount) {
    const TCountCase& C = GetParam();
    PassSize("Title", C.Text, "5");
    if (C.Complaint) {
        EXPECT_EQ(Boxes.Single(), QStringLiteral("\"Number of rows\"") + C.Complaint);
        EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgSize);
        EXPECT_EQ(Wizard.focusWidget(), Edit("edtRowCount"));
        EXPECT_EQ(Wizard.Definition().StripeCount(skRow), 0);
        EXPECT_EQ(Wizard.Definition().StripeCount(skColumn), 0);
    } else {
        EXPECT_TRUE(Boxes.Texts().isEmpty()) << Boxes.Texts().join("|").toStdString();
        EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData);
        EXPECT_EQ(Wizard.Definition().StripeCount(skRow), C.Count);
        EXPECT_EQ(Pager(skRow)->Max(), (C.Count - 1) / 5);
        EXPECT_EQ(Wizard.focusWidget(), LineEdit(skRow, 1));
    }
    // The title is stored before any count is checked.
    EXPECT_EQ(Wizard.Definition().Title(), "Title");
}

TEST_P(SizeCountTest, ColumnCountAfterAValidRowCount) {
    const TCountCase& C = GetParam();
    PassSize("Title", "6", C.Text);
    if (C.Complaint) {
        EXPECT_EQ(Boxes.Single(), QStringLiteral("\"Number of columns\"") + C.Complaint);
        EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgSize);
        EXPECT_EQ(Wizard.focusWidget(), Edit("edtColCount"));
        EXPECT_EQ(Wizard.Definition().StripeCount(skColumn), 0);
    } else {
        EXPECT_TRUE(Boxes.Texts().isEmpty());
        EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData);
        EXPECT_EQ(Wizard.Definition().StripeCount(skColumn), C.Count);
        EXPECT_EQ(Pager(skColumn)->Max(), (C.Count - 1) / 5);
    }
    // What came before the failing step stays stored.
    EXPECT_EQ(Wizard.Definition().Title(), "Title");
    EXPECT_EQ(Wizard.Definition().StripeCount(skRow), 6);
}

INSTANTIATE_TEST_SUITE_P(Forms, SizeCountTest, ::testing::ValuesIn(CountCases),
                         [](const auto& Info) { return SpelledName(Info.param.Text); });

TEST_F(WizardTest, NewDesignShowsAnEmptyTitleAndZeroCounts) {
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgIntro);
    EXPECT_FALSE(Button("butBack")->isEnabled());
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgSize);
    EXPECT_EQ(Edit("edtTitle")->text(), "");
    EXPECT_EQ(Edit("edtRowCount")->text(), "0");
    EXPECT_EQ(Edit("edtColCount")->text(), "0");
    EXPECT_EQ(Wizard.focusWidget(), Edit("edtTitle"));
    EXPECT_TRUE(Button("butBack")->isEnabled());
    Next();
    EXPECT_EQ(Boxes.Single(), "\"Number of rows\" must be at least 2.");
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgSize);
}

TEST_F(WizardTest, SizeShowsTheDefinitionBeingRedesigned) {
    StartFrom({"1", "1", "1"}, {"3", "", "", ""}, "Äpfel");
    Next();
    EXPECT_EQ(Edit("edtTitle")->text(), QStringLiteral("Äpfel"));
    EXPECT_EQ(Edit("edtRowCount")->text(), "3");
    EXPECT_EQ(Edit("edtColCount")->text(), "4");
}

TEST_F(WizardTest, BackFromSizeLosesWhatWasTyped) {
    StartFrom({"1", "1"}, {"2", ""}, "Old");
    Next();
    Type(Edit("edtTitle"), "New");
    Type(Edit("edtRowCount"), "9");
    Type(Edit("edtColCount"), "8");
    Back();
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgIntro);
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    EXPECT_EQ(Wizard.Definition().Title(), "Old");
    EXPECT_EQ(Wizard.Definition().StripeCount(skRow), 2);
    Next();
    EXPECT_EQ(Edit("edtTitle")->text(), "Old");
    EXPECT_EQ(Edit("edtRowCount")->text(), "2");
    EXPECT_EQ(Edit("edtColCount")->text(), "2");
}

// The title edit takes a CR and a byte 26 from setText, a paste or an input method, though not
// from typed keys (it drops control characters). A CR would end the title's line in the file
// and a byte 26 its text, so the wizard stores a space for each: the title that saving and
// loading the puzzle give back.
TEST_F(WizardTest, TitleStoresCrAndByte26AsSpaces) {
    const QString Raw = QStringLiteral("A\rB\x1a"
                                       "C\r\nD");
    const std::string Stored = "A B C \nD";
    const std::vector<std::pair<const char*, std::function<void(QLineEdit*)>>> Ways = {
        {"setText", [&](QLineEdit* E) { E->setText(Raw); }},
        {"paste",
         [&](QLineEdit* E) {
             QGuiApplication::clipboard()->setText(Raw);
             E->clear();
             E->paste();
         }},
        {"input method",
         [&](QLineEdit* E) {
             E->clear();
             QInputMethodEvent Commit;
             Commit.setCommitString(Raw);
             QApplication::sendEvent(E, &Commit);
         }},
    };
    Next();
    Type(Edit("edtRowCount"), "2");
    Type(Edit("edtColCount"), "3");
    for (const auto& [Name, Enter] : Ways) {
        ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgSize) << Name;
        QLineEdit* Title = Edit("edtTitle");
        Title->setFocus(Qt::MouseFocusReason);
        Enter(Title);
        EXPECT_EQ(Title->text(), Raw) << Name;
        Next();
        EXPECT_EQ(Wizard.Definition().Title(), Stored) << Name;
        EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData) << Name;
        Back();
    }

    // Keys whose text is a CR or a byte 26 (Ctrl+M, Ctrl+Z on some keyboards) add nothing.
    QLineEdit* Title = Edit("edtTitle");
    Type(Title, "Key");
    for (const QString& Text : {QStringLiteral("\r"), QStringLiteral("\x1a")}) {
        QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, Text);
        QApplication::sendEvent(Title, &Press);
    }
    EXPECT_EQ(Title->text(), "Key");
    EXPECT_TRUE(Boxes.Texts().isEmpty()) << Boxes.Texts().join("|").toStdString();
}

TEST_F(WizardTest, LoweringTheRowCountDropsLinesAndClampsThePager) {
    std::vector<std::string> Rows;
    for (int i = 1; i <= 12; ++i)
        Rows.push_back(std::to_string(i));
    StartFrom(Rows, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    ToRowData();
    PagerDown(skRow);
    PagerDown(skRow);
    ASSERT_EQ(Pager(skRow)->Position(), 2);
    Back();
    Type(Edit("edtRowCount"), "7");
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData);
    EXPECT_EQ(Wizard.Definition().StripeCount(skRow), 7);
    EXPECT_EQ(Pager(skRow)->Max(), 1);
    // The position follows the maximum down, so the page still shows lines: rows 6 and 7.
    EXPECT_EQ(Pager(skRow)->Position(), 1);
    EXPECT_EQ(LineLabel(skRow, 1)->text(), "&6");
    EXPECT_EQ(LineEdit(skRow, 1)->text(), "6");
    EXPECT_EQ(LineLabel(skRow, 2)->text(), "&7");
    EXPECT_EQ(LineEdit(skRow, 2)->text(), "7");
    EXPECT_FALSE(LineEdit(skRow, 3)->isVisible());

    // Raising the count again keeps the clues of rows 1 to 7 and adds empty rows.
    Back();
    Type(Edit("edtRowCount"), "9");
    Next();
    EXPECT_EQ(Wizard.Definition().StripeCount(skRow), 9);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Clues(i, skRow), std::to_string(i + 1));
    EXPECT_EQ(Clues(7, skRow), "");
    EXPECT_EQ(Clues(8, skRow), "");
    EXPECT_EQ(LineLabel(skRow, 3)->text(), "&8");
    EXPECT_EQ(LineEdit(skRow, 3)->text(), "");
    EXPECT_TRUE(LineEdit(skRow, 4)->isVisible());
    EXPECT_FALSE(LineEdit(skRow, 5)->isVisible());
    EXPECT_TRUE(Boxes.Texts().isEmpty());
}

// Tab runs through a page from top to bottom, then the buttons as they stand: Back, Next,
// Cancel (a disabled Back is passed over), and round to the page again.
TEST_F(WizardTest, TabFollowsThePageThenTheButtons) {
    StartFrom({"1", "1"}, {"1", "1"});
    const auto Chain = [this](QWidget* First) {
        First->setFocus(Qt::TabFocusReason);
        QStringList Names;
        for (int i = 0; i < 12; ++i) {
            QWidget* Focus = QApplication::focusWidget();
            if (!Focus || (i > 0 && Focus == First))
                break;
            Names << Focus->objectName();
            QTest::keyClick(Focus, Qt::Key_Tab);
        }
        return Names.join(' ').toStdString();
    };
    const auto Names = [](const QStringList& List) { return List.join(' ').toStdString(); };
    EXPECT_EQ(Chain(Button("butNext")), Names({"butNext", "butCancel"}));
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgSize);
    EXPECT_EQ(Chain(Edit("edtTitle")),
              Names({"edtTitle", "edtRowCount", "edtColCount", "butBack", "butNext", "butCancel"}));
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData);
    // The switch to the table of all lines comes after the lines and their pager.
    EXPECT_EQ(Chain(LineEdit(skRow, 1)), Names({"edtRow1", "edtRow2", "updRow", "butRowTable",
                                                "butBack", "butNext", "butCancel"}));
}

} // namespace
