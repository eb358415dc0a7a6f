// Peak memory of the full solver against Auto complete on checkerboards, read from a .non file
// as `zy solve --full` and `zy solve` read it. A checkerboard has two solutions that differ in
// every cell, which line logic cannot tell apart: every stage of the full solver runs over the
// whole board. Each run is a child process of its own, so that each peak (ru_maxrss) is its
// own. full_per_auto is the figure to keep at 2 or below.
#include "solver/full_solver.h"
#include "solver/game/auto_complete.h"
#include "solver/game/puzzle_files.h"
#include "solver/game/zy_game.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The full solver's limit; on the largest board it is still searching when the limit ends it.
constexpr double TimeLimit = 60;

// Writes the Size x Size checkerboard (Size even): every line reads "1 1 1 ...".
std::filesystem::path WriteCheckerboard(int Size) {
    const std::filesystem::path Path = std::filesystem::temp_directory_path() /
                                       ("durovaza-bench-checkerboard-" + std::to_string(Size) +
                                        "-" + std::to_string(getpid()) + ".non");
    std::string Line = "1";
    for (int i = 1; i < Size / 2; ++i)
        Line += " 1";
    std::ofstream Out(Path);
    Out << "width " << Size << "\nheight " << Size << "\n\nrows\n";
    for (int i = 0; i < Size; ++i)
        Out << Line << '\n';
    Out << "\ncolumns\n";
    for (int i = 0; i < Size; ++i)
        Out << Line << '\n';
    return Path;
}

enum class TRun { AutoComplete, FullSolve };

// The peak resident memory, in KB, of a child that loads File and runs Run on it; -1 when the
// child failed.
long PeakKilobytes(const std::filesystem::path& File, TRun Run) {
    const pid_t Child = fork();
    if (Child == 0) {
        int Code = 0;
        try {
            TZyGame Game;
            LoadPuzzleFile(File.string(), Game);
            if (Run == TRun::AutoComplete) {
                AutoComplete(Game);
            } else {
                TFullSolveOptions Options;
                Options.TimeLimit = TimeLimit;
                FullSolve(Game, &Game.Board(), Options);
            }
        } catch (...) {
            Code = 1;
        }
        std::_Exit(Code);
    }
    int Status = 0;
    rusage Usage{};
    if (Child < 0 || wait4(Child, &Status, 0, &Usage) != Child || !WIFEXITED(Status) ||
        WEXITSTATUS(Status) != 0)
        return -1;
    return Usage.ru_maxrss;
}

void BM_CheckerboardPeakMemory(benchmark::State& State) {
    const auto File = WriteCheckerboard(static_cast<int>(State.range(0)));
    long Auto = 0;
    long Full = 0;
    for (auto _ : State) {
        Auto = PeakKilobytes(File, TRun::AutoComplete);
        Full = PeakKilobytes(File, TRun::FullSolve);
    }
    std::filesystem::remove(File);
    if (Auto <= 0 || Full <= 0) {
        State.SkipWithError("a child run failed");
        return;
    }
    State.counters["auto_MB"] = static_cast<double>(Auto) / 1024.0;
    State.counters["full_MB"] = static_cast<double>(Full) / 1024.0;
    State.counters["full_per_auto"] = static_cast<double>(Full) / static_cast<double>(Auto);
}
BENCHMARK(BM_CheckerboardPeakMemory)
    ->Arg(1000)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
