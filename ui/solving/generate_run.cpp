#include "ui/solving/generate_run.h"

#include "ui/solving/worker_threads.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>

namespace {

// How long a run goes on before its progress box shows, in milliseconds.
constexpr int ShowAfter = 300;

} // namespace

TGenerateResult RunGenerate(QWidget* Parent, const QString& Caption, TGenerateOptions Options) {
    std::atomic<bool> Cancel{false};
    std::atomic<bool> Done{false};
    std::atomic<double> Fraction{0};
    TGenerateResult Result;
    std::exception_ptr Error;
    Options.Cancel = &Cancel;
    Options.Progress = [&Fraction](const TSolveProgress& Progress) {
        Fraction = Progress.Fraction;
    };
    TWorkerThreads Worker;
    Worker.Launch([&] {
        try {
            Result = GeneratePuzzle(Options);
        } catch (...) {
            Error = std::current_exception();
        }
        Done = true;
    });

    QEventLoop Loop;
    QTimer Poll;
    Poll.setInterval(20);
    QObject::connect(&Poll, &QTimer::timeout, &Loop, [&] {
        if (Done)
            Loop.quit();
    });
    Poll.start();
    QTimer::singleShot(ShowAfter, &Loop, [&Loop] { Loop.quit(); });
    Loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!Done) {
        QProgressDialog Box(Caption, QObject::tr("Cancel"), 0, 1000, Parent);
        Box.setObjectName(QStringLiteral("dlgGenerating"));
        Box.setWindowTitle(QStringLiteral("DU Rovaza"));
        Box.setWindowModality(Qt::WindowModal);
        Box.setMinimumDuration(0);
        Box.setAutoClose(false);
        Box.setAutoReset(false);
        QObject::connect(&Box, &QProgressDialog::canceled, &Loop, [&Cancel] { Cancel = true; });
        QObject::connect(&Box, &QDialog::rejected, &Loop, [&Cancel] { Cancel = true; });
        QObject::connect(&Poll, &QTimer::timeout, &Box,
                         [&] { Box.setValue(static_cast<int>(Fraction.load() * 1000)); });
        Box.show();
        if (!Done)
            Loop.exec();
        Box.hide();
    }
    Worker.JoinAll();
    if (Error)
        std::rethrow_exception(Error);
    return Result;
}
