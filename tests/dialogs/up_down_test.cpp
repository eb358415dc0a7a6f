// The pager control: stepping, limits, signals and focus.
#include "tests/dialogs/dialog_test_support.h"
#include "ui/dialogs/up_down.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class UpDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pager->SetMin(0);
        Pager->SetMax(3);
        Pager->SetIncrement(-1);
        // Records each signal with the position seen at that moment.
        QObject::connect(Pager, &TZyUpDown::Changing, [this](int NewPosition) {
            Log.append(QStringLiteral("changing %1->%2").arg(Pager->Position()).arg(NewPosition));
        });
        QObject::connect(Pager, &TZyUpDown::Changed, [this](int Position) {
            Log.append(QStringLiteral("changed %1").arg(Position));
        });
        ShowActive(Window);
    }
    void Click(QToolButton* Arrow) { QTest::mouseClick(Arrow, Qt::LeftButton); }

    QWidget Window;
    QLineEdit* Edit = new QLineEdit(&Window);
    TZyUpDown* Pager = new TZyUpDown(&Window);
    QStringList Log;
};

TEST_F(UpDownTest, DownArrowForwardUpArrowBack) {
    Click(Pager->DownButton());
    Click(Pager->DownButton());
    Click(Pager->UpButton());
    EXPECT_EQ(Pager->Position(), 1);
    EXPECT_EQ(Log, QStringList({"changing 0->1", "changed 1", "changing 1->2", "changed 2",
                                "changing 2->1", "changed 1"}));
}

TEST_F(UpDownTest, LimitsStopWithoutSignals) {
    Click(Pager->UpButton());
    EXPECT_EQ(Pager->Position(), 0);
    Pager->SetPosition(3);
    Click(Pager->DownButton());
    EXPECT_EQ(Pager->Position(), 3);
    EXPECT_TRUE(Log.isEmpty());
}

TEST_F(UpDownTest, SettersClampAndStaySilent) {
    Pager->SetPosition(7);
    EXPECT_EQ(Pager->Position(), 3);
    Pager->SetMax(1);
    EXPECT_EQ(Pager->Position(), 1);
    Pager->SetMax(0);
    EXPECT_EQ(Pager->Position(), 0);
    Pager->SetPosition(-4);
    EXPECT_EQ(Pager->Position(), 0);
    EXPECT_TRUE(Log.isEmpty());
}

TEST_F(UpDownTest, ArrowsLeaveTheFocusWhereItIs) {
    Edit->setFocus();
    Click(Pager->DownButton());
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_EQ(Pager->Position(), 1);
}

TEST_F(UpDownTest, TabStopWithArrowKeys) {
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_Tab);
    ASSERT_TRUE(Pager->hasFocus());
    QTest::keyClick(Pager, Qt::Key_Down);
    QTest::keyClick(Pager, Qt::Key_Down);
    QTest::keyClick(Pager, Qt::Key_Up);
    EXPECT_EQ(Pager->Position(), 1);
    EXPECT_EQ(Log.size(), 6);
}

} // namespace
