#include "solver/full_solver.h"

#include "model/zy_error.h"
#include "solver/cell_bytes.h"
#include "solver/line_automaton.h"
#include "solver/line_board.h"
#include "solver/probing.h"
#include "solver/sat_proof.h"
#include "solver/search.h"
#include "solver/swap_second.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <thread>

namespace {

// The share of the progress display that line logic before probing fills as it decides cells:
// most of the work on a board that line logic solves, and little enough to leave the bar room
// on one that needs search.
constexpr double LineLogicShare = 0.9;

std::vector<TCellState> ToCells(const std::vector<std::uint8_t>& Bytes) {
    std::vector<TCellState> Cells(Bytes.size());
    for (std::size_t i = 0; i < Bytes.size(); ++i)
        Cells[i] = static_cast<TCellState>(Bytes[i]);
    return Cells;
}

// Whether the whole line Line of Board, read from Cells, shows exactly its clues.
bool LineKeepsClues(const TLineBoard& Board, int Line, const std::vector<std::uint8_t>& Cells) {
    std::size_t Start, Stride, Length;
    Board.LineCells(Line, Start, Stride, Length);
    const std::int32_t* Clues;
    std::size_t Count;
    Board.LineClues(Line, Clues, Count);
    std::size_t Next = 0; // the clue the next run must match
    std::int32_t Run = 0;
    for (std::size_t i = 0; i <= Length; ++i) {
        if (i < Length && Cells[Start + i * Stride] == BlackCell) {
            ++Run;
            continue;
        }
        if (Run > 0) {
            if (Next == Count || Clues[Next] != Run)
                return false;
            ++Next;
            Run = 0;
        }
    }
    return Next == Count;
}

// Whether Second is a solution that keeps every cell decided on Root and differs from First:
// what the SAT solver answers is checked line by line before it is used.
bool Satisfies(const TLineBoard& Root, const std::vector<std::uint8_t>& First,
               const std::vector<std::uint8_t>& Second) {
    if (static_cast<int>(Second.size()) != Root.CellCount() || Second == First)
        return false;
    for (int i = 0; i < Root.CellCount(); ++i) {
        const std::uint8_t Cell = Second[static_cast<std::size_t>(i)];
        if (Cell != BlackCell && Cell != WhiteCell)
            return false;
        if (Root.Cell(i) != GrayCell && Root.Cell(i) != Cell)
            return false;
    }
    for (int Line = 0; Line < Root.LineCount(); ++Line)
        if (!LineKeepsClues(Root, Line, Second))
            return false;
    return true;
}

// Whether a solution other than First exists, asked of the SAT solver one gray cell at a time
// (in reading order): is there a solution in which the cell differs from First? One that is
// found is the answer. Where there is none, the cell holds First's value in every solution:
// it is painted, and line logic and probing go on from there on Lines, often far (a few cells
// in the corner of a board of dominoes settle all of it); the SAT solver gets every cell so
// fixed as a unit. A complete board means First is the only solution. Asking cell by cell,
// each question carries a unit, which makes its proof much shorter than the one question "does
// any cell differ?" (a clause over every gray cell, which the SAT solver can hardly use; the
// questions need no such clause either, since a solution that differs in the cell asked
// differs from First).
TSatAnswer SecondBySat(TLineBoard& Lines, TProber& Prober, TSolveControl& Control,
                       const std::vector<std::uint8_t>& First, std::vector<std::uint8_t>& Second,
                       int& Calls, bool& Sound, std::uint32_t Seed) {
    TSatProof Proof(Lines, Control, Seed);
    const double Start = Lines.GrayCount();
    int Cell = 0;
    while (!Lines.Complete()) {
        while (Lines.Cell(Cell) != GrayCell)
            ++Cell;
        const std::uint8_t Value = First[static_cast<std::size_t>(Cell)];
        ++Calls;
        const TSatAnswer Answer =
            Proof.Solve(Cell, Value == BlackCell ? WhiteCell : BlackCell, Second);
        if (Answer != TSatAnswer::None)
            return Answer;
        const std::size_t Mark = Lines.TrailSize();
        Lines.Paint(Cell, Value);
        const TProbeOutcome Probed = Lines.Propagate()   ? Prober.Run()
                                     : Control.Stopped() ? TProbeOutcome::Stopped
                                                         : TProbeOutcome::Contradiction;
        if (Probed == TProbeOutcome::Stopped)
            return TSatAnswer::Stopped;
        if (Probed == TProbeOutcome::Contradiction) {
            Sound = false; // First itself has the cell so
            return TSatAnswer::None;
        }
        for (std::size_t At = Mark; At < Lines.TrailSize(); ++At)
            Proof.Fix(Lines.TrailCell(At), Lines.Cell(Lines.TrailCell(At)));
        Control.Fraction = 1 - Lines.GrayCount() / Start;
    }
    return TSatAnswer::None;
}

} // namespace

const char* VerdictName(TSolveVerdict Verdict) {
    switch (Verdict) {
    case TSolveVerdict::Unique:
        return "unique";
    case TSolveVerdict::Multiple:
        return "multiple";
    case TSolveVerdict::None:
        return "none";
    case TSolveVerdict::Stopped:
        break;
    }
    return "stopped";
}

const char* DifficultyName(TSolveDifficulty Difficulty) {
    switch (Difficulty) {
    case TSolveDifficulty::Line:
        return "line";
    case TSolveDifficulty::Probing:
        return "probing";
    case TSolveDifficulty::Search:
        break;
    }
    return "search";
}

namespace {

TFullSolveResult SolveOne(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board,
                          const TFullSolveOptions& Options, const std::atomic<bool>* Others) {
    TSolveControl Control(Options.Cancel, Options.TimeLimit, Options.NodeLimit, Options.Progress,
                          Options.ProgressInterval);
    Control.StopAlsoOn(Others);
    TLineBoard Lines(Puzzle);
    if (Board && Board->size() != static_cast<std::size_t>(Lines.CellCount()))
        throw EZyError("Board size (" + std::to_string(Board->size()) +
                       ") does not match the puzzle (" + std::to_string(Lines.CellCount()) + ")");
    if (Board && !Options.FromScratch)
        for (int i = 0; i < Lines.CellCount(); ++i)
            if ((*Board)[static_cast<std::size_t>(i)] != csGray)
                Lines.Paint(i, static_cast<std::uint8_t>((*Board)[static_cast<std::size_t>(i)]));

    TFullSolveResult Result;
    auto Finish = [&](TSolveVerdict Verdict) {
        Result.Verdict = Verdict;
        if (Verdict == TSolveVerdict::Stopped)
            Result.StopReason = Control.Reason();
        Result.LineSolves = Lines.LineSolves();
        Result.Probes = Control.Probes;
        Result.Nodes = Control.Nodes;
        Result.Conflicts = Control.Conflicts;
        Result.Depth = Control.MaxDepth;
        Result.Seconds = Control.Seconds();
        return Result;
    };

    // Line logic alone. On a large board it takes a while, and the progress display shows the
    // share of the cells it has decided.
    Lines.SetControl(&Control, LineLogicShare);
    const bool Holds = Lines.Propagate();
    Lines.SetControl(&Control);
    if (!Holds && Control.Stopped()) {
        Result.Known = ToCells(Lines.Cells()); // what line logic decided before the stop
        return Finish(TSolveVerdict::Stopped);
    }
    if (!Holds)
        return Finish(TSolveVerdict::None);
    Result.Known = ToCells(Lines.Cells());
    if (Lines.Complete()) {
        Result.Solutions.push_back(Result.Known);
        return Finish(TSolveVerdict::Unique);
    }

    // Probing before any guess.
    Result.Difficulty = TSolveDifficulty::Probing;
    TProber Prober(Lines, Control);
    const TProbeOutcome Probed = Prober.Run();
    if (Probed != TProbeOutcome::Settled || Lines.Complete()) {
        Result.Known = ToCells(Lines.Cells());
        if (Probed == TProbeOutcome::Stopped)
            return Finish(TSolveVerdict::Stopped);
        if (Probed == TProbeOutcome::Contradiction)
            return Finish(TSolveVerdict::None);
        Result.Solutions.push_back(Result.Known);
        return Finish(TSolveVerdict::Unique);
    }
    // What probing decided is copied once the search is over and has taken its guesses back,
    // so that a large board does not carry a copy through the search.
    std::vector<TCellState>().swap(Result.Known);

    // Search, on to a second solution.
    Result.Difficulty = TSolveDifficulty::Search;
    long long States = 0;
    for (int Line = 0; Line < Lines.LineCount(); ++Line) {
        std::size_t Start, Stride, Length;
        Lines.LineCells(Line, Start, Stride, Length);
        const std::int32_t* Clues;
        std::size_t Count;
        Lines.LineClues(Line, Clues, Count);
        States += LineStateCount(Length, Clues, Count);
    }
    TSearchTuning Tuning;
    Tuning.Seed = Options.Seed;
    Tuning.LinePlacements = Options.LinePlacements;
    Tuning.LineRuns = Options.LinePlacements >= 2 ? TLineRuns::First : TLineRuns::None;
    const int ProbeDepth = std::max(0, Options.ProbeDepth);
    const long long RestartNodes = Options.RestartNodes;
    const long long FirstBudget =
        States <= Options.SatStateLimit ? FirstSearchNodes(Options, Lines.CellCount()) : 0;
    TSearch Search(Lines, Prober, Control, ProbeDepth, RestartNodes,
                   States <= Options.SatStateLimit ? Options.SecondNodes : -1, Tuning);
    const TSwapSecond Swap(Lines);
    if (Options.SwapSecond)
        Search.SetSwapSecond(&Swap);
    Search.SetFirstBudget(FirstBudget);
    std::vector<std::vector<std::uint8_t>> Found;
    bool Exhausted = Search.Run(2, Found, true);
    Result.Known = ToCells(Lines.Cells());
    Result.Restarts = Search.Restarts();
    bool SecondCut = Search.SecondCut();
    Result.SwapFound = Search.SwapFound();
    if (Search.FirstCut() && !Control.Stopped()) {
        // The search found nothing in its budget: the SAT solver looks for the first solution
        // on the probed board, then the swap, the search next to it and the SAT proof for a
        // second.
        std::vector<std::uint8_t> First;
        ++Result.SatCalls;
        const TSatAnswer Answer =
            SatSolve(Lines, nullptr, Control, First, Options.Seed, TSatAim::Solution);
        if (Answer == TSatAnswer::None)
            Exhausted = true;
        if (Answer == TSatAnswer::Found) {
            std::vector<std::uint8_t> Second;
            if (Options.SwapSecond && Swap.Find(First, Second)) {
                Found.push_back(std::move(First));
                Found.push_back(std::move(Second));
                Result.SwapFound = true;
                Exhausted = true;
            } else {
                // The search again, each branch trying the first solution's value first: it
                // goes straight down to that solution and backs out from the bottom, where a
                // second one differing in a few cells is found in some nodes (the SAT proof
                // below can take seconds for it). Its second budget holds as before.
                Search.SetFirstBudget(0);
                Search.SetPhase(&First);
                std::vector<std::vector<std::uint8_t>> Again;
                Exhausted = Search.Run(2, Again, true);
                Search.SetPhase(nullptr);
                SecondCut = Search.SecondCut();
                Result.Restarts = Search.Restarts();
                if (Again.empty()) { // cannot be, since First is a solution: the proof decides
                    Exhausted = false;
                    SecondCut = !Control.Stopped();
                    Again.push_back(std::move(First));
                }
                Found = std::move(Again);
            }
        }
    }
    if (Found.size() == 1 && SecondCut) {
        // The search spent its budget on the second solution: the SAT solver decides, on the
        // board as probing left it (the search has taken its guesses back).
        std::vector<std::uint8_t> Second;
        bool Sound = true;
        const TSatAnswer Answer = SecondBySat(Lines, Prober, Control, Found[0], Second,
                                              Result.SatCalls, Sound, Options.Seed);
        if (Answer == TSatAnswer::Found)
            Sound = Sound && Satisfies(Lines, Found[0], Second);
        if (!Sound) {
            // Never happens unless the encoding is wrong; then no verdict is given.
            Finish(TSolveVerdict::Stopped);
            Result.StopReason = "the SAT solver's answer failed the check";
            return Result;
        }
        if (Answer == TSatAnswer::Found)
            Found.push_back(std::move(Second));
        if (Answer == TSatAnswer::Stopped)
            Result.Known = ToCells(Lines.Cells()); // with the cells proven on the way
        Exhausted = Answer != TSatAnswer::Stopped;
    }
    Prober.Release(); // its tables are not needed for the copies below
    // Every board handed out keeps every clue: a fault in any stage shows here, not as a
    // wrong verdict.
    for (std::size_t i = 0; i < Found.size(); ++i)
        if (!Satisfies(Lines, i == 0 ? std::vector<std::uint8_t>() : Found[0], Found[i])) {
            Finish(TSolveVerdict::Stopped);
            Result.StopReason = "a solution failed the check";
            return Result;
        }
    for (auto& Solution : Found) {
        Result.Solutions.push_back(ToCells(Solution));
        std::vector<std::uint8_t>().swap(Solution); // one copy at a time on a large board
    }
    if (Found.size() == 2)
        return Finish(TSolveVerdict::Multiple);
    if (!Exhausted) {
        Result.Solutions.clear();
        return Finish(TSolveVerdict::Stopped);
    }
    return Finish(Found.empty() ? TSolveVerdict::None : TSolveVerdict::Unique);
}

} // namespace

long long FirstSearchNodes(const TFullSolveOptions& Options, long long Cells) {
    const double Scale = std::max(1.0, static_cast<double>(Cells) / 625.0);
    return std::llround(static_cast<double>(Options.FirstNodes) * Scale);
}

int PortfolioThreads(long long Cells, unsigned Cores) {
    constexpr long long LargestBoard = 10000;
    constexpr unsigned MostSearches = 8;
    if (Cells > LargestBoard || Cores == 0)
        return 1;
    return static_cast<int>(std::min(Cores, MostSearches));
}

long long PortfolioFirstNodes(long long Asked, int Thread) {
    if (Asked <= 0 || Thread == 0)
        return Asked;
    if (Thread == 1)
        return 1;
    if (Thread == 2)
        return 0;
    // Then four and sixteen times more and less, in turn.
    const long long Factor = (Thread - 3) / 2 % 2 == 0 ? 4 : 16;
    return Thread % 2 == 1 ? Asked * Factor : std::max(1LL, Asked / Factor);
}

TFullSolveResult FullSolve(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board,
                           const TFullSolveOptions& Options) {
    if (Options.Threads <= 1)
        return SolveOne(Puzzle, Board, Options, nullptr);
    if (Board && Board->size() != static_cast<std::size_t>(Puzzle.StripeCount(skRow)) *
                                      static_cast<std::size_t>(Puzzle.StripeCount(skColumn)))
        return SolveOne(Puzzle, Board, Options, nullptr); // raises the size error
    // A portfolio: every thread runs the whole solver with its own seed and hand-over budget
    // (its own boards and SAT solver; nothing mutable is shared but the flag). The first
    // verdict ends the others.
    const int Count = Options.Threads;
    std::atomic<bool> Decided{false};
    std::atomic<int> Winner{-1};
    std::vector<TFullSolveResult> Results(static_cast<std::size_t>(Count));
    std::vector<std::exception_ptr> Errors(static_cast<std::size_t>(Count));
    std::vector<std::thread> Threads;
    for (int t = 0; t < Count; ++t)
        Threads.emplace_back([&, t] {
            TFullSolveOptions Own = Options;
            Own.Threads = 1;
            Own.Seed = Options.Seed + static_cast<std::uint32_t>(t);
            Own.FirstNodes = PortfolioFirstNodes(Options.FirstNodes, t);
            if (t > 0)
                Own.Progress = nullptr; // the progress is the first search's
            try {
                TFullSolveResult Result = SolveOne(Puzzle, Board, Own, &Decided);
                if (Result.Verdict != TSolveVerdict::Stopped) {
                    int None = -1;
                    if (Winner.compare_exchange_strong(None, t))
                        Decided = true;
                }
                Results[static_cast<std::size_t>(t)] = std::move(Result);
            } catch (...) {
                Errors[static_cast<std::size_t>(t)] = std::current_exception();
                Decided = true;
            }
        });
    for (std::thread& Thread : Threads)
        Thread.join();
    if (Winner >= 0)
        return std::move(Results[static_cast<std::size_t>(Winner.load())]);
    for (const std::exception_ptr& Error : Errors)
        if (Error)
            std::rethrow_exception(Error);
    return std::move(Results[0]); // stopped: by the caller's cancel or a limit
}
