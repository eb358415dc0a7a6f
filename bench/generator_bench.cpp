// The generator and make-unique over many seeds. Each benchmark runs once over 50 seeds and
// reports the median and the slowest time of one run (median_s, max_s), how many runs stopped
// at the time limit (stopped), and for make-unique the median number of cells changed
// (median_changes). Every run has a time limit of 10 s.
//   bench_generator --benchmark_filter=Generate/   the generator: 10 x 10 to 30 x 30 by difficulty
//   bench_generator --benchmark_filter=MakeUnique/ random pictures at 50 % that are not unique
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "solver/generator.h"
#include "solver/make_unique.h"
#include "solver/seeded_random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int Seeds = 50;
constexpr double TimeLimit = 10;

double Median(std::vector<double> Values) {
    std::sort(Values.begin(), Values.end());
    const std::size_t n = Values.size();
    return n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

void Generate(benchmark::State& State, TSolveDifficulty Difficulty) {
    const int Size = static_cast<int>(State.range(0));
    std::vector<double> Times;
    int StoppedRuns = 0;
    for (auto _ : State) {
        Times.clear();
        StoppedRuns = 0;
        for (int Seed = 1; Seed <= Seeds; ++Seed) {
            TGenerateOptions Options;
            Options.Rows = Options.Cols = Size;
            Options.Difficulty = Difficulty;
            Options.Seed = static_cast<std::uint64_t>(Seed);
            Options.TimeLimit = TimeLimit;
            const TGenerateResult Result = GeneratePuzzle(Options);
            benchmark::DoNotOptimize(Result.Picture.data());
            Times.push_back(Result.Seconds);
            StoppedRuns += Result.Verdict != TSolveVerdict::Unique;
        }
    }
    State.counters["median_s"] = Median(Times);
    State.counters["max_s"] = *std::max_element(Times.begin(), Times.end());
    State.counters["stopped"] = StoppedRuns;
}

// A random picture at 50 % whose clues have several solutions, the first from Seed on.
std::vector<TCellState> AmbiguousPicture(int Size, std::uint64_t& Seed) {
    while (true) {
        TSeededRandom Random(MixBits(Seed++));
        std::vector<TCellState> Picture(static_cast<std::size_t>(Size * Size));
        for (auto& Cell : Picture)
            Cell = Random.Chance(50) ? csBlack : csWhite;
        TZyDefinition Puzzle;
        SetCellPictureClues(Puzzle, Size, Size, Picture);
        if (FullSolve(Puzzle).Verdict == TSolveVerdict::Multiple)
            return Picture;
    }
}

void MakeUniqueRandom(benchmark::State& State) {
    const int Size = static_cast<int>(State.range(0));
    std::vector<std::vector<TCellState>> Pictures;
    std::uint64_t Seed = 1;
    for (int i = 0; i < Seeds; ++i)
        Pictures.push_back(AmbiguousPicture(Size, Seed));
    std::vector<double> Times, Changes;
    int Failed = 0;
    for (auto _ : State) {
        Times.clear();
        Changes.clear();
        Failed = 0;
        for (const auto& Picture : Pictures) {
            TMakeUniqueOptions Options;
            Options.TimeLimit = TimeLimit;
            const TMakeUniqueResult Result = MakeUnique(Size, Size, Picture, Options);
            Times.push_back(Result.Seconds);
            Changes.push_back(static_cast<double>(Result.Changes.size()));
            Failed += Result.Status != TMakeUniqueStatus::Unique;
        }
    }
    State.counters["median_changes"] = Median(Changes);
    State.counters["max_changes"] = *std::max_element(Changes.begin(), Changes.end());
    State.counters["median_s"] = Median(Times);
    State.counters["max_s"] = *std::max_element(Times.begin(), Times.end());
    State.counters["not_unique"] = Failed;
}

} // namespace

BENCHMARK_CAPTURE(Generate, line, TSolveDifficulty::Line)
    ->DenseRange(10, 30, 5)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Generate, probing, TSolveDifficulty::Probing)
    ->DenseRange(10, 30, 5)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Generate, search, TSolveDifficulty::Search)
    ->DenseRange(10, 30, 5)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(MakeUniqueRandom)
    ->Name("MakeUnique/random50")
    ->Arg(15)
    ->Arg(20)
    ->Arg(30)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
