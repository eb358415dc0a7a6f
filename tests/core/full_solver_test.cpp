// The full solver: verdicts, solutions, difficulty, givens, cancellation and limits, checked
// against hand-made puzzles, a brute-force count of solutions, Auto complete and the sample
// puzzles.
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/cell_bytes.h"
#include "solver/cell_scope.h"
#include "solver/components.h"
#include "solver/full_solver.h"
#include "solver/game/auto_complete.h"
#include "solver/game/zy_game.h"
#include "solver/line_board.h"
#include "solver/probing.h"
#include "solver/swap_second.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// A puzzle from clue texts, rows first.
std::unique_ptr<TZyDefinition> Puzzle(const std::vector<std::string>& Rows,
                                      const std::vector<std::string>& Cols) {
    auto Definition = std::make_unique<TZyDefinition>();
    Definition->SetStripeCount(skRow, static_cast<int>(Rows.size()));
    Definition->SetStripeCount(skColumn, static_cast<int>(Cols.size()));
    for (std::size_t i = 0; i < Rows.size(); ++i)
        Definition->Stripes(static_cast<int>(i), skRow).SetText(Rows[i]);
    for (std::size_t i = 0; i < Cols.size(); ++i)
        Definition->Stripes(static_cast<int>(i), skColumn).SetText(Cols[i]);
    return Definition;
}

// Empty when Board is complete and shows every clue list of Puzzle, else what is wrong.
std::string Mismatch(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Board) {
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    if (Board.size() != static_cast<std::size_t>(Rows * Cols))
        return "wrong size";
    for (TCellState Cell : Board)
        if (Cell == csGray)
            return "gray cell";
    for (int r = 0; r < Rows; ++r)
        if (zytest::BlackRuns(Board, static_cast<std::size_t>(r * Cols), 1, Cols) !=
            Puzzle.Stripes(r, skRow).ClusterList())
            return "row " + std::to_string(r);
    for (int c = 0; c < Cols; ++c)
        if (zytest::BlackRuns(Board, static_cast<std::size_t>(c), static_cast<std::size_t>(Cols),
                              Rows) != Puzzle.Stripes(c, skColumn).ClusterList())
            return "column " + std::to_string(c);
    return "";
}

// Counts the solutions of a small puzzle, up to Cap, by trying every placement of every row.
int CountSolutions(const TZyPuzzle& Puzzle, int Cap) {
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    std::vector<std::vector<unsigned>> RowChoices(static_cast<std::size_t>(Rows));
    for (int r = 0; r < Rows; ++r) {
        for (unsigned Bits = 0; Bits < (1u << Cols); ++Bits) {
            std::vector<TCellState> Line(static_cast<std::size_t>(Cols));
            for (int c = 0; c < Cols; ++c)
                Line[static_cast<std::size_t>(c)] = (Bits >> c) & 1 ? csBlack : csWhite;
            if (zytest::BlackRuns(Line, 0, 1, Cols) == Puzzle.Stripes(r, skRow).ClusterList())
                RowChoices[static_cast<std::size_t>(r)].push_back(Bits);
        }
    }
    std::vector<TCellState> Board(static_cast<std::size_t>(Rows * Cols));
    int Found = 0;
    std::function<void(int)> Place = [&](int r) {
        if (Found >= Cap)
            return;
        if (r == Rows) {
            Found += Mismatch(Puzzle, Board).empty();
            return;
        }
        for (unsigned Bits : RowChoices[static_cast<std::size_t>(r)]) {
            for (int c = 0; c < Cols; ++c)
                Board[static_cast<std::size_t>(r * Cols + c)] = (Bits >> c) & 1 ? csBlack : csWhite;
            Place(r + 1);
        }
    };
    Place(0);
    return Found;
}

// Spoils the clues of Definition, a Rows x Cols picture's: one row, chosen at random, takes
// its clues from another random picture.
void SpoilOneRow(TZyDefinition& Definition, int Rows, int Cols, std::mt19937& Random) {
    const auto Other = RandomPicture(Rows, Cols, 50, static_cast<std::uint32_t>(Random()));
    TZyDefinition Second;
    SetPictureClues(Second, Rows, Cols, Other);
    const int Line = static_cast<int>(Random() % static_cast<unsigned>(Rows));
    Definition.Stripes(Line, skRow).Assign(&Second.Stripes(Line, skRow));
}

std::vector<TCellState> ToBoard(const std::vector<std::uint8_t>& Picture) {
    std::vector<TCellState> Board;
    for (std::uint8_t Cell : Picture)
        Board.push_back(Cell ? csBlack : csWhite);
    return Board;
}

struct TVerdictCase {
    const char* Name;
    std::vector<std::string> Rows, Cols;
    TSolveVerdict Verdict;
    TSolveDifficulty Difficulty;
};

TEST(FullSolver, VerdictsOfSmallPuzzles) {
    const TVerdictCase Cases[] = {
        // A plus sign: every line forces its cells.
        {"plus", {"1", "3", "1"}, {"1", "3", "1"}, TSolveVerdict::Unique, TSolveDifficulty::Line},
        // #..#
        // .##.   line logic leaves the top two rows gray; trying a cell settles it.
        {"guess",
         {"1 1", "2", "", ""},
         {"1", "1", "1", "1"},
         TSolveVerdict::Unique,
         TSolveDifficulty::Probing},
        // Either diagonal of a 2 x 2.
        {"diagonals", {"1", "1"}, {"1", "1"}, TSolveVerdict::Multiple, TSolveDifficulty::Search},
        // Two black cells asked for by the rows, one by the columns.
        {"totals", {"2", ""}, {"1", ""}, TSolveVerdict::None, TSolveDifficulty::Line},
        // Every line fits and the totals agree (4 = 4), yet no picture has them all.
        {"no picture",
         {"1 1", "", "1 1"},
         {"2", "", "2"},
         TSolveVerdict::None,
         TSolveDifficulty::Line},
    };
    for (const TVerdictCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const auto Owned = Puzzle(Case.Rows, Case.Cols);
        const TZyDefinition& Definition = *Owned;
        const TFullSolveResult Run = FullSolve(Definition);
        EXPECT_EQ(VerdictName(Run.Verdict), std::string(VerdictName(Case.Verdict)));
        EXPECT_EQ(CountSolutions(Definition, 3), Case.Verdict == TSolveVerdict::Unique     ? 1
                                                 : Case.Verdict == TSolveVerdict::Multiple ? 2
                                                                                           : 0)
            << "the table itself is wrong";
        if (Case.Verdict != TSolveVerdict::Multiple) {
            EXPECT_EQ(DifficultyName(Run.Difficulty), std::string(DifficultyName(Case.Difficulty)));
        }
        const std::size_t Expected = Case.Verdict == TSolveVerdict::Unique     ? 1
                                     : Case.Verdict == TSolveVerdict::Multiple ? 2
                                                                               : 0;
        ASSERT_EQ(Run.Solutions.size(), Expected);
        for (const auto& Solution : Run.Solutions)
            EXPECT_EQ(Mismatch(Definition, Solution), "");
        if (Expected == 2) {
            EXPECT_NE(Run.Solutions[0], Run.Solutions[1]);
        }
    }
}

TEST(FullSolver, GivensAreKeptUnlessFromScratch) {
    const auto Owned = Puzzle({"1", "1"}, {"1", "1"});
    const TZyDefinition& Definition = *Owned;
    std::vector<TCellState> Board(4, csGray);
    Board[1] = csBlack; // top right: the anti-diagonal
    TFullSolveResult Run = FullSolve(Definition, &Board);
    ASSERT_EQ(Run.Verdict, TSolveVerdict::Unique);
    EXPECT_EQ(Run.Solutions[0], (std::vector<TCellState>{csWhite, csBlack, csBlack, csWhite}));
    EXPECT_EQ(Run.Difficulty, TSolveDifficulty::Line);

    TFullSolveOptions Scratch;
    Scratch.FromScratch = true;
    EXPECT_EQ(FullSolve(Definition, &Board, Scratch).Verdict, TSolveVerdict::Multiple);

    // A given that no solution has.
    Board[0] = csBlack;
    Run = FullSolve(Definition, &Board);
    EXPECT_EQ(Run.Verdict, TSolveVerdict::None);
    EXPECT_TRUE(Run.Solutions.empty());

    const std::vector<TCellState> Short(3, csGray);
    EXPECT_THROW(FullSolve(Definition, &Short), EZyError);
}

// Random small pictures, their clues sometimes spoiled: the verdict must match a brute-force
// count, every solution must satisfy every clue, a unique solution must be the picture itself,
// and two solutions must differ.
TEST(FullSolver, AgreesWithBruteForceOnRandomPuzzles) {
    std::mt19937 Random(1312);
    int Seen[3] = {0, 0, 0};
    for (int Round = 0; Round < 400; ++Round) {
        const int Rows = 2 + static_cast<int>(Random() % 5);
        const int Cols = 2 + static_cast<int>(Random() % 5);
        const auto Cells = RandomPicture(Rows, Cols, 20 + static_cast<int>(Random() % 60),
                                         static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Rows, Cols, Cells);
        const bool Spoiled = Round % 4 == 3;
        if (Spoiled)
            SpoilOneRow(Definition, Rows, Cols, Random);
        SCOPED_TRACE("round " + std::to_string(Round));
        const int Count = CountSolutions(Definition, 2);
        const TFullSolveResult Run = FullSolve(Definition);
        const TSolveVerdict Expected = Count == 0   ? TSolveVerdict::None
                                       : Count == 1 ? TSolveVerdict::Unique
                                                    : TSolveVerdict::Multiple;
        ASSERT_EQ(VerdictName(Run.Verdict), std::string(VerdictName(Expected)));
        ++Seen[Count];
        for (const auto& Solution : Run.Solutions)
            EXPECT_EQ(Mismatch(Definition, Solution), "");
        if (Run.Verdict == TSolveVerdict::Unique && !Spoiled) {
            EXPECT_EQ(Run.Solutions[0], ToBoard(Cells));
        }
        if (Run.Verdict == TSolveVerdict::Multiple) {
            EXPECT_NE(Run.Solutions[0], Run.Solutions[1]);
        }
        // What the run calls known holds in every solution it found: no guess of the search
        // is left on the board it is read from.
        if (Run.Verdict == TSolveVerdict::Unique || Run.Verdict == TSolveVerdict::Multiple) {
            ASSERT_EQ(Run.Known.size(), Cells.size());
            for (const auto& Solution : Run.Solutions)
                for (std::size_t i = 0; i < Cells.size(); ++i)
                    if (Run.Known[i] != csGray)
                        ASSERT_EQ(Run.Known[i], Solution[i]) << "cell " << i;
        }
    }
    // Every verdict must come up often, or the comparison proves little.
    EXPECT_GT(Seen[0], 20);
    EXPECT_GT(Seen[1], 20);
    EXPECT_GT(Seen[2], 20);
}

// Restarts drop a run after a few nodes and search again from another corner: with a budget of
// one node or three, small puzzles go through many dropped runs and every reading order, and
// the verdict must still match a brute-force count (and, on larger boards, the verdict of one
// plain run in reading order), with every solution satisfying the clues.
TEST(FullSolver, RestartsLoseNoSolution) {
    std::mt19937 Random(2718);
    int Dropped[3] = {0, 0, 0}; // puzzles with dropped runs, by the number of solutions
    for (int Round = 0; Round < 300; ++Round) {
        const bool Large = Round % 3 == 2;
        const int Rows =
            Large ? 10 + static_cast<int>(Random() % 5) : 4 + static_cast<int>(Random() % 3);
        const int Cols =
            Large ? 10 + static_cast<int>(Random() % 5) : 4 + static_cast<int>(Random() % 3);
        const auto Picture = RandomPicture(Rows, Cols, 35 + static_cast<int>(Random() % 30),
                                           static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Rows, Cols, Picture);
        if (Round % 4 >= 2) {
            // One row of the picture with two of its cells swapped: the totals still agree, so
            // it may take a search to find that nothing fits.
            auto Moved = Picture;
            const int r = static_cast<int>(Random() % static_cast<unsigned>(Rows));
            const auto At = [&](int c) -> std::uint8_t& {
                return Moved[static_cast<std::size_t>(r * Cols + c)];
            };
            const int From = static_cast<int>(Random() % static_cast<unsigned>(Cols));
            const int To = static_cast<int>(Random() % static_cast<unsigned>(Cols));
            std::swap(At(From), At(To));
            TZyDefinition Other;
            SetPictureClues(Other, Rows, Cols, Moved);
            Definition.Stripes(r, skRow).Assign(&Other.Stripes(r, skRow));
        }
        SCOPED_TRACE("round " + std::to_string(Round));
        TFullSolveOptions Plain;
        Plain.RestartNodes = 0;
        const TFullSolveResult Once = FullSolve(Definition, nullptr, Plain);
        ASSERT_EQ(Once.Restarts, 0);
        const int Count = Large ? (Once.Verdict == TSolveVerdict::None     ? 0
                                   : Once.Verdict == TSolveVerdict::Unique ? 1
                                                                           : 2)
                                : CountSolutions(Definition, 2);
        if (!Large) {
            ASSERT_EQ(Once.Solutions.size(), static_cast<std::size_t>(Count));
        }
        TFullSolveOptions Restarting;
        Restarting.RestartNodes = 1 + 2 * (Round % 2);
        const TFullSolveResult Run = FullSolve(Definition, nullptr, Restarting);
        ASSERT_EQ(Run.Solutions.size(), static_cast<std::size_t>(Count));
        ASSERT_EQ(Run.Verdict, Once.Verdict);
        for (const auto& Solution : Run.Solutions)
            EXPECT_EQ(Mismatch(Definition, Solution), "");
        if (Count == 2) {
            EXPECT_NE(Run.Solutions[0], Run.Solutions[1]);
        }
        if (Run.Restarts > 0)
            ++Dropped[Count];
    }
    // Diagonal stripes of dominoes, black where (c - r) mod 4 is 0 or 1: unique, and found only
    // by search, after dropped runs when the budget is one node.
    for (int Size = 20; Size <= 26; ++Size) {
        std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Size * Size));
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                Picture[static_cast<std::size_t>(r * Size + c)] = ((c - r) % 4 + 4) % 4 < 2;
        TZyDefinition Definition;
        SetPictureClues(Definition, Size, Size, Picture);
        SCOPED_TRACE("dominoes " + std::to_string(Size));
        TFullSolveOptions Restarting;
        Restarting.RestartNodes = 1;
        const TFullSolveResult Run = FullSolve(Definition, nullptr, Restarting);
        ASSERT_EQ(Run.Verdict, TSolveVerdict::Unique);
        EXPECT_EQ(Run.Solutions[0], ToBoard(Picture));
        if (Run.Restarts > 0)
            ++Dropped[1];
        // One cluster of the middle row split by a cell moved three to the right: the
        // totals agree, yet no picture fits, which only a search shows.
        auto Moved = Picture;
        const auto Middle = static_cast<std::size_t>(Size / 2 * Size + Size / 2);
        std::swap(Moved[Middle], Moved[Middle + 3]);
        TZyDefinition Split;
        SetPictureClues(Split, Size, Size, Moved);
        Definition.Stripes(Size / 2, skRow).Assign(&Split.Stripes(Size / 2, skRow));
        TFullSolveOptions Plain;
        Plain.RestartNodes = 0;
        const TFullSolveResult Once = FullSolve(Definition, nullptr, Plain);
        const TFullSolveResult Spoiled = FullSolve(Definition, nullptr, Restarting);
        ASSERT_EQ(Spoiled.Verdict, Once.Verdict);
        if (Spoiled.Verdict != TSolveVerdict::Multiple) {
            ASSERT_EQ(Spoiled.Solutions, Once.Solutions);
        }
        if (Spoiled.Verdict == TSolveVerdict::None && Spoiled.Restarts > 0)
            ++Dropped[0];
    }
    // Dropped runs must come up with every verdict, or the comparison proves little.
    EXPECT_GT(Dropped[0], 5);
    EXPECT_GT(Dropped[1], 5);
    EXPECT_GT(Dropped[2], 5);
}

// The shortcuts of a search: a second solution from exchanging the corners of a rectangle,
// and the SAT solver for the first once the search spends a budget of one node (the second
// then from the swap or, every other time, without it). Every verdict must match the brute
// force, and every solution fit the clues; each shortcut must be taken.
TEST(FullSolver, ShortcutsAgreeWithBruteForce) {
    std::mt19937 Random(4242);
    int Swapped = 0;
    int SatFirst = 0;
    for (int Round = 0; Round < 300; ++Round) {
        const int Rows = 3 + static_cast<int>(Random() % 4);
        const int Cols = 3 + static_cast<int>(Random() % 4);
        const auto Cells = RandomPicture(Rows, Cols, 30 + static_cast<int>(Random() % 40),
                                         static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Rows, Cols, Cells);
        if (Round % 3 == 2)
            SpoilOneRow(Definition, Rows, Cols, Random);
        SCOPED_TRACE("round " + std::to_string(Round));
        const int Count = CountSolutions(Definition, 2);
        TFullSolveOptions Options;
        if (Round % 2 == 1) { // the SAT solver for the first solution at once
            Options.FirstNodes = 1;
            Options.RestartNodes = 1;
            Options.SwapSecond = Round % 4 == 1;
        }
        const TFullSolveResult Run = FullSolve(Definition, nullptr, Options);
        ASSERT_EQ(VerdictName(Run.Verdict),
                  std::string(VerdictName(Count == 0   ? TSolveVerdict::None
                                          : Count == 1 ? TSolveVerdict::Unique
                                                       : TSolveVerdict::Multiple)));
        ASSERT_EQ(Run.Solutions.size(), static_cast<std::size_t>(Count));
        for (const auto& Solution : Run.Solutions)
            EXPECT_EQ(Mismatch(Definition, Solution), "");
        if (Count == 2) {
            EXPECT_NE(Run.Solutions[0], Run.Solutions[1]);
        }
        Swapped += Run.SwapFound;
        SatFirst += Round % 2 == 1 && Run.SatCalls > 0;
    }
    EXPECT_GT(Swapped, 20);
    EXPECT_GT(SatFirst, 3);
}

// The search's budget before the SAT solver looks for a first solution: FirstNodes up to
// 25 x 25 (never less on a smaller board), growing with the cells beyond, and 0 (the search
// goes on) stays 0.
TEST(FullSolver, FirstSearchBudgetGrowsWithTheBoard) {
    const struct {
        long long FirstNodes;
        long long Cells;
        long long Expected;
    } Cases[] = {
        {1000, 16, 1000},     {1000, 625, 1000}, {1000, 2500, 4000}, {1000, 3600, 5760},
        {1000, 10000, 16000}, {250, 2500, 1000}, {0, 3600, 0},       {1, 900, 1}, // 1.44, rounded
        {3, 1000, 5},                                                             // 4.8, rounded up
    };
    for (const auto& Case : Cases) {
        TFullSolveOptions Options;
        Options.FirstNodes = Case.FirstNodes;
        EXPECT_EQ(FirstSearchNodes(Options, Case.Cells), Case.Expected)
            << Case.FirstNodes << " nodes, " << Case.Cells << " cells";
    }
}

// A portfolio's searches hand over to the SAT solver at different budgets: as asked, at once,
// never, then four and sixteen times later and sooner; the search going on (0) stays so.
TEST(FullSolver, PortfolioSearchesHandOverAtDifferentBudgets) {
    const long long Expected[] = {1000, 1, 0, 4000, 250, 16000, 62, 4000, 250};
    for (int Thread = 0; Thread < static_cast<int>(std::size(Expected)); ++Thread) {
        EXPECT_EQ(PortfolioFirstNodes(1000, Thread), Expected[Thread]) << "search " << Thread;
        EXPECT_EQ(PortfolioFirstNodes(0, Thread), 0) << "search " << Thread;
    }
    EXPECT_EQ(PortfolioFirstNodes(3, 4), 1) << "never below one node";
}

// A run somebody waits for gets a search per core up to eight, and one on boards past 10 000
// cells or where the cores are not known.
TEST(FullSolver, PortfolioThreadsFollowTheCoresAndTheBoard) {
    struct TCase {
        long long Cells;
        unsigned Cores;
        int Threads;
    };
    const TCase Cases[] = {{625, 0, 1},  {625, 1, 1},       {625, 2, 2},   {3600, 3, 3},
                           {3600, 8, 8}, {10000, 16, 8},    {3600, 12, 8}, {10001, 16, 1},
                           {1, 4, 4},    {100000000, 64, 1}};
    for (const TCase& Case : Cases)
        EXPECT_EQ(PortfolioThreads(Case.Cells, Case.Cores), Case.Threads)
            << Case.Cells << " cells, " << Case.Cores << " cores";
}

// The rectangle exchange itself: the two diagonals of a 2 x 2 board are each other's second;
// where every exchange would merge or split some line's clusters there is none.
TEST(FullSolver, SwapKeepsEveryClue) {
    const struct {
        std::vector<std::string> Picture;
        bool Found;
    } Cases[] = {
        {{"#.", ".#"}, true},
        {{"#..", ".#.", "..#"}, true}, // any permutation of the three has the same clues
        {{"##", "#."}, false},
        {{"##..", "..##", "##..", "..##"}, false}, // its second moves dominoes, not corners
        {{"#..", "..#", "..."}, true},
        {{"#.#", ".#.", "#.#"}, false},
    };
    for (const auto& Case : Cases) {
        const int Rows = static_cast<int>(Case.Picture.size());
        const int Cols = static_cast<int>(Case.Picture[0].size());
        std::vector<std::uint8_t> Picture;
        for (const std::string& Row : Case.Picture)
            for (char C : Row)
                Picture.push_back(C == '#');
        TZyDefinition Definition;
        SetPictureClues(Definition, Rows, Cols, Picture);
        TLineBoard Board(Definition);
        const TSwapSecond Swap(Board);
        std::vector<std::uint8_t> First;
        for (std::uint8_t Cell : Picture)
            First.push_back(Cell ? static_cast<std::uint8_t>(csBlack)
                                 : static_cast<std::uint8_t>(csWhite));
        std::vector<std::uint8_t> Second;
        ASSERT_EQ(Swap.Find(First, Second), Case.Found) << Case.Picture[0];
        if (!Case.Found)
            continue;
        EXPECT_NE(Second, First);
        std::vector<TCellState> Board2;
        for (std::uint8_t Cell : Second)
            Board2.push_back(static_cast<TCellState>(Cell));
        EXPECT_EQ(Mismatch(Definition, Board2), "");
    }
}

// A portfolio of searches on threads: the same verdicts as the brute force, and a cancel from
// another thread ends every search promptly.
TEST(FullSolver, PortfolioAgreesAndStops) {
    std::mt19937 Random(777);
    for (int Round = 0; Round < 60; ++Round) {
        const int Size = 3 + static_cast<int>(Random() % 4);
        const auto Cells = RandomPicture(Size, Size, 30 + static_cast<int>(Random() % 40),
                                         static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Size, Size, Cells);
        SCOPED_TRACE("round " + std::to_string(Round));
        TFullSolveOptions Options;
        Options.Threads = 3;
        const TFullSolveResult Run = FullSolve(Definition, nullptr, Options);
        const int Count = CountSolutions(Definition, 2);
        ASSERT_EQ(Run.Solutions.size(), static_cast<std::size_t>(Count));
        for (const auto& Solution : Run.Solutions)
            EXPECT_EQ(Mismatch(Definition, Solution), "");
    }
    // Random 60 x 60 at half density keeps every search busy for long.
    TZyDefinition Hard;
    SetPictureClues(Hard, 60, 60, RandomPicture(60, 60, 50, 2));
    std::atomic<bool> Cancel{false};
    TFullSolveOptions Options;
    Options.Threads = 4;
    Options.Cancel = &Cancel;
    auto Run = std::async(std::launch::async, [&] { return FullSolve(Hard, nullptr, Options); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto Raised = std::chrono::steady_clock::now();
    Cancel = true;
    const TFullSolveResult Result = Run.get();
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Raised).count();
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Result.StopReason, "cancelled");
    EXPECT_LT(Seconds, 0.2);
}

// Larger random pictures, where no brute force reaches: whatever comes back must satisfy the
// clues, "unique" must be the picture, and "none" is impossible since the picture fits.
TEST(FullSolver, NeverClaimsUniqueForAnotherPicture) {
    std::mt19937 Random(99);
    for (int Round = 0; Round < 40; ++Round) {
        const int Size = 10 + static_cast<int>(Random() % 11);
        const auto Cells =
            RandomPicture(Size, Size, 40 + static_cast<int>(Random() % 40), Random());
        TZyDefinition Definition;
        SetPictureClues(Definition, Size, Size, Cells);
        SCOPED_TRACE("round " + std::to_string(Round));
        const TFullSolveResult Run = FullSolve(Definition);
        ASSERT_NE(Run.Verdict, TSolveVerdict::None);
        ASSERT_NE(Run.Verdict, TSolveVerdict::Stopped);
        for (const auto& Solution : Run.Solutions)
            EXPECT_EQ(Mismatch(Definition, Solution), "");
        if (Run.Verdict == TSolveVerdict::Unique) {
            EXPECT_EQ(Run.Solutions[0], ToBoard(Cells));
        } else {
            EXPECT_NE(Run.Solutions[0], Run.Solutions[1]);
        }
    }
}

// Where Auto complete solves a puzzle, the full solver finds the same board by line logic;
// where it gets stuck, the full solver needs more, and every cell Auto complete painted holds
// in the solutions found.
TEST(FullSolver, AgreesWithAutoComplete) {
    int Solved = 0;
    int Stuck = 0;
    for (std::uint32_t Seed = 1; Seed <= 30; ++Seed) {
        const int Size = 15 + static_cast<int>(Seed % 10);
        TZyDefinition Definition;
        SetPictureClues(Definition, Size, Size,
                        RandomPicture(Size, Size, 55 + 2 * Seed % 30, Seed));
        TZyGame Game;
        Game.Assign(&Definition);
        AutoComplete(Game);
        long long Gray = 0;
        const TBoardVerdict Verdict = JudgeBoard(Game, Gray);
        const TFullSolveResult Run = FullSolve(Definition);
        SCOPED_TRACE("seed " + std::to_string(Seed));
        ASSERT_FALSE(Run.Solutions.empty());
        if (Verdict == TBoardVerdict::Solved) {
            ++Solved;
            EXPECT_EQ(Run.Verdict, TSolveVerdict::Unique);
            EXPECT_EQ(Run.Difficulty, TSolveDifficulty::Line);
            EXPECT_EQ(Run.Solutions[0], Game.Board());
        } else {
            ++Stuck;
            EXPECT_NE(Run.Difficulty, TSolveDifficulty::Line);
            for (const auto& Solution : Run.Solutions)
                for (std::size_t i = 0; i < Solution.size(); ++i) {
                    if (Game.Board()[i] != csGray) {
                        ASSERT_EQ(Solution[i], Game.Board()[i]) << "cell " << i;
                    }
                }
        }
    }
    EXPECT_GT(Solved, 3);
    EXPECT_GT(Stuck, 3);
}

// A white cell splits a line when every placement puts the same number of clusters before it.
// Two rows of "1 1" over 5 cells with the middle column empty: one cluster on each side, so
// the two 2 x 2 blocks are independent, and each has two solutions.
TEST(FullSolver, IndependentGroupsAreFoundAndCombined) {
    const auto Owned = Puzzle({"1 1", "1 1"}, {"1", "1", "", "1", "1"});
    TLineBoard Board(*Owned);
    ASSERT_TRUE(Board.Propagate());
    std::vector<int> All(10);
    for (int i = 0; i < 10; ++i)
        All[static_cast<std::size_t>(i)] = i;
    TComponentFinder Finder(Board);
    std::vector<std::vector<int>> Groups;
    Finder.Find(All, Groups);
    EXPECT_EQ(Groups, (std::vector<std::vector<int>>{{0, 1, 5, 6}, {3, 4, 8, 9}}));

    // One "1" per row: it may sit on either side, so nothing splits.
    const auto Joined = Puzzle({"1", "1"}, {"1", "", "", "", "1"});
    TLineBoard Whole(*Joined);
    ASSERT_TRUE(Whole.Propagate());
    TComponentFinder Other(Whole);
    Other.Find(All, Groups);
    EXPECT_EQ(Groups, (std::vector<std::vector<int>>{{0, 4, 5, 9}}));

    const TFullSolveResult Run = FullSolve(*Owned);
    ASSERT_EQ(Run.Verdict, TSolveVerdict::Multiple);
    EXPECT_EQ(Mismatch(*Owned, Run.Solutions[0]), "");
    EXPECT_EQ(Mismatch(*Owned, Run.Solutions[1]), "");
    EXPECT_NE(Run.Solutions[0], Run.Solutions[1]);
}

namespace {

// Where line Line of Board falls apart, by brute force: at each white cell, whether every
// whole line that agrees with the cells and shows the clues has the same number of clusters
// before it.
std::vector<bool> SplitsByBruteForce(const TLineBoard& Board, int Line) {
    std::size_t Start, Stride, Length;
    Board.LineCells(Line, Start, Stride, Length);
    const std::int32_t* Clues;
    std::size_t Count;
    Board.LineClues(Line, Clues, Count);
    const std::vector<std::int32_t> Wanted(Clues, Clues + Count);
    std::vector<int> Before(Length, -1); // -1: no agreeing line yet; -2: they differ
    for (unsigned Bits = 0; Bits < (1u << Length); ++Bits) {
        std::vector<std::int32_t> Runs;
        std::vector<int> Clusters(Length);
        bool Agrees = true;
        for (std::size_t i = 0; i < Length; ++i) {
            const bool Black = (Bits >> i & 1u) != 0;
            const std::uint8_t Cell = Board.Cell(static_cast<int>(Start + i * Stride));
            Agrees = Agrees && (Cell == GrayCell || (Cell == BlackCell) == Black);
            const bool Starts = Black && (i == 0 || (Bits >> (i - 1) & 1u) == 0);
            if (Starts)
                Runs.push_back(0);
            if (Black)
                ++Runs.back();
            Clusters[i] = static_cast<int>(Runs.size()) - (Black ? 1 : 0);
        }
        if (!Agrees || Runs != Wanted)
            continue;
        for (std::size_t i = 0; i < Length; ++i)
            if (Before[i] == -1)
                Before[i] = Clusters[i];
            else if (Before[i] != Clusters[i])
                Before[i] = -2;
    }
    std::vector<bool> Splits(Length);
    for (std::size_t i = 0; i < Length; ++i)
        Splits[i] = Board.Cell(static_cast<int>(Start + i * Stride)) == WhiteCell && Before[i] >= 0;
    return Splits;
}

// The groups of the gray cells of Scope, by joining cell to cell along every part of every line.
std::vector<std::vector<int>> GroupsByBruteForce(const TLineBoard& Board,
                                                 const std::vector<int>& Scope) {
    std::vector<int> Parent(static_cast<std::size_t>(Board.CellCount()), -1);
    for (int Cell : Scope)
        if (Board.Cell(Cell) == GrayCell)
            Parent[static_cast<std::size_t>(Cell)] = Cell;
    const std::function<int(int)> Root = [&](int Cell) {
        return Parent[static_cast<std::size_t>(Cell)] == Cell
                   ? Cell
                   : Root(Parent[static_cast<std::size_t>(Cell)]);
    };
    for (int Line = 0; Line < Board.LineCount(); ++Line) {
        std::size_t Start, Stride, Length;
        Board.LineCells(Line, Start, Stride, Length);
        const std::vector<bool> Splits = SplitsByBruteForce(Board, Line);
        int Anchor = -1;
        for (std::size_t i = 0; i < Length; ++i) {
            const int Cell = static_cast<int>(Start + i * Stride);
            if (Splits[i]) {
                Anchor = -1;
            } else if (Parent[static_cast<std::size_t>(Cell)] >= 0) {
                if (Anchor < 0)
                    Anchor = Cell;
                const int A = Root(Anchor), B = Root(Cell);
                Parent[static_cast<std::size_t>(std::max(A, B))] = std::min(A, B);
            }
        }
    }
    std::vector<std::vector<int>> Groups;
    std::vector<int> GroupOf(Parent.size(), -1);
    for (int Cell : Scope) {
        if (Board.Cell(Cell) != GrayCell)
            continue;
        int& Group = GroupOf[static_cast<std::size_t>(Root(Cell))];
        if (Group < 0) {
            Group = static_cast<int>(Groups.size());
            Groups.emplace_back();
        }
        Groups[static_cast<std::size_t>(Group)].push_back(Cell);
    }
    std::stable_sort(Groups.begin(), Groups.end(),
                     [](const auto& A, const auto& B) { return A.size() < B.size(); });
    return Groups;
}

} // namespace

// On small random boards, partly painted as their pictures are, the finder's groups are those
// of a brute-force look at every line, over the whole board and over lists of its cells.
TEST(FullSolver, GroupsAgreeWithBruteForce) {
    std::mt19937 Random(2027);
    int Split = 0;
    for (int Round = 0; Round < 600; ++Round) {
        const int Rows = 2 + static_cast<int>(Random() % 6);
        const int Cols = 2 + static_cast<int>(Random() % 6);
        const auto Picture = RandomPicture(Rows, Cols, 20 + static_cast<int>(Random() % 60),
                                           static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Rows, Cols, Picture);
        TLineBoard Board(Definition);
        const int Cells = Rows * Cols;
        for (int k = static_cast<int>(Random() % static_cast<unsigned>(Cells)); k > 0; --k) {
            const int Cell = static_cast<int>(Random() % static_cast<unsigned>(Cells));
            if (Board.Cell(Cell) == GrayCell)
                Board.Paint(Cell, Picture[static_cast<std::size_t>(Cell)] ? BlackCell : WhiteCell);
        }
        std::vector<int> All(static_cast<std::size_t>(Cells)), Some;
        for (int Cell = 0; Cell < Cells; ++Cell) {
            All[static_cast<std::size_t>(Cell)] = Cell;
            if (Random() % 3 != 0)
                Some.push_back(Cell);
        }
        TComponentFinder Finder(Board);
        for (const std::vector<int>* Scope : {&All, &Some}) {
            SCOPED_TRACE("round " + std::to_string(Round) + (Scope == &All ? ", all" : ", some"));
            const auto Expected = GroupsByBruteForce(Board, *Scope);
            std::vector<std::vector<int>> Groups;
            Finder.Find(*Scope, Groups);
            ASSERT_EQ(Groups, Expected);
            Finder.Split(*Scope, Groups);
            ASSERT_EQ(Groups, Expected.size() > 1 ? Expected : std::vector<std::vector<int>>());
            Split += Expected.size() > 1;
        }
    }
    // Boards that fall apart must come up often, or the comparison proves little.
    EXPECT_GT(Split, 100);
}

// The search asks the finder over the whole board without a list of its cells, and only
// whether the cells split: one group then comes back as no list at all. Scopes of the whole
// board and lists follow one another with no marks left over from the one before.
TEST(FullSolver, GroupsOverTheWholeBoardAndOverAList) {
    const auto Owned = Puzzle({"1 1", "1 1"}, {"1", "1", "", "1", "1"});
    TLineBoard Board(*Owned);
    ASSERT_TRUE(Board.Propagate());
    const std::vector<std::vector<int>> Two{{0, 1, 5, 6}, {3, 4, 8, 9}};
    TComponentFinder Finder(Board);
    std::vector<std::vector<int>> Groups{{42}};
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        Finder.Split(TCellScope::Whole(Board.CellCount()), Groups);
        EXPECT_EQ(Groups, Two);
        Finder.Find(TCellScope::Whole(Board.CellCount()), Groups);
        EXPECT_EQ(Groups, Two);
    }
    // A list that holds one block only (and white cells, which are left out).
    const std::vector<int> Left{0, 1, 2, 5, 6, 7};
    Finder.Split(Left, Groups);
    EXPECT_TRUE(Groups.empty());
    Finder.Find(Left, Groups);
    EXPECT_EQ(Groups, (std::vector<std::vector<int>>{{0, 1, 5, 6}}));
    // Marks of the last list do not leak into the next scope.
    Finder.Find(TCellScope::Whole(Board.CellCount()), Groups);
    EXPECT_EQ(Groups, Two);

    const auto Joined = Puzzle({"1", "1"}, {"1", "", "", "", "1"});
    TLineBoard Whole(*Joined);
    ASSERT_TRUE(Whole.Propagate());
    TComponentFinder Other(Whole);
    Other.Split(TCellScope::Whole(Whole.CellCount()), Groups);
    EXPECT_TRUE(Groups.empty());
    Other.Find(TCellScope::Whole(Whole.CellCount()), Groups);
    EXPECT_EQ(Groups, (std::vector<std::vector<int>>{{0, 4, 5, 9}}));
}

// The search takes the gains of the cells the last probing run tried, or at the root of a
// restart of any cell tried before: both must hold across hundreds of runs, when the prober's
// run counter wraps.
TEST(FullSolver, ProberKnowsWhichRunTriedACell) {
    // Either diagonal of a 2 x 2: both tries of every cell hold, and nothing is fixed.
    const auto Owned = Puzzle({"1", "1"}, {"1", "1"});
    TLineBoard Board(*Owned);
    ASSERT_TRUE(Board.Propagate());
    TSolveControl Control(nullptr, 0, 0, {});
    TProber Prober(Board, Control);
    Prober.RecordGains();
    EXPECT_FALSE(Prober.Tried(0));
    EXPECT_FALSE(Prober.TriedInLastRun(0));
    const std::vector<int> First{0};
    const std::vector<int> Second{1};
    const std::vector<int> None;
    ASSERT_EQ(Prober.Run(First), TProbeOutcome::Settled);
    EXPECT_TRUE(Prober.TriedInLastRun(0));
    EXPECT_FALSE(Prober.Tried(1));
    // Cell 0 and its diagonal partner painted black, the other two white.
    EXPECT_EQ(Prober.Gains(0).Black, 4);
    EXPECT_EQ(Prober.Gains(0).White, 4);
    for (int Run = 0; Run < 600; ++Run) {
        ASSERT_EQ(Prober.Run(None), TProbeOutcome::Settled);
        ASSERT_TRUE(Prober.Tried(0)) << Run;
        ASSERT_FALSE(Prober.TriedInLastRun(0)) << Run;
    }
    ASSERT_EQ(Prober.Run(Second), TProbeOutcome::Settled);
    EXPECT_TRUE(Prober.TriedInLastRun(1));
    EXPECT_FALSE(Prober.TriedInLastRun(0));
    EXPECT_TRUE(Prober.Tried(0));
    EXPECT_FALSE(Prober.Tried(2));
    EXPECT_EQ(Board.Cells(), std::vector<std::uint8_t>(4, GrayCell));
}

namespace {

// A Size x Size checkerboard: two solutions that differ in every cell, which line logic
// cannot tell apart, and each probe paints whole.
std::vector<std::uint8_t> CheckerboardPicture(int Size) {
    std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Size * Size));
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c)
            Picture[static_cast<std::size_t>(r * Size + c)] = (r + c) % 2;
    return Picture;
}

} // namespace

// The tries are remembered on a board of several thousand cells too, where a cell far from
// every tried one has never been looked at.
TEST(FullSolver, ProberRemembersTriesAllOverALargeBoard) {
    constexpr int Size = 100;
    const std::vector<std::uint8_t> Checkers = CheckerboardPicture(Size);
    TZyDefinition Definition;
    SetPictureClues(Definition, Size, Size, Checkers);
    TLineBoard Board(Definition);
    ASSERT_TRUE(Board.Propagate());
    TSolveControl Control(nullptr, 0, 0, {});
    TProber Prober(Board, Control);
    Prober.RecordGains();
    // Cells in the first and the last part of the board, one run each (within one run, the
    // first try would tell all the second one can).
    const int Last = Size * Size - 1;
    for (int Cell : {0, Last}) {
        const std::vector<int> One{Cell};
        ASSERT_EQ(Prober.Run(One), TProbeOutcome::Settled);
        EXPECT_TRUE(Prober.TriedInLastRun(Cell)) << Cell;
        // Either value paints the whole board.
        EXPECT_EQ(Prober.Gains(Cell).Black, Size * Size) << Cell;
        EXPECT_EQ(Prober.Gains(Cell).White, Size * Size) << Cell;
    }
    EXPECT_TRUE(Prober.Tried(0));
    EXPECT_FALSE(Prober.TriedInLastRun(0));
    for (int Cell : {1, Size * Size / 2, Last - 1}) {
        EXPECT_FALSE(Prober.Tried(Cell)) << Cell;
        EXPECT_EQ(Prober.Gains(Cell).Black, 0) << Cell;
    }
}

// A prober whose tables were freed makes them again and probes as a new one does.
TEST(FullSolver, ReleasedProberProbesAsANewOne) {
    // Line logic leaves the top two rows gray; trying a cell settles them.
    const auto Owned = Puzzle({"1 1", "2", "", ""}, {"1", "1", "1", "1"});
    TLineBoard Fresh(*Owned);
    TLineBoard Reused(*Owned);
    ASSERT_TRUE(Fresh.Propagate());
    ASSERT_TRUE(Reused.Propagate());
    ASSERT_FALSE(Fresh.Complete());
    TSolveControl FreshControl(nullptr, 0, 0, {});
    TSolveControl ReusedControl(nullptr, 0, 0, {});
    TProber FreshProber(Fresh, FreshControl);
    TProber ReusedProber(Reused, ReusedControl);
    const std::vector<int> None;
    ASSERT_EQ(ReusedProber.Run(None), TProbeOutcome::Settled);
    ReusedProber.RecordGains();
    ReusedProber.Release();
    EXPECT_FALSE(ReusedProber.Tried(0));
    ASSERT_EQ(FreshProber.Run(), TProbeOutcome::Settled);
    ASSERT_EQ(ReusedProber.Run(), TProbeOutcome::Settled);
    EXPECT_TRUE(Reused.Complete());
    EXPECT_EQ(Reused.Cells(), Fresh.Cells());
    EXPECT_EQ(ReusedControl.Probes, FreshControl.Probes);
}

// The line board answers a line it has seen in the same state from its cache: along random
// paths of guesses, taken back at random, every propagation must end exactly as it does on a
// fresh board given the same guesses. Rows of 70 cells take three words of the cache's key.
TEST(FullSolver, LineCacheAnswersAsAFreshBoard) {
    std::mt19937 Random(4242);
    const int Rows = 8;
    const int Cols = 70;
    TZyDefinition Definition;
    SetPictureClues(Definition, Rows, Cols, RandomPicture(Rows, Cols, 50, 77));
    TLineBoard Board(Definition);
    ASSERT_TRUE(Board.Propagate());
    struct TGuess {
        int Cell;
        std::uint8_t Value;
        std::size_t Mark;
    };
    std::vector<TGuess> Path;
    int Contradictions = 0;
    for (int Step = 0; Step < 400; ++Step) {
        if (Board.Complete() || (!Path.empty() && Random() % 3 == 0)) {
            // Back to a random earlier guess.
            const std::size_t Keep = Path.empty() ? 0 : Random() % Path.size();
            Board.Undo(Path[Keep].Mark);
            Path.resize(Keep);
            continue;
        }
        int Cell = static_cast<int>(Random() % static_cast<unsigned>(Rows * Cols));
        while (Board.Cell(Cell) != static_cast<std::uint8_t>(csGray))
            Cell = (Cell + 1) % (Rows * Cols);
        const auto Value = static_cast<std::uint8_t>(Random() % 2 ? csBlack : csWhite);
        Path.push_back({Cell, Value, Board.TrailSize()});
        Board.Paint(Cell, Value);
        const bool Holds = Board.Propagate();

        TLineBoard Fresh(Definition);
        for (const TGuess& Guess : Path)
            if (Fresh.Cell(Guess.Cell) == static_cast<std::uint8_t>(csGray))
                Fresh.Paint(Guess.Cell, Guess.Value);
        SCOPED_TRACE("step " + std::to_string(Step));
        ASSERT_EQ(Fresh.Propagate(), Holds);
        if (Holds) {
            ASSERT_EQ(Fresh.Cells(), Board.Cells());
        } else {
            ++Contradictions;
            Board.Undo(Path.back().Mark);
            Path.pop_back();
        }
    }
    EXPECT_GT(Contradictions, 10);
    EXPECT_GT(Board.CacheHits(), Board.LineSolves() / 10);
}

// A puzzle big and ambiguous enough to keep the search busy for a long while.
std::unique_ptr<TZyDefinition> HardPuzzle() {
    auto Definition = std::make_unique<TZyDefinition>();
    SetPictureClues(*Definition, 100, 100, RandomPicture(100, 100, 50, 5));
    return Definition;
}

TEST(FullSolver, CancelFromAnotherThreadReturnsPromptly) {
    const auto Owned = HardPuzzle();
    const TZyDefinition& Definition = *Owned;
    std::atomic<bool> Cancel{false};
    TFullSolveOptions Options;
    Options.Cancel = &Cancel;
    std::atomic<int> Calls{0};
    Options.ProgressInterval = 0;
    Options.Progress = [&](const TSolveProgress& Progress) {
        ++Calls;
        EXPECT_GE(Progress.Fraction, 0.0);
        EXPECT_LE(Progress.Fraction, 1.0);
    };
    auto Running =
        std::async(std::launch::async, [&] { return FullSolve(Definition, nullptr, Options); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(Running.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the puzzle was too easy to show anything";
    const auto Raised = std::chrono::steady_clock::now();
    Cancel = true;
    ASSERT_EQ(Running.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    const double Delay =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Raised).count();
    const TFullSolveResult Run = Running.get();
    EXPECT_EQ(Run.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Run.StopReason, "cancelled");
    EXPECT_TRUE(Run.Solutions.empty());
    EXPECT_EQ(Run.Known.size(), 100u * 100u);
    EXPECT_GT(Calls.load(), 0);
    EXPECT_LT(Delay, 1.0);
}

// The share of the work done that the progress callback reports never goes back: on dominoes
// on diagonals the search for a second solution has covered a third of its tree when it hands
// over to the SAT stage, whose own count starts near zero. A bar that jumps back reads as a
// run starting over.
TEST(FullSolver, ProgressNeverGoesBack) {
    std::vector<std::uint8_t> Dominoes(40 * 40);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 40; ++c)
            Dominoes[static_cast<std::size_t>(r * 40 + c)] = ((c - r) % 4 + 4) % 4 < 2;
    TZyDefinition Definition;
    SetPictureClues(Definition, 40, 40, Dominoes);
    TFullSolveOptions Options;
    Options.ProgressInterval = 0;
    std::vector<double> Shown;
    Options.Progress = [&](const TSolveProgress& Progress) { Shown.push_back(Progress.Fraction); };
    const TFullSolveResult Run = FullSolve(Definition, nullptr, Options);
    ASSERT_EQ(Run.Verdict, TSolveVerdict::Unique);
    ASSERT_GE(Run.SatCalls, 1);
    ASSERT_FALSE(Shown.empty());
    EXPECT_GT(Shown.back(), 0.0);
    EXPECT_LE(Shown.back(), 1.0);
    for (std::size_t i = 1; i < Shown.size(); ++i)
        ASSERT_GE(Shown[i], Shown[i - 1]) << "call " << i << " of " << Shown.size();
}

TEST(FullSolver, LimitsStopTheRun) {
    const auto Owned = HardPuzzle();
    const TZyDefinition& Definition = *Owned;
    TFullSolveOptions Options;
    Options.TimeLimit = 0.2;
    TFullSolveResult Run = FullSolve(Definition, nullptr, Options);
    EXPECT_EQ(Run.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Run.StopReason, "time limit");
    EXPECT_LT(Run.Seconds, 2.0);

    // A puzzle that needs search, stopped after a handful of nodes.
    TZyDefinition Search;
    SetPictureClues(Search, 30, 30, RandomPicture(30, 30, 50, 1));
    TFullSolveOptions Nodes;
    Nodes.NodeLimit = 3;
    Run = FullSolve(Search, nullptr, Nodes);
    EXPECT_EQ(Run.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Run.StopReason, "node limit");
    EXPECT_LE(Run.Nodes, 4);
}

// A stop reaches line logic too: on a large board that line logic alone solves, a deadline
// that has passed, or a cancel raised from the progress callback, ends the run after a small
// part of its line solves (about 4400 for the whole board), and every cell it reports known
// is the picture's (line logic alone solves the picture, so it is the only solution).
TEST(FullSolver, StopsDuringLineLogic) {
    const std::vector<std::uint8_t> Picture = RandomPicture(1000, 1000, 90, 20240601);
    TZyDefinition Definition;
    SetPictureClues(Definition, 1000, 1000, Picture);
    const TFullSolveResult Whole = FullSolve(Definition);
    ASSERT_EQ(Whole.Verdict, TSolveVerdict::Unique);
    ASSERT_EQ(Whole.Difficulty, TSolveDifficulty::Line);

    struct TCase {
        const char* Name;
        double TimeLimit;
        const char* Reason;
    };
    for (const TCase& Case : {TCase{"deadline", 1e-9, "time limit"},
                              TCase{"cancel from the progress callback", 0, "cancelled"}}) {
        SCOPED_TRACE(Case.Name);
        std::atomic<bool> Cancel{false};
        std::vector<double> Shown;
        TFullSolveOptions Options;
        Options.TimeLimit = Case.TimeLimit;
        Options.Cancel = &Cancel;
        Options.ProgressInterval = 0;
        Options.Progress = [&](const TSolveProgress& Progress) {
            Shown.push_back(Progress.Fraction);
            Cancel = true;
        };
        const TFullSolveResult Run = FullSolve(Definition, nullptr, Options);
        EXPECT_EQ(Run.Verdict, TSolveVerdict::Stopped);
        EXPECT_EQ(Run.StopReason, Case.Reason);
        EXPECT_TRUE(Run.Solutions.empty());
        EXPECT_LT(Run.LineSolves, Whole.LineSolves / 2);
        ASSERT_EQ(Run.Known.size(), Picture.size());
        std::size_t Known = 0;
        for (std::size_t i = 0; i < Picture.size(); ++i) {
            if (Run.Known[i] == csGray)
                continue;
            ++Known;
            ASSERT_EQ(Run.Known[i], Picture[i] ? csBlack : csWhite) << "cell " << i;
        }
        EXPECT_LT(Known, Picture.size());
        if (Case.TimeLimit == 0) {
            // The display moved before the stop: line logic had decided some cells.
            ASSERT_EQ(Shown.size(), 1u);
            EXPECT_GT(Shown[0], 0.0);
            EXPECT_LT(Shown[0], 1.0);
        }
    }
}

// A stop reaches a probe under way: on a checkerboard (two solutions that differ in every
// cell) line logic decides nothing and each probe paints the whole board, 2500 line solves. A
// cancel raised once probing has begun ends the run inside the first probe, and the probe cut short
// fixes no cell (any fixed cell would be wrong in one of the solutions).
TEST(FullSolver, StopsDuringAProbe) {
    constexpr int Size = 1000;
    const std::vector<std::uint8_t> Checkers = CheckerboardPicture(Size);
    TZyDefinition Definition;
    SetPictureClues(Definition, Size, Size, Checkers);
    std::atomic<bool> Cancel{false};
    TFullSolveOptions Options;
    Options.Cancel = &Cancel;
    Options.ProgressInterval = 0;
    Options.Progress = [&](const TSolveProgress& Progress) {
        if (Progress.Probes > 0)
            Cancel = true;
    };
    const TFullSolveResult Run = FullSolve(Definition, nullptr, Options);
    EXPECT_EQ(Run.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Run.StopReason, "cancelled");
    EXPECT_EQ(Run.Probes, 1);
    // Line logic solves each of the 2000 lines once; the probe stopped well before its end, and
    // the other value of the cell was never tried.
    EXPECT_LT(Run.LineSolves, 3 * Size);
    ASSERT_EQ(Run.Known.size(), Checkers.size());
    for (std::size_t i = 0; i < Checkers.size(); ++i)
        ASSERT_EQ(Run.Known[i], csGray) << "cell " << i;
}

// The sample puzzles, when their folder is there: each has exactly one solution, and line
// logic alone solves exactly those the folder's README says it solves.
TEST(FullSolver, SamplePuzzles) {
    const std::filesystem::path Folder = ZY_PUZZLE_DIR;
    if (!std::filesystem::is_directory(Folder))
        GTEST_SKIP() << "no sample puzzles at " << Folder;
    const std::pair<const char*, bool> Expected[] = {
        {"webpbn-00001-dancer", true}, {"webpbn-00006-cat", true},
        {"webpbn-00016-knot", true},   {"webpbn-00021-skid", true},
        {"webpbn-00023-edge", false},  {"webpbn-00027-bucks", false},
        {"webpbn-00065-mum", false},   {"webpbn-00436-petroglyph", false},
        {"webpbn-00529-swing", true},  {"webpbn-06574-forever", false},
    };
    for (const auto& [Name, ByLines] : Expected) {
        SCOPED_TRACE(Name);
        TZyGame Game;
        Game.LoadFromFile((Folder / (std::string(Name) + ".zyd")).string());
        TFullSolveOptions Options;
        Options.TimeLimit = 60;
        const TFullSolveResult Run = FullSolve(Game, &Game.Board(), Options);
        ASSERT_EQ(Run.Verdict, TSolveVerdict::Unique);
        EXPECT_EQ(Mismatch(Game, Run.Solutions[0]), "");
        EXPECT_EQ(Run.Difficulty == TSolveDifficulty::Line, ByLines);
    }
}

} // namespace
