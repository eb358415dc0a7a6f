// Auto complete: passes over rows and then columns until a pass paints nothing.
#include "model/demo_puzzle.h"
#include "model/zy_definition.h"
#include "solver/game/apply_fixes.h"
#include "solver/game/auto_complete.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using zytest::BoardText;

namespace {

// The solved demo board as `zy solve` prints it, one line per row.
const std::string DemoSolution =
    zytest::ReadBytes(std::string(ZY_SOURCE_DIR) + "/examples/demo_solution.txt");

// Stops a run that writes more cells than the board has, which only a fault (a stale cache
// answering again and again) can cause, instead of letting it loop for ever.
std::function<void()> Guard(const TZyGame& Game, long long* Writes = nullptr) {
    auto Count = std::make_shared<long long>(0);
    const long long Limit = static_cast<long long>(Game.Board().size());
    return [Count, Limit, Writes] {
        if (++*Count > Limit)
            throw std::runtime_error("Auto complete wrote more cells than the board has");
        if (Writes)
            *Writes = *Count;
    };
}

void MakeDemo(TZyGame& Game) {
    TZyDefinition Demo;
    BuildDemoPuzzle(Demo);
    Game.Assign(&Demo);
}

TEST(AutoComplete, SolvesTheDemoInFourPasses) {
    TZyGame Game;
    MakeDemo(Game);
    long long Ticks = 0;
    const TAutoCompleteResult Run = AutoComplete(Game, Guard(Game, &Ticks));
    EXPECT_EQ(Run.Passes, 4);
    EXPECT_EQ(Run.Writes, 225);
    // The last passes solve only the lines the pass before changed.
    const int Lines = Game.StripeCount(skRow) + Game.StripeCount(skColumn);
    EXPECT_GT(Run.LinesSolved, Lines);
    EXPECT_LT(Run.LinesSolved, 4 * Lines);
    EXPECT_EQ(Ticks, 225) << "one call after every single write";
    EXPECT_EQ(BoardText(Game), DemoSolution);
    long long Gray = -1;
    EXPECT_EQ(JudgeBoard(Game, Gray), TBoardVerdict::Solved);
    EXPECT_EQ(Gray, 0);
}

// Lines are solved again only when their cells changed since they last gave nothing to
// write; answers computed before the run (the lights ask for every line) are no such thing:
// their forced cells are painted as in a run from cold, in the same passes, and a line that
// a crossing line changes is looked at again.
TEST(AutoComplete, FixesKnownBeforeTheRunAreStillPainted) {
    TZyGame Cold;
    MakeDemo(Cold);
    const TAutoCompleteResult Expected = AutoComplete(Cold, Guard(Cold));

    TZyGame Game;
    MakeDemo(Game);
    for (TStripeKind Kind : {skRow, skColumn})
        for (int Index = 0; Index < Game.StripeCount(Kind); ++Index)
            Game.GetFixes(Index, Kind);
    const TAutoCompleteResult Run = AutoComplete(Game, Guard(Game));
    EXPECT_EQ(Run.Passes, Expected.Passes);
    EXPECT_EQ(Run.Writes, Expected.Writes);
    EXPECT_EQ(BoardText(Game), DemoSolution);
}

TEST(AutoComplete, DecidedBoardTakesOnePassWithoutWrites) {
    TZyGame Game;
    MakeDemo(Game);
    AutoComplete(Game, Guard(Game));
    const TAutoCompleteResult Again = AutoComplete(Game, Guard(Game));
    EXPECT_EQ(Again.Passes, 1);
    EXPECT_EQ(Again.Writes, 0);
    // Each line once, all of its cells.
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    EXPECT_EQ(Again.LinesSolved, Rows + Cols);
    EXPECT_EQ(Again.CellsSolved, 2LL * Rows * Cols);
}

TEST(AutoComplete, AmbiguousPuzzleIsStuck) {
    // Two rows "1", two columns "1": two solutions, no line forces anything.
    TZyDefinition Definition;
    Definition.SetStripeCount(skRow, 2);
    Definition.SetStripeCount(skColumn, 2);
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < 2; ++i)
            Definition.Stripes(i, Kind).SetText("1");
    TZyGame Game;
    Game.Assign(&Definition);
    const TAutoCompleteResult Run = AutoComplete(Game, Guard(Game));
    EXPECT_EQ(Run.Passes, 1);
    EXPECT_EQ(Run.Writes, 0);
    long long Gray = -1;
    EXPECT_EQ(JudgeBoard(Game, Gray), TBoardVerdict::Stuck);
    EXPECT_EQ(Gray, 4);
}

TEST(AutoComplete, LineInErrorIsSkippedAndTheRestCompleted) {
    TZyGame Game;
    MakeDemo(Game);
    // Row 2 must be all black; one white cell puts it in error for good.
    Game.SetCells(2, 7, csWhite);
    const TAutoCompleteResult Run = AutoComplete(Game, Guard(Game));
    EXPECT_GT(Run.Writes, 0);
    EXPECT_TRUE(Game.GetFixes(2, skRow).Empty());
    EXPECT_EQ(Game.Cells(2, 7), csWhite) << "a painted cell is never overwritten";
    long long Gray = -1;
    EXPECT_EQ(JudgeBoard(Game, Gray), TBoardVerdict::Contradiction);
    // Every line that is not in error forces nothing any more.
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Game.StripeCount(Kind); ++i) {
            const TZyFixes Fixes = Game.GetFixes(i, Kind);
            if (!Fixes.Empty()) {
                EXPECT_EQ(FirstFix(Fixes), -1) << StripeKindNames[Kind] << " " << i;
            }
        }
}

TEST(AutoComplete, FullyPaintedWrongBoardIsAContradiction) {
    TZyGame Game;
    MakeDemo(Game);
    AutoComplete(Game, Guard(Game));
    Game.SetCells(0, 0, csWhite);
    long long Gray = -1;
    EXPECT_EQ(JudgeBoard(Game, Gray), TBoardVerdict::Contradiction);
    EXPECT_EQ(Gray, 0);
}

TEST(AutoComplete, StopsBetweenLinesKeepingWhatItWrote) {
    TZyGame Game;
    MakeDemo(Game);
    // Asked after every line: stop after the third row. Rows 0 to 2 ("13", "14", "15") force
    // 11, 13 and 15 cells.
    int Asked = 0;
    const TAutoCompleteResult Run =
        AutoComplete(Game, Guard(Game), [&Asked] { return ++Asked == 3; });
    EXPECT_TRUE(Run.Stopped);
    EXPECT_EQ(Asked, 3);
    EXPECT_EQ(Run.Passes, 1);
    EXPECT_EQ(Run.Writes, 11 + 13 + 15);
    const std::string Board = BoardText(Game);
    EXPECT_EQ(Board.substr(0, 48), "??###########??\n?#############?\n###############\n");
    EXPECT_EQ(Board.find('#', 48), std::string::npos) << "nothing below row 2";

    // A run that is never stopped asks after every line of every pass and finishes the job.
    Asked = 0;
    const TAutoCompleteResult Rest = AutoComplete(Game, Guard(Game), [&Asked] {
        ++Asked;
        return false;
    });
    EXPECT_FALSE(Rest.Stopped);
    EXPECT_EQ(Asked, Rest.Passes * 30);
    EXPECT_EQ(Rest.Writes, 225 - 39);
    EXPECT_EQ(BoardText(Game), DemoSolution);
}

// One line's fix points painted: the rule shared by Auto complete and a press on a light. On
// the demo row 0 ("13" of 15) forces cells 2..12 black, column 6 ("15") every cell.
TEST(ApplyFixes, PaintsTheForcedCellsOfOneLineOrTheFirstOfThem) {
    struct TCase {
        TStripeKind Kind;
        int Index;
        TFixesLimit Limit;
        long long Writes;
        std::string FirstRow; // row 0 afterwards
    };
    const TCase Cases[] = {
        {skRow, 0, TFixesLimit::WholeLine, 11, "??###########??"},
        {skRow, 0, TFixesLimit::FirstCell, 1, "??#????????????"},
        {skColumn, 6, TFixesLimit::WholeLine, 15, "??????#????????"},
        {skColumn, 6, TFixesLimit::FirstCell, 1, "??????#????????"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << (Case.Kind == skRow ? "row " : "column ") << Case.Index
                                        << (Case.Limit == TFixesLimit::FirstCell ? " first" : ""));
        TZyGame Game;
        MakeDemo(Game);
        long long Ticks = 0;
        EXPECT_EQ(ApplyFixes(Game, Case.Index, Case.Kind, Case.Limit, Guard(Game, &Ticks)),
                  Case.Writes);
        EXPECT_EQ(Ticks, Case.Writes) << "one call after every single write";
        EXPECT_EQ(BoardText(Game).substr(0, 15), Case.FirstRow);
        long long Black = 0;
        for (TCellState Cell : Game.Board())
            Black += Cell == csBlack;
        EXPECT_EQ(Black, Case.Writes) << "no cell outside the line";
    }
    // Column 6 from the top: the first forced cell is in row 0, the second in row 1.
    TZyGame Game;
    MakeDemo(Game);
    ApplyFixes(Game, 6, skColumn, TFixesLimit::FirstCell);
    ApplyFixes(Game, 6, skColumn, TFixesLimit::FirstCell);
    EXPECT_EQ(Game.Cells(1, 6), csBlack);
    EXPECT_EQ(Game.Cells(2, 6), csGray);
}

TEST(ApplyFixes, LeavesALineAloneThatContradictsOrForcesNothing) {
    TZyGame Game;
    MakeDemo(Game);
    // Row 3 ("3 3") with a run of four has no agreeing placement.
    for (int c = 5; c < 9; ++c)
        Game.SetCells(3, c, csBlack);
    // Row 4 ("3 3") of 15 cells forces nothing on an empty line.
    const std::string Before = BoardText(Game);
    for (int Row : {3, 4})
        for (TFixesLimit Limit : {TFixesLimit::WholeLine, TFixesLimit::FirstCell})
            EXPECT_EQ(ApplyFixes(Game, Row, skRow, Limit, Guard(Game)), 0) << Row;
    EXPECT_EQ(BoardText(Game), Before);
    // A line painted completely forces nothing more either (column 6 crosses the run of four
    // in row 3: one of its cells is black already).
    ASSERT_EQ(ApplyFixes(Game, 6, skColumn), 14);
    EXPECT_EQ(ApplyFixes(Game, 6, skColumn), 0);
}

} // namespace
