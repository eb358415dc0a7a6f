// Playing by drag and by keyboard: runs of cells painted along one line, each run one step.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/status_messages.h"

#include "ui/board/board_colors.h"

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class BoardRuns : public ::testing::Test {
protected:
    void SetUp() override {
        Window = ShowMainWindow();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Grid().setFocus();
    }

    TBoardView& Grid() const { return *Window->Grid(); }
    const TZyGame& Game() const { return Window->Game(); }
    QUndoStack& Undo() const { return *Window->Parts().Runs->UndoStack(); }
    QPoint Cell(int r, int c) const {
        return Grid().BoardCellRect(r, c).center() + Grid().contentsRect().topLeft();
    }
    // A row or column of the board as "#" black, "." white, "?" gray.
    std::string Line(TStripeKind Kind, int Index) const {
        std::string Text;
        const int Length = Game().StripeCount(Kind == skRow ? skColumn : skRow);
        for (int i = 0; i < Length; ++i) {
            const TCellState State =
                Kind == skRow ? Game().Cells(Index, i) : Game().Cells(i, Index);
            Text += State == csBlack ? '#' : State == csWhite ? '.' : '?';
        }
        return Text;
    }
    int GrayCount() const {
        int Count = 0;
        for (TCellState State : Game().Board())
            Count += State == csGray;
        return Count;
    }
    // Press on the first point, move through the others with the button held, release on the
    // last, as the mouse does.
    void Drag(Qt::MouseButton Button, const std::vector<QPoint>& Path) {
        QTest::mousePress(&Grid(), Button, {}, Path.front());
        for (std::size_t i = 1; i < Path.size(); ++i)
            QTest::mouseMove(&Grid(), Path[i]);
        QTest::mouseRelease(&Grid(), Button, {}, Path.back());
    }
    void Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {}) {
        QTest::keyClick(&Grid(), Key, Modifiers);
    }

    QTemporaryDir Dir;
    std::unique_ptr<TfrmDuRovaza> Window;
};

TEST_F(BoardRuns, DragAlongARowOrAColumnPaintsWhatThePressProduced) {
    struct TCase {
        Qt::MouseButton Button;
        TStripeKind Axis;
        const char* Painted; // the line after the drag from cell 2 to cell 9
    };
    const TCase Cases[] = {
        {Qt::LeftButton, skRow, "??########?????"},
        {Qt::RightButton, skRow, "??........?????"},
        {Qt::LeftButton, skColumn, "??########?????"},
        {Qt::RightButton, skColumn, "??........?????"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Axis == skRow ? "row " : "column ") +
                     (Case.Button == Qt::LeftButton ? "left" : "right"));
        const auto At = [&](int i) { return Case.Axis == skRow ? Cell(4, i) : Cell(i, 4); };
        // Through some cells one by one, then a jump over several: all are painted.
        Drag(Case.Button, {At(2), At(3), At(4), At(8), At(9)});
        EXPECT_EQ(Line(Case.Axis, 4), Case.Painted);
        EXPECT_EQ(GrayCount(), 225 - 8);
        EXPECT_EQ(Undo().index(), 1) << "one drag, one step";
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza + <no name>");
        Window->mnuEditUndoClick();
        EXPECT_EQ(GrayCount(), 225);
    }
}

TEST_F(BoardRuns, DragPaintsOverTheOtherColourAndLeavesItsOwnAlone) {
    Click(Grid(), Cell(3, 5), Qt::LeftButton);  // black already
    Click(Grid(), Cell(3, 7), Qt::RightButton); // white: becomes black
    Drag(Qt::LeftButton, {Cell(3, 2), Cell(3, 9)});
    EXPECT_EQ(Line(skRow, 3), "??########?????");
    // The step holds the cells it changed: undoing it keeps the black cell that was there
    // and brings back the white one.
    Window->mnuEditUndoClick();
    EXPECT_EQ(Line(skRow, 3), "?????#?.???????");
}

TEST_F(BoardRuns, DragFromAPaintedCellClearsTheCellsPassed) {
    Drag(Qt::LeftButton, {Cell(5, 0), Cell(5, 3)});
    Drag(Qt::RightButton, {Cell(5, 4), Cell(5, 6)});
    ASSERT_EQ(Line(skRow, 5), "####...????????");
    // The press on a black cell made it gray: the drag makes gray what it passes.
    Drag(Qt::RightButton, {Cell(5, 2), Cell(5, 5), Cell(5, 8)});
    EXPECT_EQ(Line(skRow, 5), "##?????????????");
    Window->mnuEditUndoClick();
    EXPECT_EQ(Line(skRow, 5), "####...????????");
}

TEST_F(BoardRuns, DragTurningBackGivesTheCellsLeftTheirStateAgain) {
    Click(Grid(), Cell(6, 8), Qt::RightButton);
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, Cell(6, 3));
    QTest::mouseMove(&Grid(), Cell(6, 10));
    EXPECT_EQ(Line(skRow, 6), "???########????");
    QTest::mouseMove(&Grid(), Cell(6, 5));
    EXPECT_EQ(Line(skRow, 6), "???###??.??????");
    // On past the pressed cell to the other side.
    QTest::mouseMove(&Grid(), Cell(6, 1));
    EXPECT_EQ(Line(skRow, 6), "?###????.??????");
    // Off the row the drag stays on it; back on the pressed cell it may take the column.
    QTest::mouseMove(&Grid(), Cell(9, 1));
    EXPECT_EQ(Line(skRow, 6), "?###????.??????");
    QTest::mouseMove(&Grid(), Cell(6, 3));
    EXPECT_EQ(Line(skRow, 6), "???#????.??????");
    QTest::mouseMove(&Grid(), Cell(9, 3));
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, Cell(9, 3));
    EXPECT_EQ(Line(skRow, 6), "???#????.??????");
    EXPECT_EQ(Line(skColumn, 3), "??????####?????");
    EXPECT_EQ(GrayCount(), 225 - 5);
    Window->mnuEditUndoClick();
    EXPECT_EQ(GrayCount(), 225 - 1);
    EXPECT_EQ(Game().Cells(6, 8), csWhite);
}

TEST_F(BoardRuns, TheFirstMoveOffTheCellChoosesTheAxis) {
    // Two cells right and one down: along the row, and it stays there.
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, Cell(7, 7));
    QTest::mouseMove(&Grid(), Cell(8, 9));
    QTest::mouseMove(&Grid(), Cell(12, 10));
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, Cell(12, 10));
    EXPECT_EQ(Line(skRow, 7), "???????####????");
    EXPECT_EQ(GrayCount(), 225 - 4);
    // One right and three up: along the column.
    Drag(Qt::RightButton, {Cell(7, 2), Cell(4, 3)});
    EXPECT_EQ(Line(skColumn, 2), "????....???????");
}

TEST_F(BoardRuns, DragBeyondTheBoardStopsAtItsEdge) {
    const QRect Inside = Grid().contentsRect();
    Drag(Qt::LeftButton, {Cell(1, 10), QPoint(Inside.right() + 40, Cell(1, 10).y())});
    EXPECT_EQ(Line(skRow, 1), "??????????#####");
    // Over the clues on the left: on to the first cell.
    Drag(Qt::LeftButton, {Cell(2, 3), QPoint(Inside.left() + 2, Cell(2, 3).y())});
    EXPECT_EQ(Line(skRow, 2), "####???????????");
}

TEST_F(BoardRuns, TheStatusBarShowsThePositionAndTheRunDuringADrag) {
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, Cell(3, 2));
    QTest::mouseMove(&Grid(), Cell(3, 9));
    EXPECT_EQ(Window->Parts().Status->PositionLabel()->text(), "Row 4, column 10: 8 cells");
    QTest::mouseMove(&Grid(), Cell(3, 0));
    EXPECT_EQ(Window->Parts().Status->PositionLabel()->text(), "Row 4, column 1: 3 cells");
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, Cell(3, 0));
    // Without a button the mouse shows the cell it is over, and nothing off the cells; the
    // messages of the status bar stay.
    Window->Parts().Status->Bar()->showMessage("Message");
    const auto Hover = [&](QPoint Point) {
        QMouseEvent Move(QEvent::MouseMove, QPointF(Point), QPointF(Grid().mapToGlobal(Point)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Grid(), &Move);
    };
    Hover(Cell(12, 6));
    EXPECT_EQ(Window->Parts().Status->PositionLabel()->text(), "Row 13, column 7");
    EXPECT_EQ(GrayCount(), 225 - 3);
    Hover(CellCentre(Grid(), 0, 0));
    EXPECT_EQ(Window->Parts().Status->PositionLabel()->text(), "");
    EXPECT_EQ(Window->Parts().Status->Bar()->currentMessage(), "Message");
}

TEST_F(BoardRuns, TheMiddleButtonDoesNotDrag) {
    Drag(Qt::MiddleButton, {Cell(3, 2), Cell(3, 9)});
    EXPECT_EQ(GrayCount(), 225);
    EXPECT_EQ(Undo().count(), 0);
}

TEST_F(BoardRuns, TheLightsFollowOnceTheDragIsOver) {
    Window->mnuGameFlagerrorsClick();
    // Row 2 ("15") cannot hold a white cell.
    const QPoint Light = CellCentre(Grid(), 1, Grid().RowToGrid(2));
    EXPECT_EQ(PixelAt(GrabGrid(Grid()), Light), BoardColors::Green);
    Drag(Qt::RightButton, {Cell(2, 0), Cell(2, 3)});
    EXPECT_EQ(PixelAt(GrabGrid(Grid()), Light), BoardColors::Maroon);
    EXPECT_EQ(PixelAt(GrabGrid(Grid()), Cell(2, 3)), BoardColors::White);
    Window->mnuEditUndoClick();
    EXPECT_EQ(PixelAt(GrabGrid(Grid()), Light), BoardColors::Green);
}

TEST_F(BoardRuns, TheDrawingModeDrawsByDragAndTakesNoSteps) {
    Window->Parts().Drawing->StartDrawing(5, 5, std::vector<std::uint8_t>(25), "", true);
    Drag(Qt::LeftButton, {Cell(1, 0), Cell(1, 4)});
    EXPECT_EQ(Line(skRow, 1), "#####");
    EXPECT_EQ(Game().Stripes(1, skRow).Text(), "5");
    Drag(Qt::RightButton, {Cell(1, 2), Cell(2, 2), Cell(3, 2)});
    EXPECT_EQ(Line(skRow, 1), "##.##");
    EXPECT_EQ(Game().Stripes(1, skRow).Text(), "2 2");
    EXPECT_EQ(Line(skColumn, 2), ".....");
    // A left drag from a black cell draws white.
    Drag(Qt::LeftButton, {Cell(1, 0), Cell(1, 1)});
    EXPECT_EQ(Line(skRow, 1), "...##");
    EXPECT_EQ(Undo().count(), 0);
}

// Keys pressed while the button is down: modifiers, the board's own keys and others leave the
// drag whole, one step; the window's shortcuts still work (Undo ends the drag, see there).
TEST_F(BoardRuns, KeysDuringADragLeaveItWhole) {
    const Qt::Key Keys[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,   Qt::Key_Meta,
                            Qt::Key_A,     Qt::Key_F2,      Qt::Key_Left,  Qt::Key_Down,
                            Qt::Key_Space, Qt::Key_X,       Qt::Key_Delete};
    for (Qt::Key K : Keys) {
        SCOPED_TRACE(QKeySequence(K).toString().toStdString());
        Window = ShowMainWindow();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Grid().setFocus();
        Grid().SetCursor(6, 6);
        QTest::mousePress(&Grid(), Qt::LeftButton, {}, Cell(3, 0));
        QTest::mouseMove(&Grid(), Cell(3, 4));
        QTest::keyPress(&Grid(), K);
        QTest::mouseMove(&Grid(), Cell(3, 6));
        QTest::keyRelease(&Grid(), K);
        QTest::mouseMove(&Grid(), Cell(3, 8));
        QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, Cell(3, 8));
        EXPECT_EQ(Line(skRow, 3), "#########??????");
        EXPECT_EQ(GrayCount(), 225 - 9) << "no other cell painted";
        EXPECT_EQ(Grid().CursorRow(), 6);
        EXPECT_EQ(Grid().CursorCol(), 6);
        EXPECT_EQ(Undo().count(), 1);
        Window->mnuEditUndoClick();
        EXPECT_EQ(GrayCount(), 225);
    }
}

// Escape while the button is down takes the drag back: its cells get their states of before
// and it leaves no step; the rest of the drag paints nothing.
TEST_F(BoardRuns, EscapeCancelsADrag) {
    Drag(Qt::LeftButton, {Cell(5, 5), Cell(5, 7)});
    const QString Saved = Dir.filePath("e.zyd");
    Window->Parts().Document->SetFileName(Saved);
    ASSERT_TRUE(Window->Parts().Document->SaveDocument(false));
    ASSERT_FALSE(Window->Parts().Document->Modified());
    // A right drag over the black cells and beyond, taken back.
    QTest::mousePress(&Grid(), Qt::RightButton, {}, Cell(5, 3));
    QTest::mouseMove(&Grid(), Cell(5, 9));
    EXPECT_EQ(Line(skRow, 5), "???.......?????");
    EXPECT_TRUE(Window->Parts().Document->Modified());
    QTest::keyClick(&Grid(), Qt::Key_Escape);
    EXPECT_EQ(Line(skRow, 5), "?????###???????");
    QTest::mouseMove(&Grid(), Cell(5, 12));
    QTest::mouseRelease(&Grid(), Qt::RightButton, {}, Cell(5, 12));
    EXPECT_EQ(Line(skRow, 5), "?????###???????");
    EXPECT_EQ(GrayCount(), 225 - 3);
    EXPECT_FALSE(Window->Parts().Document->Modified());
    EXPECT_EQ(Undo().count(), 1);
    EXPECT_FALSE(Undo().canRedo());
    EXPECT_EQ(Window->Parts().Status->PositionLabel()->text().indexOf(QStringLiteral("cells")), -1);
    Window->mnuEditUndoClick();
    EXPECT_EQ(GrayCount(), 225);
    // Without a drag Escape does nothing to the board; the next drag is a drag again.
    QTest::keyClick(&Grid(), Qt::Key_Escape);
    Drag(Qt::LeftButton, {Cell(0, 0), Cell(2, 0)});
    EXPECT_EQ(Line(skColumn, 0), "###????????????");

    // The drawing mode: the picture and its clues as before the drag.
    Window->Parts().Drawing->StartDrawing(3, 4, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", true);
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, Cell(1, 0));
    QTest::mouseMove(&Grid(), Cell(1, 3));
    EXPECT_EQ(Game().Stripes(1, skRow).Text(), "4");
    QTest::keyClick(&Grid(), Qt::Key_Escape);
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, Cell(1, 3));
    EXPECT_EQ(Line(skRow, 0), "#...");
    EXPECT_EQ(Line(skRow, 1), "....");
    EXPECT_EQ(Game().Stripes(1, skRow).Text(), "");
    EXPECT_EQ(Game().Stripes(0, skColumn).Text(), "1");
}

// A drag whose release never reaches the board (another window or a popup takes the mouse, the
// board goes away, the events that come tell the button is up) ends there as a release would:
// its cells stay, one step, and the board takes its own keys again at once.
TEST_F(BoardRuns, ADragWhoseReleaseGoesMissingEndsAsAReleaseWould) {
    const auto Reactivate = [this] {
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Grid().setFocus();
    };
    const auto SendMouse = [this](QEvent::Type Type, QPoint At, Qt::MouseButton Button,
                                  Qt::MouseButtons Buttons) {
        QMouseEvent Event(Type, At, Grid().mapToGlobal(At), Button, Buttons, {});
        QApplication::sendEvent(&Grid(), &Event);
    };
    struct TCase {
        const char* Name;
        std::function<void()> LoseRelease;
    };
    const TCase Cases[] = {
        {"another window",
         [&] {
             QWidget Other;
             Other.resize(100, 100);
             Other.show();
             Other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
             Other.close();
             Reactivate();
         }},
        {"a modal dialog",
         [&] {
             QDialog Dialog(Window.get());
             Dialog.setWindowModality(Qt::ApplicationModal);
             Dialog.show();
             // A dialog counts as active with its parent window: wait for its own turn.
             ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Dialog; }));
             Dialog.close();
             Reactivate();
         }},
        {"a popup menu",
         [&] {
             QMenu Menu;
             Menu.addAction(QStringLiteral("Item"));
             Menu.popup(Grid().mapToGlobal(Cell(8, 8)));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&Menu));
             Menu.close();
             Reactivate();
         }},
        {"the release in another window",
         [&] {
             // A window that never takes the activation from the board's.
             QWidget Other(nullptr, Qt::ToolTip);
             Other.resize(100, 100);
             Other.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&Other));
             QTest::mouseRelease(&Other, Qt::LeftButton, {}, QPoint(50, 50));
             ASSERT_TRUE(Window->isActiveWindow());
         }},
        {"the board hidden",
         [&] {
             Grid().hide();
             Grid().show();
             Reactivate();
         }},
        {"a move without the button",
         [&] { SendMouse(QEvent::MouseMove, Cell(3, 6), Qt::NoButton, Qt::NoButton); }},
        {"the other button's release without the button",
         [&] { SendMouse(QEvent::MouseButtonRelease, Cell(3, 6), Qt::RightButton, Qt::NoButton); }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Window = ShowMainWindow();
        Reactivate();
        Grid().SetCursor(6, 6);
        QTest::mousePress(&Grid(), Qt::LeftButton, {}, Cell(3, 0));
        QTest::mouseMove(&Grid(), Cell(3, 4));
        Case.LoseRelease();
        ASSERT_TRUE(Grid().hasFocus());
        Key(Qt::Key_Right);
        EXPECT_EQ(Grid().CursorCol(), 7) << "the board's keys work again";
        // The button's own release comes late, if at all: the drag paints nothing more.
        QTest::mouseMove(&Grid(), Cell(3, 9));
        QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, Cell(3, 9));
        EXPECT_EQ(Line(skRow, 3), "#####??????????");
        EXPECT_EQ(GrayCount(), 225 - 5);
        EXPECT_EQ(Undo().count(), 1);
        Window->mnuEditUndoClick();
        EXPECT_EQ(GrayCount(), 225);
    }
}

// A window destroyed during a drag: its board ends the drag as it is hidden, when the window
// has stopped listening (the sanitizer build sees a call into a window half gone).
TEST_F(BoardRuns, AWindowDestroyedDuringADragEndsItQuietly) {
    int Finished = 0;
    QObject::connect(&Grid(), &TBoardView::dragFinished, [&Finished] { ++Finished; });
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, Cell(3, 0));
    QTest::mouseMove(&Grid(), Cell(3, 4));
    ASSERT_EQ(Line(skRow, 3), "#####??????????");
    Window.reset();
    EXPECT_EQ(Finished, 1);
}

TEST_F(BoardRuns, ArrowsMoveTheCursorAndControlJumpsFive) {
    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Row, Col; // where the cursor is after the key
    };
    const TCase Cases[] = {
        {Qt::Key_Right, {}, 0, 1},
        {Qt::Key_Down, {}, 1, 1},
        {Qt::Key_Right, Qt::ControlModifier, 1, 6},
        {Qt::Key_Down, Qt::ControlModifier, 6, 6},
        {Qt::Key_Right, Qt::ControlModifier, 6, 11},
        {Qt::Key_Right, Qt::ControlModifier, 6, 14}, // stops at the edge
        {Qt::Key_Right, {}, 6, 14},
        {Qt::Key_Up, Qt::ControlModifier, 1, 14},
        {Qt::Key_Up, Qt::ControlModifier, 0, 14},
        {Qt::Key_Left, {}, 0, 13},
    };
    for (const TCase& Case : Cases) {
        Key(Case.Key, Case.Modifiers);
        EXPECT_EQ(Grid().CursorRow(), Case.Row);
        EXPECT_EQ(Grid().CursorCol(), Case.Col);
    }
    EXPECT_EQ(Window->Parts().Status->PositionLabel()->text(), "Row 1, column 14");
    EXPECT_EQ(GrayCount(), 225) << "moving paints nothing";
}

TEST_F(BoardRuns, TheCursorCellIsFramedWhileTheBoardHasTheFocus) {
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    const QRect Box = Grid().BoardCellRect(1, 1).translated(Grid().contentsRect().topLeft());
    const QPoint Frame(Box.left() + 2, Box.center().y());
    ASSERT_TRUE(Grid().hasFocus());
    QImage Image = GrabGrid(Grid());
    EXPECT_EQ(PixelAt(Image, Frame), BoardColors::Cursor);
    EXPECT_EQ(PixelAt(Image, Box.center()), BoardColors::Gray);
    // The other cells have none.
    EXPECT_EQ(PixelAt(Image, Frame + QPoint(Box.width(), 0)), BoardColors::Gray);
    Key(Qt::Key_Space);
    Image = GrabGrid(Grid());
    EXPECT_EQ(PixelAt(Image, Frame), BoardColors::Cursor);
    EXPECT_EQ(PixelAt(Image, Box.center()), BoardColors::Black);
}

TEST_F(BoardRuns, PaintKeysPaintTheCursorCell) {
    struct TCase {
        Qt::Key Key;
        TCellState After;
    };
    // The same key on the state it made turns the cell gray, as a press does; a key of the
    // other colour paints over.
    const TCase Cases[] = {
        {Qt::Key_Space, csBlack}, {Qt::Key_Space, csGray},     {Qt::Key_X, csWhite},
        {Qt::Key_X, csGray},      {Qt::Key_X, csWhite},        {Qt::Key_Space, csBlack},
        {Qt::Key_X, csWhite},     {Qt::Key_Backspace, csGray}, {Qt::Key_Space, csBlack},
        {Qt::Key_Delete, csGray}, {Qt::Key_Delete, csGray},
    };
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    int Changes = 0;
    for (const TCase& Case : Cases) {
        const TCellState Before = Game().Cells(1, 1);
        Key(Case.Key);
        EXPECT_EQ(Game().Cells(1, 1), Case.After)
            << QKeySequence(Case.Key).toString().toStdString();
        Changes += Before != Case.After;
        EXPECT_EQ(Undo().count(), Changes) << "each key that changes the cell is one step";
    }
    EXPECT_EQ(GrayCount(), 225);
    while (Undo().canUndo())
        Window->mnuEditUndoClick();
    EXPECT_EQ(GrayCount(), 225);
    Window->mnuEditRedoClick();
    EXPECT_EQ(Game().Cells(1, 1), csBlack);
}

TEST_F(BoardRuns, ShiftArrowsExtendTheLastKeysPaint) {
    Key(Qt::Key_Down, Qt::ShiftModifier); // no key painted yet: a plain move
    EXPECT_EQ(GrayCount(), 225);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right, Qt::ControlModifier);
    Key(Qt::Key_Space); // (2, 5)
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Line(skRow, 2), "?????########??");
    // Back along the line: the cells left become as they were.
    Key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Line(skRow, 2), "?????###???????");
    EXPECT_EQ(Undo().count(), 1) << "a key and its extension are one step";
    EXPECT_EQ(Window->Parts().Status->PositionLabel()->text(), "Row 3, column 8");
    // Turning off the line starts a run of the same paint from the cell left.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Line(skColumn, 7), "??###??????????");
    EXPECT_EQ(Undo().count(), 2);
    // A plain move ends the run; Shift goes on painting black from where the cursor is.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Line(skRow, 4), "?????###???????"); // the last one from the column's run
    EXPECT_EQ(Undo().count(), 3);
    Window->mnuEditUndoClick();
    Window->mnuEditUndoClick();
    EXPECT_EQ(Line(skRow, 2), "?????###???????");
    EXPECT_EQ(GrayCount(), 225 - 3);
}

TEST_F(BoardRuns, AWhiteKeyRunPaintsWhiteAndDeleteRunsClear) {
    Key(Qt::Key_X);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Line(skColumn, 0), "...????????????");
    Key(Qt::Key_Up);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Line(skColumn, 0), "??.????????????");
}

} // namespace
