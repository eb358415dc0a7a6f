// What `zy solve` does on a large puzzle: Auto complete over a 200 x 200 board whose clues
// come from a random picture (fixed seed), then the verdict. The counters show how far the
// run got: passes, cells written, cells left undecided, and whether it solved the puzzle.
#include "model/zy_definition.h"
#include "solver/game/auto_complete.h"
#include "solver/game/zy_game.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The clue text of a line of the picture.
template <typename At> std::string CluesOf(int Length, At IsBlack) {
    std::string Text;
    int Run = 0;
    for (int i = 0; i <= Length; ++i) {
        if (i < Length && IsBlack(i)) {
            ++Run;
        } else if (Run > 0) {
            Text += std::to_string(Run) + " ";
            Run = 0;
        }
    }
    return Text;
}

// A Size x Size puzzle from a random picture with the given percentage of black cells.
void MakePuzzle(TZyGame& Game, int Size, int BlackPercent) {
    std::mt19937 Random(20240601);
    std::vector<bool> Picture(static_cast<std::size_t>(Size * Size));
    for (std::size_t i = 0; i < Picture.size(); ++i)
        Picture[i] = static_cast<int>(Random() % 100) < BlackPercent;
    TZyDefinition Definition;
    Definition.SetTitle("Random");
    Definition.SetStripeCount(skRow, Size);
    Definition.SetStripeCount(skColumn, Size);
    for (int r = 0; r < Size; ++r)
        Definition.Stripes(r, skRow).SetText(
            CluesOf(Size, [&](int c) { return Picture[r * Size + c]; }));
    for (int c = 0; c < Size; ++c)
        Definition.Stripes(c, skColumn).SetText(CluesOf(Size, [&](int r) {
            return Picture[r * Size + c];
        }));
    Game.Assign(&Definition);
}

// What the last of the timed runs left: each starts from the cleared board, and only Auto
// complete and the judging of its board are timed.
struct TTimedRuns {
    TAutoCompleteResult Run;
    long long Gray = 0;
    TBoardVerdict Verdict = TBoardVerdict::Stuck;
};

TTimedRuns TimeRuns(benchmark::State& State, TZyGame& Game) {
    TTimedRuns Last;
    for (auto _ : State) {
        State.PauseTiming();
        Game.Clear();
        State.ResumeTiming();
        Last.Run = AutoComplete(Game);
        Last.Verdict = JudgeBoard(Game, Last.Gray);
    }
    return Last;
}

void BM_SolveRandomPuzzle(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    const int BlackPercent = static_cast<int>(State.range(1));
    TZyGame Game;
    MakePuzzle(Game, Size, BlackPercent);
    const TTimedRuns Last = TimeRuns(State, Game);
    State.counters["passes"] = Last.Run.Passes;
    State.counters["writes"] = static_cast<double>(Last.Run.Writes);
    State.counters["undecided"] = static_cast<double>(Last.Gray);
    State.counters["solved"] = Last.Verdict == TBoardVerdict::Solved;
}
// Arguments: board size, percentage of black cells. Half black: no line forces anything, so
// the run is one pass over all 400 lines. Three quarters black: line reasoning solves the
// whole puzzle, in several passes.
BENCHMARK(BM_SolveRandomPuzzle)->ArgsProduct({{200}, {50, 75, 85}})->Unit(benchmark::kMillisecond);

// Large boards, 90 % black, which line reasoning solves: the time per cell and pass
// (ns_per_cell_pass, in nanoseconds, shown with an "s") should not grow with the board, nor
// the time per cell of the lines solved (ns_per_line_cell: late passes skip the lines nothing
// changed in, and on a small board more of them).
void BM_SolveLargePuzzle(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    TZyGame Game;
    MakePuzzle(Game, Size, 90);
    const TTimedRuns Last = TimeRuns(State, Game);
    State.counters["passes"] = Last.Run.Passes;
    State.counters["solved"] = Last.Verdict == TBoardVerdict::Solved;
    State.counters["ns_per_cell_pass"] = benchmark::Counter(
        static_cast<double>(Size) * Size * Last.Run.Passes * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    State.counters["ns_per_line_cell"] = benchmark::Counter(
        static_cast<double>(Last.Run.CellsSolved) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveLargePuzzle)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
