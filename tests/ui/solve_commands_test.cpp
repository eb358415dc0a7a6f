// Game|Solve and Game|Check puzzle: the full solver from the menu, its boxes, the marks on the
// board and cancelling a long run.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/solve_commands.h"
#include "ui/window/status_messages.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "ui/board/board_colors.h"

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

std::string BoardText(const TZyGame& Game) {
    std::string Text;
    for (TCellState Cell : Game.Board())
        Text += Cell == csBlack ? '#' : Cell == csWhite ? '-' : '?';
    return Text;
}

int MarkCount(const TfrmDuRovaza& Window) {
    int Count = 0;
    for (std::uint8_t Mark : Window.Grid()->Marks())
        Count += Mark != 0;
    return Count;
}

// Pixels of the mark colour inside Area of Image.
int MarkPixels(const QImage& Image, const QRect& Area) {
    int Count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            Count += Image.pixelColor(x, y) == BoardColors::Mark;
    return Count;
}

void Trigger(TfrmDuRovaza& Window, const char* Item) {
    QAction* Action = Window.findChild<QAction*>(Item);
    ASSERT_NE(Action, nullptr) << Item;
    Action->trigger();
}

// #..#
// .##.   one solution, though line logic alone leaves the top rows gray
void MakeUnique(TZyDefinition& Definition) {
    MakePuzzle(Definition, "Unique", {"1 1", "2", "", ""}, {"1", "1", "1", "1"});
}
// Either diagonal in the top two rows, above an empty row and a full one.
void MakeTwo(TZyDefinition& Definition) {
    MakePuzzle(Definition, "Two", {"1", "1", "", "2"}, {"1 1", "1 1"});
}

TEST(SolveCommands, TheItemsComeAfterAutoComplete) {
    auto Window = ShowMainWindow();
    QStringList Names;
    for (const TfrmDuRovaza::TMenuEntry& Entry : TfrmDuRovaza::MenuTable())
        if (std::string(Entry.Parent) == "mnuGame")
            Names << QString::fromUtf8(Entry.Name);
    ASSERT_GE(Names.size(), 3);
    // Solve and Check puzzle close the design's items; the program's own come after them.
    const int Solve = static_cast<int>(Names.indexOf("mnuGameSolve"));
    ASSERT_GE(Solve, 0);
    EXPECT_EQ(Names.mid(Solve, 3), (QStringList{"mnuGameSolve", "mnuGameCheck", "mnuGameSep5"}));
    EXPECT_LT(Names.indexOf("mnuGameAuto"), Names.indexOf("mnuGameSolve"));
    EXPECT_EQ(Window->findChild<QAction*>("mnuGameSolve")->text(), "&Solve");
    EXPECT_EQ(Window->findChild<QAction*>("mnuGameCheck")->text(), "Chec&k puzzle");
}

TEST(SolveCommands, CheckSaysWhatItFoundInABox) {
    auto Window = ShowMainWindow();
    struct TCase {
        void (*Make)(TZyDefinition&);
        const char* Text;
        int Marks;
    };
    const TCase Cases[] = {
        {MakeUnique,
         "This puzzle has exactly one solution. It needs probing: some cells only follow from "
         "trying them both ways.",
         0},
        {MakeTwo,
         "This puzzle has more than one solution. The cells in which two of them differ are "
         "marked on the board.",
         4},
        {[](TZyDefinition& D) {
             MakePuzzle(D, "None", {"1 1", "", "1 1"}, {"2", "", "2"});
         },
         "This puzzle has no solution: no picture shows all its clues.", 0},
    };
    for (const TCase& Case : Cases) {
        TZyDefinition Definition;
        Case.Make(Definition);
        LoadPuzzle(*Window, Definition);
        const std::string Before = BoardText(Window->Game());
        auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
        Trigger(*Window, "mnuGameCheck");
        ASSERT_TRUE(Seen->Shown) << Case.Text;
        EXPECT_EQ(Seen->Text.toStdString(), Case.Text);
        EXPECT_EQ(MarkCount(*Window), Case.Marks) << Case.Text;
        EXPECT_EQ(BoardText(Window->Game()), Before) << "Check changes no cell";
        EXPECT_FALSE(Window->Parts().Document->Modified());
    }
}

TEST(SolveCommands, SolveFillsInTheSolution) {
    auto Window = ShowMainWindow();
    TZyDefinition Definition;
    MakeUnique(Definition);
    LoadPuzzle(*Window, Definition);
    Window->Parts().Document->SetModified(false);
    Trigger(*Window, "mnuGameSolve");
    EXPECT_EQ(BoardText(Window->Game()), "#--#-##---------");
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->Parts().Status->Bar()->currentMessage().left(16), "Solved (probing)");
    EXPECT_EQ(MarkCount(*Window), 0);
}

// Several solutions: the cells both share are painted, the others stay gray and are marked
// (red on the board) until the next edit.
TEST(SolveCommands, SolveWithTwoSolutionsMarksWhereTheyDiffer) {
    auto Window = ShowMainWindow();
    TZyDefinition Definition;
    MakeTwo(Definition);
    LoadPuzzle(*Window, Definition);
    Window->Parts().Solving->SolveBoard();
    EXPECT_EQ(BoardText(Window->Game()), "???\?--##");
    EXPECT_EQ(Window->Grid()->Marks(), (std::vector<std::uint8_t>{1, 1, 1, 1, 0, 0, 0, 0}));
    TBoardView& Grid = *Window->Grid();
    const QRect Cell = CellInWidget(Grid, Grid.ColToGrid(0), Grid.RowToGrid(0));
    EXPECT_GT(MarkPixels(GrabGrid(Grid), Cell), 0);

    // A click paints a cell and takes every mark away.
    Click(Grid, CellCentre(Grid, Grid.ColToGrid(0), Grid.RowToGrid(0)), Qt::LeftButton);
    EXPECT_EQ(MarkCount(*Window), 0);
    EXPECT_EQ(MarkPixels(GrabGrid(Grid), Cell), 0);

    // With that cell given, the solution is unique.
    Window->Parts().Solving->SolveBoard();
    EXPECT_EQ(BoardText(Window->Game()), "#--#--##");
}

TEST(SolveCommands, SolveWarnsWhenThePaintedCellsAllowNoSolution) {
    auto Window = ShowMainWindow();
    TZyDefinition Definition;
    MakeUnique(Definition);
    LoadPuzzle(*Window, Definition);
    Window->Parts().Host->SetCells(3, 0, csBlack);
    auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
    Window->Parts().Solving->SolveBoard();
    ASSERT_TRUE(Seen->Shown);
    EXPECT_EQ(Seen->Title, "Warning");
    EXPECT_EQ(Seen->Text, "No solution agrees with the painted cells.");
    EXPECT_EQ(BoardText(Window->Game()), "????????????#???");
}

// Escape in the progress box of a long run, Check or Solve, cancels it; the window says so in
// one word, and the board keeps what it had.
void EscapeInTheProgressBox(TfrmDuRovaza& Window) {
    QTimer* Poll = new QTimer(&Window);
    QObject::connect(Poll, &QTimer::timeout, [&Window, Poll] {
        auto* Box = Window.findChild<QProgressDialog*>("dlgSolving");
        if (!Box || !Box->isVisible())
            return;
        Poll->stop();
        QTest::keyClick(Box, Qt::Key_Escape);
    });
    Poll->start(20);
}

TEST(SolveCommands, EscapeCancelsALongSolve) {
    auto Window = ShowMainWindow();
    TZyDefinition Definition;
    Definition.SetTitle("Hard");
    SetPictureClues(Definition, 100, 100, RandomPicture(100, 100, 50, 5));
    LoadPuzzle(*Window, Definition);
    EscapeInTheProgressBox(*Window);
    const TFullSolveResult Result = Window->Parts().Solving->SolveBoard();
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Window->Parts().Status->Bar()->currentMessage(), "Cancelled");
    EXPECT_EQ(Window->Parts().Runs->UndoStack()->count(), 0);
    EXPECT_EQ(BoardText(Window->Game()).find_first_not_of('?'), std::string::npos);
}

// A long check shows its progress box; Escape there cancels it, and the window says so.
TEST(SolveCommands, EscapeCancelsALongCheck) {
    auto Window = ShowMainWindow();
    TZyDefinition Definition;
    Definition.SetTitle("Hard");
    SetPictureClues(Definition, 100, 100, RandomPicture(100, 100, 50, 5));
    LoadPuzzle(*Window, Definition);
    const TEscapeProgress Escape(*Window, "dlgSolving");
    const TFullSolveResult Result = Window->Parts().Solving->CheckPuzzle();
    EXPECT_TRUE(Escape.Seen());
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Result.StopReason, "cancelled");
    EXPECT_EQ(Window->Parts().Status->Bar()->currentMessage(), "Cancelled");
    EXPECT_EQ(MarkCount(*Window), 0);
}

} // namespace
