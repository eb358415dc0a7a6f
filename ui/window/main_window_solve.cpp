// Game|Solve and Game|Check puzzle: the full solver from the window.
#include "ui/window/main_window.h"

#include "ui/window/cell_step.h"
#include "ui/window/play_session.h"
#include "ui/solving/full_solve_run.h"
#include "ui/dialogs/message_box.h"

#include <QStatusBar>

namespace {

QString Seconds(double Value) {
    return QStringLiteral("%1 seconds").arg(Value, 0, 'f', 3);
}

// Search breaks out to the last return, which also answers for a value that matches no case.
QString HowHard(TSolveDifficulty Difficulty) {
    switch (Difficulty) {
    case TSolveDifficulty::Line:
        return QStringLiteral("Line logic alone solves it: every cell follows from its row or "
                              "its column.");
    case TSolveDifficulty::Probing:
        return QStringLiteral("It needs probing: some cells only follow from trying them both "
                              "ways.");
    case TSolveDifficulty::Search:
        break;
    }
    return QStringLiteral("It needs search: guessing and going back.");
}

} // namespace

void TfrmDuRovaza::ClearMarks() {
    grdGame->SetMarks({});
}

// Compares only the first two solutions and sets 1 where they differ: 0110 and 0011 give 0101.
// With fewer than two solutions every mark stays 0.
void TfrmDuRovaza::MarkDifferences(const TFullSolveResult& Result) {
    std::vector<std::uint8_t> Marks(FGame->Board().size(), 0);
    if (Result.Solutions.size() >= 2)
        for (std::size_t i = 0; i < Marks.size(); ++i)
            Marks[i] = Result.Solutions[0][i] != Result.Solutions[1][i];
    grdGame->SetMarks(std::move(Marks));
}

QString TfrmDuRovaza::CheckText(const TFullSolveResult& Result) {
    switch (Result.Verdict) {
    case TSolveVerdict::Unique:
        return QStringLiteral("This puzzle has exactly one solution. ") +
               HowHard(Result.Difficulty);
    case TSolveVerdict::Multiple:
        return QStringLiteral("This puzzle has more than one solution. The cells in which two "
                              "of them differ are marked on the board.");
    case TSolveVerdict::None:
        return QStringLiteral("This puzzle has no solution: no picture shows all its clues.");
    case TSolveVerdict::Stopped:
        break;
    }
    return QStringLiteral("The check was cancelled.");
}

// The items keep the state of the last call, so this has to run again whenever the drawing mode
// starts or ends.
void TfrmDuRovaza::UpdateSolveItems() {
    for (const char* Name : {"mnuGameSolve", "mnuGameCheck", "mnuGameHint", "mnuGameCheckcells"})
        MenuItem(Name)->setEnabled(!Drawing());
}

namespace {

// Sets only the stop reason and leaves the rest at its defaults, so a caller tells this refusal
// from a cancelled run by StopReason.
TFullSolveResult NotWhileDrawing() {
    TFullSolveResult Result;
    Result.StopReason = "drawing";
    return Result;
}

} // namespace

TFullSolveResult TfrmDuRovaza::SolveBoard() {
    if (Drawing())
        return NotWhileDrawing();
    ClearMarks();
    EndRun();
    // Reported before the run, so a solve that is cancelled or finds nothing has been reported
    // too.
    FPlay->Assisted();
    // Passing the board makes the painted cells part of the question, as the two texts for None
    // show; CheckPuzzle passes null and asks about the clues alone.
    const TFullSolveResult Result =
        RunFullSolve(this, QStringLiteral("Solving the puzzle..."), *FGame, &FGame->Board());
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);
    // The fill is one step.
    auto Step = std::make_unique<TCellStep>(*FGame, QStringLiteral("Solve"));
    // Paints from the first solution the cells that Keep accepts. Cells are numbered row by row:
    // with 10 columns, row 2, column 3 is cell 23. Solutions[0] is read without a check, so only
    // verdicts that come with a solution may call it.
    auto Fill = [&](auto Keep) {
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Cols; ++c) {
                const std::size_t i = static_cast<std::size_t>(r * Cols + c);
                if (Keep(i))
                    Step->Paint(r, c, Result.Solutions[0][i]);
            }
        }
    };
    switch (Result.Verdict) {
    case TSolveVerdict::Unique:
        Fill([](std::size_t) { return true; });
        // The solved board is told of by this message, not by the solved notice.
        grdGame->RefreshProgress();
        barStatus->showMessage(QStringLiteral("Solved (%1) in %2")
                                   .arg(QString::fromUtf8(DifficultyName(Result.Difficulty)),
                                        Seconds(Result.Seconds)));
        break;
    case TSolveVerdict::Multiple:
        Fill([&](std::size_t i) { return Result.Solutions[0][i] == Result.Solutions[1][i]; });
        // The step goes in before the marks are set, because a change of the undo stack clears the
        // marks. The push after the switch then has nothing left to add.
        PushStep(std::move(Step));
        MarkDifferences(Result);
        barStatus->showMessage(
            QStringLiteral("More than one solution: the cells where two differ are marked"));
        break;
    case TSolveVerdict::None:
        barStatus->showMessage(QString());
        // An all-gray board puts no condition on the solution, so the clues alone rule one out;
        // otherwise the painted cells may be the cause.
        ZyWarning(this, FGame->Board() == std::vector<TCellState>(FGame->Board().size(), csGray)
                            ? QStringLiteral("This puzzle has no solution.")
                            : QStringLiteral("No solution agrees with the painted cells."));
        break;
    case TSolveVerdict::Stopped:
        barStatus->showMessage(QStringLiteral("Solving cancelled"));
        break;
    }
    // For None and Stopped nothing was painted, and TPlayRuns drops an empty step, so Undo gains
    // no entry that does nothing.
    PushStep(std::move(Step));
    grdGame->Invalidate();
    return Result;
}

TFullSolveResult TfrmDuRovaza::CheckPuzzle() {
    if (Drawing())
        return NotWhileDrawing();
    ClearMarks();
    const TFullSolveResult Result =
        RunFullSolve(this, QStringLiteral("Checking the puzzle..."), *FGame, nullptr);
    if (Result.Verdict == TSolveVerdict::Multiple)
        MarkDifferences(Result);
    if (Result.Verdict == TSolveVerdict::Stopped)
        barStatus->showMessage(CheckText(Result));
    else
        ZyShowMessage(this, CheckText(Result));
    return Result;
}

void TfrmDuRovaza::mnuGameSolveClick() {
    SolveBoard();
}

void TfrmDuRovaza::mnuGameCheckClick() {
    CheckPuzzle();
}
