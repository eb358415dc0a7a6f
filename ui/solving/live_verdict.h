// The verdict on a picture's clues while it is being drawn: the full solver runs as a solve job
// (solve_job.h), each new request cancels the run before it, and only the newest run's result
// reaches the window, through its event loop. The window never waits for a run.
#pragma once

#include "model/zy_definition.h"
#include "solver/full_solver.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

// What the drawing mode shows: the verdict, the difficulty, and for more than one solution
// the cells in which two solutions differ.
struct TLiveVerdict {
    TSolveVerdict Verdict = TSolveVerdict::Stopped;
    TSolveDifficulty Difficulty = TSolveDifficulty::Line;
    std::vector<std::uint8_t> Ambiguous; // RowCount * ColCount, nonzero where they differ
    double Seconds = 0;
    // A run stopped at its time limit (Stopped), in seconds; and the error a run raised.
    double TimeLimit = 0;
    QString Error;
};

// The verdict of a finished solver run, as the drawing mode shows it.
TLiveVerdict VerdictOf(const TFullSolveResult& Result, std::size_t CellCount);

// The status line text of a verdict: "Unique: line logic alone", "Unique: needs probing",
// "Unique: needs search", "Not unique: N cells could be otherwise", "No solution"; for a run
// that stopped at its limit "Not decided in 10 s: Game | Check puzzle goes on", for a run that
// failed "Not decided: " and the error.
QString VerdictText(const TLiveVerdict& Verdict);

class TSolveJob;

class TLiveVerdictRunner : public QObject {
    Q_OBJECT
public:
    // Job, when given, runs the solver (tests give one that fails); else a job of its own.
    explicit TLiveVerdictRunner(QObject* Parent = nullptr, TSolveJob* Job = nullptr);
    // Cancels any run and waits for the threads to end.
    ~TLiveVerdictRunner() override;

    // Starts a run on a copy of Puzzle, cancelling the run before it. TimeLimit in seconds
    // keeps a pathological picture from holding a core for long (0 for none).
    void Request(const TZyPuzzle& Puzzle, double TimeLimit = 10);
    // Cancels the current run; its result is dropped.
    void Cancel();
    // Whether a requested run has not reported yet.
    bool Busy() const;
    // Waits for the runs to end, for tests and benchmarks; their results still arrive through
    // the event loop.
    void WaitForRuns();

signals:
    void verdictReady(const TLiveVerdict& Verdict);

private:
    TSolveJob* FJob = nullptr;
    std::size_t FCells = 0; // of the puzzle of the run under way
    double FTimeLimit = 0;
};
