/*
 * Runs the full solver for two commands and reports its verdict. SolveBoard passes the painted
 * cells to the solver and paints what it finds as a single step; CheckPuzzle passes none and only
 * tells the result. Both turn back while drawing is active, clear the old marks before the run and
 * leave the marking of differing cells to MarkDifferences. The menu methods set the items' state
 * from the drawing mode and the view's options.
 */
#include "ui/window/solve_commands.h"

#include "ui/board/board_view.h"
#include "ui/dialogs/message_box.h"
#include "ui/solving/full_solve_run.h"
#include "ui/window/auto_complete_run.h"
#include "ui/window/cell_step.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/menu_items.h"
#include "ui/window/play_runs.h"
#include "ui/window/play_session.h"
#include "ui/window/status_messages.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// Free functions have no tr of their own; the one of TSolveCommands puts their texts into that
// class's translation context.
QString Seconds(double Value) {
    return TSolveCommands::tr("%1 seconds").arg(LocalSeconds(Value));
}

QString HowHard(TSolveDifficulty Difficulty) {
    // Search leaves the switch for the last return. As there is no default label, a compiler can
    // warn when a new difficulty is not handled.
    switch (Difficulty) {
    case TSolveDifficulty::Line:
        return TSolveCommands::tr("Line logic alone solves it: every cell follows from its row "
                                  "or its column.");
    case TSolveDifficulty::Probing:
        return TSolveCommands::tr("It needs probing: some cells only follow from trying them "
                                  "both ways.");
    case TSolveDifficulty::Search:
        break;
    }
    return TSolveCommands::tr("It needs search: guessing and going back.");
}

// Only StopReason is set, by which a caller can recognise this refusal; the other fields keep
// their defaults.
TFullSolveResult NotWhileDrawing() {
    TFullSolveResult Result;
    Result.StopReason = "drawing";
    return Result;
}

// The solver's name of a difficulty, in the user's language.
QString DifficultyWord(TSolveDifficulty Difficulty) {
    // A short word to stand in brackets, as in "Solved (probing) in ...", where HowHard gives a
    // whole sentence.
    switch (Difficulty) {
    case TSolveDifficulty::Line:
        return TSolveCommands::tr("line");
    case TSolveDifficulty::Probing:
        return TSolveCommands::tr("probing");
    case TSolveDifficulty::Search:
        break;
    }
    return TSolveCommands::tr("search");
}

} // namespace

// Makes one mark per cell, in the order of the board: 1 where the first two solutions differ, else
// 0. Black, white, black against black, black, white gives 0, 1, 1. Both solutions must have as
// many cells as the board; with fewer than two solutions the marks are all 0.
void TSolveCommands::MarkDifferences(const TFullSolveResult& Result) {
    std::vector<std::uint8_t> Marks(FParts.Host->Game().Board().size(), 0);
    if (Result.Solutions.size() >= 2)
        for (std::size_t i = 0; i < Marks.size(); ++i)
            Marks[i] = Result.Solutions[0][i] != Result.Solutions[1][i];
    FParts.View->SetMarks(std::move(Marks));
}

QString TSolveCommands::CheckText(const TFullSolveResult& Result) {
    switch (Result.Verdict) {
    case TSolveVerdict::Unique:
        return tr("This puzzle has exactly one solution. ") + HowHard(Result.Difficulty);
    case TSolveVerdict::Multiple:
        return tr("This puzzle has more than one solution. The cells in which two "
                  "of them differ are marked on the board.");
    case TSolveVerdict::None:
        return tr("This puzzle has no solution: no picture shows all its clues.");
    case TSolveVerdict::Stopped:
        break;
    }
    return tr("Cancelled");
}

// The hint and the cell check follow the same rule as Solve and Check. All four items must exist
// in the window by the time this runs.
void TSolveCommands::UpdateSolveItems() {
    for (const char* Name : {"mnuGameSolve", "mnuGameCheck", "mnuGameHint", "mnuGameCheckcells"})
        MenuItem(*FParts.Window, Name)->setEnabled(!FParts.Drawing->Active());
}

// The ticks are taken from the view's options as the menu opens, so the options stay the one place
// that holds these choices. Reveal can be chosen only while fix points are flagged.
void TSolveCommands::GameMenuShowing() {
    const QWidget& Window = *FParts.Window;
    const TBoardViewOptions& Options = FParts.View->Options();
    MenuItem(Window, "mnuGameFlagerrors")->setChecked(Options.FlagErrors);
    MenuItem(Window, "mnuGameFlagfixes")->setChecked(Options.FlagFixes);
    MenuItem(Window, "mnuGameReveal")->setEnabled(Options.FlagFixes);
    UpdateSolveItems();
}

TFullSolveResult TSolveCommands::SolveBoard() {
    if (FParts.Drawing->Active())
        return NotWhileDrawing();
    TGameHost& Host = *FParts.Host;
    QStatusBar& Bar = *FParts.Status->Bar();
    // Marks of an earlier solve or check go before the run, so they do not linger when this one is
    // cancelled or finds nothing.
    FParts.View->SetMarks({});
    FParts.Runs->EndRun();
    // The session is told before the solver runs, so a solve that ends without a solution is
    // reported to it as well.
    FParts.Session->Assisted();
    const TFullSolveResult Result =
        RunFullSolve(FParts.Window, tr("Solving the puzzle..."), Host.Game(), &Host.Game().Board(),
                     WaitedForOptions(Host.Game()));
    const int Rows = Host.Game().StripeCount(skRow);
    const int Cols = Host.Game().StripeCount(skColumn);
    // The fill is one step.
    auto Step = std::make_unique<TCellStep>(Host, tr("Solve"));
    // Paints into the step the cells whose index Keep accepts. Cells are counted row by row: with
    // 5 columns, row 2 and column 3 give 2 * 5 + 3 = 13. It reads the first solution, so only
    // verdicts that bring one may call it.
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
        FParts.View->RefreshProgress();
        // Shown after the refresh, so that this text replaces a notice already in the bar.
        Bar.showMessage(tr("Solved (%1) in %2")
                            .arg(DifficultyWord(Result.Difficulty), Seconds(Result.Seconds)));
        break;
    case TSolveVerdict::Multiple:
        // Where the two solutions disagree the cell is left as it was, and MarkDifferences marks
        // it.
        Fill([&](std::size_t i) { return Result.Solutions[0][i] == Result.Solutions[1][i]; });
        // The step goes first: a new step clears the marks.
        FParts.Runs->PushStep(std::move(Step));
        MarkDifferences(Result);
        Bar.showMessage(tr("More than one solution: the cells where two differ are marked"));
        break;
    case TSolveVerdict::None:
        Bar.showMessage(QString());
        // On a board with every cell gray the clues alone are at fault. With painted cells the
        // solver took those as given, so the text blames no more than the two together.
        ZyWarning(FParts.Window,
                  Host.Game().Board() == std::vector<TCellState>(Host.Game().Board().size(), csGray)
                      ? tr("This puzzle has no solution.")
                      : tr("No solution agrees with the painted cells."));
        break;
    // Nothing was painted here or under None, so the step that goes to PushStep below is empty.
    case TSolveVerdict::Stopped:
        Bar.showMessage(tr("Cancelled"));
        break;
    }
    // The fill's step, once: a Multiple pushed it already, before its marks.
    if (Step)
        FParts.Runs->PushStep(std::move(Step));
    FParts.View->Invalidate();
    return Result;
}

// The null pointer stands where SolveBoard passes the board, so wrongly painted cells cannot spoil
// the verdict. No cell is painted and no step is made.
TFullSolveResult TSolveCommands::CheckPuzzle() {
    if (FParts.Drawing->Active())
        return NotWhileDrawing();
    FParts.View->SetMarks({});
    const TFullSolveResult Result =
        RunFullSolve(FParts.Window, tr("Checking the puzzle..."), FParts.Host->Game(), nullptr,
                     WaitedForOptions(FParts.Host->Game()));
    // The marks are set before the message opens, as its text speaks of them.
    if (Result.Verdict == TSolveVerdict::Multiple)
        MarkDifferences(Result);
    // A cancelled check gets a line in the status bar instead of a box that would have to be
    // closed.
    if (Result.Verdict == TSolveVerdict::Stopped)
        FParts.Status->Bar()->showMessage(CheckText(Result));
    else
        ZyShowMessage(FParts.Window, CheckText(Result));
    return Result;
}
