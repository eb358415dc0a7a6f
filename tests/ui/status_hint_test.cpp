// Menu hints in the status bar while an item is highlighted.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/game_host.h"
#include "ui/window/status_messages.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class StatusHint : public ::testing::Test {
protected:
    void SetUp() override { Window = ShowMainWindow(); }
    void TearDown() override {
        // Close whatever is still open.
        while (QWidget* Popup = QApplication::activePopupWidget())
            Popup->close();
    }

    QString Status() const { return Window->Parts().Status->Bar()->currentMessage(); }
    QMenu* Menu(const char* Name) const { return Window->findChild<QMenu*>(Name); }
    QAction* Item(const char* Name) const { return Window->findChild<QAction*>(Name); }

    // Drops a menu of the menu bar down, as a click on its title does.
    QMenu* OpenFromBar(const char* Name) {
        QMenu* Opened = Menu(Name);
        Window->menuBar()->setActiveAction(Opened->menuAction());
        QCoreApplication::processEvents();
        EXPECT_TRUE(Opened->isVisible());
        return Opened;
    }

    // Highlights an item of an open menu; a submenu item also drops its submenu down.
    void Highlight(QMenu* Parent, const char* Name) {
        Parent->setActiveAction(Item(Name));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TfrmDuRovaza> Window;
};

TEST_F(StatusHint, FollowsTheHighlightedItem) {
    const std::pair<const char*, const char*> Steps[] = {
        {"mnuGameClear", "Clear all cells of the puzzle"},
        {"mnuGameFlagerrors", "Show red light when a row/column has an error"},
        {"mnuGameAuto", "Continues completing the puzzle as long as there are fixed points"},
    };
    QMenu* Game = OpenFromBar("mnuGame");
    EXPECT_EQ(Status(), "Tools for solving the puzzle");
    for (const auto& [Name, Hint] : Steps) {
        Highlight(Game, Name);
        EXPECT_EQ(Status(), Hint) << Name;
    }
}

TEST_F(StatusHint, ItemsWithoutHintEmptyTheBar) {
    QMenu* View = OpenFromBar("mnuView");
    Highlight(View, "mnuViewGrid");
    EXPECT_EQ(Status(), "Select grid lines");
    QMenu* Grid = Menu("mnuViewGrid");
    ASSERT_TRUE(Grid->isVisible());
    for (const char* Name : {"mnuViewGridMinor", "mnuViewGridMajor"}) {
        Window->Parts().Status->Bar()->showMessage("something");
        Highlight(Grid, Name);
        EXPECT_EQ(Status(), "") << Name;
    }
}

TEST_F(StatusHint, SubmenuItemsAndTheWayBack) {
    QMenu* File = OpenFromBar("mnuFile");
    Highlight(File, "mnuFileNew");
    EXPECT_EQ(Status(), "Start a new puzzle");
    Highlight(Menu("mnuFileNew"), "mnuFileNewTemplate");
    EXPECT_EQ(Status(), "Start a new puzzle from a .zyt template file");
    // Back in the parent menu the submenu closes; the bar shows the item highlighted there.
    Highlight(File, "mnuFileOpen");
    EXPECT_FALSE(Menu("mnuFileNew")->isVisible());
    EXPECT_EQ(Status(), "Open an existing puzzle");
}

TEST_F(StatusHint, EmptiedWhenNoItemIsHighlightedOrTheMenuCloses) {
    QMenu* Help = OpenFromBar("mnuHelp");
    Highlight(Help, "mnuHelpAbout");
    EXPECT_EQ(Status(), "Name, version and author of DU Rovaza");
    Help->setActiveAction(nullptr);
    EXPECT_EQ(Status(), "");

    Highlight(Help, "mnuHelpPuzzle");
    EXPECT_EQ(Status(), "Help on the rules for \"Japanse Puzzel\"");
    QTest::keyClick(Help, Qt::Key_Escape);
    QTest::keyClick(Window->menuBar(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Help->isVisible());
    EXPECT_EQ(Status(), "");
}

TEST_F(StatusHint, MenuBarTitlesShowTheirHints) {
    OpenFromBar("mnuFile");
    EXPECT_EQ(Status(), "Open and save puzzles");
    OpenFromBar("mnuView");
    EXPECT_EQ(Status(), "Determine view parameters");
    OpenFromBar("mnuHelp");
    EXPECT_EQ(Status(), "Help on \"Japanse puzzels\" and DU rovaza");
}

TEST_F(StatusHint, TextAfterABarIsTheLongPart) {
    QStatusTipEvent Tip("short|long part");
    QApplication::sendEvent(Window.get(), &Tip);
    EXPECT_EQ(Status(), "long part");
}

} // namespace
