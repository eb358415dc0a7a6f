// The one way the windows run the full solver off their thread: a job runs on a worker thread of
// its own with copies of the puzzle and the board, can be cancelled, reports its progress, and
// brings its outcome back on the window's thread. Starting again or cancelling makes the run
// under way stale: its outcome never arrives. Whatever the solver throws is caught on the
// worker and arrives as the outcome's error.
#pragma once

#include "solver/full_solver.h"
#include "ui/solving/worker_threads.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

class TZyPuzzle;

// What a finished run brings back: the solver's result, or the error it raised.
struct TSolveOutcome {
    TFullSolveResult Result;
    std::exception_ptr Error; // null when the solver returned
    QString ErrorText;        // the error's message
};

class TSolveJob : public QObject {
    Q_OBJECT
public:
    explicit TSolveJob(QObject* Parent = nullptr);
    // Cancels every run and waits for their threads.
    ~TSolveJob() override;

    // Solves copies of Puzzle and, when given, Board with Options (whose Cancel and Progress
    // the job sets); a run under way is cancelled first.
    void Start(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board = nullptr,
               TFullSolveOptions Options = {});
    // Cancels the run under way, if any, without waiting for it.
    void Cancel();
    // A run was started and its outcome has not arrived.
    bool Busy() const { return FBusy; }
    // Waits for every run's thread to end; their outcomes still arrive through the event loop.
    void WaitForRuns();

    // How far the current run got, as the solver last said: the share of the work done (0 until
    // it can tell), the search nodes so far and the seconds since the run started.
    struct TProgress {
        double Fraction = 0;
        long long Nodes = 0;
        double Seconds = 0;
    };
    TProgress Progress() const;

signals:
    void finished(const TSolveOutcome& Outcome);

protected:
    // The solver itself, called on the worker thread.
    virtual TFullSolveResult Solve(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board,
                                   const TFullSolveOptions& Options);

private:
    struct TRun;

    std::shared_ptr<TRun> FCurrent;
    std::uint64_t FGeneration = 0;
    bool FBusy = false;
    // Last: its threads end before the rest goes.
    TWorkerThreads FThreads;
};
