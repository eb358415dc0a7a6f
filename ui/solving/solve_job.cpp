#include "ui/solving/solve_job.h"

#include "model/zy_definition.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>

struct TSolveJob::TRun {
    std::atomic<bool> Cancel{false};
    std::atomic<double> Fraction{0};
    std::atomic<long long> Nodes{0};
    std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
};

TSolveJob::TSolveJob(QObject* Parent) : QObject(Parent) {}

TSolveJob::~TSolveJob() {
    Cancel();
    WaitForRuns();
}

TFullSolveResult TSolveJob::Solve(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board,
                                  const TFullSolveOptions& Options) {
    return FullSolve(Puzzle, Board, Options);
}

void TSolveJob::Cancel() {
    ++FGeneration;
    FBusy = false;
    if (FCurrent)
        FCurrent->Cancel = true;
    FCurrent.reset();
}

void TSolveJob::WaitForRuns() {
    FThreads.JoinAll();
}

TSolveJob::TProgress TSolveJob::Progress() const {
    TProgress Result;
    if (!FCurrent)
        return Result;
    Result.Fraction = FCurrent->Fraction;
    Result.Nodes = FCurrent->Nodes;
    Result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - FCurrent->Started).count();
    return Result;
}

void TSolveJob::Start(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board,
                      TFullSolveOptions Options) {
    Cancel();
    // The worker gets copies of its own: the window's game may change meanwhile.
    auto Definition = std::make_shared<TZyDefinition>();
    Definition->Assign(&Puzzle);
    auto Cells = Board ? std::make_shared<std::vector<TCellState>>(*Board) : nullptr;
    auto Run = std::make_shared<TRun>();
    Options.Cancel = &Run->Cancel;
    Options.Progress = [Progress = Run.get()](const TSolveProgress& Now) {
        Progress->Fraction = Now.Fraction;
        Progress->Nodes = Now.Nodes;
    };
    FCurrent = Run;
    FBusy = true;
    const std::uint64_t Generation = FGeneration;
    FThreads.Launch([this, Run, Definition, Cells, Options, Generation] {
        TSolveOutcome Outcome;
        try {
            Outcome.Result = Solve(*Definition, Cells.get(), Options);
        } catch (const std::exception& Error) {
            Outcome.Error = std::current_exception();
            Outcome.ErrorText = QString::fromUtf8(Error.what());
        } catch (...) {
            Outcome.Error = std::current_exception();
            Outcome.ErrorText = TSolveJob::tr("Unknown error");
        }
        const bool Cancelled = Run->Cancel;
        if (!Cancelled) {
            // Back on the window's thread; a newer Start or a Cancel makes it stale.
            QMetaObject::invokeMethod(
                this,
                [this, Outcome = std::move(Outcome), Generation] {
                    if (Generation != FGeneration)
                        return;
                    FBusy = false;
                    FCurrent.reset();
                    emit finished(Outcome);
                },
                Qt::QueuedConnection);
        }
    });
}
