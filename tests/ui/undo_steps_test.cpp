// The Edit menu: every kind of change of the board is one step that Undo takes back and Redo
// does again; the caption's mark follows the steps around the saved state.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/auto_complete_command.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/solve_commands.h"

#include "model/zy_definition.h"
#include "ui/board/board_colors.h"
#include "ui/window/cell_step.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string BoardText(const TZyGame& Game) {
    std::string Text;
    for (TCellState Cell : Game.Board())
        Text += Cell == csBlack ? '#' : Cell == csWhite ? '-' : '?';
    return Text;
}

class UndoSteps : public ::testing::Test {
public:
    void SetUp() override {
        Window = ShowMainWindow();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
    TBoardView& Grid() const { return *Window->Grid(); }
    const TZyGame& Game() const { return Window->Game(); }
    QUndoStack& Undo() const { return *Window->Parts().Runs->UndoStack(); }
    QAction* Item(const char* Name) const { return Window->findChild<QAction*>(Name); }
    QPoint Cell(int r, int c) const {
        return Grid().BoardCellRect(r, c).center() + Grid().contentsRect().topLeft();
    }
    QString Mark() const { return Window->windowTitle().mid(10, 1); }
    std::string SaveTo(const char* Name) {
        const std::string Path = Folder.filePath(Name).toStdString();
        Window->Parts().Document->SetFileName(QString::fromStdString(Path));
        EXPECT_TRUE(Window->Parts().Document->SaveDocument(false));
        return Path;
    }

    QTemporaryDir Folder;
    std::unique_ptr<TfrmDuRovaza> Window;
};

TEST_F(UndoSteps, TheEditMenuFollowsFileAndItsItemsFollowTheStack) {
    QStringList Bar;
    for (QAction* Menu : Window->menuBar()->actions())
        Bar << Menu->objectName();
    EXPECT_EQ(Bar, (QStringList{"mnuFile", "mnuEdit", "mnuGame", "mnuView", "mnuHelp"}));
    EXPECT_EQ(Item("mnuEditUndo")->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(Item("mnuEditRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_FALSE(Item("mnuEditUndo")->isEnabled());
    Click(Grid(), Cell(0, 0), Qt::LeftButton);
    EXPECT_TRUE(Item("mnuEditUndo")->isEnabled());
    EXPECT_FALSE(Item("mnuEditRedo")->isEnabled());
    Item("mnuEditUndo")->trigger();
    EXPECT_EQ(Game().Cells(0, 0), csGray);
    EXPECT_FALSE(Item("mnuEditUndo")->isEnabled());
    EXPECT_TRUE(Item("mnuEditRedo")->isEnabled());
    Item("mnuEditRedo")->trigger();
    EXPECT_EQ(Game().Cells(0, 0), csBlack);
}

TEST_F(UndoSteps, TheShortcutKeysUndoAndRedo) {
    Click(Grid(), Cell(3, 3), Qt::LeftButton);
    Click(Grid(), Cell(3, 4), Qt::RightButton);
    QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Game().Cells(3, 4), csGray);
    QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Game().Cells(3, 3), csGray);
    QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Game().Cells(3, 3), csBlack);
    QTest::keyClick(Window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Game().Cells(3, 4), csWhite);
}

// Each kind of change: what it does, starting from a board with a few cells painted. Undo
// brings back that board exactly, Redo the board after the change.
TEST_F(UndoSteps, EveryKindOfChangeIsOneStep) {
    struct TCase {
        const char* Name;
        std::function<void(UndoSteps&)> Change;
    };
    const TCase Cases[] = {
        {"left press", [](UndoSteps& T) { Click(T.Grid(), T.Cell(4, 4), Qt::LeftButton); }},
        {"right press on a black cell",
         [](UndoSteps& T) { Click(T.Grid(), T.Cell(0, 1), Qt::RightButton); }},
        {"drag",
         [](UndoSteps& T) {
             QTest::mousePress(&T.Grid(), Qt::RightButton, {}, T.Cell(9, 1));
             QTest::mouseMove(&T.Grid(), T.Cell(9, 12));
             QTest::mouseRelease(&T.Grid(), Qt::RightButton, {}, T.Cell(9, 12));
         }},
        {"key",
         [](UndoSteps& T) {
             T.Grid().setFocus();
             QTest::keyClick(&T.Grid(), Qt::Key_X);
             QTest::keyClick(&T.Grid(), Qt::Key_Right, Qt::ShiftModifier);
         }},
        {"reveal",
         [](UndoSteps& T) {
             T.Window->mnuGameFlagfixesClick();
             Click(T.Grid(), CellCentre(T.Grid(), 1, T.Grid().RowToGrid(2)), Qt::LeftButton);
         }},
        {"clear",
         [](UndoSteps& T) {
             auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
             T.Window->mnuGameClearClick();
             EXPECT_TRUE(Seen->Shown);
         }},
        {"auto complete",
         [](UndoSteps& T) { T.Window->Parts().AutoComplete->AutoCompleteBoard(); }},
        {"solve", [](UndoSteps& T) { T.Window->Parts().Solving->SolveBoard(); }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Window = ShowMainWindow();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        // Cells of the Demo's solution: row 0 is "13" from column 1.
        Click(Grid(), Cell(0, 1), Qt::LeftButton);
        Click(Grid(), Cell(0, 2), Qt::LeftButton);
        const std::string Before = BoardText(Game());
        const int Steps = Undo().index();
        Case.Change(*this);
        const std::string After = BoardText(Game());
        ASSERT_NE(After, Before);
        EXPECT_EQ(Undo().index(), Steps + 1);
        Window->mnuEditUndoClick();
        EXPECT_EQ(BoardText(Game()), Before);
        Window->mnuEditRedoClick();
        EXPECT_EQ(BoardText(Game()), After);
        Window->mnuEditUndoClick();
        Window->mnuEditUndoClick();
        Window->mnuEditUndoClick();
        EXPECT_EQ(BoardText(Game()), std::string(225, '?'));
    }
}

TEST_F(UndoSteps, UndoRepaintsTheBoardAndItsLights) {
    Window->mnuGameFlagerrorsClick();
    const QPoint Light = CellCentre(Grid(), 1, Grid().RowToGrid(2));
    Click(Grid(), Cell(2, 6), Qt::RightButton);
    QImage Image = GrabGrid(Grid());
    EXPECT_EQ(PixelAt(Image, Light), BoardColors::Maroon);
    EXPECT_EQ(PixelAt(Image, Cell(2, 6)), BoardColors::White);
    Window->mnuEditUndoClick();
    Image = GrabGrid(Grid());
    EXPECT_EQ(PixelAt(Image, Light), BoardColors::Green);
    EXPECT_EQ(PixelAt(Image, Cell(2, 6)), BoardColors::Gray);
}

TEST_F(UndoSteps, TheMarkFollowsTheStepsAroundTheSavedState) {
    Click(Grid(), Cell(0, 1), Qt::LeftButton);
    EXPECT_EQ(Mark(), "+");
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "-") << "back to the board as the program started";
    Window->mnuEditRedoClick();
    SaveTo("a.zyd");
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - a.zyd");
    Click(Grid(), Cell(0, 2), Qt::LeftButton);
    Click(Grid(), Cell(0, 3), Qt::LeftButton);
    EXPECT_EQ(Mark(), "+");
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "+");
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "-");
    // Before the saved state is a change too.
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "+");
    Window->mnuEditRedoClick();
    EXPECT_EQ(Mark(), "-");
    Window->mnuEditRedoClick();
    EXPECT_EQ(Mark(), "+");
    // A new step after undoing past the saved state leaves no way back to it.
    Window->mnuEditUndoClick();
    Window->mnuEditUndoClick();
    Click(Grid(), Cell(5, 5), Qt::LeftButton);
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "+");
    EXPECT_TRUE(Window->Parts().Document->Modified());
}

TEST_F(UndoSteps, ClearAndTheMiddleButtonKeepTheirOwnRulesForTheMark) {
    Click(Grid(), Cell(0, 1), Qt::LeftButton);
    SaveTo("b.zyd");
    auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
    Window->mnuGameClearClick();
    ASSERT_TRUE(Seen->Shown);
    EXPECT_EQ(Mark(), "-") << "Clear leaves the mark as it was";
    Click(Grid(), Cell(1, 1), Qt::LeftButton);
    EXPECT_EQ(Mark(), "+");
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "-");
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "-");
    EXPECT_EQ(Game().Cells(0, 1), csBlack);
    // A middle press changes no cell, so there is nothing to undo; the document stays
    // changed until it is saved.
    Click(Grid(), Cell(1, 1), Qt::MiddleButton);
    EXPECT_EQ(Mark(), "+");
    Window->mnuEditRedoClick();
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "+");
    EXPECT_TRUE(Window->Parts().Document->SaveDocument(false));
    EXPECT_EQ(Mark(), "-");
}

TEST_F(UndoSteps, TheMarkFollowsAnyWalkOfStepsClearsAndSaves) {
    // The mark is kept up step by step; after every move it must be what the stack says from
    // scratch: changed when the saved state is gone, or a step that changes the document lies
    // between it and the current state.
    auto Expected = [this] {
        const int Clean = Undo().cleanIndex();
        const int Index = Undo().index();
        bool Value = Clean < 0;
        for (int i = std::min(Clean, Index); !Value && i < std::max(Clean, Index); ++i)
            Value = static_cast<const TCellStep*>(Undo().command(i))->Modifies();
        return QString(Value ? "+" : "-");
    };
    enum TMove { Paint, UndoStep, RedoStep, ClearBoard, Save };
    std::mt19937 Random(7);
    auto Take = [&](TMove Move) {
        switch (Move) {
        case Paint:
            Click(Grid(), Cell(static_cast<int>(Random() % 5), static_cast<int>(Random() % 5)),
                  Qt::LeftButton);
            break;
        case UndoStep:
            Window->mnuEditUndoClick();
            break;
        case RedoStep:
            Window->mnuEditRedoClick();
            break;
        case ClearBoard: {
            auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
            Window->mnuGameClearClick();
            break;
        }
        case Save:
            SaveTo("walk.zyd");
            break;
        }
    };
    // First a walk that goes back from the saved state over a step that changes the document
    // and forward again over one that does not (Clear).
    const TMove Opening[] = {Paint, Paint, ClearBoard, Save, UndoStep, UndoStep, RedoStep};
    for (TMove Move : Opening) {
        Take(Move);
        ASSERT_EQ(Mark(), Expected()) << "opening move " << Move;
    }
    const TMove Weights[] = {Paint,    Paint,    Paint,    UndoStep,   UndoStep,
                             UndoStep, RedoStep, RedoStep, ClearBoard, Save};
    for (int i = 0; i < 600; ++i) {
        const TMove Move = Weights[Random() % std::size(Weights)];
        Take(Move);
        ASSERT_EQ(Mark(), Expected()) << "move " << i << ", kind " << Move;
    }
}

TEST_F(UndoSteps, LoadingStartsWithNoSteps) {
    Click(Grid(), Cell(0, 1), Qt::LeftButton);
    const std::string Path = SaveTo("c.zyd");
    Click(Grid(), Cell(0, 2), Qt::LeftButton);
    Window->Parts().Document->LoadDocument(QString::fromStdString(Path));
    EXPECT_EQ(Undo().count(), 0);
    EXPECT_FALSE(Item("mnuEditUndo")->isEnabled());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - c.zyd");
    Click(Grid(), Cell(0, 3), Qt::LeftButton);
    Window->mnuEditUndoClick();
    EXPECT_EQ(Mark(), "-");
    EXPECT_EQ(BoardText(Game()).substr(0, 4), "?#??");
}

TEST_F(UndoSteps, UndoDuringADragEndsIt) {
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, Cell(3, 0));
    QTest::mouseMove(&Grid(), Cell(3, 5));
    QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BoardText(Game()), std::string(225, '?'));
    QTest::mouseMove(&Grid(), Cell(3, 8));
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, Cell(3, 8));
    EXPECT_EQ(BoardText(Game()), std::string(225, '?')) << "the rest of the drag paints nothing";
    EXPECT_FALSE(Item("mnuEditUndo")->isEnabled());
    EXPECT_TRUE(Item("mnuEditRedo")->isEnabled());
}

TEST_F(UndoSteps, TheDrawingModeTakesNoSteps) {
    Click(Grid(), Cell(0, 1), Qt::LeftButton);
    Window->mnuGamePictureEditClick();
    ASSERT_TRUE(Window->Parts().Drawing->Active());
    EXPECT_FALSE(Item("mnuEditUndo")->isEnabled());
    const std::string Picture = BoardText(Game());
    Window->mnuEditUndoClick();
    QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(BoardText(Game()), Picture);
    // Cancelled, the puzzle comes back with its steps.
    Window->Parts().Drawing->CancelDrawing();
    EXPECT_TRUE(Item("mnuEditUndo")->isEnabled());
    Window->mnuEditUndoClick();
    EXPECT_EQ(BoardText(Game()), std::string(225, '?'));
    // Used as the puzzle, the picture is one step more on top of those.
    Window->mnuEditRedoClick();
    Window->mnuGamePictureEditClick();
    Window->Parts().Drawing->UsePicture();
    EXPECT_EQ(Undo().count(), 2);
    EXPECT_EQ(Undo().index(), 2);
    EXPECT_EQ(Mark(), "+");
}

// A whole-board step (Auto complete's) keeps only what changed, in runs: undo brings back the
// board before it, redo the board after it, whatever the runs look like.
TEST(BoardChangesStep, UndoAndRedoGiveBothBoardsBack) {
    const int Rows = 6, Cols = 7;
    const auto Board = [&](const std::string& Cells) {
        std::vector<TCellState> Result;
        for (char C : Cells)
            Result.push_back(C == '#' ? csBlack : C == '.' ? csWhite : csGray);
        return Result;
    };
    const std::string Gray(Rows * Cols, '?');
    std::string Mixed;
    for (int i = 0; i < Rows * Cols; ++i)
        Mixed += "#.?"[(i * 7 + i / 5) % 3];
    const struct {
        const char* Name;
        std::string Before, After;
    } Cases[] = {
        {"nothing changed", Mixed, Mixed},
        {"every cell", Gray, std::string(Rows * Cols, '#')},
        {"the first and the last cell", Gray, "#" + Gray.substr(2) + "."},
        {"runs across row ends", Gray, Gray.substr(0, 5) + "#######.." + Gray.substr(14)},
        {"scattered, each state to each", Mixed, std::string(Mixed.rbegin(), Mixed.rend())},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TZyDefinition Definition;
        Definition.SetStripeCount(skRow, Rows);
        Definition.SetStripeCount(skColumn, Cols);
        TGameHost Host;
        Host.Assign(&Definition);
        const TZyGame& Game = Host.Game();
        const auto Write = [&](const std::vector<TCellState>& Cells) {
            for (int i = 0; i < Rows * Cols; ++i)
                Host.SetCells(i / Cols, i % Cols, Cells[static_cast<std::size_t>(i)]);
        };
        const std::vector<TCellState> Before = Board(Case.Before), After = Board(Case.After);
        Write(Before);
        Write(After);
        TCellStep Step(Host, QStringLiteral("Auto complete"));
        Step.AddDifferences(Before);
        std::size_t Changed = 0;
        for (std::size_t i = 0; i < Before.size(); ++i)
            Changed += Before[i] != After[i];
        EXPECT_EQ(Step.Count(), Changed);
        EXPECT_EQ(Step.Empty(), Changed == 0);
        Step.redo(); // written already: nothing to do
        EXPECT_TRUE(Game.Board() == After);
        Step.undo();
        EXPECT_TRUE(Game.Board() == Before);
        Step.redo();
        EXPECT_TRUE(Game.Board() == After);
    }
}

} // namespace
