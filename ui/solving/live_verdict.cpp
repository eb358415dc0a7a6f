#include "ui/solving/live_verdict.h"

#include <QMetaObject>

TLiveVerdict VerdictOf(const TFullSolveResult& Result, std::size_t CellCount) {
    TLiveVerdict Verdict;
    Verdict.Verdict = Result.Verdict;
    Verdict.Difficulty = Result.Difficulty;
    Verdict.Seconds = Result.Seconds;
    Verdict.Ambiguous.assign(CellCount, 0);
    if (Result.Verdict == TSolveVerdict::Multiple && Result.Solutions.size() >= 2) {
        const auto& A = Result.Solutions[0];
        const auto& B = Result.Solutions[1];
        for (std::size_t i = 0; i < CellCount && i < A.size() && i < B.size(); ++i)
            Verdict.Ambiguous[i] = A[i] != B[i];
    }
    return Verdict;
}

QString VerdictText(const TLiveVerdict& Verdict) {
    switch (Verdict.Verdict) {
    case TSolveVerdict::Unique:
        switch (Verdict.Difficulty) {
        case TSolveDifficulty::Line:
            return QStringLiteral("Unique: line logic alone");
        case TSolveDifficulty::Probing:
            return QStringLiteral("Unique: needs probing");
        case TSolveDifficulty::Search:
            break;
        }
        return QStringLiteral("Unique: needs search");
    case TSolveVerdict::Multiple: {
        long long Count = 0;
        for (std::uint8_t Mark : Verdict.Ambiguous)
            Count += Mark != 0;
        return QStringLiteral("Not unique: %1 cells could be otherwise").arg(Count);
    }
    case TSolveVerdict::None:
        return QStringLiteral("No solution");
    case TSolveVerdict::Stopped:
        break;
    }
    return QStringLiteral("Checking\u2026");
}

TLiveVerdictRunner::TLiveVerdictRunner(QObject* Parent) : QObject(Parent) {
    // One run at a time does the work; a cancelled one ends within a few line solves.
    FPool.setMaxThreadCount(2);
}

TLiveVerdictRunner::~TLiveVerdictRunner() {
    Cancel();
    FPool.waitForDone();
}

void TLiveVerdictRunner::Cancel() {
    if (FCancel)
        FCancel->store(true);
    FCancel.reset();
    ++FGeneration;
    FBusy = false;
}

void TLiveVerdictRunner::Request(const TZyPuzzle& Puzzle, double TimeLimit) {
    Cancel();
    auto Copy = std::make_shared<TZyDefinition>();
    Copy->Assign(&Puzzle);
    auto Flag = std::make_shared<std::atomic<bool>>(false);
    FCancel = Flag;
    FBusy = true;
    const std::uint64_t Generation = FGeneration;
    FPool.start([this, Copy, Flag, Generation, TimeLimit] {
        TFullSolveOptions Options;
        Options.Cancel = Flag.get();
        Options.TimeLimit = TimeLimit;
        const TFullSolveResult Result = FullSolve(*Copy, nullptr, Options);
        if (Flag->load())
            return;
        const std::size_t Cells = static_cast<std::size_t>(Copy->StripeCount(skRow)) *
                                  static_cast<std::size_t>(Copy->StripeCount(skColumn));
        TLiveVerdict Verdict = VerdictOf(Result, Cells);
        QMetaObject::invokeMethod(
            this,
            [this, Generation, Verdict = std::move(Verdict)] {
                // A result that arrives after a newer request is stale.
                if (Generation != FGeneration)
                    return;
                FBusy = false;
                emit verdictReady(Verdict);
            },
            Qt::QueuedConnection);
    });
}
