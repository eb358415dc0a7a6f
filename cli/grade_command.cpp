#include "cli/jobs_option.h"
#include "cli/json_text.h"
#include "cli/solver_commands.h"
#include "cli/time_limit.h"
#include "cli/zy_command.h"
#include "cli/zy_io.h"
#include "model/byte_source.h"
#include "model/tournament_set.h"
#include "model/visible_text.h"
#include "model/zy_error.h"
#include "solver/full_solver.h"
#include "solver/game/puzzle_files.h"
#include "solver/game/zy_game.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// What grading one file gave: its line, ready to print.
struct TGrade {
    std::string Line;
    bool Failed = false;
    bool Done = false;
};

// The line of a file that could not be graded.
TGrade ErrorGrade(const std::string& File, bool Json, const std::string& Message) {
    TGrade Result;
    Result.Failed = true;
    Result.Line = Json ? "{\"file\":" + JsonString(File) + ",\"error\":" + JsonString(Message) + "}"
                       : VisibleText(File) + ": error: " + Message;
    return Result;
}

// One puzzle to grade: a file, or one puzzle of a tournament set read beforehand.
struct TGradeJob {
    std::string Name;
    std::shared_ptr<const std::vector<TTournamentPuzzle>> Set;
    std::size_t Index = 0;
    std::string Error; // reading the set failed
};

TGrade Grade(const TGradeJob& Job, bool Json, const TFullSolveOptions& Given) {
    const std::string& File = Job.Name;
    TGrade Result;
    TZyGame Game;
    try {
        if (!Job.Error.empty())
            throw EZyError(Job.Error);
        if (Job.Set)
            Game.Assign((*Job.Set)[Job.Index].Puzzle.get());
        else
            LoadNamedPuzzle(File, Game);
    } catch (const std::exception& E) {
        return ErrorGrade(File, Json, E.what());
    }
    const TFullSolveOptions& Options = Given;
    const TFullSolveResult Run = FullSolve(Game, &Game.Board(), Options);
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    char Text[512];
    if (Json) {
        std::snprintf(Text, sizeof Text,
                      ",\"rows\":%d,\"columns\":%d,\"verdict\":\"%s\",\"difficulty\":\"%s\","
                      "\"seconds\":%.3f,\"lines\":%lld,\"probes\":%lld,\"nodes\":%lld,"
                      "\"depth\":%d,\"conflicts\":%lld",
                      Rows, Cols, VerdictName(Run.Verdict), DifficultyName(Run.Difficulty),
                      Run.Seconds, Run.LineSolves, Run.Probes, Run.Nodes, Run.Depth, Run.Conflicts);
        Result.Line = "{\"file\":" + JsonString(File) + Text;
        if (Run.Verdict == TSolveVerdict::Stopped)
            Result.Line += ",\"reason\":" + JsonString(Run.StopReason);
        Result.Line += "}";
    } else {
        std::snprintf(Text, sizeof Text, ": %d x %d %s %s %.3f s", Rows, Cols,
                      VerdictName(Run.Verdict), DifficultyName(Run.Difficulty), Run.Seconds);
        Result.Line = VisibleText(File) + Text;
        if (Run.Verdict == TSolveVerdict::Stopped)
            Result.Line += " (" + Run.StopReason + ")";
    }
    return Result;
}

// The puzzles to grade: each FILE as given, each puzzle of a tournament set file (".txt") as
// "FILE#N", each DIR's puzzle files of every known format
// (.zyd, .zyt, .non, .xml, as PuzzleFormatOf names them; its subfolders too) in name order. False,
// after a message, when an operand does not exist.
bool CollectFiles(const std::vector<std::string>& Operands, std::vector<TGradeJob>& Files) {
    namespace fs = std::filesystem;
    for (const std::string& Operand : Operands) {
        std::error_code Error;
        if (!fs::is_directory(Operand, Error) && IsTournamentSet(Operand)) {
            try {
                TFileSource Source(Operand);
                auto Set = std::make_shared<const std::vector<TTournamentPuzzle>>(
                    ReadTournamentSet(Source));
                for (std::size_t i = 0; i < Set->size(); ++i)
                    Files.push_back({Operand + "#" + (*Set)[i].Number, Set, i, {}});
            } catch (const std::exception& E) {
                Files.push_back({Operand, nullptr, 0, E.what()});
            }
            continue;
        }
        if (!fs::is_directory(Operand, Error)) {
            Files.push_back({Operand, nullptr, 0, {}});
            continue;
        }
        std::vector<std::string> Found;
        for (fs::recursive_directory_iterator It(Operand, Error), End; !Error && It != End;
             It.increment(Error)) {
            const fs::path& Path = It->path();
            if (It->is_regular_file(Error) &&
                PuzzleFormatOf(Path.string()) != TPuzzleFormat::Unknown)
                Found.push_back(Path.string());
        }
        if (Error) {
            std::cerr << "zy: cannot read folder " << VisibleText(Operand) << ": "
                      << Error.message() << '\n';
            return false;
        }
        std::sort(Found.begin(), Found.end());
        for (std::string& Name : Found)
            Files.push_back({std::move(Name), nullptr, 0, {}});
    }
    return true;
}

void DrawProgress(std::size_t Done, std::size_t Total) {
    const int Width = 40;
    const int Filled = Total ? static_cast<int>(Width * Done / Total) : Width;
    std::string Bar(static_cast<std::size_t>(Filled), '#');
    Bar.resize(Width, '.');
    std::cerr << "\r[" << Bar << "] " << Done << "/" << Total << std::flush;
}

} // namespace

int RunGrade(const TZyArgs& Args) {
    double TimeLimit = 0;
    int Exit = 0;
    if (!ReadTimeLimit(Args, TimeLimit, Exit))
        return Exit;
    unsigned Threads = std::max(1u, std::thread::hardware_concurrency());
    if (!ReadJobs(Args, Threads, Exit))
        return Exit;
    const bool Json = Args.Has("json");
    std::vector<TGradeJob> Files;
    if (!CollectFiles(Args.Operands, Files))
        return 1;
    TFullSolveOptions Options;
    Options.TimeLimit = TimeLimit;
    // Threads left over when there are fewer puzzles go to searches of the same puzzle.
    if (!Files.empty() && Threads > Files.size())
        Options.Threads = static_cast<int>(Threads / Files.size());
    Threads =
        std::min<unsigned>(Threads, static_cast<unsigned>(std::max<std::size_t>(1, Files.size())));

    // Workers take the next file; the main thread prints the lines in the files' order as
    // they become ready.
    std::vector<TGrade> Grades(Files.size());
    std::atomic<std::size_t> Next{0};
    std::mutex Lock;
    std::condition_variable Ready;
    std::size_t Finished = 0;
    std::vector<std::thread> Workers;
    for (unsigned t = 0; t < Threads; ++t) {
        Workers.emplace_back([&] {
            for (std::size_t i; (i = Next.fetch_add(1)) < Files.size();) {
                TGrade One;
                try {
                    One = Grade(Files[i], Json, Options);
                } catch (const std::exception& E) {
                    One = ErrorGrade(Files[i].Name, Json, E.what());
                } catch (...) {
                    One = ErrorGrade(Files[i].Name, Json, "unknown error");
                }
                std::lock_guard<std::mutex> Guard(Lock);
                Grades[i] = std::move(One);
                Grades[i].Done = true;
                ++Finished;
                Ready.notify_one();
            }
        });
    }
    const bool Bar = ::isatty(STDERR_FILENO);
    bool Failed = false;
    {
        std::unique_lock<std::mutex> Guard(Lock);
        for (std::size_t i = 0; i < Files.size(); ++i) {
            Ready.wait(Guard, [&] {
                if (Bar)
                    DrawProgress(Finished, Files.size());
                return Grades[i].Done;
            });
            if (Bar)
                std::cerr << "\r\033[K";
            std::cout << Grades[i].Line << '\n' << std::flush;
            Failed |= Grades[i].Failed;
            if (Bar)
                DrawProgress(Finished, Files.size());
        }
    }
    for (std::thread& Worker : Workers)
        Worker.join();
    if (Bar)
        std::cerr << "\r\033[K" << std::flush;
    return Failed ? 1 : 0;
}
