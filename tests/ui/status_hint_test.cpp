// Menu hints in the status bar while an item is highlighted.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/eliding_status_bar.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/status_messages.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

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

// Every run time the bar shows is written as the user's locale writes numbers.
TEST(StatusMessages, RunTimesUseTheLocaleDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto Window = ShowMainWindow();
    QStatusBar& Bar = *Window->Parts().Status->Bar();
    const QRegularExpression GermanSeconds(QStringLiteral("\\b\\d+,\\d{3} seconds"));
    Window->findChild<QAction*>(QStringLiteral("mnuGameSolve"))->trigger();
    EXPECT_TRUE(Bar.currentMessage().contains(GermanSeconds)) << Bar.currentMessage().toStdString();
    Window->findChild<QAction*>(QStringLiteral("mnuEditUndo"))->trigger();
    Window->findChild<QAction*>(QStringLiteral("mnuGameAuto"))->trigger();
    EXPECT_TRUE(Bar.currentMessage().contains(GermanSeconds)) << Bar.currentMessage().toStdString();
    QLocale::setDefault(QLocale::c());
}

// A message belongs to the board that made it: the next change of the board takes it, also
// the Undo of the command that made it. The length of a drag's run goes with the drag.
TEST(StatusMessages, AMessageGoesWithTheNextChangeOfTheBoard) {
    auto Window = ShowMainWindow();
    QStatusBar& Bar = *Window->Parts().Status->Bar();
    const auto Trigger = [&](const char* Item) {
        Window->findChild<QAction*>(QString::fromLatin1(Item))->trigger();
    };
    Trigger("mnuGameSolve");
    ASSERT_TRUE(Bar.currentMessage().startsWith("Solved (")) << Bar.currentMessage().toStdString();
    Trigger("mnuEditUndo");
    EXPECT_EQ(Bar.currentMessage(), "");
    Trigger("mnuGameAuto");
    ASSERT_TRUE(Bar.currentMessage().endsWith("seconds")) << Bar.currentMessage().toStdString();
    // A press on a cell of the finished board.
    const auto Box = AnswerNextBox(Press(QMessageBox::Ok));
    Click(*Window->Grid(), CellCentre(*Window->Grid(), 3, 3), Qt::LeftButton);
    EXPECT_FALSE(Box->Shown);
    EXPECT_EQ(Bar.currentMessage(), "");
    Window->Parts().Runs->UndoStack()->clear();
    Window->Parts().Host->Clear();

    // A drag through the view's signals: its run shows while it lasts, not after.
    TBoardView& View = *Window->Grid();
    QLabel* Position = Window->Parts().Status->PositionLabel();
    emit View.cellPressed(2, 3, Qt::LeftButton);
    for (int Col = 4; Col <= 8; ++Col)
        emit View.cellDragged(2, Col);
    EXPECT_EQ(Position->text(), "Row 3, column 9: 6 cells");
    emit View.dragFinished();
    EXPECT_EQ(Position->text(), "Row 3, column 9");
    EXPECT_EQ(Window->Game().Cells(2, 8), csBlack);
}

// A message too long for the bar shows cut with an ellipsis and whole as the bar's tool tip,
// whole again once the bar has room; the position beside it shows whole or not at all.
TEST(StatusMessages, ALongMessageIsCutWithAnEllipsisAndShownWholeAsTheToolTip) {
    auto Window = ShowMainWindow();
    auto& Bar = static_cast<TElidingStatusBar&>(*Window->Parts().Status->Bar());
    const QString Long = QStringLiteral(
        "More than one solution: the cells where two differ are marked, and this goes on");
    Window->resize(Bar.fontMetrics().horizontalAdvance(Long) / 2, Window->height());
    QApplication::processEvents();
    Bar.showMessage(Long);
    EXPECT_EQ(Bar.currentMessage(), Long);
    ASSERT_TRUE(Bar.ShownMessage().endsWith(QChar(0x2026))) << Bar.ShownMessage().toStdString();
    EXPECT_TRUE(Long.startsWith(Bar.ShownMessage().chopped(1)));
    EXPECT_LE(Bar.fontMetrics().horizontalAdvance(Bar.ShownMessage()), Bar.width() - 12);
    EXPECT_EQ(Bar.toolTip(), Long);
    Window->resize(Bar.fontMetrics().horizontalAdvance(Long) + 100, Window->height());
    QApplication::processEvents();
    EXPECT_EQ(Bar.ShownMessage(), Long);
    EXPECT_EQ(Bar.toolTip(), "");

    // The position label at every width: whole when shown.
    QLabel* Position = Window->Parts().Status->PositionLabel();
    Bar.clearMessage();
    Window->Parts().Status->SetPosition(QStringLiteral("Row 15, column 15"));
    for (int Width = 400; Width >= Window->minimumWidth(); Width -= 20) {
        Window->resize(Width, Window->height());
        QApplication::processEvents();
        if (Position->isVisible())
            EXPECT_GE(Position->width(), Position->sizeHint().width()) << Width;
    }
}

// The message ends before the widgets that show beside it (the position, the timer), also when
// the position is empty, and is cut with an ellipsis where it would reach them.
TEST(StatusMessages, AMessageEndsBeforeTheWidgetsBesideIt) {
    auto Window = ShowMainWindow();
    auto& Bar = static_cast<TElidingStatusBar&>(*Window->Parts().Status->Bar());
    const QString Long = QStringLiteral(
        "Normal cell size, font size and grid lines, and more words to fill a wide bar");
    const int Start = Window->width();
    for (const QString& Position : {QString(), QStringLiteral("Row 15, column 15")}) {
        Window->Parts().Status->SetPosition(Position);
        for (int Width = Start; Width <= Start + 60; ++Width) {
            Window->resize(Width, Window->height());
            const QString Message = Long.left(52);
            Bar.showMessage(Message);
            QApplication::processEvents();
            const int End = 6 + Bar.fontMetrics().horizontalAdvance(Bar.ShownMessage());
            EXPECT_TRUE(Bar.ShownMessage() == Message || Bar.ShownMessage().endsWith(QChar(0x2026)))
                << Bar.ShownMessage().toStdString();
            EXPECT_EQ(Bar.toolTip(), Bar.ShownMessage() == Message ? QString() : Message);
            for (const QWidget* Item : Bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (Item->isVisible())
                    EXPECT_LE(End, Item->x() - 2)
                        << Item->objectName().toStdString() << " at " << Item->x() << ", '"
                        << Position.toStdString() << "', " << Width;
            }
        }
    }
}

} // namespace
