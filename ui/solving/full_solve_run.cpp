#include "ui/solving/full_solve_run.h"

#include "ui/solving/solve_job.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QTimer>

#include <exception>
#include <optional>

namespace {

// How long a run goes on before its progress box shows, in milliseconds.
constexpr int ShowAfter = 300;
// How long the share done may stay the same before the bar says only that the run is busy.
constexpr double StallSeconds = 1.0;

} // namespace

QString SolveProgressText(double Seconds, long long Nodes) {
    return QCoreApplication::translate("ZySolving", "%1 s, %2 nodes searched")
        .arg(static_cast<long long>(Seconds))
        .arg(QLocale().toString(Nodes));
}

TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, const TZyPuzzle& Puzzle,
                              const std::vector<TCellState>* Board) {
    TSolveJob Job;
    return RunFullSolve(Parent, Caption, Job, Puzzle, Board);
}

TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, TSolveJob& Job,
                              const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board) {
    std::optional<TSolveOutcome> Outcome;
    QEventLoop Loop;
    const QMetaObject::Connection Arrived =
        QObject::connect(&Job, &TSolveJob::finished, &Loop, [&](const TSolveOutcome& Done) {
            Outcome = Done;
            Loop.quit();
        });
    Job.Start(Puzzle, Board);
    // A short run: no box, and user input waits until it is over.
    QTimer::singleShot(ShowAfter, &Loop, [&Loop] { Loop.quit(); });
    Loop.exec(QEventLoop::ExcludeUserInputEvents);
    bool Cancelled = false;
    if (!Outcome) {
        QProgressDialog Box(Caption, QObject::tr("Cancel"), 0, 1000, Parent);
        Box.setObjectName(QStringLiteral("dlgSolving"));
        Box.setWindowTitle(QStringLiteral("DU Rovaza"));
        Box.setWindowModality(Qt::WindowModal);
        Box.setMinimumDuration(0);
        Box.setAutoClose(false);
        Box.setAutoReset(false);
        // Cancel, Escape and the close box all end the run; it ends at once, the worker's
        // answer is dropped.
        const auto Stop = [&] {
            Cancelled = true;
            Job.Cancel();
            Loop.quit();
        };
        QObject::connect(&Box, &QProgressDialog::canceled, &Loop, Stop);
        QObject::connect(&Box, &QDialog::rejected, &Loop, Stop);
        // The bar shows the share done while it grows; when it stands still the run may still
        // be far from its end (a search has no measure of what is left), and the bar only
        // says that it is busy until the share grows again.
        double LastFraction = -1;
        double LastGrowth = 0;
        QTimer Poll;
        Poll.setInterval(100);
        const auto Show = [&] {
            const TSolveJob::TProgress Now = Job.Progress();
            if (Now.Fraction > LastFraction) {
                LastFraction = Now.Fraction;
                LastGrowth = Now.Seconds;
            }
            if (Now.Seconds - LastGrowth >= StallSeconds) {
                Box.setRange(0, 0);
            } else {
                Box.setRange(0, 1000);
                Box.setValue(static_cast<int>(Now.Fraction * 1000));
            }
            Box.setLabelText(Caption + QLatin1Char('\n') +
                             SolveProgressText(Now.Seconds, Now.Nodes));
        };
        QObject::connect(&Poll, &QTimer::timeout, &Box, Show);
        Show();
        Poll.start();
        Box.show();
        if (!Outcome && !Cancelled)
            Loop.exec();
        Box.hide();
    }
    QObject::disconnect(Arrived);
    if (Cancelled || !Outcome) {
        // The solver's own word for a run stopped from outside.
        TFullSolveResult Stopped;
        Stopped.StopReason = "cancelled";
        return Stopped;
    }
    if (Outcome->Error)
        std::rethrow_exception(Outcome->Error);
    return Outcome->Result;
}
