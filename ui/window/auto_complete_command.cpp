#include "ui/window/auto_complete_command.h"

#include "ui/board/board_view.h"
#include "ui/window/auto_complete_run.h"
#include "ui/window/cell_step.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/play_session.h"
#include "ui/window/status_messages.h"
#include "ui/window/window_parts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// The hourglass for as long as it lives.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

bool TAutoCompleteCommand::StopAndCloseAfter() {
    if (!FInterrupt)
        return false;
    FInterrupt->RequestStop();
    FCloseAfterRun = true;
    return true;
}

TAutoCompleteResult TAutoCompleteCommand::AutoCompleteBoard() {
    QElapsedTimer Monotonic;
    Monotonic.start();
    const std::function<long long()> Now =
        FClock ? FClock : [&Monotonic] { return Monotonic.nsecsElapsed(); };
    TBoardView& View = *FParts.View;
    TAutoCompleteResult Result;
    long long RunStart = 0;
    FParts.Runs->EndRun();
    FParts.Session->Assisted();
    const std::vector<TCellState> Before = FParts.Host->Game().Board();
    {
        TWaitCursor Wait;
        TRunInterrupt Interrupt(&FInterrupt);
        // Events come in with every repaint, and between lines when a tenth of a second passed
        // without any (a stretch of lines that force nothing).
        QElapsedTimer SinceEvents;
        SinceEvents.start();
        const auto LetEventsIn = [&SinceEvents] {
            SinceEvents.restart();
            QCoreApplication::processEvents();
        };
        RunStart = Now();
        TPaintThrottle Throttle([&] { return (Now() - RunStart) / 1000000; },
                                [&] {
                                    View.Repaint();
                                    LetEventsIn();
                                });
        // The clock is read once per line that wrote, not after every cell: on a huge board
        // the readings cost more than the writes.
        long long Written = 0;
        long long Ticked = 0;
        Result = FParts.Host->ChangeBoard([&](TZyGame& Game) {
            return AutoComplete(
                Game, [&Written] { ++Written; },
                [&] {
                    if (Written != Ticked) {
                        Ticked = Written;
                        Throttle.Tick();
                    }
                    if (SinceEvents.elapsed() >= 100)
                        LetEventsIn();
                    return Interrupt.StopRequested();
                });
        });
        if (Result.Writes > 0) {
            // One step, also for a run that was stopped.
            auto Step = std::make_unique<TCellStep>(*FParts.Host, tr("Auto complete"));
            Step->AddDifferences(Before);
            View.SetMarks({});
            FParts.Runs->PushStep(std::move(Step));
        }
    }
    // A board this run solved is told of by the run's own message, not by the solved notice.
    View.RefreshProgress();
    FParts.Status->Bar()->showMessage(
        Result.Stopped ? FormatStopped(Result.Passes)
                       : FormatRunTime(static_cast<double>(Now() - RunStart) / 1e9));
    if (FCloseAfterRun) {
        // The window was asked to close while the run held it: it closes now, asking about
        // the changes first as always.
        FCloseAfterRun = false;
        FParts.Window->close();
    }
    return Result;
}
