#include "ui/solving/progress_run.h"

#include "ui/solving/worker_threads.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <exception>

namespace {

// How long a run goes on before its progress box shows, in milliseconds.
constexpr int ShowAfter = 300;

} // namespace

void RunWithProgress(QWidget* Parent, const QString& Caption,
                     const std::function<void(TProgressShare& Share)>& Work) {
    TProgressShare Share;
    std::atomic<bool> Done{false};
    std::exception_ptr Error;
    TWorkerThreads Worker;
    Worker.Launch([&] {
        try {
            Work(Share);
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
    // A short run: no box, and user input waits until it is over.
    QTimer::singleShot(ShowAfter, &Loop, [&Loop] { Loop.quit(); });
    Loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!Done) {
        QProgressDialog Box(Caption, QObject::tr("Cancel"), 0, 1000, Parent);
        Box.setObjectName(QStringLiteral("dlgSolving"));
        Box.setWindowTitle(QStringLiteral("DU Rovaza"));
        Box.setWindowModality(Qt::WindowModal);
        Box.setMinimumDuration(0);
        Box.setAutoClose(false);
        Box.setAutoReset(false);
        // Cancel, Escape and the close box all end the run.
        QObject::connect(&Box, &QProgressDialog::canceled, &Loop,
                         [&Share] { Share.Cancel = true; });
        QObject::connect(&Box, &QDialog::rejected, &Loop, [&Share] { Share.Cancel = true; });
        QObject::connect(&Poll, &QTimer::timeout, &Box,
                         [&] { Box.setValue(static_cast<int>(Share.Fraction.load() * 1000)); });
        Box.show();
        if (!Done)
            Loop.exec();
        Box.hide();
    }
    Worker.JoinAll();
    if (Error)
        std::rethrow_exception(Error);
}
