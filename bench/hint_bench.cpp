// Hints: finding the next step on a board, the way Game | Hint does each time it is chosen.
// Each run follows the hints from the empty board of a generated puzzle (seed 7) to the end
// and reports the slowest single hint as well; BM_Hint/30/2 is a puzzle of 30 x 30 that needs
// search, whose hints end where only a guess would go on, after the probes that still work.
// A puzzle the generator does not make within its time limit skips its case.
#include "model/zy_definition.h"
#include "solver/game/hint.h"
#include "solver/generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void BM_Hint(benchmark::State& State) {
    const int Side = static_cast<int>(State.range(0));
    TGenerateOptions Options;
    Options.Rows = Side;
    Options.Cols = Side;
    Options.Difficulty = static_cast<TSolveDifficulty>(State.range(1));
    Options.Seed = 7;
    Options.TimeLimit = 30; // the puzzle is the generator's business; it may not come
    const TGenerateResult Made = GeneratePuzzle(Options);
    if (Made.Verdict != TSolveVerdict::Unique) {
        State.SkipWithError("no puzzle made");
        return;
    }
    TZyDefinition Puzzle;
    SetCellPictureClues(Puzzle, Side, Side, Made.Picture);
    double Slowest = 0;
    long long Hints = 0;
    for (auto _ : State) {
        std::vector<TCellState> Board(static_cast<std::size_t>(Side * Side), csGray);
        for (;;) {
            const auto Start = std::chrono::steady_clock::now();
            const TZyHint Hint = FindHint(Puzzle, Board);
            Slowest = std::max(
                Slowest,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
            ++Hints;
            if (Hint.Kind != TZyHint::TKind::Line && Hint.Kind != TZyHint::TKind::Probe)
                break;
            for (const THintCell& Cell : Hint.Cells)
                Board[static_cast<std::size_t>(Cell.Row * Side + Cell.Col)] = Cell.Value;
        }
    }
    State.counters["hints"] =
        benchmark::Counter(static_cast<double>(Hints), benchmark::Counter::kAvgIterations);
    State.counters["slowest_ms"] = Slowest * 1000;
}

} // namespace

BENCHMARK(BM_Hint)
    ->ArgsProduct({{15, 30}, {0, 1, 2}})
    ->ArgNames({"side", "difficulty"})
    ->Unit(benchmark::kMillisecond);
