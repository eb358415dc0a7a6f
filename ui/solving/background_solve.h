// The full solver on a worker thread of its own, for a window that wants a verdict without
// waiting for it: Start hands over a copy of the puzzle, the finished signal brings the
// result back on the window's thread. Starting again or cancelling drops the run under way.
#pragma once

#include "solver/full_solver.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

class TZyPuzzle;

class TBackgroundSolve : public QObject {
    Q_OBJECT
public:
    explicit TBackgroundSolve(QObject* Parent = nullptr);
    // Cancels a run under way and waits for its thread.
    ~TBackgroundSolve() override;

    // Solves a copy of Puzzle from scratch; a run under way is cancelled first, and its result
    // never arrives.
    void Start(const TZyPuzzle& Puzzle);
    // Cancels the run under way, if any; its result never arrives.
    void Cancel();
    // A run was started and its result has not arrived.
    bool Busy() const { return FBusy; }

signals:
    void finished(const TFullSolveResult& Result);

private:
    std::thread FWorker;
    std::shared_ptr<std::atomic<bool>> FCancel;
    unsigned FGeneration = 0;
    bool FBusy = false;
};
