// What a full-solver run checks as it goes: a cancel flag another thread may raise, a time
// and a node limit, and a progress callback called now and then.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

// A snapshot of a run for a progress display.
struct TSolveProgress {
    // An estimate of the share of the work done, 0..1, never less than in the call before.
    double Fraction = 0;
    long long Nodes = 0;     // search nodes so far
    long long Probes = 0;    // probes so far
    long long Conflicts = 0; // conflicts of the SAT solver so far
    double Seconds = 0;      // time since the run started
};

class TSolveControl {
public:
    using TClock = std::chrono::steady_clock;

    // TimeLimit in seconds and NodeLimit count nothing when 0 or less; the node limit counts
    // search nodes and SAT conflicts together. Cancel may be null.
    TSolveControl(const std::atomic<bool>* Cancel, double TimeLimit, long long NodeLimit,
                  std::function<void(const TSolveProgress&)> Progress,
                  double ProgressInterval = 0.1);

    // Another flag that stops the run as Cancel does (the other searches of a portfolio).
    void StopAlsoOn(const std::atomic<bool>* Flag) { FAlso = Flag; }

    // True once the run must end: cancelled, over the time limit or over the node limit. The
    // first reason found stays. Also calls the progress callback when its interval is up.
    bool Stop();
    bool Stopped() const { return !FReason.empty(); }
    // "cancelled", "time limit" or "node limit"; empty while running.
    const std::string& Reason() const { return FReason; }

    double Seconds() const;
    // Whether Cancel or the other flag is raised. Unlike Stop, it may be asked from any thread
    // while the run goes on.
    bool CancelRaised() const {
        return (FCancel && FCancel->load(std::memory_order_relaxed)) ||
               (FAlso && FAlso->load(std::memory_order_relaxed));
    }
    // The node limit given, 0 or less for none.
    long long NodeLimit() const { return FNodeLimit; }

    // Counters kept by the parts of the solver, read by the progress callback and the result.
    long long Nodes = 0;
    long long Probes = 0;
    long long Conflicts = 0;
    int MaxDepth = 0;
    // The share of the work done, kept up to date by whoever works.
    double Fraction = 0;

private:
    const std::atomic<bool>* FCancel;
    const std::atomic<bool>* FAlso = nullptr;
    TClock::time_point FStart;
    TClock::time_point FDeadline;
    bool FHasDeadline;
    long long FNodeLimit;
    std::function<void(const TSolveProgress&)> FProgress;
    TClock::duration FInterval;
    TClock::time_point FNextProgress;
    std::string FReason;
    double FShownFraction = 0; // the progress callback's share never goes below it
};
