// The search with branches on whole lines: on small puzzles it must find every solution once,
// whatever the threshold for a line branch, which runs branch on lines, the restarts, the seed
// (the order of the tries) and a phase, checked against the list of every solution by brute
// force.
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "solver/cell_bytes.h"
#include "solver/line_board.h"
#include "solver/probing.h"
#include "solver/search.h"
#include "solver/solve_control.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

using TBoardCells = std::vector<std::uint8_t>;

std::vector<std::int32_t> Clues(const TLineBoard& Board, int Line) {
    const std::int32_t* First;
    std::size_t Count;
    Board.LineClues(Line, First, Count);
    return {First, First + Count};
}

// Every solution, by placing each row in every way and checking the columns at the end.
std::vector<TBoardCells> AllSolutions(const TLineBoard& Board) {
    const int Rows = Board.RowCount();
    const int Cols = Board.ColCount();
    std::vector<std::vector<TBoardCells>> RowChoices(static_cast<std::size_t>(Rows));
    for (int r = 0; r < Rows; ++r)
        for (unsigned Bits = 0; Bits < (1u << Cols); ++Bits) {
            TBoardCells Line(static_cast<std::size_t>(Cols));
            for (int c = 0; c < Cols; ++c)
                Line[static_cast<std::size_t>(c)] = (Bits >> c) & 1 ? BlackCell : WhiteCell;
            if (zytest::BlackRuns(Line, 0, 1, Cols) == Clues(Board, r))
                RowChoices[static_cast<std::size_t>(r)].push_back(Line);
        }
    std::vector<TBoardCells> Out;
    TBoardCells Cells(static_cast<std::size_t>(Rows * Cols));
    std::function<void(int)> Place = [&](int r) {
        if (r == Rows) {
            for (int c = 0; c < Cols; ++c)
                if (zytest::BlackRuns(Cells, static_cast<std::size_t>(c),
                                      static_cast<std::size_t>(Cols),
                                      Rows) != Clues(Board, Rows + c))
                    return;
            Out.push_back(Cells);
            return;
        }
        for (const TBoardCells& Line : RowChoices[static_cast<std::size_t>(r)]) {
            std::copy(Line.begin(), Line.end(), Cells.begin() + r * Cols);
            Place(r + 1);
        }
    };
    Place(0);
    std::sort(Out.begin(), Out.end());
    return Out;
}

struct TSearchCase {
    int LinePlacements;
    TLineRuns LineRuns;
    long long RestartNodes; // 0: one run; 1: a run dropped after every node until a solution
    int ProbeDepth;
    std::uint32_t Seed; // odd seeds try the placements the other way round
};

} // namespace

TEST(LineBranches, EverySolutionOnceAgainstBruteForce) {
    using enum TLineRuns;
    const std::vector<TSearchCase> Cases = {
        {2, Every, 0, 0, 0},
        {3, Every, 0, 0, 1},
        {6, Every, 1, 0, 0},
        {1000, Every, 0, 0, 0},
        {1000, Every, 1, 0, 3},
        {1000, Every, 0, 3, 0},
        {4, Every, 1, 2, 5},
        // A first run on lines that is dropped after a node or three, or goes on to the end
        // once it has a solution, then runs on cells.
        {1000, First, 1, 0, 0},
        {4, First, 3, 0, 1},
        {2, First, 1, 2, 2},
    };
    std::mt19937 Random(5150);
    long long LineBranches = 0;
    int Several = 0;
    int FromFirstRun = 0; // answers of a first run on lines that was not dropped
    for (int Round = 0; Round < 600; ++Round) {
        const int Rows = 3 + static_cast<int>(Random() % 4);
        const int Cols = 3 + static_cast<int>(Random() % 4);
        const auto Picture = RandomPicture(Rows, Cols, 25 + static_cast<int>(Random() % 50),
                                           static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Rows, Cols, Picture);
        if (Round % 5 == 4) {
            // One row's clues from another picture: often no solution at all.
            const auto Other = RandomPicture(Rows, Cols, 50, static_cast<std::uint32_t>(Random()));
            TZyDefinition Second;
            SetPictureClues(Second, Rows, Cols, Other);
            const int Line = static_cast<int>(Random() % static_cast<unsigned>(Rows));
            Definition.Stripes(Line, skRow).Assign(&Second.Stripes(Line, skRow));
        }
        TLineBoard Reference(Definition);
        const std::vector<TBoardCells> Expected = AllSolutions(Reference);
        Several += Expected.size() >= 3;
        for (const TSearchCase& Case : Cases) {
            SCOPED_TRACE("round " + std::to_string(Round) + ", line branches up to " +
                         std::to_string(Case.LinePlacements) + ", seed " +
                         std::to_string(Case.Seed));
            TLineBoard Board(Definition);
            TSolveControl Control(nullptr, 0, 0, {});
            TProber Prober(Board, Control);
            std::vector<TBoardCells> Found;
            if (Board.Propagate() && Prober.Run() == TProbeOutcome::Settled) {
                TSearchTuning Tuning;
                Tuning.LinePlacements = Case.LinePlacements;
                Tuning.LineRuns = Case.LineRuns;
                Tuning.Seed = Case.Seed;
                TSearch Search(Board, Prober, Control, Case.ProbeDepth, Case.RestartNodes, -1,
                               Tuning);
                const TBoardCells Before = Board.Cells();
                ASSERT_TRUE(Search.Run(1000, Found, true));
                EXPECT_EQ(Board.Cells(), Before); // every guess taken back
                LineBranches += Search.LineBranches();
                FromFirstRun += Case.LineRuns == TLineRuns::First && Search.Restarts() == 0 &&
                                Search.LineBranches() > 0;
            }
            std::sort(Found.begin(), Found.end());
            ASSERT_EQ(Found, Expected); // each solution once, none missed
        }
    }
    EXPECT_GT(Several, 20);
    EXPECT_GT(LineBranches, 500);
    EXPECT_GT(FromFirstRun, 100);
}

// With a phase, every branch tries the phase's placement of its line first, so the first
// solution found is the phase itself, whichever solution that is and whichever way the run
// would order the placements.
TEST(LineBranches, PhaseGoesStraightToItsSolution) {
    std::mt19937 Random(8086);
    int Checked = 0;
    for (int Round = 0; Round < 200; ++Round) {
        const int Size = 4 + static_cast<int>(Random() % 3);
        const auto Picture = RandomPicture(Size, Size, 40 + static_cast<int>(Random() % 30),
                                           static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Size, Size, Picture);
        TLineBoard Reference(Definition);
        const std::vector<TBoardCells> All = AllSolutions(Reference);
        if (All.size() < 2)
            continue;
        for (std::uint32_t Seed : {0u, 1u}) {
            for (const TBoardCells* Phase : {&All.front(), &All.back()}) {
                TLineBoard Board(Definition);
                TSolveControl Control(nullptr, 0, 0, {});
                TProber Prober(Board, Control);
                ASSERT_TRUE(Board.Propagate());
                ASSERT_EQ(Prober.Run(), TProbeOutcome::Settled);
                TSearchTuning Tuning;
                Tuning.LinePlacements = 1000; // every branch on a line
                Tuning.LineRuns = TLineRuns::Every;
                Tuning.Seed = Seed;
                TSearch Search(Board, Prober, Control, 0, 0, -1, Tuning);
                Search.SetPhase(Phase);
                std::vector<TBoardCells> Found;
                ASSERT_TRUE(Search.Run(1, Found, true));
                ASSERT_EQ(Found.size(), 1u);
                EXPECT_EQ(Found[0], *Phase) << "round " << Round << " seed " << Seed;
                EXPECT_GT(Search.LineBranches(), 0);
                ++Checked;
            }
        }
    }
    EXPECT_GT(Checked, 40);
}
