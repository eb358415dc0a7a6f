// Make-unique: the fewest cell changes, or givens, after which a picture's clues have one
// solution; checked with the full solver on the result, on a hand-made picture whose fix is
// known and on random ambiguous pictures.
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/full_solver.h"
#include "solver/generator.h"
#include "solver/make_unique.h"
#include "solver/seeded_random.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

struct TPicture {
    int Rows = 0;
    int Cols = 0;
    std::vector<TCellState> Cells;
};

// A picture from rows of '#' (black) and '.' (white).
TPicture Picture(const std::vector<std::string>& Rows) {
    TPicture Result;
    Result.Rows = static_cast<int>(Rows.size());
    Result.Cols = static_cast<int>(Rows[0].size());
    for (const std::string& Row : Rows)
        for (char C : Row)
            Result.Cells.push_back(C == '#' ? csBlack : csWhite);
    return Result;
}

TPicture RandomPicture(int Rows, int Cols, int Percent, std::uint64_t Seed) {
    TSeededRandom Random(MixBits(Seed));
    TPicture Result{Rows, Cols, {}};
    for (int i = 0; i < Rows * Cols; ++i)
        Result.Cells.push_back(Random.Chance(Percent) ? csBlack : csWhite);
    return Result;
}

TFullSolveResult Judge(const TPicture& P, const std::vector<TCellState>* Givens = nullptr) {
    TZyDefinition Puzzle;
    SetCellPictureClues(Puzzle, P.Rows, P.Cols, P.Cells);
    return FullSolve(Puzzle, Givens);
}

// The black cells of row or column Line of Cells.
int BlackIn(const TPicture& P, const std::vector<TCellState>& Cells, bool Row, int Line) {
    int Black = 0;
    for (int i = 0; i < (Row ? P.Cols : P.Rows); ++i)
        Black +=
            Cells[static_cast<std::size_t>(Row ? Line * P.Cols + i : i * P.Cols + Line)] == csBlack;
    return Black;
}

// A 5 x 5 picture whose clues have two solutions: the 2 x 2 square at rows 3-4, columns 0-1
// (counted from 0) holds either diagonal, and logic decides every other cell.
const TPicture SwapSquare = Picture({
    "###..",
    "..#.#",
    "..###",
    ".#...",
    "#..##",
});

bool InSwapSquare(int Row, int Col) {
    return Row >= 3 && Col <= 1;
}

TEST(MakeUnique, SwapSquareTakesOneChangeInOrNextToTheSquare) {
    ASSERT_EQ(Judge(SwapSquare).Verdict, TSolveVerdict::Multiple);
    const TMakeUniqueResult Result = MakeUnique(SwapSquare.Rows, SwapSquare.Cols, SwapSquare.Cells);
    ASSERT_EQ(Result.Status, TMakeUniqueStatus::Unique);
    ASSERT_EQ(Result.Changes.size(), 1u);
    const TPictureChange& Change = Result.Changes[0];
    EXPECT_TRUE(InSwapSquare(Change.Row, Change.Col) || (Change.Row >= 2 && Change.Col <= 2))
        << Change.Row << ", " << Change.Col;
    const std::size_t At = static_cast<std::size_t>(Change.Row * SwapSquare.Cols + Change.Col);
    EXPECT_EQ(Change.From, SwapSquare.Cells[At]);
    EXPECT_EQ(Change.To, Result.Picture[At]);
    EXPECT_NE(Change.From, Change.To);
    TPicture Changed = SwapSquare;
    Changed.Cells = Result.Picture;
    const TFullSolveResult After = Judge(Changed);
    EXPECT_EQ(After.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(Result.Difficulty, After.Difficulty);
}

TEST(MakeUnique, SwapSquareTakesOneGivenInTheSquare) {
    const TMakeUniqueResult Result =
        MakeUniqueByGivens(SwapSquare.Rows, SwapSquare.Cols, SwapSquare.Cells);
    ASSERT_EQ(Result.Status, TMakeUniqueStatus::Unique);
    ASSERT_EQ(Result.Changes.size(), 1u);
    const TPictureChange& Given = Result.Changes[0];
    EXPECT_TRUE(InSwapSquare(Given.Row, Given.Col)) << Given.Row << ", " << Given.Col;
    EXPECT_EQ(Given.From, csGray);
    const std::size_t At = static_cast<std::size_t>(Given.Row * SwapSquare.Cols + Given.Col);
    EXPECT_EQ(Given.To, SwapSquare.Cells[At]);
    EXPECT_EQ(Result.Picture, SwapSquare.Cells);
    // The grid as printed: that one cell, gray elsewhere; with it the picture is the solution.
    ASSERT_EQ(Result.Givens.size(), SwapSquare.Cells.size());
    for (std::size_t i = 0; i < Result.Givens.size(); ++i)
        EXPECT_EQ(Result.Givens[i], i == At ? SwapSquare.Cells[i] : csGray) << i;
    const TFullSolveResult After = Judge(SwapSquare, &Result.Givens);
    ASSERT_EQ(After.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(After.Solutions[0], SwapSquare.Cells);
}

TEST(MakeUnique, AlreadyUniquePictureStaysAsItIs) {
    const TPicture Plus = Picture({".#.", "###", ".#."});
    for (bool Givens : {false, true}) {
        const TMakeUniqueResult Result =
            Givens ? MakeUniqueByGivens(3, 3, Plus.Cells) : MakeUnique(3, 3, Plus.Cells);
        EXPECT_EQ(Result.Status, TMakeUniqueStatus::AlreadyUnique);
        EXPECT_TRUE(Result.Changes.empty());
        EXPECT_EQ(Result.Picture, Plus.Cells);
        EXPECT_EQ(Result.Verdict, TSolveVerdict::Unique);
        EXPECT_EQ(Result.Difficulty, TSolveDifficulty::Line);
    }
}

// Random pictures at 50 % whose clues have several solutions: the result is unique, has the
// same size, differs from the picture in exactly the cells reported, within the bound, and
// leaves no row or column without a black or a white cell that had both.
TEST(MakeUnique, RandomAmbiguousPicturesBecomeUnique) {
    int Tried = 0;
    for (std::uint64_t Seed = 1; Tried < 12; ++Seed) {
        const int Size = Seed % 2 ? 12 : 15;
        const TPicture P = RandomPicture(Size, Size, 50, Seed);
        if (Judge(P).Verdict != TSolveVerdict::Multiple)
            continue;
        ++Tried;
        SCOPED_TRACE("seed " + std::to_string(Seed));
        TMakeUniqueOptions Options;
        Options.Seed = Seed;
        const TMakeUniqueResult Result = MakeUnique(P.Rows, P.Cols, P.Cells, Options);
        ASSERT_EQ(Result.Status, TMakeUniqueStatus::Unique);
        ASSERT_EQ(Result.Picture.size(), P.Cells.size());
        EXPECT_GE(Result.Changes.size(), 1u);
        EXPECT_LE(static_cast<int>(Result.Changes.size()), MakeUniqueBound(P.Rows, P.Cols));
        std::vector<TCellState> Expected = P.Cells;
        for (const TPictureChange& Change : Result.Changes) {
            auto& Cell = Expected[static_cast<std::size_t>(Change.Row * P.Cols + Change.Col)];
            EXPECT_EQ(Cell, Change.From);
            EXPECT_NE(Change.From, Change.To);
            Cell = Change.To;
        }
        EXPECT_EQ(Result.Picture, Expected);
        for (bool Row : {true, false})
            for (int Line = 0; Line < (Row ? P.Rows : P.Cols); ++Line) {
                const int Length = Row ? P.Cols : P.Rows;
                const int Before = BlackIn(P, P.Cells, Row, Line);
                const int After = BlackIn(P, Result.Picture, Row, Line);
                if (Before > 0 && Before < Length) {
                    EXPECT_TRUE(After > 0 && After < Length) << (Row ? "row " : "column ") << Line;
                }
            }
        TPicture Changed = P;
        Changed.Cells = Result.Picture;
        const TFullSolveResult After = Judge(Changed);
        EXPECT_EQ(After.Verdict, TSolveVerdict::Unique);
        EXPECT_EQ(Result.Difficulty, After.Difficulty);
    }
}

// Givens on random ambiguous pictures: with them the picture is the one solution, and each
// is needed.
TEST(MakeUnique, GivensOnRandomPicturesAreEachNeeded) {
    int Tried = 0;
    for (std::uint64_t Seed = 100; Tried < 6; ++Seed) {
        const TPicture P = RandomPicture(12, 12, 50, Seed);
        if (Judge(P).Verdict != TSolveVerdict::Multiple)
            continue;
        ++Tried;
        SCOPED_TRACE("seed " + std::to_string(Seed));
        const TMakeUniqueResult Result = MakeUniqueByGivens(P.Rows, P.Cols, P.Cells);
        ASSERT_EQ(Result.Status, TMakeUniqueStatus::Unique);
        EXPECT_EQ(Result.Picture, P.Cells);
        const TFullSolveResult With = Judge(P, &Result.Givens);
        ASSERT_EQ(With.Verdict, TSolveVerdict::Unique);
        EXPECT_EQ(With.Solutions[0], P.Cells);
        int Given = 0;
        for (TCellState Cell : Result.Givens)
            Given += Cell != csGray;
        EXPECT_EQ(Given, static_cast<int>(Result.Changes.size()));
        for (const TPictureChange& Change : Result.Changes) {
            std::vector<TCellState> Fewer = Result.Givens;
            Fewer[static_cast<std::size_t>(Change.Row * P.Cols + Change.Col)] = csGray;
            EXPECT_EQ(Judge(P, &Fewer).Verdict, TSolveVerdict::Multiple)
                << "given at " << Change.Row << ", " << Change.Col << " is not needed";
        }
    }
}

// A line of one cell per row cannot change without emptying or filling its row: nothing is
// found, and the picture is left as it was.
TEST(MakeUnique, NoChangeAllowedFails) {
    const TPicture Column = Picture({"#.", ".#", "#.", ".#"});
    ASSERT_EQ(Judge(Column).Verdict, TSolveVerdict::Multiple);
    const TMakeUniqueResult Result = MakeUnique(Column.Rows, Column.Cols, Column.Cells);
    EXPECT_EQ(Result.Status, TMakeUniqueStatus::Failed);
    EXPECT_TRUE(Result.Changes.empty());
    EXPECT_EQ(Result.Picture, Column.Cells);
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Multiple);
}

TEST(MakeUnique, CancelledBeforeTheStartChangesNothing) {
    const std::atomic<bool> Cancel{true};
    TMakeUniqueOptions Options;
    Options.Cancel = &Cancel;
    for (bool Givens : {false, true}) {
        const TMakeUniqueResult Result =
            Givens ? MakeUniqueByGivens(SwapSquare.Rows, SwapSquare.Cols, SwapSquare.Cells, Options)
                   : MakeUnique(SwapSquare.Rows, SwapSquare.Cols, SwapSquare.Cells, Options);
        EXPECT_EQ(Result.Status, TMakeUniqueStatus::Stopped);
        EXPECT_EQ(Result.StopReason, "cancelled");
        EXPECT_TRUE(Result.Changes.empty());
        EXPECT_TRUE(Result.Givens.empty());
    }
}

// Each run of the full solver has the node limit; the first one over it stops the whole and
// names it. The picture is one whose verdict takes the full solver more than one node.
TEST(MakeUnique, NodeLimitStopsWithItsReason) {
    TPicture P;
    for (std::uint64_t Seed = 1;; ++Seed) {
        P = RandomPicture(15, 15, 50, Seed);
        if (Judge(P).Nodes > 1)
            break;
    }
    TMakeUniqueOptions Options;
    Options.NodeLimit = 1;
    for (bool Givens : {false, true}) {
        const TMakeUniqueResult Result = Givens
                                             ? MakeUniqueByGivens(P.Rows, P.Cols, P.Cells, Options)
                                             : MakeUnique(P.Rows, P.Cols, P.Cells, Options);
        EXPECT_EQ(Result.Status, TMakeUniqueStatus::Stopped);
        EXPECT_EQ(Result.StopReason, "node limit");
        EXPECT_TRUE(Result.Changes.empty());
    }
}

TEST(MakeUnique, RefusesGrayCellsAndWrongSizes) {
    std::vector<TCellState> Cells = SwapSquare.Cells;
    Cells[7] = csGray;
    EXPECT_EQ(zytest::MessageOf<EZyError>([&] { MakeUnique(5, 5, Cells); }),
              "Picture cell (1, 2) is neither black nor white");
    EXPECT_EQ(zytest::MessageOf<EZyError>([&] { MakeUniqueByGivens(5, 4, SwapSquare.Cells); }),
              "Picture size (25) does not match 5 x 4");
    EXPECT_EQ(zytest::MessageOf<EZyError>([&] { MakeUnique(0, 5, {}); }),
              "Picture size (5 x 0) out of bounds [1..10000]");
}

} // namespace
