// The drawing mode's live verdict: from a stroke (one cell of a picture flipped) to the
// verdict arriving in the window's event loop, through the same runner the window uses.
//   build/bench/bench_live_verdict [--benchmark_filter=...]
// Each iteration flips one random cell of a random picture of the given size and density,
// takes the picture's clues, requests the verdict and spins the event loop until it comes.
// The counters give the share of unique verdicts and the slowest stroke in milliseconds.
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "ui/solving/live_verdict.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

void LiveVerdict(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    const int Percent = static_cast<int>(State.range(1));
    std::vector<std::uint8_t> Picture = RandomPicture(Size, Size, Percent, 1234);
    std::mt19937 Random(99);
    std::uniform_int_distribution<int> Cell(0, Size * Size - 1);
    TLiveVerdictRunner Runner;
    TLiveVerdict Last;
    QEventLoop Loop;
    QObject::connect(&Runner, &TLiveVerdictRunner::verdictReady, &Loop,
                     [&](const TLiveVerdict& Verdict) {
                         Last = Verdict;
                         Loop.quit();
                     });
    long long Unique = 0;
    long long Strokes = 0;
    double Slowest = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        auto& Flipped = Picture[static_cast<std::size_t>(Cell(Random))];
        Flipped = !Flipped;
        TZyDefinition Puzzle;
        SetPictureClues(Puzzle, Size, Size, Picture);
        Runner.Request(Puzzle);
        Loop.exec();
        const double Ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start)
                .count();
        Slowest = std::max(Slowest, Ms);
        Unique += Last.Verdict == TSolveVerdict::Unique;
        ++Strokes;
    }
    State.counters["unique_share"] = Strokes ? double(Unique) / double(Strokes) : 0;
    State.counters["slowest_ms"] = Slowest;
}

} // namespace

BENCHMARK(LiveVerdict)
    ->ArgsProduct({{10, 20, 30}, {50, 60}})
    ->ArgNames({"size", "black%"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
