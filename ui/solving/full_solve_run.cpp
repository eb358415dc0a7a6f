#include "ui/solving/full_solve_run.h"

#include "model/zy_puzzle.h"
#include "ui/solving/progress_box.h"
#include "ui/solving/solve_job.h"

#include <QCoreApplication>
#include <QLocale>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <exception>
#include <optional>

namespace {

// A solve job as its progress box sees it. Cancelling ends the run at once: the job drops the
// worker's answer.
class TJobWatch : public TProgressWatch {
public:
    explicit TJobWatch(TSolveJob& Job) : FJob(Job) {
        FArrived = QObject::connect(&Job, &TSolveJob::finished,
                                    [this](const TSolveOutcome& Done) { FOutcome = Done; });
    }
    ~TJobWatch() override { QObject::disconnect(FArrived); }
    TJobWatch(const TJobWatch&) = delete;
    TJobWatch& operator=(const TJobWatch&) = delete;

    bool Done() const override { return FOutcome || FCancelled; }
    TProgressReading Reading() const override {
        const TSolveJob::TProgress Now = FJob.Progress();
        return {Now.Fraction, SolveProgressText(Now.Seconds, Now.Nodes)};
    }
    void Cancel() override {
        FCancelled = true;
        FJob.Cancel();
    }

    // The outcome, or none when the run was cancelled.
    const TSolveOutcome* Outcome() const { return FCancelled || !FOutcome ? nullptr : &*FOutcome; }

private:
    TSolveJob& FJob;
    QMetaObject::Connection FArrived;
    std::optional<TSolveOutcome> FOutcome;
    bool FCancelled = false;
};

} // namespace

TFullSolveOptions WaitedForOptions(const TZyPuzzle& Puzzle) {
    TFullSolveOptions Options;
    Options.Threads = PortfolioThreads(
        static_cast<long long>(Puzzle.StripeCount(skRow)) * Puzzle.StripeCount(skColumn),
        static_cast<unsigned>(std::max(0, QThread::idealThreadCount())));
    return Options;
}

QString SolveProgressText(double Seconds, long long Nodes) {
    return QCoreApplication::translate("ZySolving", "%1 s, %2 nodes searched")
        .arg(static_cast<long long>(Seconds))
        .arg(QLocale().toString(Nodes));
}

TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, const TZyPuzzle& Puzzle,
                              const std::vector<TCellState>* Board,
                              const TFullSolveOptions& Options) {
    TSolveJob Job;
    return RunFullSolve(Parent, Caption, Job, Puzzle, Board, Options);
}

TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, TSolveJob& Job,
                              const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board,
                              const TFullSolveOptions& Options) {
    TJobWatch Watch(Job);
    Job.Start(Puzzle, Board, Options);
    RunProgressBox(Parent, Caption, QStringLiteral("dlgSolving"), Watch);
    const TSolveOutcome* Outcome = Watch.Outcome();
    if (!Outcome) {
        // The solver's own word for a run stopped from outside.
        TFullSolveResult Stopped;
        Stopped.StopReason = "cancelled";
        return Stopped;
    }
    if (Outcome->Error)
        std::rethrow_exception(Outcome->Error);
    return Outcome->Result;
}
