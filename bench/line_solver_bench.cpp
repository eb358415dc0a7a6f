// Fix points of one line: the dynamic program that the game uses, against the enumeration of
// every placement (where that finishes at all). Lines hold many short clusters and are
// partly painted from their own solution. Compare BM_EnumerateFixes/30 with BM_FastFixes/30
// for the speed-up on a line of 30 cells with at least 10 clusters.
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "model/zy_stripe.h"
#include "solver/bit_line_solver.h"
#include "solver/cell_bytes.h"
#include "solver/game/stripe_iter.h"
#include "solver/line_board.h"
#include "solver/line_solver.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct TBenchLine {
    TZyStripe Stripe;
    std::vector<TCellState> Cells;
};

// A line of Length cells: clusters of 1 cell (now and then 2) with gaps of 1 to 3 cells, at
// least one cluster per three cells, and about a fifth of the cells painted as in that
// solution. The same Length always gives the same line.
TBenchLine MakeLine(int Length) {
    for (std::mt19937::result_type Seed = 1000;; ++Seed) {
        std::mt19937 Random(Seed + static_cast<std::mt19937::result_type>(Length));
        std::vector<bool> Solution(static_cast<std::size_t>(Length), false);
        std::string Clues;
        int Clusters = 0;
        int Pos = static_cast<int>(Random() % 2);
        while (Pos < Length) {
            const int Run = Random() % 8 == 0 ? 2 : 1;
            if (Pos + Run > Length)
                break;
            for (int i = 0; i < Run; ++i)
                Solution[static_cast<std::size_t>(Pos + i)] = true;
            Clues += std::to_string(Run) + " ";
            ++Clusters;
            // The gap is the narrowest whenever the line falls behind one cluster per three
            // cells, or a long line would hardly ever reach that count.
            const int Gap = 3 * Clusters < Pos ? 1 : 1 + static_cast<int>(Random() % 3);
            Pos += Run + Gap;
        }
        if (Clusters < Length / 3)
            continue;
        TBenchLine Line;
        Line.Stripe.SetText(Clues);
        for (int i = 0; i < Length; ++i) {
            const bool Painted = Random() % 5 == 0;
            Line.Cells.push_back(!Painted                                ? csGray
                                 : Solution[static_cast<std::size_t>(i)] ? csBlack
                                                                         : csWhite);
        }
        return Line;
    }
}

// C(n, k) as a floating-point number: the placements the enumeration visits.
double Placements(const TZyStripe& Stripe, int Length) {
    const int K = Stripe.ClusterCount();
    const double N = Length + 1 - static_cast<double>(Stripe.BlackCount());
    return std::exp(std::lgamma(N + 1) - std::lgamma(K + 1.0) - std::lgamma(N - K + 1));
}

void SetCounters(benchmark::State& State, const TBenchLine& Line, int Length) {
    State.counters["cells"] = Length;
    State.counters["clusters"] = Line.Stripe.ClusterCount();
    State.counters["placements"] = Placements(Line.Stripe, Length);
}

// The fast solver as the game runs it: the cache marked stale before every request.
void BM_FastFixes(benchmark::State& State) {
    const int Length = static_cast<int>(State.range(0));
    const TBenchLine Line = MakeLine(Length);
    TZyStripeIter Iter(&Line.Stripe, Length);
    TZyFixes Fixes;
    for (auto _ : State) {
        Iter.SetValid(false);
        Iter.CalcFixes(Line.Cells.data(), 0, 1, Fixes);
        benchmark::DoNotOptimize(Fixes.Data());
    }
    if (Fixes.Empty())
        State.SkipWithError("the line has no agreeing placement");
    SetCounters(State, Line, Length);
}
BENCHMARK(BM_FastFixes)->Arg(15)->Arg(30)->Arg(50)->Arg(100)->Arg(1000)->Arg(10000);

// The enumeration of every placement, on the same lines; only where it finishes.
void BM_EnumerateFixes(benchmark::State& State) {
    const int Length = static_cast<int>(State.range(0));
    const TBenchLine Line = MakeLine(Length);
    TZyStripeIter Iter(&Line.Stripe, Length);
    TZyFixes Fast;
    Iter.CalcFixes(Line.Cells.data(), 0, 1, Fast);
    TZyFixes Slow;
    for (auto _ : State) {
        Slow = Iter.EnumerateFixes(Line.Cells.data(), 0, 1);
        benchmark::DoNotOptimize(Slow.Data());
    }
    if (Slow.ToVector() != Fast.ToVector())
        State.SkipWithError("the two solvers disagree");
    SetCounters(State, Line, Length);
}
BENCHMARK(BM_EnumerateFixes)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

// One line solve on the same lines without the game around it: the byte tables, the bitsets,
// and what SolveLineSpan picks. BM_ReadTwice reads every cell twice, the least any line solver
// does: the limit to compare the others with.
using TSpanSolver = bool (*)(const std::int32_t*, std::size_t, const std::uint8_t*, std::size_t,
                             std::uint8_t*);

void SolveSpan(benchmark::State& State, TSpanSolver Solver) {
    const int Length = static_cast<int>(State.range(0));
    const TBenchLine Line = MakeLine(Length);
    const std::vector<std::int32_t>& Clusters = Line.Stripe.ClusterList();
    std::vector<std::uint8_t> Cells;
    for (TCellState Cell : Line.Cells)
        Cells.push_back(static_cast<std::uint8_t>(Cell));
    std::vector<std::uint8_t> Result(Cells.size());
    bool Holds = false;
    for (auto _ : State) {
        Holds = Solver(Clusters.data(), Clusters.size(), Cells.data(), Cells.size(), Result.data());
        benchmark::DoNotOptimize(Result.data());
    }
    if (!Holds)
        State.SkipWithError("the line has no agreeing placement");
    SetCounters(State, Line, Length);
}
void BM_LineBytes(benchmark::State& State) {
    SolveSpan(State, SolveLineBytes);
}
void BM_LineBits(benchmark::State& State) {
    SolveSpan(State, SolveLineBits);
}
void BM_LineSpan(benchmark::State& State) {
    SolveSpan(State, SolveLineSpan);
}
BENCHMARK(BM_LineBytes)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000);
BENCHMARK(BM_LineBits)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000);
BENCHMARK(BM_LineSpan)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000);

void BM_ReadTwice(benchmark::State& State) {
    const int Length = static_cast<int>(State.range(0));
    const TBenchLine Line = MakeLine(Length);
    std::vector<std::uint8_t> Cells;
    for (TCellState Cell : Line.Cells)
        Cells.push_back(static_cast<std::uint8_t>(Cell));
    std::vector<std::uint8_t> Result(Cells.size());
    for (auto _ : State) {
        // Forward, then backward: each pass depends on the cells it reads.
        std::uint8_t Seen = 0;
        for (std::size_t i = 0; i < Cells.size(); ++i)
            Seen = static_cast<std::uint8_t>(Seen + (Cells[i] == GrayCell));
        for (std::size_t i = Cells.size(); i-- > 0;) {
            Seen = static_cast<std::uint8_t>(Seen * 3 + Cells[i]);
            Result[i] = Seen;
        }
        benchmark::DoNotOptimize(Result.data());
    }
}
BENCHMARK(BM_ReadTwice)->Arg(1000)->Arg(3000);

// Line propagation over a whole board, as the full solver starts: a random picture of Size x
// Size cells, 90 % black, which line logic alone mostly solves; every line queued once, then the
// lines whose cells changed. The counter ns_per_cell_solve is the time per line solve and cell, in
// nanoseconds (shown with an "s").
void BM_Propagate(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    TZyDefinition Definition;
    SetPictureClues(Definition, Size, Size, RandomPicture(Size, Size, 90, 20240601));
    long long Solves = 0;
    long long Undecided = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Board = std::make_unique<TLineBoard>(Definition);
        State.ResumeTiming();
        if (!Board->Propagate()) {
            State.SkipWithError("line logic finds a contradiction");
            break;
        }
        Solves = Board->LineSolves();
        Undecided = Board->GrayCount();
        State.PauseTiming();
        Board.reset();
        State.ResumeTiming();
    }
    State.counters["lines"] = static_cast<double>(Solves);
    State.counters["undecided"] = static_cast<double>(Undecided);
    State.counters["ns_per_cell_solve"] = benchmark::Counter(
        static_cast<double>(Solves) * Size * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Propagate)->Arg(300)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
