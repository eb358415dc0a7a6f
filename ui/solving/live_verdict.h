// The verdict on a picture's clues while it is being drawn: the full solver runs on a thread
// of its own, each new request cancels the run before it, and only the newest run's result
// reaches the window, through its event loop. The window never waits for a run.
#pragma once

#include "model/zy_definition.h"
#include "solver/full_solver.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// What the drawing mode shows: the verdict, the difficulty, and for more than one solution
// the cells in which two solutions differ.
struct TLiveVerdict {
    TSolveVerdict Verdict = TSolveVerdict::Stopped;
    TSolveDifficulty Difficulty = TSolveDifficulty::Line;
    std::vector<std::uint8_t> Ambiguous; // RowCount * ColCount, nonzero where they differ
    double Seconds = 0;
};

// The verdict of a finished solver run, as the drawing mode shows it.
TLiveVerdict VerdictOf(const TFullSolveResult& Result, std::size_t CellCount);

// The status line text of a verdict: "Unique: line logic alone", "Unique: needs probing",
// "Unique: needs search", "Not unique: N cells could be otherwise", "No solution", "Checking…".
QString VerdictText(const TLiveVerdict& Verdict);

class TLiveVerdictRunner : public QObject {
    Q_OBJECT
public:
    explicit TLiveVerdictRunner(QObject* Parent = nullptr);
    // Cancels any run and waits for the threads to end.
    ~TLiveVerdictRunner() override;

    // Starts a run on a copy of Puzzle, cancelling the run before it. TimeLimit in seconds
    // keeps a pathological picture from holding a core for long (0 for none).
    void Request(const TZyPuzzle& Puzzle, double TimeLimit = 10);
    // Cancels the current run; its result is dropped.
    void Cancel();
    // Whether a requested run has not reported yet.
    bool Busy() const { return FBusy; }
    // Waits for the runs to end, for tests and benchmarks; their results still arrive through
    // the event loop.
    void WaitForRuns() { FPool.waitForDone(); }

signals:
    void verdictReady(const TLiveVerdict& Verdict);

private:
    QThreadPool FPool;
    std::shared_ptr<std::atomic<bool>> FCancel;
    std::uint64_t FGeneration = 0;
    bool FBusy = false;
};
