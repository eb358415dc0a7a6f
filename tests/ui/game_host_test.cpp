// The game's owner announces every write, and the board repaints from the announcements alone.
#include "model/demo_puzzle.h"
#include "model/zy_definition.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GameHost, EveryWriteIsAnnouncedOnce) {
    TGameHost Host;
    TZyDefinition Demo;
    BuildDemoPuzzle(Demo);
    QSignalSpy Cell(&Host, &TGameHost::cellChanged);
    QSignalSpy Board(&Host, &TGameHost::boardChanged);
    QSignalSpy Puzzle(&Host, &TGameHost::puzzleChanged);
    Host.Assign(&Demo);
    EXPECT_EQ(Puzzle.count(), 1);
    Host.SetCells(2, 3, csBlack);
    ASSERT_EQ(Cell.count(), 1);
    EXPECT_EQ(Cell.at(0).at(0).toInt(), 2);
    EXPECT_EQ(Cell.at(0).at(1).toInt(), 3);
    EXPECT_EQ(Host.Game().Cells(2, 3), csBlack);
    // Many writes through the game itself: one announcement, also when the writer fails.
    Host.ChangeBoard([](TZyGame& Game) {
        for (int c = 0; c < 5; ++c)
            Game.SetCells(0, c, csWhite);
    });
    EXPECT_EQ(Board.count(), 1);
    EXPECT_THROW(Host.ChangeBoard([](TZyGame& Game) {
        Game.SetCells(1, 1, csBlack);
        throw std::runtime_error("stopped");
    }),
                 std::runtime_error);
    EXPECT_EQ(Board.count(), 2);
    EXPECT_EQ(Host.Game().Cells(1, 1), csBlack);
    Host.Clear();
    EXPECT_EQ(Board.count(), 3);
    EXPECT_EQ(Cell.count(), 1);
    EXPECT_EQ(Puzzle.count(), 1);
}

// The regions the board is painted in.
class TPaintWatch : public QObject {
public:
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(Event)->region();
        return false;
    }
};

TEST(GameHost, TheBoardRepaintsFromTheAnnouncement) {
    auto Window = ShowMainWindow();
    TBoardView& View = *Window->Grid();
    QTest::qWait(50);
    TPaintWatch Watch;
    View.installEventFilter(&Watch);
    const QRect Cell = View.BoardCellRect(4, 4).translated(View.contentsRect().topLeft());
    // Nobody asks the board to repaint: the write's announcement does.
    Window->Parts().Host->SetCells(4, 4, csBlack);
    QTest::qWait(50);
    EXPECT_TRUE(Watch.Painted.contains(Cell)) << "painted: " << Watch.Painted.boundingRect().x();
    View.removeEventFilter(&Watch);
}

} // namespace
