#include "ui/window/play_runs.h"
#include "ui/window/drawing_history.h"

#include "solver/game/apply_fixes.h"
#include "ui/dialogs/message_box.h"
#include "ui/window/cell_step.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/menu_items.h"
#include "ui/window/play_session.h"
#include "ui/window/status_messages.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QMainWindow>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>

namespace {

// The state a press or a paint key gives a cell: Value on a gray cell (and on a cell of the
// other colour for a key), gray on a cell that holds it already.
TCellState Toggled(TCellState State, TCellState Value, bool OverOtherColour) {
    if (State == Value)
        return csGray;
    return State == csGray || OverOtherColour ? Value : csGray;
}

} // namespace

TPlayRuns::TPlayRuns(TWindowParts& Parts) : FParts(Parts) {
    FUndo = new QUndoStack(this);
    connect(FUndo, &QUndoStack::indexChanged, this, &TPlayRuns::StackChanged);
    connect(FUndo, &QUndoStack::cleanChanged, this, &TPlayRuns::UpdateStepsModify);
}

TPlayRuns::~TPlayRuns() {
    // The steps write into the game: the run's go first, then the stack's, unheard.
    FRun.reset();
    disconnect(FUndo, nullptr, nullptr, nullptr);
    FUndo->clear();
}

namespace {

QString PositionText(int Row, int Col) {
    return TPlayRuns::tr("Row %1, column %2").arg(Row + 1).arg(Col + 1);
}

} // namespace

void TPlayRuns::CellPressed(int Row, int Col, Qt::MouseButton Button) {
    const TCellState State = FParts.Host->Game().Cells(Row, Col);
    if (FParts.Drawing->Active()) {
        if (Button == Qt::LeftButton)
            StartRun(Row, Col, State != csBlack ? csBlack : csWhite, true);
        else if (Button == Qt::RightButton)
            StartRun(Row, Col, csWhite, true);
        return;
    }
    if (FParts.Session->BlocksPainting())
        return;
    if (Button == Qt::LeftButton) {
        StartRun(Row, Col, Toggled(State, csBlack, false), true);
    } else if (Button == Qt::RightButton) {
        StartRun(Row, Col, Toggled(State, csWhite, false), true);
    } else {
        // A middle press changes no cell, yet counts as a change of the document.
        EndRun();
        FParts.View->SetMarks({});
        FParts.Document->SetModified(true);
        FParts.View->Invalidate();
    }
}

void TPlayRuns::CellDragged(int Row, int Col) {
    if (FRun && FRun->Mouse)
        SetRunEnd(Row, Col);
}

void TPlayRuns::DragFinished() {
    if (!FRun || !FRun->Mouse)
        return;
    const int EndRow = FRun->Axis == skColumn ? FRun->Row + FRun->Extent : FRun->Row;
    const int EndCol = FRun->Axis == skRow ? FRun->Col + FRun->Extent : FRun->Col;
    EndRun();
    // The run's length goes with the drag; the position stays.
    FParts.Status->SetPosition(PositionText(EndRow, EndCol));
    // The lights follow once the drag is over.
    FParts.View->Invalidate();
}

void TPlayRuns::DragCancelled() {
    if (!FRun || !FRun->Mouse)
        return;
    const std::unique_ptr<TRun> Run = std::move(FRun);
    const int EndRow = Run->Axis == skColumn ? Run->Row + Run->Extent : Run->Row;
    const int EndCol = Run->Axis == skRow ? Run->Col + Run->Extent : Run->Col;
    if (Run->DrawingSteps) {
        Run->DrawingSteps->undo();
        FParts.Drawing->PictureChanged();
    } else if (Run->Step && FUndo->index() == FUndo->count() && FUndo->count() > 0 &&
               FUndo->command(FUndo->count() - 1) == Run->Step) {
        // The stack drops an obsolete step as it undoes it, without asking the step to undo:
        // its cells are written back first.
        Run->Step->undo();
        Run->Step->setObsolete(true);
        FUndo->undo();
    }
    FParts.View->Invalidate();
    ShowPosition(EndRow, EndCol);
}

void TPlayRuns::CellKeyed(int Row, int Col, TBoardView::TPaintKey Key) {
    if (!FParts.Drawing->Active() && FParts.Session->BlocksPainting())
        return;
    const TCellState State = FParts.Host->Game().Cells(Row, Col);
    TCellState Value = csGray;
    if (FParts.Drawing->Active()) {
        // The picture has no gray: Space paints black (again: white), X and the others white.
        Value = Key == TBoardView::TPaintKey::Black && State != csBlack ? csBlack : csWhite;
    } else if (Key == TBoardView::TPaintKey::Black) {
        Value = Toggled(State, csBlack, true);
    } else if (Key == TBoardView::TPaintKey::White) {
        Value = Toggled(State, csWhite, true);
    }
    FKeyPainted = true;
    FKeyValue = Value;
    StartRun(Row, Col, Value, false);
    ShowPosition(Row, Col);
}

void TPlayRuns::CursorMoved(int FromRow, int FromCol, int Row, int Col, bool Extend) {
    if (!FParts.Drawing->Active() && FParts.Session->BlocksPainting())
        Extend = false;
    if (!Extend || !FKeyPainted) {
        EndRun();
        ShowPosition(Row, Col);
        return;
    }
    // The run of the last key goes on from where the cursor left it, along its line; else a
    // run of the same paint starts at the cell the cursor left.
    bool Continues = FRun && !FRun->Mouse && (RunStep() || !FRun->Step);
    if (Continues) {
        const TRun& Run = *FRun;
        const int EndRow = Run.Axis == skColumn ? Run.Row + Run.Extent : Run.Row;
        const int EndCol = Run.Axis == skRow ? Run.Col + Run.Extent : Run.Col;
        Continues = FromRow == EndRow && FromCol == EndCol &&
                    (Run.Extent == 0 || (Run.Axis == skRow ? Row == Run.Row : Col == Run.Col));
    }
    if (!Continues)
        StartRun(FromRow, FromCol, FKeyValue, false);
    SetRunEnd(Row, Col);
}

void TPlayRuns::ShowPosition(int Row, int Col) {
    QString Text = PositionText(Row, Col);
    if (FRun && FRun->Mouse && FRun->Extent != 0)
        Text += tr(": %1 cells").arg(std::abs(FRun->Extent) + 1);
    FParts.Status->SetPosition(Text);
    FParts.View->SetHighlight(Row, Col);
}

void TPlayRuns::CellHovered(int Row, int Col) {
    // A drag shows where its run ends.
    if (FRun && FRun->Mouse && RunStep())
        return;
    if (Row < 0)
        FParts.Status->SetPosition(QString());
    else
        ShowPosition(Row, Col);
}

TCellStep* TPlayRuns::RunStep() const {
    if (!FRun)
        return nullptr;
    if (FRun->DrawingSteps)
        return FRun->DrawingSteps.get();
    // In play the run grows the step on top of the stack, for as long as it is there.
    const int Count = FUndo->count();
    if (Count == 0 || FUndo->index() != Count || FUndo->command(Count - 1) != FRun->Step)
        return nullptr;
    return FRun->Step;
}

void TPlayRuns::StartRun(int Row, int Col, TCellState Value, bool Mouse) {
    EndRun();
    auto Run = std::make_unique<TRun>();
    Run->Row = Row;
    Run->Col = Col;
    Run->Value = Value;
    Run->Mouse = Mouse;
    if (FParts.Drawing->Active()) {
        Run->DrawingSteps = std::make_unique<TCellStep>(*FParts.Host, QString());
        FRun = std::move(Run);
        if (FRun->DrawingSteps->Paint(Row, Col, Value))
            FParts.Drawing->PictureChanged();
        return;
    }
    auto Step = std::make_unique<TCellStep>(*FParts.Host, Mouse ? tr("Paint") : tr("Paint by key"));
    Step->Paint(Row, Col, Value);
    Run->Step = Step.get();
    if (Step->Empty()) {
        // A key that changes nothing (Delete on a gray cell) still starts a run, of no step.
        Run->Step = nullptr;
        FRun = std::move(Run);
        return;
    }
    PushStep(std::move(Step));
    FRun = std::move(Run);
}

void TPlayRuns::SetRunEnd(int Row, int Col) {
    TCellStep* Step = RunStep();
    if (!FRun || (!Step && FRun->Step))
        return;
    TRun& Run = *FRun;
    if (Row != Run.Row && Col != Run.Col)
        return; // not on a line through the first cell
    const TStripeKind Axis = Row == Run.Row ? skRow : skColumn;
    const int Extent = Axis == skRow ? Col - Run.Col : Row - Run.Row;
    bool Changed = false;
    const auto Distance = [&](const TCellChange& Change) {
        return Change.Row - Run.Row + Change.Col - Run.Col;
    };
    // Back to the first cell first when the run changes its line or its side.
    const bool Restart = Run.Extent != 0 && (Axis != Run.Axis || (Extent > 0) != (Run.Extent > 0));
    const int Keep = Restart ? 0 : (std::abs(Extent) < std::abs(Run.Extent) ? Extent : Run.Extent);
    if (Step) {
        while (!Step->Empty() && Distance(Step->Changes().back()) != 0 &&
               std::abs(Distance(Step->Changes().back())) > std::abs(Keep)) {
            Step->Unpaint();
            Changed = true;
        }
    }
    if (Restart || Extent == 0)
        Run.Extent = 0;
    else if (std::abs(Extent) < std::abs(Run.Extent))
        Run.Extent = Extent;
    Run.Axis = Axis;
    const int Sign = Extent < 0 ? -1 : 1;
    for (int k = std::abs(Run.Extent) + 1; k <= std::abs(Extent); ++k) {
        const int R = Axis == skRow ? Run.Row : Run.Row + Sign * k;
        const int C = Axis == skRow ? Run.Col + Sign * k : Run.Col;
        if (!Step) {
            // A key run without a step yet (its first key changed nothing).
            auto New = std::make_unique<TCellStep>(*FParts.Host, tr("Paint by key"));
            if (!New->Paint(R, C, Run.Value))
                continue;
            Run.Step = New.get();
            std::unique_ptr<TRun> Kept = std::move(FRun);
            PushStep(std::move(New));
            FRun = std::move(Kept);
            Step = Run.Step;
            continue;
        }
        if (Step->Paint(R, C, Run.Value))
            Changed = true;
    }
    Run.Extent = Extent;
    if (Changed && FParts.Drawing->Active())
        FParts.Drawing->PictureChanged();
    else if (Changed && !Run.Mouse)
        FParts.View->Invalidate(); // a key: the lights follow at once
    ShowPosition(Row, Col);
}

void TPlayRuns::EndRun() {
    // A stroke of the drawing is one step of the drawing's own history once it is over.
    const std::unique_ptr<TRun> Run = std::move(FRun);
    if (Run && Run->DrawingSteps && FParts.Drawing && FParts.Drawing->Active())
        FParts.Drawing->History()->PushStroke(std::move(Run->DrawingSteps));
}

void TPlayRuns::LightPressed(TStripeKind Kind, int Index) {
    // Only an olive light does something, and only fix-point lights are olive.
    if (FParts.View->Options().FlagFixes && !FParts.Session->BlocksPainting())
        RevealLine(Index, Kind);
}

void TPlayRuns::RevealLine(int Index, TStripeKind Kind) {
    const std::vector<TCellState> Before = FParts.Host->Game().Board();
    const TFixesLimit Limit = FRevealPerCell ? TFixesLimit::FirstCell : TFixesLimit::WholeLine;
    if (FParts.Host->ChangeBoard(
            [&](TZyGame& Game) { return ApplyFixes(Game, Index, Kind, Limit); }) == 0)
        return;
    auto Step = std::make_unique<TCellStep>(*FParts.Host, tr("Reveal"));
    Step->AddDifferences(Before);
    PushStep(std::move(Step));
}

void TPlayRuns::RevealMenuShowing() {
    MenuItem(*FParts.Window, "mnuGameRevealPercell")->setChecked(FRevealPerCell);
    MenuItem(*FParts.Window, "mnuGameRevealPerstripe")->setChecked(!FRevealPerCell);
}

void TPlayRuns::ClearBoard() {
    if (ZyConfirm(FParts.Window, tr("Are you sure you want to clear all cells in the game?"),
                  QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // A step, yet no change of the document: the mark stays as it was.
    auto Step = std::make_unique<TCellStep>(*FParts.Host, tr("Clear"), false);
    const std::vector<TCellState> Before = FParts.Host->Game().Board();
    FParts.Host->Clear();
    Step->AddDifferences(Before);
    FParts.View->SetMarks({});
    PushStep(std::move(Step));
}

void TPlayRuns::PushStep(std::unique_ptr<TCellStep> Step) {
    // The drawing mode's picture takes no steps: they could not be applied to the puzzle
    // that comes back when the drawing is cancelled.
    if (!Step || Step->Empty() || FParts.Drawing->Active())
        return;
    FRun.reset();
    FUndo->push(Step.release());
}

void TPlayRuns::StackChanged() {
    FParts.View->SetMarks({});
    FParts.View->Invalidate();
    UpdateStepsModify();
    UpdateEditItems();
    // Solved or not as of this step: the notice and the celebration come at once.
    FParts.View->RefreshProgress();
}

namespace {

bool StepModifies(const QUndoCommand* Command) {
    // A step that is no cell step changes the document.
    const auto* Step = dynamic_cast<const TCellStep*>(Command);
    return !Step || Step->Modifies();
}

} // namespace

void TPlayRuns::UpdateStepsModify() {
    const int Clean = FUndo->cleanIndex();
    const int Index = FUndo->index();
    bool Value = Clean < 0;
    if (!Value && Clean == FStepsClean && Index == FStepsIndex + 1 && FStepsIndex >= Clean) {
        // One step further from the saved state (a new step or a redo): only that step can
        // add to what the ones before it did.
        Value = FStepsModify || StepModifies(FUndo->command(FStepsIndex));
    } else {
        for (int i = std::min(Clean, Index); !Value && i < std::max(Clean, Index); ++i)
            Value = StepModifies(FUndo->command(i));
    }
    FStepsClean = Clean;
    FStepsIndex = Index;
    if (Value == FStepsModify)
        return;
    FStepsModify = Value;
    emit stepsModifyChanged();
}

void TPlayRuns::UpdateEditItems() {
    // Found once: every step comes here.
    if (!FUndoItem) {
        FUndoItem = MenuItem(*FParts.Window, "mnuEditUndo");
        FRedoItem = MenuItem(*FParts.Window, "mnuEditRedo");
    }
    // The drawing mode has steps of its own: the puzzle's apply to no picture. A stroke under
    // way is a step once it ends, and Undo ends it.
    if (FParts.Drawing && FParts.Drawing->Active()) {
        const TDrawingHistory& History = *FParts.Drawing->History();
        const bool Running = FRun && FRun->DrawingSteps && !FRun->DrawingSteps->Empty();
        FUndoItem->setEnabled(Running || History.CanUndo());
        FRedoItem->setEnabled(!Running && History.CanRedo());
        return;
    }
    FUndoItem->setEnabled(FUndo->canUndo());
    FRedoItem->setEnabled(FUndo->canRedo());
}

void TPlayRuns::ClearUndo() {
    FRun.reset();
    FUndo->clear();
    FParts.Document->UpdateModified();
    UpdateEditItems();
}

void TPlayRuns::Undo() {
    if (FParts.Drawing->Active()) {
        EndRun();
        FParts.Drawing->History()->Undo();
        return;
    }
    if (!FUndo->canUndo())
        return;
    FRun.reset();
    FUndo->undo();
}

void TPlayRuns::Redo() {
    if (FParts.Drawing->Active()) {
        EndRun();
        FParts.Drawing->History()->Redo();
        return;
    }
    if (!FUndo->canRedo())
        return;
    FRun.reset();
    FUndo->redo();
}
