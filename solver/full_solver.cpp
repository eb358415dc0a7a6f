#include "solver/full_solver.h"

#include "model/zy_error.h"
#include "solver/line_board.h"
#include "solver/probing.h"
#include "solver/sat_proof.h"
#include "solver/search.h"

#include <string>

namespace {

std::vector<TCellState> ToCells(const std::vector<std::uint8_t>& Bytes) {
    std::vector<TCellState> Cells(Bytes.size());
    for (std::size_t i = 0; i < Bytes.size(); ++i)
        Cells[i] = static_cast<TCellState>(Bytes[i]);
    return Cells;
}

// Whether Second is a solution of Puzzle that keeps every cell decided on Root and differs
// from First: what the SAT solver answers is checked with the line solver before it is used.
bool Satisfies(const TZyPuzzle& Puzzle, const TLineBoard& Root,
               const std::vector<std::uint8_t>& First, const std::vector<std::uint8_t>& Second) {
    if (Second.size() != First.size() || Second == First)
        return false;
    TLineBoard Check(Puzzle);
    for (int i = 0; i < Check.CellCount(); ++i) {
        const std::uint8_t Cell = Second[static_cast<std::size_t>(i)];
        if (Root.Cell(i) != static_cast<std::uint8_t>(csGray) && Root.Cell(i) != Cell)
            return false;
        Check.Paint(i, Cell);
    }
    return Check.Propagate();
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

TFullSolveResult FullSolve(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board,
                           const TFullSolveOptions& Options) {
    TSolveControl Control(Options.Cancel, Options.TimeLimit, Options.NodeLimit, Options.Progress,
                          Options.ProgressInterval);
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

    // Line logic alone.
    const bool Holds = Lines.Propagate();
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
    Result.Known = ToCells(Lines.Cells());
    if (Probed == TProbeOutcome::Stopped)
        return Finish(TSolveVerdict::Stopped);
    if (Probed == TProbeOutcome::Contradiction)
        return Finish(TSolveVerdict::None);
    if (Lines.Complete()) {
        Result.Solutions.push_back(Result.Known);
        return Finish(TSolveVerdict::Unique);
    }

    // Search, on to a second solution.
    Result.Difficulty = TSolveDifficulty::Search;
    TSearch Search(Lines, Prober, Control, Options.ProbeDepth, Options.RestartNodes,
                   Options.SecondNodes);
    std::vector<std::vector<std::uint8_t>> Found;
    bool Exhausted = Search.Run(2, Found, true);
    Result.Restarts = Search.Restarts();
    if (Found.size() == 1 && Search.SecondCut()) {
        // The search spent its budget on the second solution: the SAT solver decides, on the
        // board as probing left it (the search has taken its guesses back).
        std::vector<std::uint8_t> Second;
        ++Result.SatRuns;
        const TSatAnswer Answer = SatSolve(Lines, &Found[0], Control, Second);
        if (Answer == TSatAnswer::Found) {
            if (!Satisfies(Puzzle, Lines, Found[0], Second)) {
                // Never happens unless the encoding is wrong; then no verdict is given.
                Finish(TSolveVerdict::Stopped);
                Result.StopReason = "the SAT solver's answer failed the check";
                return Result;
            }
            Found.push_back(std::move(Second));
        }
        Exhausted = Answer != TSatAnswer::Stopped;
    }
    for (const auto& Solution : Found)
        Result.Solutions.push_back(ToCells(Solution));
    if (Found.size() == 2)
        return Finish(TSolveVerdict::Multiple);
    if (!Exhausted) {
        Result.Solutions.clear();
        return Finish(TSolveVerdict::Stopped);
    }
    return Finish(Found.empty() ? TSolveVerdict::None : TSolveVerdict::Unique);
}
