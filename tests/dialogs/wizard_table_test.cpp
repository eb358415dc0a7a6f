// The data pages' table of all lines: one row per line, edited in place with the keyboard,
// separators taken as spaces, a refused line named and kept until mended, and the switch back
// to the pager with what the table stored.
#include "tests/dialogs/wizard_fixture.h"
#include "ui/dialogs/clue_table.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace {

class WizardTable : public WizardTest {
protected:
    // Twelve rows, row i with the clue i + 1; four columns with 1.
    void SetUp() override {
        WizardTest::SetUp();
        std::vector<std::string> Rows;
        for (int i = 0; i < 12; ++i)
            Rows.push_back(std::to_string(i % 4 + 1));
        StartFrom(Rows, {"1", "1", "1", "1"});
        ToRowData();
    }
    TZyClueTable* Table(TStripeKind Kind) { return Wizard.ClueTable(Kind); }
    QPushButton* Switch(TStripeKind Kind) {
        return Button(Kind == skRow ? "butRowTable" : "butColTable");
    }
    // Types Text into the current line of the table and ends with Enter.
    void TypeLine(TZyClueTable* T, const QString& Text) {
        QTest::keyClick(T, Qt::Key_Return); // opens the editor
        QWidget* Editor = T->indexWidget(T->currentIndex());
        ASSERT_NE(Editor, nullptr);
        auto* Line = qobject_cast<QLineEdit*>(Editor);
        ASSERT_NE(Line, nullptr);
        Line->selectAll();
        QTest::keyClicks(Line, Text);
        QTest::keyClick(Line, Qt::Key_Return);
        // A refusal's box comes once the editor has closed.
        QTest::qWait(50);
    }
};

TEST_F(WizardTable, ShowsEveryLineAndTakesTypedCluesByKeyboard) {
    // Typed into the pager but not committed yet: the switch takes it first.
    Type(LineEdit(skRow, 1), "2, 2");
    Click(Switch(skRow));
    EXPECT_TRUE(Wizard.TableShown(skRow));
    EXPECT_TRUE(Table(skRow)->isVisible());
    EXPECT_FALSE(LineEdit(skRow, 1)->isVisible());
    EXPECT_FALSE(Pager(skRow)->isVisible());
    EXPECT_EQ(Clues(0, skRow), "2 2");
    ASSERT_EQ(Table(skRow)->rowCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Table(skRow)->item(i, 0)->text().toStdString(), Clues(i, skRow)) << i;
        EXPECT_EQ(Table(skRow)->verticalHeaderItem(i)->text(), QString::number(i + 1));
    }
    EXPECT_EQ(Wizard.focusWidget(), Table(skRow));

    // Down to line 8 with the arrow keys, then a clue with commas: Enter stores it and goes on.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(Table(skRow), Qt::Key_Down);
    ASSERT_EQ(Table(skRow)->currentRow(), 7);
    TypeLine(Table(skRow), "1,1;1");
    EXPECT_TRUE(Boxes.Texts().isEmpty()) << Boxes.Texts().join("|").toStdString();
    EXPECT_EQ(Clues(7, skRow), "1 1 1");
    EXPECT_EQ(Table(skRow)->item(7, 0)->text(), "1 1 1");
    EXPECT_EQ(Table(skRow)->currentRow(), 8);

    // Back to five at a time: the pager shows what the table stored.
    Click(Switch(skRow));
    EXPECT_FALSE(Wizard.TableShown(skRow));
    EXPECT_TRUE(LineEdit(skRow, 1)->isVisible());
    EXPECT_EQ(LineEdit(skRow, 1)->text(), "2 2");
    PagerDown(skRow);
    EXPECT_EQ(LineEdit(skRow, 3)->text(), "1 1 1");
}

TEST_F(WizardTable, ARefusedLineIsNamedKeptAndHoldsThePage) {
    Click(Switch(skRow));
    QTest::keyClick(Table(skRow), Qt::Key_Down);
    QTest::keyClick(Table(skRow), Qt::Key_Down);
    TypeLine(Table(skRow), "2 x");
    const QString Message = "Error in row data: \nRow 3: \"x\" is not a number.\n"
                            "Stripe cluster (at index 1) must be a number (x).";
    EXPECT_EQ(Boxes.Single(), Message);
    EXPECT_EQ(Clues(2, skRow), "3");
    EXPECT_EQ(Table(skRow)->item(2, 0)->text(), "2 x");
    EXPECT_EQ(Table(skRow)->FirstRefused(), 2);

    // Next refuses while the line is not mended, naming it again, and shows it.
    Boxes.Clear();
    QTest::keyClick(Table(skRow), Qt::Key_Down);
    Next();
    EXPECT_EQ(Boxes.Single(), Message);
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgRowData);
    EXPECT_EQ(Table(skRow)->currentRow(), 2);
    // So does the switch back to the pager.
    Boxes.Clear();
    Click(Switch(skRow));
    EXPECT_TRUE(Wizard.TableShown(skRow));
    EXPECT_TRUE(Switch(skRow)->isChecked());

    Boxes.Clear();
    TypeLine(Table(skRow), "2 1");
    EXPECT_TRUE(Boxes.Texts().isEmpty());
    EXPECT_EQ(Clues(2, skRow), "2 1");
    EXPECT_EQ(Table(skRow)->FirstRefused(), -1);
    Next();
    EXPECT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgColData);
}

// The table follows the counts: back on the Size page with more columns, the column table
// shows them all.
TEST_F(WizardTable, TheTableFollowsTheCounts) {
    Next();
    Click(Switch(skColumn));
    ASSERT_EQ(Table(skColumn)->rowCount(), 4);
    Back();
    Back();
    Type(Edit("edtColCount"), "9");
    Next();
    Next();
    ASSERT_EQ(Wizard.ActivePage(), TfrmZyWizard::pgColData);
    EXPECT_TRUE(Wizard.TableShown(skColumn));
    EXPECT_EQ(Table(skColumn)->rowCount(), 9);
    EXPECT_EQ(Table(skColumn)->item(8, 0)->text(), "");
}

} // namespace
