#include "ui/solving/full_solve_run.h"

#include "model/zy_definition.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

namespace {

// How long a run goes on before its progress box shows, in milliseconds.
constexpr int ShowAfter = 300;

} // namespace

TFullSolveResult RunFullSolve(QWidget* Parent, const QString& Caption, const TZyPuzzle& Puzzle,
                              const std::vector<TCellState>* Board) {
    // The worker gets copies of its own: the window's game may repaint meanwhile.
    auto Definition = std::make_shared<TZyDefinition>();
    Definition->Assign(&Puzzle);
    std::vector<TCellState> Cells;
    if (Board)
        Cells = *Board;
    std::atomic<bool> Cancel{false};
    std::atomic<bool> Done{false};
    std::atomic<double> Fraction{0};
    TFullSolveResult Result;
    std::exception_ptr Error;
    TFullSolveOptions Options;
    Options.Cancel = &Cancel;
    Options.Progress = [&Fraction](const TSolveProgress& Progress) {
        Fraction = Progress.Fraction;
    };
    std::thread Worker([&] {
        try {
            Result = FullSolve(*Definition, Board ? &Cells : nullptr, Options);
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
        QObject::connect(&Box, &QProgressDialog::canceled, &Loop, [&Cancel] { Cancel = true; });
        QObject::connect(&Box, &QDialog::rejected, &Loop, [&Cancel] { Cancel = true; });
        QObject::connect(&Poll, &QTimer::timeout, &Box,
                         [&] { Box.setValue(static_cast<int>(Fraction.load() * 1000)); });
        Box.show();
        if (!Done)
            Loop.exec();
        Box.hide();
    }
    Worker.join();
    if (Error)
        std::rethrow_exception(Error);
    return Result;
}
