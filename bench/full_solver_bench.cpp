// The full solver on the sample puzzles of ZY_PUZZLE_DIR (the environment's, else the one built
// in; every .zyd there), the tournament
// sets in its tournament/ folder, and on generated ones: random pictures of several sizes and
// densities (with sets of 30 x 30 and 60 x 60 over many seeds), diagonals of dominoes, checkered
// dominoes, the portfolio of threads on random 60 x 60 pictures, and a
// large picture that line logic alone solves. Each
// benchmark is labelled with the verdict and the difficulty and counts the search nodes, probes,
// line solves, dropped search runs and SAT conflicts of one run.
// Every run has a time limit of 20 s, so a run that hits it shows the verdict "stopped".
#include "model/byte_source.h"
#include "model/picture_puzzle.h"
#include "model/tournament_set.h"
#include "model/zy_definition.h"
#include "solver/full_solver.h"
#include "solver/game/zy_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr double TimeLimit = 20;

TFullSolveResult Solve(const TZyPuzzle& Puzzle) {
    TFullSolveOptions Options;
    Options.TimeLimit = TimeLimit;
    return FullSolve(Puzzle, nullptr, Options);
}

void Report(benchmark::State& State, const TFullSolveResult& Run) {
    State.SetLabel(std::string(VerdictName(Run.Verdict)) + " " + DifficultyName(Run.Difficulty));
    State.counters["nodes"] = static_cast<double>(Run.Nodes);
    State.counters["probes"] = static_cast<double>(Run.Probes);
    State.counters["lines"] = static_cast<double>(Run.LineSolves);
    State.counters["depth"] = Run.Depth;
    State.counters["restarts"] = Run.Restarts;
    State.counters["conflicts"] = static_cast<double>(Run.Conflicts);
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    State.counters["peak_MB"] = static_cast<double>(Usage.ru_maxrss) / 1024.0;
}

void SolvePuzzle(benchmark::State& State, const TZyPuzzle& Puzzle) {
    TFullSolveResult Run;
    for (auto _ : State) {
        Run = Solve(Puzzle);
        benchmark::DoNotOptimize(Run.Verdict);
    }
    Report(State, Run);
}

std::shared_ptr<TZyDefinition> FromPicture(int Rows, int Cols,
                                           const std::vector<std::uint8_t>& Picture) {
    auto Definition = std::make_shared<TZyDefinition>();
    SetPictureClues(*Definition, Rows, Cols, Picture);
    return Definition;
}

// Diagonal stripes of dominoes: cell (r, c) is black when (c - r) mod Period is 0 or 1. Every
// row and column then reads "2 2 2 ...", which many shifted pictures satisfy as well.
std::vector<std::uint8_t> DominoPicture(int Size, int Period) {
    std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Size * Size));
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c)
            Picture[static_cast<std::size_t>(r * Size + c)] =
                ((c - r) % Period + Period) % Period < 2;
    return Picture;
}

// Random 30 x 30 pictures at half density, one run each: the median and the worst time.
void BM_Random30Set(benchmark::State& State) {
    const int Count = static_cast<int>(State.range(0));
    std::vector<double> Seconds;
    int Unique = 0, Multiple = 0, Stopped = 0;
    long long WorstNodes = 0;
    for (auto _ : State) {
        Seconds.clear();
        Unique = Multiple = Stopped = 0;
        for (int Seed = 1; Seed <= Count; ++Seed) {
            const auto Definition =
                FromPicture(30, 30, RandomPicture(30, 30, 50, static_cast<std::uint32_t>(Seed)));
            const TFullSolveResult Run = Solve(*Definition);
            Seconds.push_back(Run.Seconds);
            WorstNodes = std::max(WorstNodes, Run.Nodes);
            Unique += Run.Verdict == TSolveVerdict::Unique;
            Multiple += Run.Verdict == TSolveVerdict::Multiple;
            Stopped += Run.Verdict == TSolveVerdict::Stopped;
        }
    }
    std::sort(Seconds.begin(), Seconds.end());
    State.counters["median_ms"] = Seconds[Seconds.size() / 2] * 1000;
    State.counters["worst_ms"] = Seconds.back() * 1000;
    State.counters["worst_nodes"] = static_cast<double>(WorstNodes);
    State.counters["unique"] = Unique;
    State.counters["multiple"] = Multiple;
    State.counters["stopped"] = Stopped;
}
BENCHMARK(BM_Random30Set)->Arg(50)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

// Random 60 x 60 pictures at half density, one run each for seeds 1 to Seeds: how many get a
// verdict within the time limit, and the time of each (a stopped one counts the limit).
void BM_Random60Set(benchmark::State& State) {
    const int Count = static_cast<int>(State.range(0));
    int Unique = 0, Multiple = 0, Stopped = 0;
    for (auto _ : State) {
        Unique = Multiple = Stopped = 0;
        for (int Seed = 1; Seed <= Count; ++Seed) {
            const auto Definition =
                FromPicture(60, 60, RandomPicture(60, 60, 50, static_cast<std::uint32_t>(Seed)));
            const TFullSolveResult Run = Solve(*Definition);
            State.counters["seed" + std::to_string(Seed) + "_s"] = Run.Seconds;
            Unique += Run.Verdict == TSolveVerdict::Unique;
            Multiple += Run.Verdict == TSolveVerdict::Multiple;
            Stopped += Run.Verdict == TSolveVerdict::Stopped;
        }
    }
    State.counters["unique"] = Unique;
    State.counters["multiple"] = Multiple;
    State.counters["stopped"] = Stopped;
}
BENCHMARK(BM_Random60Set)->Arg(7)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

// A tournament set of ZY_PUZZLE_DIR/tournament (never copied into the project), every
// Stride-th puzzle: how many get a verdict within the time limit, the total and the slowest.
void SolveSet(benchmark::State& State, const std::vector<TTournamentPuzzle>& Set, int Stride) {
    double Total = 0, Slowest = 0;
    int Settled = 0, Count = 0;
    for (auto _ : State) {
        Total = Slowest = 0;
        Settled = Count = 0;
        for (std::size_t i = static_cast<std::size_t>(Stride) - 1; i < Set.size();
             i += static_cast<std::size_t>(Stride)) {
            const TFullSolveResult Run = Solve(*Set[i].Puzzle);
            Total += Run.Seconds;
            Slowest = std::max(Slowest, Run.Seconds);
            Settled += Run.Verdict != TSolveVerdict::Stopped;
            ++Count;
        }
    }
    State.counters["puzzles"] = Count;
    State.counters["settled"] = Settled;
    State.counters["total_s"] = Total;
    State.counters["slowest_s"] = Slowest;
}

// The folder of sample puzzles: the environment's ZY_PUZZLE_DIR, else the one built in.
std::string PuzzleDir() {
    const char* Given = std::getenv("ZY_PUZZLE_DIR");
    return Given && *Given ? Given : ZY_PUZZLE_DIR;
}

void RegisterAll() {
    // The sample puzzles, in name order.
    std::vector<std::filesystem::path> Files;
    std::error_code Error;
    for (const auto& Entry : std::filesystem::directory_iterator(PuzzleDir(), Error))
        if (Entry.path().extension() == ".zyd")
            Files.push_back(Entry.path());
    std::sort(Files.begin(), Files.end());
    for (const auto& File : Files) {
        auto Game = std::make_shared<TZyGame>();
        Game->LoadFromFile(File.string());
        benchmark::RegisterBenchmark(("Puzzle/" + File.stem().string()).c_str(),
                                     [Game](benchmark::State& State) { SolvePuzzle(State, *Game); })
            ->Unit(benchmark::kMillisecond);
    }
    // Random pictures: size, percentage of black cells, seed.
    struct TRandom {
        int Size, Percent;
    };
    for (TRandom Case :
         {TRandom{30, 50}, TRandom{30, 60}, TRandom{60, 50}, TRandom{60, 60}, TRandom{60, 70},
          TRandom{100, 60}, TRandom{100, 70}, TRandom{200, 60}, TRandom{200, 70}}) {
        const auto Definition =
            FromPicture(Case.Size, Case.Size, RandomPicture(Case.Size, Case.Size, Case.Percent, 7));
        benchmark::RegisterBenchmark(
            ("Random/" + std::to_string(Case.Size) + "x" + std::to_string(Case.Size) + "/" +
             std::to_string(Case.Percent) + "%")
                .c_str(),
            [Definition](benchmark::State& State) { SolvePuzzle(State, *Definition); })
            ->Unit(benchmark::kMillisecond);
    }
    for (int Size : {20, 30, 40, 60, 80}) {
        for (int Period : {3, 4}) {
            if (Period == 3 && (Size == 40 || Size == 80))
                continue;
            const auto Definition = FromPicture(Size, Size, DominoPicture(Size, Period));
            benchmark::RegisterBenchmark(
                ("Domino/" + std::to_string(Size) + "/period" + std::to_string(Period)).c_str(),
                [Definition](benchmark::State& State) { SolvePuzzle(State, *Definition); })
                ->Unit(benchmark::kMillisecond);
        }
    }
    // The tournament sets, every tenth puzzle and all of them.
    for (const char* Name : {"taai2011", "icga2023"}) {
        const std::string File = PuzzleDir() + "/tournament/" + Name + ".txt";
        if (!std::filesystem::exists(File))
            continue;
        TFileSource Source(File);
        auto Set = std::make_shared<std::vector<TTournamentPuzzle>>(ReadTournamentSet(Source));
        for (int Stride : {10, 1})
            benchmark::RegisterBenchmark(
                ("Tournament/" + std::string(Name) + "/every" + std::to_string(Stride)).c_str(),
                [Set, Stride](benchmark::State& State) { SolveSet(State, *Set, Stride); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    }
    // Checkered dominoes: 2 x 1 tiles on every second row, in a checkerboard of 2 x 2 blocks.
    for (int Size : {30, 60}) {
        std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Size) * Size);
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                Picture[static_cast<std::size_t>(r) * Size + c] =
                    r % 2 == 0 && (r / 2 + c / 2) % 2 == 0;
        const auto Definition = FromPicture(Size, Size, Picture);
        benchmark::RegisterBenchmark(
            ("CheckeredDomino/" + std::to_string(Size)).c_str(),
            [Definition](benchmark::State& State) { SolvePuzzle(State, *Definition); })
            ->Unit(benchmark::kMillisecond);
    }
    // Every core on one puzzle: the portfolio of searches on random 60 x 60 pictures that a
    // single search takes seconds on, by the number of threads (wall time).
    for (int Seed : {1, 4, 18}) {
        const auto Definition =
            FromPicture(60, 60, RandomPicture(60, 60, 50, static_cast<std::uint32_t>(Seed)));
        benchmark::RegisterBenchmark(("Portfolio/60x60/seed" + std::to_string(Seed)).c_str(),
                                     [Definition](benchmark::State& State) {
                                         TFullSolveResult Run;
                                         for (auto _ : State) {
                                             TFullSolveOptions Options;
                                             Options.TimeLimit = TimeLimit;
                                             Options.Threads = static_cast<int>(State.range(0));
                                             Run = FullSolve(*Definition, nullptr, Options);
                                             benchmark::DoNotOptimize(Run.Verdict);
                                         }
                                         Report(State, Run);
                                     })
            ->Arg(1)
            ->Arg(2)
            ->Arg(4)
            ->Arg(8)
            ->Iterations(3)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    // Three quarters black: line logic alone solves a 200 x 200 picture.
    const auto Lines = FromPicture(200, 200, RandomPicture(200, 200, 75, 20240601));
    benchmark::RegisterBenchmark("LineSolvable/200x200/75%", [Lines](benchmark::State& State) {
        SolvePuzzle(State, *Lines);
    })->Unit(benchmark::kMillisecond);
    // Checkerboards: two solutions that differ in every cell, which line logic cannot tell
    // apart and each probe paints whole: the working memory of every stage on a large board.
    // Run one alone (--benchmark_filter=Checkerboard/2500) for its own peak_MB.
    for (int Size : {1000, 2500}) {
        std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Size) * Size);
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                Picture[static_cast<std::size_t>(r) * Size + c] = (r + c) % 2;
        const auto Definition = FromPicture(Size, Size, Picture);
        benchmark::RegisterBenchmark(
            ("Checkerboard/" + std::to_string(Size)).c_str(),
            [Definition](benchmark::State& State) { SolvePuzzle(State, *Definition); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
