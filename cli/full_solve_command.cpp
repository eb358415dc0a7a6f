#include "cli/jobs_option.h"
#include "cli/solver_commands.h"
#include "cli/time_limit.h"
#include "cli/zy_command.h"
#include "cli/zy_io.h"
#include "model/zy_document.h"
#include "solver/full_solver.h"
#include "solver/game/zy_game.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

void PrintBoard(std::ostream& Out, const std::vector<TCellState>& Board, int Cols) {
    std::string Line;
    for (std::size_t Start = 0; Start < Board.size(); Start += static_cast<std::size_t>(Cols)) {
        Line.clear();
        for (int c = 0; c < Cols; ++c)
            Line += CellChar(Board[Start + static_cast<std::size_t>(c)]);
        Out << Line << '\n';
    }
}

} // namespace

int RunFullSolve(const TZyArgs& Args) {
    TFullSolveOptions Options;
    int Exit = 0;
    if (!ReadTimeLimit(Args, Options.TimeLimit, Exit))
        return Exit;
    unsigned Threads = 1;
    if (!ReadJobs(Args, Threads, Exit))
        return Exit;
    Options.Threads = static_cast<int>(Threads);
    TZyGame Game;
    if (!LoadOperand(Args.Operands.at(0), Game))
        return 1;
    const TFullSolveResult Run = FullSolve(Game, &Game.Board(), Options);
    const int Cols = Game.StripeCount(skColumn);

    const std::string OutFile = Args.Value("output");
    const bool ToStdout = Args.Has("output") && DocumentToStandardOutput(OutFile);
    std::ostream& Out = ToStdout ? std::cerr : std::cout;
    // The board printed (and saved) first: the solution, or what is known when stopped.
    const std::vector<TCellState>* Shown = nullptr;
    if (!Run.Solutions.empty())
        Shown = &Run.Solutions[0];
    else if (Run.Verdict == TSolveVerdict::Stopped)
        Shown = &Run.Known;
    if (Shown)
        PrintBoard(Out, *Shown, Cols);
    switch (Run.Verdict) {
    case TSolveVerdict::Unique:
    case TSolveVerdict::None:
        Out << VerdictName(Run.Verdict) << '\n';
        break;
    case TSolveVerdict::Multiple:
        Out << "multiple\n";
        PrintBoard(Out, Run.Solutions[1], Cols);
        break;
    case TSolveVerdict::Stopped:
        Out << "stopped: " << Run.StopReason << '\n';
        break;
    }
    char Counters[256];
    std::snprintf(Counters, sizeof Counters,
                  "difficulty: %s, lines solved: %lld, probes: %lld, nodes: %lld, depth: %d, "
                  "conflicts: %lld, time: %.3f s\n",
                  DifficultyName(Run.Difficulty), Run.LineSolves, Run.Probes, Run.Nodes, Run.Depth,
                  Run.Conflicts, Run.Seconds);
    Out << Counters;

    if (Shown) {
        for (int r = 0; r < Game.StripeCount(skRow); ++r)
            for (int c = 0; c < Cols; ++c)
                Game.SetCells(r, c, (*Shown)[static_cast<std::size_t>(r * Cols + c)]);
    }
    if (Args.Has("output") && !WriteDocument(Game, OutFile))
        return 1;
    switch (Run.Verdict) {
    case TSolveVerdict::Unique:
        return 0;
    case TSolveVerdict::Multiple:
        return ExitMultiple;
    case TSolveVerdict::None:
        return ExitNone;
    case TSolveVerdict::Stopped:
        break;
    }
    return ExitStopped;
}
