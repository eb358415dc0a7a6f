// Hints: the steps of single lines from their extreme placements, and the next step on boards.
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/full_solver.h"
#include "solver/game/hint.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// '#' black, '-' white, '?' gray.
std::vector<TCellState> Line(const std::string& Text) {
    std::vector<TCellState> Cells;
    // A character other than '#' and '-' counts as gray, not only '?'.
    for (const char Ch : Text)
        Cells.push_back(Ch == '#' ? csBlack : Ch == '-' ? csWhite : csGray);
    return Cells;
}

// Cells count from 0 while the reason text counts from 1, so {3, 4, 5, 6} goes with "cells 4 to
// 7".
struct TExpectedStep {
    std::vector<int> Cells;
    TCellState Value;
    std::string Reason;
};

// Steps are compared by index, so the table fixes their order as well as their content.
struct TLineCase {
    const char* Name;
    std::vector<std::int32_t> Clusters;
    std::string Cells;
    std::vector<TExpectedStep> Steps;
};

TEST(HintLine, StepsAndReasons) {
    const TLineCase Cases[] = {
        {"overlap of one long block",
         {7},
         "??????????",
         {{{3, 4, 5, 6}, csBlack, "the 7 must cover cells 4 to 7 wherever it lies"}}},
        {"overlap of the first of two",
         {3, 1},
         "??????",
         {{{1, 2}, csBlack, "the 3 must cover cells 2 to 3 wherever it lies"}}},
        {"a painted end pins the block, the rest is out of reach",
         {2},
         "#????",
         {{{1}, csBlack, "the 2 must cover cells 1 to 2 wherever it lies"},
          {{2, 3, 4}, csWhite, "no block can reach cells 3 to 5"}}},
        {"gaps at both ends and between",
         {1, 1},
         "?#?#?",
         {{{0}, csWhite, "no block can reach cell 1"},
          {{2}, csWhite, "cell 3 lies between the first 1 and the second 1 wherever they lie"},
          {{4}, csWhite, "no block can reach cell 5"}}},
        {"an empty clue",
         {},
         "????",
         {{{0, 1, 2, 3}, csWhite, "there is no block, so cells 1 to 4 are white"}}},
        {"what the extreme placements miss, the line solver finds",
         {1, 1},
         "??#??",
         {{{1, 3},
           csWhite,
           "every way 1 1 can lie among the painted cells makes cells 2 and 4 white"}}},
        {"a block that fits either side forces nothing",
         {2},
         "??"
         "-??",
         {}},
        {"a line already done", {2}, "-##-", {}},
    };
    for (const TLineCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::vector<TLineStep> Steps = ExplainLine(Case.Clusters, Line(Case.Cells));
        // An assertion that ends the test, because the loop below indexes Case.Steps by the
        // position in Steps.
        ASSERT_EQ(Steps.size(), Case.Steps.size());
        for (std::size_t i = 0; i < Steps.size(); ++i) {
            EXPECT_EQ(Steps[i].Cells, Case.Steps[i].Cells);
            EXPECT_EQ(Steps[i].Value, Case.Steps[i].Value);
            EXPECT_EQ(Steps[i].Reason, Case.Steps[i].Reason);
        }
    }
}

TEST(HintLine, ExtremePlacementsFollowPaintedCells) {
    // The 1 has to cover cell 4 when it lies furthest right, so the 2 cannot go past it.
    EXPECT_EQ(LeftmostStarts({2, 1}, Line("???#???")), (std::vector<int>{0, 3}));
    // Counted from 0, the 1 starts at 6 and the 2 at 3, covering the painted cell 3. With the 2 at
    // 4 that cell would be left uncovered.
    EXPECT_EQ(RightmostStarts({2, 1}, Line("???#???")), (std::vector<int>{3, 6}));
    // A white cell pushes the block past it; a black one at the end pulls it there.
    EXPECT_EQ(LeftmostStarts({3}, Line("?-?????#")), (std::vector<int>{5}));
    // One block of 3 cannot cover both black cells with a white one between them, so there are no
    // starts to return.
    EXPECT_FALSE(LeftmostStarts({3}, Line("#-#??")).has_value());
    EXPECT_TRUE(LineBroken({3}, Line("#-#??")));
    // A broken line gives no steps, just as a finished one does; only LineBroken tells the two
    // apart.
    EXPECT_TRUE(ExplainLine({3}, Line("#-#??")).empty());
    EXPECT_FALSE(LineBroken({1, 1}, Line("#-#")));
}

// A puzzle of a picture given as rows of '#' and '-'.
void PicturePuzzle(TZyDefinition& Puzzle, const std::vector<std::string>& Rows,
                   std::vector<TCellState>* Solution = nullptr) {
    // Needs at least one row, and every row as long as the first, whose length sets the column
    // count.
    const int R = static_cast<int>(Rows.size());
    const int C = static_cast<int>(Rows[0].size());
    std::vector<std::uint8_t> Picture;
    for (const std::string& Row : Rows)
        for (const char Ch : Row)
            Picture.push_back(Ch == '#');
    SetPictureClues(Puzzle, R, C, Picture);
    // The cells are appended row by row, so the caller hands in an empty vector.
    if (Solution)
        for (const std::uint8_t Cell : Picture)
            Solution->push_back(Cell ? csBlack : csWhite);
}

// With cell (1, 1) black, the rest of row 1 is white. Columns 3 and 4, both 1 1, then need black
// in rows 2 and 4, which puts two adjacent blacks in row 2, whose clue is 1 1.
TEST(HintBoard, ProbeWhereNoLineForcesACell) {
    TZyDefinition Puzzle;
    PicturePuzzle(Puzzle, {"--#-", "-#-#", "##--", "--##"});
    const std::vector<TCellState> Empty(16, csGray);
    const TZyHint Hint = FindHint(Puzzle, Empty);
    EXPECT_EQ(Hint.Kind, TZyHint::TKind::Probe);
    EXPECT_EQ(Hint.Text, "No line forces a cell now. If cell (1, 1) were black, row 2 would "
                         "break; so it is white");
    EXPECT_EQ(Hint.Cells, (std::vector<THintCell>{{0, 0, csWhite}}));
    EXPECT_EQ(Hint.Line, skRow);
    EXPECT_EQ(Hint.Index, 1);
}

TEST(HintBoard, LineStepNamesTheLineAndItsCells) {
    TZyDefinition Puzzle;
    // Row 2 is "4" of 5 cells: its overlap is the largest step on the empty board.
    PicturePuzzle(Puzzle, {"#----", "####-", "#----", "#---#", "----#"});
    // Column 1 is also a 4 of 5 cells and would gain three cells too, so this also pins that the
    // row is named on such a tie.
    const TZyHint Hint = FindHint(Puzzle, std::vector<TCellState>(25, csGray));
    EXPECT_EQ(Hint.Kind, TZyHint::TKind::Line);
    EXPECT_EQ(Hint.Line, skRow);
    EXPECT_EQ(Hint.Index, 1);
    EXPECT_EQ(Hint.Text, "Row 2: the 4 must cover cells 2 to 4 wherever it lies");
    EXPECT_EQ(Hint.Cells,
              (std::vector<THintCell>{{1, 1, csBlack}, {1, 2, csBlack}, {1, 3, csBlack}}));
}

TEST(HintBoard, BrokenSolvedStuckAndWrongSize) {
    TZyDefinition Puzzle;
    std::vector<TCellState> Solution;
    PicturePuzzle(Puzzle, {"#-", "-#"}, &Solution);
    // Two solutions (the diagonals) and no cell to tell them apart.
    EXPECT_EQ(FindHint(Puzzle, std::vector<TCellState>(4, csGray)).Kind, TZyHint::TKind::Stuck);
    EXPECT_EQ(FindHint(Puzzle, Solution).Kind, TZyHint::TKind::Solved);
    // Two blacks in row 1 exceed its clue 1, while each column taken alone still fits.
    const TZyHint Broken = FindHint(Puzzle, {csBlack, csBlack, csGray, csGray});
    EXPECT_EQ(Broken.Kind, TZyHint::TKind::Broken);
    EXPECT_EQ(Broken.Text,
              "Row 1: its painted cells fit no way the clue 1 can lie; some cell there is wrong");
    EXPECT_TRUE(Broken.Cells.empty());
    EXPECT_EQ(zytest::MessageOf<EZyError>([&] { FindHint(Puzzle, {csGray}); }),
              "Board has 1 cells, the puzzle 4");
}

// Hints followed from the empty board never paint a cell against the solution of a unique
// puzzle, and solve every puzzle line logic solves; where line logic is stuck a probe steps in.
TEST(HintBoard, FollowingHintsKeepsToTheSolution) {
    int Probes = 0;
    int LineSolved = 0;
    for (std::uint32_t Seed = 1; Seed <= 400; ++Seed) {
        // Sizes run from 5 to 8: seed 4 gives 5, seed 3 gives 8.
        const int Size = 5 + static_cast<int>(Seed % 4);
        const std::vector<std::uint8_t> Picture = RandomPicture(Size, Size, 55, Seed);
        TZyDefinition Puzzle;
        SetPictureClues(Puzzle, Size, Size, Picture);
        const TFullSolveResult Result = FullSolve(Puzzle);
        // Without a unique solution there is no single picture to hold the hints against.
        if (Result.Verdict != TSolveVerdict::Unique)
            continue;
        SCOPED_TRACE("seed " + std::to_string(Seed));
        const std::vector<TCellState>& Solution = Result.Solutions[0];
        std::vector<TCellState> Board(Solution.size(), csGray);
        TZyHint Hint;
        // Ends because each hint must paint at least one cell that is still gray, so there are at
        // most Size * Size rounds.
        for (;;) {
            Hint = FindHint(Puzzle, Board);
            if (Hint.Kind != TZyHint::TKind::Line && Hint.Kind != TZyHint::TKind::Probe)
                break;
            ASSERT_FALSE(Hint.Cells.empty());
            for (const THintCell& Cell : Hint.Cells) {
                const std::size_t At = static_cast<std::size_t>(Cell.Row * Size + Cell.Col);
                // Checked before the cell is painted, so a cell listed twice in one hint fails as
                // well.
                ASSERT_EQ(Board[At], csGray) << Hint.Text;
                ASSERT_EQ(Cell.Value, Solution[At]) << Hint.Text;
                Board[At] = Cell.Value;
            }
            Probes += Hint.Kind == TZyHint::TKind::Probe;
        }
        ASSERT_NE(Hint.Kind, TZyHint::TKind::Broken);
        // Other puzzles may end Stuck, where neither a line nor a probe decides a cell; they only
        // must not end Broken.
        if (Result.Difficulty == TSolveDifficulty::Line) {
            EXPECT_EQ(Hint.Kind, TZyHint::TKind::Solved);
            EXPECT_EQ(Board, Solution);
            ++LineSolved;
        }
    }
    // The seeds above hold both kinds of puzzle.
    EXPECT_GT(Probes, 0);
    // Guards against a loop that passes because no seed reached the checks.
    EXPECT_GT(LineSolved, 0);
}

} // namespace
