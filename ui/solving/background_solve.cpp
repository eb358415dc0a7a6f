#include "ui/solving/background_solve.h"

#include "model/zy_definition.h"

#include <QMetaObject>

TBackgroundSolve::TBackgroundSolve(QObject* Parent) : QObject(Parent) {}

TBackgroundSolve::~TBackgroundSolve() {
    Cancel();
}

void TBackgroundSolve::Cancel() {
    ++FGeneration;
    FBusy = false;
    if (FCancel)
        *FCancel = true;
    if (FWorker.joinable())
        FWorker.join();
    FCancel.reset();
}

void TBackgroundSolve::Start(const TZyPuzzle& Puzzle) {
    Cancel();
    auto Definition = std::make_shared<TZyDefinition>();
    Definition->Assign(&Puzzle);
    FCancel = std::make_shared<std::atomic<bool>>(false);
    FBusy = true;
    const unsigned Generation = FGeneration;
    FWorker = std::thread([this, Definition, Cancel = FCancel, Generation] {
        TFullSolveOptions Options;
        Options.Cancel = Cancel.get();
        TFullSolveResult Result;
        try {
            Result = FullSolve(*Definition, nullptr, Options);
        } catch (const std::exception& Error) {
            Result.StopReason = Error.what();
        }
        if (*Cancel)
            return;
        // Back on the window's thread; a newer Start or a Cancel makes it stale.
        QMetaObject::invokeMethod(
            this,
            [this, Result = std::move(Result), Generation] {
                if (Generation != FGeneration)
                    return;
                FBusy = false;
                emit finished(Result);
            },
            Qt::QueuedConnection);
    });
}
