// Auto complete from the Game menu, its repaint rule and its status text.
#include "solver/game/auto_complete.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/auto_complete_command.h"
#include "ui/window/auto_complete_run.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"
#include "ui/window/status_messages.h"

#include "model/zy_definition.h"
#include "model/zy_document.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int GrayCount(const TZyGame& Game) {
    int Count = 0;
    for (TCellState State : Game.Board())
        Count += State == csGray;
    return Count;
}

const QRegularExpression SecondsText(QStringLiteral("^\\d+[.,]\\d{3} seconds$"));

// Auto complete of a copy of Game as the window runs it, line by line: how many lines wrote
// cells, and the board and the writes after the first Stop lines that wrote (all of them when
// Stop is 0).
struct TLineRun {
    int WritingLines = 0;
    long long Writes = 0;
    std::vector<TCellState> Board;
};
TLineRun RunLines(const TZyGame& Game, int Stop = 0) {
    TZyGame Copy;
    Copy.Assign(&Game);
    TLineRun Run;
    long long Seen = 0;
    AutoComplete(
        Copy, [&Run] { ++Run.Writes; },
        [&] {
            if (Run.Writes != Seen) {
                Seen = Run.Writes;
                ++Run.WritingLines;
            }
            return Stop > 0 && Run.WritingLines >= Stop;
        });
    Run.Board = Copy.Board();
    return Run;
}

TEST(AutoCompleteCommand, SolvesTheDemoInFourPasses) {
    auto Window = ShowMainWindow();
    Window->mnuGameFlagerrorsClick();
    Window->mnuGameFlagfixesClick();
    const TAutoCompleteResult Result = Window->Parts().AutoComplete->AutoCompleteBoard();
    EXPECT_EQ(Result.Passes, 4);
    EXPECT_EQ(Result.Writes, 225);
    EXPECT_EQ(GrayCount(Window->Game()), 0);
    long long Gray = 0;
    EXPECT_EQ(JudgeBoard(Window->Game(), Gray), TBoardVerdict::Solved);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza + <no name>");
    EXPECT_TRUE(SecondsText.match(Window->Parts().Status->Bar()->currentMessage()).hasMatch())
        << Window->Parts().Status->Bar()->currentMessage().toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The painted board shows it: row 2 ("15") is black throughout.
    const QImage Image = GrabGrid(*Window->Grid());
    EXPECT_EQ(PixelAt(Image, CellCentre(*Window->Grid(), 2, 4)), QColor(0, 0, 0));
    EXPECT_EQ(PixelAt(Image, CellCentre(*Window->Grid(), 1, 4)), QColor(0, 128, 0));
}

TEST(AutoCompleteCommand, ClickOnTheMenuItemRunsItAndTheTimeStaysInTheBar) {
    auto Window = ShowMainWindow();
    QMenu* Game = Window->findChild<QMenu*>("mnuGame");
    QAction* Item = Window->findChild<QAction*>("mnuGameAuto");
    Window->menuBar()->setActiveAction(Game->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Game));
    Game->setActiveAction(Item);
    EXPECT_EQ(Window->Parts().Status->Bar()->currentMessage(), Item->statusTip());
    QTest::mouseClick(Game, Qt::LeftButton, {}, Game->actionGeometry(Item).center());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Game->isVisible());
    EXPECT_EQ(GrayCount(Window->Game()), 0);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_TRUE(SecondsText.match(Window->Parts().Status->Bar()->currentMessage()).hasMatch())
        << Window->Parts().Status->Bar()->currentMessage().toStdString();
}

TEST(AutoCompleteCommand, NothingToDoLeavesTheDocumentAlone) {
    auto Window = ShowMainWindow();
    Window->Parts().AutoComplete->AutoCompleteBoard();
    Window->Parts().Document->SetModified(false);
    Window->Parts().Status->Bar()->showMessage("before");
    const TAutoCompleteResult Again = Window->Parts().AutoComplete->AutoCompleteBoard();
    EXPECT_EQ(Again.Passes, 1);
    EXPECT_EQ(Again.Writes, 0);
    EXPECT_FALSE(Window->Parts().Document->Modified());
    EXPECT_TRUE(SecondsText.match(Window->Parts().Status->Bar()->currentMessage()).hasMatch());
}

TEST(AutoCompleteCommand, SkipsALineInErrorAndCompletesTheRest) {
    auto Window = ShowMainWindow();
    const TZyGame& Game = Window->Game();
    // Row 2 ("15") with a white cell has no agreeing placement.
    Window->Parts().Host->SetCells(2, 7, csWhite);
    const TAutoCompleteResult Result = Window->Parts().AutoComplete->AutoCompleteBoard();
    EXPECT_GT(Result.Writes, 0);
    EXPECT_TRUE(Game.GetFixes(2, skRow).Empty());
    EXPECT_EQ(Game.Cells(2, 7), csWhite);
    EXPECT_TRUE(Window->Parts().Document->Modified());
}

// Records the cursor the board was painted under.
class TPaintWatcher : public QObject {
public:
    std::vector<Qt::CursorShape> Cursors;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            const QCursor* Cursor = QApplication::overrideCursor();
            Cursors.push_back(Cursor ? Cursor->shape() : Qt::ArrowCursor);
        }
        return QObject::eventFilter(Watched, Event);
    }
};

TEST(AutoCompleteCommand, RepaintsAtOnceWhenMoreThanHalfASecondPassed) {
    auto Window = ShowMainWindow();
    Window->mnuGameFlagerrorsClick();
    Window->mnuGameFlagfixesClick();
    QCoreApplication::processEvents();
    // A clock that advances 200 ms on every reading: the start, one reading per line that
    // wrote cells (never one per cell: on a huge board the readings cost more than the
    // writes), the end.
    const TLineRun Lines = RunLines(Window->Game());
    ASSERT_GT(Lines.WritingLines, 9);
    ASSERT_LT(Lines.WritingLines, 225 / 3);
    long long Now = 0;
    long long Readings = 0;
    Window->Parts().AutoComplete->SetAutoCompleteClock([&] {
        ++Readings;
        return (Now += 200) * 1000000;
    });
    TPaintWatcher Watcher;
    Window->Grid()->installEventFilter(&Watcher);
    const TAutoCompleteResult Result = Window->Parts().AutoComplete->AutoCompleteBoard();
    Window->Grid()->removeEventFilter(&Watcher);
    ASSERT_EQ(Result.Writes, 225);
    EXPECT_EQ(Readings, Lines.WritingLines + 2);
    // Line k that wrote reads 200 k ms after the start; a paint follows lines 3, 6, ...
    EXPECT_EQ(Watcher.Cursors.size(), static_cast<std::size_t>(Lines.WritingLines / 3));
    for (Qt::CursorShape Shape : Watcher.Cursors)
        ASSERT_EQ(Shape, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The run ended one reading after its last line.
    EXPECT_EQ(Window->Parts().Status->Bar()->currentMessage(),
              FormatRunTime(0.2 * (Lines.WritingLines + 1)));
}

// A window whose Auto complete lets events in after its third line that wrote: the clock
// advances 200 ms on every reading, so the first repaint follows that line.
std::unique_ptr<TfrmDuRovaza> SlowClockWindow(long long& Now) {
    auto Window = ShowMainWindow();
    QCoreApplication::processEvents();
    Window->Parts().AutoComplete->SetAutoCompleteClock([&Now] { return (Now += 200) * 1000000; });
    return Window;
}

TEST(AutoCompleteCommand, EscapeStopsAfterTheLineAndKeepsItsCells) {
    long long Now = 0;
    auto Window = SlowClockWindow(Now);
    TBoardView& Board = *Window->Grid();
    // Waiting in the queue when the run starts: a press on the last cell, then Escape.
    const QPoint LastCell = Board.BoardCellRect(14, 14).center() + Board.contentsRect().topLeft();
    QCoreApplication::postEvent(&Board, new QMouseEvent(QEvent::MouseButtonPress, LastCell,
                                                        Board.mapToGlobal(LastCell), Qt::LeftButton,
                                                        Qt::LeftButton, {}));
    QCoreApplication::postEvent(&Board,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    const TLineRun Three = RunLines(Window->Game(), 3);
    const TAutoCompleteResult Result = Window->Parts().AutoComplete->AutoCompleteBoard();
    EXPECT_TRUE(Result.Stopped);
    EXPECT_EQ(Result.Passes, 1);
    EXPECT_EQ(Result.Writes, Three.Writes);
    const TZyGame& Game = Window->Game();
    EXPECT_TRUE(Game.Board() == Three.Board);
    EXPECT_EQ(GrayCount(Game), 225 - Three.Writes) << "the press during the run painted nothing";
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->Parts().Status->Bar()->currentMessage(), "Stopped after 1 pass");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Stopped, the run is still one step.
    Window->mnuEditUndoClick();
    EXPECT_EQ(GrayCount(Game), 225);
    Window->mnuEditRedoClick();
    EXPECT_TRUE(Game.Board() == Three.Board);

    // Afterwards presses paint again, and the next run goes on from where this one stopped.
    Click(Board, LastCell, Qt::LeftButton);
    EXPECT_EQ(Game.Cells(14, 14), csBlack);
    Click(Board, LastCell, Qt::LeftButton);
    const TAutoCompleteResult Rest = Window->Parts().AutoComplete->AutoCompleteBoard();
    EXPECT_FALSE(Rest.Stopped);
    EXPECT_EQ(Rest.Writes, 225 - Three.Writes);
    EXPECT_TRUE(SecondsText.match(Window->Parts().Status->Bar()->currentMessage()).hasMatch())
        << Window->Parts().Status->Bar()->currentMessage().toStdString();
}

TEST(AutoCompleteCommand, ClosingTheWindowStopsTheRunThenClosesAsAlways) {
    for (const QMessageBox::StandardButton Answer : {QMessageBox::Cancel, QMessageBox::No}) {
        SCOPED_TRACE(Answer);
        long long Now = 0;
        auto Window = SlowClockWindow(Now);
        QCoreApplication::postEvent(Window.get(), new QCloseEvent);
        const auto Box = AnswerNextBox(Press(Answer));
        const TLineRun Three = RunLines(Window->Game(), 3);
        const TAutoCompleteResult Result = Window->Parts().AutoComplete->AutoCompleteBoard();
        EXPECT_TRUE(Result.Stopped);
        EXPECT_TRUE(Window->Game().Board() == Three.Board);
        EXPECT_EQ(GrayCount(Window->Game()), 225 - Three.Writes);
        // The changed puzzle is offered for saving first; Cancel keeps the window open.
        EXPECT_TRUE(Box->Shown);
        EXPECT_EQ(Box->Text, "Save changes to puzzle <no name> first?");
        EXPECT_EQ(Window->isVisible(), Answer == QMessageBox::Cancel);
        EXPECT_TRUE(Window->Parts().Document->Modified());
    }
}

TEST(PaintThrottle, PaintsOnlyWhenMoreThanTheIntervalPassed) {
    long long Now = 0;
    std::vector<long long> PaintedAt;
    TPaintThrottle Throttle([&Now] { return Now; }, [&] { PaintedAt.push_back(Now); });
    for (long long Tick : {0, 100, 500, 501, 502, 900, 1001, 1002, 5000})
        Now = Tick, Throttle.Tick();
    EXPECT_EQ(PaintedAt, (std::vector<long long>{501, 1002, 5000}));
    EXPECT_EQ(Throttle.Paints(), 3);
}

class RunTimeText : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(Saved); }
    QLocale Saved;
};

TEST_F(RunTimeText, HasThreeDecimalsAndTheLocalesSeparator) {
    struct TCase {
        QLocale::Language Language;
        QLocale::Territory Territory;
        double Seconds;
        const char* Text;
    };
    const TCase Cases[] = {
        {QLocale::C, QLocale::AnyTerritory, 0.0, "0.000 seconds"},
        {QLocale::English, QLocale::UnitedStates, 1.5, "1.500 seconds"},
        {QLocale::English, QLocale::UnitedStates, 1234.5678, "1234.568 seconds"},
        {QLocale::German, QLocale::Germany, 0.0004, "0,000 seconds"},
        {QLocale::German, QLocale::Germany, 2.0006, "2,001 seconds"},
        {QLocale::Dutch, QLocale::Netherlands, 12345.25, "12345,250 seconds"},
    };
    for (const TCase& Case : Cases) {
        QLocale::setDefault(QLocale(Case.Language, Case.Territory));
        EXPECT_EQ(FormatRunTime(Case.Seconds), Case.Text);
    }
}

TEST(StoppedText, CountsPassesInTheSingularForOne) {
    struct TCase {
        int Passes;
        const char* Text;
    };
    const TCase Cases[] = {
        {1, "Stopped after 1 pass"},
        {2, "Stopped after 2 passes"},
        {11, "Stopped after 11 passes"},
        {21, "Stopped after 21 passes"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(FormatStopped(Case.Passes), Case.Text);
}

TEST_F(RunTimeText, StatusBarUsesIt) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto Window = ShowMainWindow();
    Window->Parts().AutoComplete->AutoCompleteBoard();
    const QString Text = Window->Parts().Status->Bar()->currentMessage();
    EXPECT_TRUE(QRegularExpression("^\\d+,\\d{3} seconds$").match(Text).hasMatch())
        << Text.toStdString();
}

} // namespace
