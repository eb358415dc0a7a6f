#include "ui/solving/live_verdict.h"

#include "ui/solving/solve_job.h"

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
            return TLiveVerdictRunner::tr("Unique: line logic alone");
        case TSolveDifficulty::Probing:
            return TLiveVerdictRunner::tr("Unique: needs probing");
        case TSolveDifficulty::Search:
            break;
        }
        return TLiveVerdictRunner::tr("Unique: needs search");
    case TSolveVerdict::Multiple: {
        long long Count = 0;
        for (std::uint8_t Mark : Verdict.Ambiguous)
            Count += Mark != 0;
        return TLiveVerdictRunner::tr("Not unique: %1 cells could be otherwise").arg(Count);
    }
    case TSolveVerdict::None:
        return TLiveVerdictRunner::tr("No solution");
    case TSolveVerdict::Stopped:
        break;
    }
    if (!Verdict.Error.isEmpty())
        return TLiveVerdictRunner::tr("Not decided: ") + Verdict.Error;
    return TLiveVerdictRunner::tr("Not decided in %1 s: Game | Check puzzle goes on")
        .arg(Verdict.TimeLimit);
}

TLiveVerdictRunner::TLiveVerdictRunner(QObject* Parent, TSolveJob* Job)
    : QObject(Parent), FJob(Job ? Job : new TSolveJob(this)) {
    connect(FJob, &TSolveJob::finished, this, [this](const TSolveOutcome& Outcome) {
        TLiveVerdict Verdict = VerdictOf(Outcome.Result, FCells);
        Verdict.TimeLimit = FTimeLimit;
        Verdict.Error = Outcome.ErrorText;
        emit verdictReady(Verdict);
    });
}

TLiveVerdictRunner::~TLiveVerdictRunner() {
    Cancel();
}

bool TLiveVerdictRunner::Busy() const {
    return FJob->Busy();
}

void TLiveVerdictRunner::WaitForRuns() {
    FJob->WaitForRuns();
}

void TLiveVerdictRunner::Cancel() {
    FJob->Cancel();
}

void TLiveVerdictRunner::Request(const TZyPuzzle& Puzzle, double TimeLimit) {
    FCells = static_cast<std::size_t>(Puzzle.StripeCount(skRow)) *
             static_cast<std::size_t>(Puzzle.StripeCount(skColumn));
    FTimeLimit = TimeLimit;
    TFullSolveOptions Options;
    Options.TimeLimit = TimeLimit;
    FJob->Start(Puzzle, nullptr, Options);
}
