// Game | Auto complete: the line solver fills in what the clues force, on the window's thread,
// repainting now and then; Escape, or closing the window, stops it after the line it works on.
#pragma once

#include "solver/game/auto_complete.h"

#include <QObject>

#include <functional>

class TRunInterrupt;
struct TWindowParts;

class TAutoCompleteCommand : public QObject {
    Q_OBJECT
public:
    explicit TAutoCompleteCommand(TWindowParts& Parts) : FParts(Parts) {}

    // The run, with what it did; the cells written so far stay when it is stopped.
    TAutoCompleteResult AutoCompleteBoard();
    // The clock the run reads, in nanoseconds from any fixed point; empty (the default) for
    // the system's monotonic clock.
    void SetAutoCompleteClock(std::function<long long()> Clock) { FClock = std::move(Clock); }
    // Closing the window while the run holds it: the run stops after its line and closes the
    // window then. Answers false when no run is under way.
    bool StopAndCloseAfter();

private:
    TWindowParts& FParts;
    std::function<long long()> FClock;
    TRunInterrupt* FInterrupt = nullptr; // while a run is under way
    bool FCloseAfterRun = false;
};
