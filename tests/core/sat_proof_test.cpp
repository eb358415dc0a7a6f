// The SAT proof: the automaton encoding of the lines through CaDiCaL, alone on small boards
// against a brute-force count (with and without givens), and inside the full solver when the
// search hands over to it at once: verdicts, second solutions, a diagonal of dominoes proven
// unique, the node limit, and a cancel while the SAT solver works.
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "solver/background_runs.h"
#include "solver/cell_bytes.h"
#include "solver/full_solver.h"
#include "solver/line_board.h"
#include "solver/sat_proof.h"
#include "solver/solve_control.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto White = static_cast<std::uint8_t>(csWhite);
constexpr auto Gray = static_cast<std::uint8_t>(csGray);
constexpr auto Black = static_cast<std::uint8_t>(csBlack);

bool Fits(const TZyPuzzle& Puzzle, const std::vector<std::uint8_t>& Board) {
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    for (int r = 0; r < Rows; ++r)
        if (zytest::BlackRuns(Board, static_cast<std::size_t>(r * Cols), 1, Cols) !=
            Puzzle.Stripes(r, skRow).ClusterList())
            return false;
    for (int c = 0; c < Cols; ++c)
        if (zytest::BlackRuns(Board, static_cast<std::size_t>(c), static_cast<std::size_t>(Cols),
                              Rows) != Puzzle.Stripes(c, skColumn).ClusterList())
            return false;
    return true;
}

// The solutions of a small puzzle that keep the decided cells of Givens, up to Cap of them: row
// by row, every placement of the row's clues, the columns checked as far as the rows go.
std::vector<std::vector<std::uint8_t>> AllSolutions(const TZyPuzzle& Puzzle,
                                                    const std::vector<std::uint8_t>& Givens,
                                                    std::size_t Cap = 1000) {
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    std::vector<std::vector<std::uint8_t>> Choices(static_cast<std::size_t>(Rows));
    std::vector<std::uint8_t> Line(static_cast<std::size_t>(Cols));
    for (int r = 0; r < Rows; ++r)
        for (unsigned Bits = 0; Bits < (1u << Cols); ++Bits) {
            bool Keeps = true;
            for (int c = 0; c < Cols; ++c) {
                Line[static_cast<std::size_t>(c)] = (Bits >> c) & 1 ? Black : White;
                const std::uint8_t Given = Givens[static_cast<std::size_t>(r * Cols + c)];
                Keeps = Keeps && (Given == Gray || Given == Line[static_cast<std::size_t>(c)]);
            }
            if (Keeps &&
                zytest::BlackRuns(Line, 0, 1, Cols) == Puzzle.Stripes(r, skRow).ClusterList())
                Choices[static_cast<std::size_t>(r)].insert(
                    Choices[static_cast<std::size_t>(r)].end(), Line.begin(), Line.end());
        }
    // Whether the first Done rows of every column can still become its clues (a run still open
    // may grow).
    std::vector<std::uint8_t> Board(static_cast<std::size_t>(Rows * Cols));
    auto ColumnsHold = [&](int Done) {
        for (int c = 0; c < Cols; ++c) {
            const auto Clues = Puzzle.Stripes(c, skColumn).ClusterList();
            std::vector<std::int32_t> Seen = zytest::BlackRuns(
                Board, static_cast<std::size_t>(c), static_cast<std::size_t>(Cols), Done);
            const bool Open = Done > 0 && Done < Rows &&
                              Board[static_cast<std::size_t>((Done - 1) * Cols + c)] == Black;
            if (Seen.size() > Clues.size())
                return false;
            for (std::size_t k = 0; k < Seen.size(); ++k)
                if (Open && k + 1 == Seen.size() ? Seen[k] > Clues[k] : Seen[k] != Clues[k])
                    return false;
            if (Done == Rows && Seen.size() != Clues.size())
                return false;
        }
        return true;
    };
    std::vector<std::vector<std::uint8_t>> Found;
    std::function<void(int)> Place = [&](int r) {
        if (Found.size() >= Cap)
            return;
        if (r == Rows) {
            Found.push_back(Board);
            return;
        }
        const auto& Row = Choices[static_cast<std::size_t>(r)];
        for (std::size_t At = 0; At < Row.size(); At += static_cast<std::size_t>(Cols)) {
            std::copy(Row.begin() + static_cast<std::ptrdiff_t>(At),
                      Row.begin() + static_cast<std::ptrdiff_t>(At) + Cols,
                      Board.begin() + r * Cols);
            if (ColumnsHold(r + 1))
                Place(r + 1);
        }
    };
    Place(0);
    return Found;
}

// Whether Solution keeps every painted cell of Board.
bool Keeps(const std::vector<TCellState>& Board, const std::vector<TCellState>& Solution) {
    for (std::size_t i = 0; i < Board.size(); ++i)
        if (Board[i] != csGray && Board[i] != Solution[i])
            return false;
    return true;
}

std::vector<std::uint8_t> DominoPicture(int Size) {
    std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Size * Size));
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c)
            Picture[static_cast<std::size_t>(r * Size + c)] = ((c - r) % 4 + 4) % 4 < 2;
    return Picture;
}

std::vector<std::uint8_t> ToCells(const std::vector<std::uint8_t>& Picture) {
    std::vector<std::uint8_t> Cells;
    for (std::uint8_t Cell : Picture)
        Cells.push_back(Cell ? Black : White);
    return Cells;
}

std::vector<std::uint8_t> ToBytes(const std::vector<TCellState>& Board) {
    std::vector<std::uint8_t> Bytes;
    for (TCellState Cell : Board)
        Bytes.push_back(static_cast<std::uint8_t>(Cell));
    return Bytes;
}

} // namespace

// Random small pictures, some with a line's clues taken from another picture (often no
// solution) and some with givens (cells of the picture or random ones): on a board that
// nothing has propagated, the SAT solver must find a solution exactly when the brute force
// does, keeping the givens and fitting the clues; with that solution excluded, it must find
// another exactly when there are two.
TEST(SatProof, AgreesWithBruteForce) {
    std::mt19937 Random(2718);
    int Seen[3] = {0, 0, 0};
    for (int Round = 0; Round < 400; ++Round) {
        const int Rows = 1 + static_cast<int>(Random() % 4);
        const int Cols = 1 + static_cast<int>(Random() % 5);
        const auto Picture = RandomPicture(Rows, Cols, 20 + static_cast<int>(Random() % 60),
                                           static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Rows, Cols, Picture);
        if (Round % 5 == 4) {
            TZyDefinition Other;
            SetPictureClues(Other, Rows, Cols,
                            RandomPicture(Rows, Cols, 50, static_cast<std::uint32_t>(Random())));
            const int Line = static_cast<int>(Random() % static_cast<unsigned>(Cols));
            Definition.Stripes(Line, skColumn).Assign(&Other.Stripes(Line, skColumn));
        }
        TLineBoard Board(Definition);
        std::vector<std::uint8_t> Givens(static_cast<std::size_t>(Rows * Cols), Gray);
        for (int i = 0; i < Rows * Cols; ++i) {
            const unsigned Kind = Random() % 8;
            const auto At = static_cast<std::size_t>(i);
            if (Round % 3 == 1 && Kind == 0)
                Givens[At] = Picture[At] ? Black : White;
            else if (Round % 3 == 2 && Kind == 0)
                Givens[At] = Random() % 2 ? Black : White;
            if (Givens[At] != Gray)
                Board.Paint(i, Givens[At]);
        }
        SCOPED_TRACE("round " + std::to_string(Round));
        const auto Expected = AllSolutions(Definition, Givens);
        ++Seen[std::min<std::size_t>(Expected.size(), 2)];

        // Both encodings of the lines, with the settings of each aim.
        for (const TSatAim Aim : {TSatAim::Proof, TSatAim::Solution}) {
            SCOPED_TRACE(Aim == TSatAim::Proof ? "proof" : "solution");
            TSolveControl Control(nullptr, 0, 0, {});
            std::vector<std::uint8_t> First;
            const TSatAnswer Answer = SatSolve(Board, nullptr, Control, First, 0, Aim);
            ASSERT_EQ(Answer, Expected.empty() ? TSatAnswer::None : TSatAnswer::Found);
            if (Expected.empty())
                continue;
            EXPECT_NE(std::find(Expected.begin(), Expected.end(), First), Expected.end());
            std::vector<std::uint8_t> Second;
            ASSERT_EQ(SatSolve(Board, &First, Control, Second, 0, Aim),
                      Expected.size() >= 2 ? TSatAnswer::Found : TSatAnswer::None);
            if (Expected.size() >= 2) {
                EXPECT_NE(Second, First);
                EXPECT_NE(std::find(Expected.begin(), Expected.end(), Second), Expected.end());
            }
        }
    }
    EXPECT_GT(Seen[0], 20);
    EXPECT_GT(Seen[1], 20);
    EXPECT_GT(Seen[2], 20);
}

// On either side of SatTunedCells (CaDiCaL's settings for satisfiable problems below, its
// defaults above) a first solution on a random picture's clues fits them, and the answer to
// "another one?" agrees with the proof's encoding and settings; with one cell of the first row
// turned over in that row's clues only, rows and columns no longer hold as many black cells
// and there is none.
TEST(SatProof, SolutionSettingsOnEitherSideOfTheBoardSize) {
    static_assert(30 * 30 <= SatTunedCells && 34 * 34 > SatTunedCells);
    for (const int Size : {30, 34}) {
        for (const std::uint32_t Seed : {11u, 12u}) {
            SCOPED_TRACE("size " + std::to_string(Size) + ", seed " + std::to_string(Seed));
            auto Picture = RandomPicture(Size, Size, 55, Seed);
            TZyDefinition Definition;
            SetPictureClues(Definition, Size, Size, Picture);
            const TLineBoard Board(Definition);
            TSolveControl Control(nullptr, 0, 0, {});
            std::vector<std::uint8_t> First;
            ASSERT_EQ(SatSolve(Board, nullptr, Control, First, 0, TSatAim::Solution),
                      TSatAnswer::Found);
            EXPECT_TRUE(Fits(Definition, First));
            std::vector<std::uint8_t> Second, ByProof;
            const TSatAnswer Another =
                SatSolve(Board, &First, Control, Second, 0, TSatAim::Solution);
            ASSERT_NE(Another, TSatAnswer::Stopped);
            EXPECT_EQ(SatSolve(Board, &First, Control, ByProof, 0, TSatAim::Proof), Another);
            if (Another == TSatAnswer::Found) {
                EXPECT_NE(Second, First);
                EXPECT_TRUE(Fits(Definition, Second));
            }

            Picture[0] ^= 1;
            TZyDefinition Turned;
            SetPictureClues(Turned, Size, Size, Picture);
            Definition.Stripes(0, skRow).Assign(&Turned.Stripes(0, skRow));
            EXPECT_EQ(
                SatSolve(TLineBoard(Definition), nullptr, Control, First, 0, TSatAim::Solution),
                TSatAnswer::None);
        }
    }
}

struct THandOvers {
    int Proofs = 0;   // runs that put a question to the SAT solver
    int Followed = 0; // runs whose second solution came from the search after the SAT's first
};

// With no search budget for the second solution (or one node), every puzzle that needs search
// goes through the SAT proof; with no budget for the first (the last run), the SAT solver finds
// the first, and the search that follows it looks for the second before any proof. The
// verdict must match the brute force, every solution must fit and keep the givens, two must
// differ, and a unique one must be the picture.
THandOvers CheckHandOver(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Board,
                         const std::vector<std::uint8_t>* Picture) {
    const auto Expected = AllSolutions(Puzzle, ToBytes(Board), 2);
    THandOvers Handed;
    for (long long Budget : {0LL, 1LL, -1LL}) {
        SCOPED_TRACE("budget " + std::to_string(Budget));
        TFullSolveOptions Options;
        if (Budget >= 0) {
            Options.SecondNodes = Budget;
        } else {
            Options.FirstNodes = 1;
            Options.RestartNodes = 1;
        }
        Options.SwapSecond = false; // the second solution is the SAT solver's to find
        const TFullSolveResult Run = FullSolve(Puzzle, &Board, Options);
        EXPECT_EQ(Run.Verdict, Expected.size() >= 2   ? TSolveVerdict::Multiple
                               : Expected.size() == 1 ? TSolveVerdict::Unique
                                                      : TSolveVerdict::None);
        for (const auto& Solution : Run.Solutions)
            EXPECT_TRUE(Fits(Puzzle, ToBytes(Solution)) && Keeps(Board, Solution));
        if (Run.Verdict == TSolveVerdict::Unique && Picture) {
            EXPECT_EQ(ToBytes(Run.Solutions[0]), ToCells(*Picture));
        }
        if (Run.Verdict == TSolveVerdict::Multiple) {
            EXPECT_NE(Run.Solutions[0], Run.Solutions[1]);
        }
        if (Run.SatCalls > 0) {
            EXPECT_EQ(Run.Difficulty, TSolveDifficulty::Search);
            ++Handed.Proofs;
        }
        // One call, for the first solution: the second came from the search.
        Handed.Followed += Budget < 0 && Run.SatCalls == 1 && Expected.size() >= 2;
    }
    return Handed;
}

// Random pictures up to 10 x 10, half of them with a given: small ones that need search have
// several solutions, so the SAT solver finds the second, or the search after its first.
TEST(SatProof, FullSolverHandsOverOnRandomPuzzles) {
    std::mt19937 Random(1618);
    int Handed = 0;
    int Followed = 0;
    for (int Round = 0; Round < 300; ++Round) {
        const int Rows = 6 + static_cast<int>(Random() % 5);
        const int Cols = 6 + static_cast<int>(Random() % 5);
        const auto Picture = RandomPicture(Rows, Cols, 30 + static_cast<int>(Random() % 40),
                                           static_cast<std::uint32_t>(Random()));
        TZyDefinition Definition;
        SetPictureClues(Definition, Rows, Cols, Picture);
        std::vector<TCellState> Board(static_cast<std::size_t>(Rows * Cols), csGray);
        const bool WithGiven = Round % 2 == 1;
        if (WithGiven) {
            const auto Cell = static_cast<std::size_t>(Random() % Board.size());
            Board[Cell] = Picture[Cell] ? csBlack : csWhite;
        }
        SCOPED_TRACE("round " + std::to_string(Round));
        const THandOvers Runs = CheckHandOver(Definition, Board, WithGiven ? nullptr : &Picture);
        Handed += Runs.Proofs;
        Followed += Runs.Followed;
    }
    EXPECT_GT(Handed, 100) << "the SAT proof was hardly asked";
    EXPECT_GT(Followed, 20) << "the search after the SAT solver's first hardly found a second";
}

// Dominoes on diagonals from 15 x 15 on need search, and they are unique: the SAT solver must
// prove it. With one cell of the picture turned over, the clues change and the brute force
// tells what to expect; a wrong given leaves no solution.
TEST(SatProof, FullSolverHandsOverOnDominoes) {
    for (int Size : {15, 16}) {
        for (int Turned : {-1, 0, 37, 100}) {
            SCOPED_TRACE("size " + std::to_string(Size) + ", turned " + std::to_string(Turned));
            auto Picture = DominoPicture(Size);
            if (Turned >= 0)
                Picture[static_cast<std::size_t>(Turned)] ^= 1;
            TZyDefinition Definition;
            SetPictureClues(Definition, Size, Size, Picture);
            std::vector<TCellState> Board(Picture.size(), csGray);
            const THandOvers Runs = CheckHandOver(Definition, Board, &Picture);
            if (Turned < 0) {
                // The third run finds the picture at once and proves it unique within its
                // second budget: only the first two ask the SAT solver.
                EXPECT_EQ(Runs.Proofs, 2);
                Board[1] = Picture[1] ? csWhite : csBlack;
                CheckHandOver(Definition, Board, nullptr);
            }
        }
    }
}

// Dominoes on diagonals leave every line loose: the search finds the picture at once, and the
// proof that there is no other is the SAT solver's. Two runs on two threads at once, and one
// with too small a limit of automaton states for the SAT solver.
TEST(SatProof, DominoDiagonalsAreProvenUnique) {
    TZyDefinition Definition;
    SetPictureClues(Definition, 24, 24, DominoPicture(24));
    TFullSolveOptions Options;
    Options.SecondNodes = 0;
    auto Other =
        std::async(std::launch::async, [&] { return FullSolve(Definition, nullptr, Options); });
    const TFullSolveResult Run = FullSolve(Definition, nullptr, Options);
    // Over the limit of automaton states the search proves it alone.
    TFullSolveOptions Small = Options;
    Small.SatStateLimit = 1000;
    const TFullSolveResult Alone = FullSolve(Definition, nullptr, Small);
    EXPECT_EQ(Alone.SatCalls, 0);
    EXPECT_EQ(Alone.Conflicts, 0);
    for (const TFullSolveResult& Each : {Run, Other.get(), Alone}) {
        ASSERT_EQ(Each.Verdict, TSolveVerdict::Unique);
        EXPECT_EQ(Each.Difficulty, TSolveDifficulty::Search);
        EXPECT_EQ(ToBytes(Each.Solutions[0]), ToCells(DominoPicture(24)));
    }
    EXPECT_GE(Run.SatCalls, 1);
}

// A stop while the clauses are made ends the making at the next line (the clauses of a 100 x
// 100 board take about a tenth of a second): a making cancelled at the control's first look
// takes a fraction of a whole one, the proof answers Stopped from then on, and what is asked of
// it after that does no harm.
TEST(SatProof, AStopWhileTheClausesAreMadeEndsTheMaking) {
    TZyDefinition Definition;
    SetPictureClues(Definition, 100, 100, RandomPicture(100, 100, 50, 2));
    const TLineBoard Board(Definition);
    using TClock = std::chrono::steady_clock;
    const auto Whole = [&] {
        TSolveControl Control(nullptr, 0, 0, {});
        const auto Start = TClock::now();
        const TSatProof Proof(Board, Control, 0, TSatAim::Proof);
        return TClock::now() - Start;
    }();
    std::atomic<bool> Cancel{false};
    int Asked = 0;
    TSolveControl Control(
        &Cancel, 0, 0,
        [&](const TSolveProgress&) {
            ++Asked;
            Cancel = true;
        },
        0);
    const auto Start = TClock::now();
    TSatProof Proof(Board, Control, 0, TSatAim::Proof);
    const auto Cancelled = TClock::now() - Start;
    EXPECT_LT(Cancelled * 3, Whole)
        << "a making cancelled at once took " << std::chrono::duration<double>(Cancelled).count()
        << " s, a whole one " << std::chrono::duration<double>(Whole).count() << " s";
    EXPECT_EQ(Asked, 1) << "no look at the control after the stop";
    Proof.Fix(0, BlackCell);
    Proof.Exclude(
        std::vector<std::uint8_t>(static_cast<std::size_t>(Board.CellCount()), WhiteCell));
    std::vector<std::uint8_t> Solution;
    EXPECT_EQ(Proof.Solve(-1, 0, Solution), TSatAnswer::Stopped);
    EXPECT_TRUE(Solution.empty());
    EXPECT_EQ(Control.Reason(), "cancelled");
}

// A stop that comes while CaDiCaL works on a large board is answered at once, whatever the SAT
// solver is doing: it can go a tenth of a second and more between two looks at its terminator,
// and freeing its clauses takes time again, so the solver is left to stop and be freed on its
// own thread. The moments are spread over the solver's first second, where its inprocessing
// runs; the board keeps it busy four times as long and more.
TEST(SatProof, AStopWhileTheSolverWorksIsAnsweredAtOnce) {
    TZyDefinition Definition;
    SetPictureClues(Definition, 60, 60, RandomPicture(60, 60, 50, 2));
    TLineBoard Board(Definition);
    ASSERT_TRUE(Board.Propagate());
    for (const int Moment : {50, 350, 1000}) {
        SCOPED_TRACE("stop after " + std::to_string(Moment) + " ms");
        std::atomic<bool> Cancel{false};
        TSolveControl Control(&Cancel, 0, 0, {});
        auto Proof = std::make_unique<TSatProof>(Board, Control, 0, TSatAim::Proof);
        std::vector<std::uint8_t> Solution;
        auto Answer = std::async(std::launch::async, [&] {
            const TSatAnswer Result = Proof->Solve(-1, 0, Solution);
            Proof.reset();
            return Result;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(Moment));
        const auto Raised = std::chrono::steady_clock::now();
        Cancel = true;
        const TSatAnswer Result = Answer.get();
        const double Seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Raised).count();
        EXPECT_EQ(Result, TSatAnswer::Stopped);
        EXPECT_EQ(Control.Reason(), "cancelled");
        EXPECT_GT(Control.Conflicts, 0) << "the conflicts of the solver's thread are counted";
        EXPECT_LT(Seconds, 0.1);
    }
    // Whatever is still stopping ends before the test does.
    WaitForBackgroundRuns();
}

// A cancel raised from the progress callback once the SAT solver has started (its conflicts
// show in the progress) ends the run within a few conflicts; the node limit counts the
// conflicts too; a run stopped in the SAT phase reports the cells proven as known.
TEST(SatProof, CancelAndLimitsReachTheSatSolver) {
    TZyDefinition Definition;
    SetPictureClues(Definition, 40, 40, DominoPicture(40));

    std::atomic<bool> Cancel{false};
    long long SeenConflicts = 0;
    TFullSolveOptions Options;
    Options.SecondNodes = 0;
    Options.Cancel = &Cancel;
    Options.ProgressInterval = 0;
    Options.Progress = [&](const TSolveProgress& Progress) {
        if (Progress.Conflicts >= 100 && !Cancel) {
            SeenConflicts = Progress.Conflicts;
            Cancel = true;
        }
    };
    TFullSolveResult Run = FullSolve(Definition, nullptr, Options);
    ASSERT_GT(SeenConflicts, 0) << "the SAT solver never got going";
    EXPECT_EQ(Run.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Run.StopReason, "cancelled");
    EXPECT_GE(Run.SatCalls, 1);
    EXPECT_TRUE(Run.Solutions.empty());
    EXPECT_GE(Run.Conflicts, SeenConflicts);
    EXPECT_LE(Run.Conflicts, SeenConflicts + 20);

    TFullSolveOptions Limited;
    Limited.SecondNodes = 0;
    Limited.NodeLimit = 300;
    Run = FullSolve(Definition, nullptr, Limited);
    EXPECT_EQ(Run.Verdict, TSolveVerdict::Stopped);
    EXPECT_EQ(Run.StopReason, "node limit");
    EXPECT_GE(Run.SatCalls, 1);
    EXPECT_LE(Run.Nodes + Run.Conflicts, 300 + 20);

    // Stopped once the SAT solver has proven a cell (the share done moves on), the cells known
    // go beyond what probing fixed (nothing, on dominoes) and all of them hold in the picture.
    Cancel = false;
    double Before = -1;
    Options.Progress = [&](const TSolveProgress& Progress) {
        if (Progress.Conflicts == 0)
            return;
        if (Before < 0)
            Before = Progress.Fraction;
        else if (Progress.Fraction != Before)
            Cancel = true;
    };
    Run = FullSolve(Definition, nullptr, Options);
    ASSERT_EQ(Run.Verdict, TSolveVerdict::Stopped);
    ASSERT_TRUE(Cancel.load());
    const auto Picture = ToCells(DominoPicture(40));
    int Known = 0;
    for (std::size_t i = 0; i < Picture.size(); ++i)
        if (Run.Known[i] != csGray) {
            ++Known;
            EXPECT_EQ(static_cast<std::uint8_t>(Run.Known[i]), Picture[i]) << "cell " << i;
        }
    EXPECT_GT(Known, 0);
}
