// The Edit menu: every change of the board is a step on an undo stack, taken back by Undo and
// done again by Redo. The caption's mark follows the stack.
#include "ui/window/main_window.h"

#include "ui/window/cell_step.h"
#include "ui/window/drawing_history.h"
#include "ui/window/play_session.h"

#include <QAction>
#include <QUndoStack>

#include <algorithm>

void TfrmDuRovaza::PushStep(std::unique_ptr<TCellStep> Step) {
    // The drawing mode's picture takes no steps: they could not be applied to the puzzle
    // that comes back when the drawing is cancelled.
    if (!Step || Step->Empty() || Drawing())
        return;
    FRun.reset();
    FUndo->push(Step.release());
}

void TfrmDuRovaza::UndoStackChanged() {
    ClearMarks();
    grdGame->Invalidate();
    UpdateModified();
    UpdateEditItems();
    FPlay->BoardChanged();
}

void TfrmDuRovaza::UpdateModified() {
    // Modified when something apart from the stack changed the document since it was saved, or
    // when a step that changes it lies between the saved state and the current one (a step
    // that is no cell step, too); Clear is a step that leaves the mark as it was.
    bool Value = FModifiedApart;
    const int Clean = FUndo->cleanIndex();
    const int Index = FUndo->index();
    if (Clean < 0)
        Value = true;
    for (int i = std::min(Clean, Index); !Value && i < std::max(Clean, Index); ++i) {
        const auto* Step = dynamic_cast<const TCellStep*>(FUndo->command(i));
        Value = !Step || Step->Modifies();
    }
    FModified = Value;
    UpdateCaption();
}

void TfrmDuRovaza::UpdateEditItems() {
    // The drawing mode has steps of its own: the puzzle's apply to no picture.
    if (Drawing()) {
        // A key run under way is a step once it ends, and Undo ends it.
        const bool Running = FRun && FRun->DrawingSteps && !FRun->DrawingSteps->Empty();
        MenuItem("mnuEditUndo")->setEnabled(Running || FDrawingHistory->CanUndo());
        MenuItem("mnuEditRedo")->setEnabled(!Running && FDrawingHistory->CanRedo());
        return;
    }
    MenuItem("mnuEditUndo")->setEnabled(FUndo->canUndo());
    MenuItem("mnuEditRedo")->setEnabled(FUndo->canRedo());
}

void TfrmDuRovaza::ClearUndo() {
    FRun.reset();
    FUndo->clear();
    UpdateModified();
    UpdateEditItems();
}

void TfrmDuRovaza::mnuEditUndoClick() {
    if (Drawing()) {
        EndRun(); // a key run under way is a step first
        FDrawingHistory->Undo();
        return;
    }
    if (!FUndo->canUndo())
        return;
    FRun.reset();
    FUndo->undo();
}

void TfrmDuRovaza::mnuEditRedoClick() {
    if (Drawing()) {
        EndRun();
        FDrawingHistory->Redo();
        return;
    }
    if (!FUndo->canRedo())
        return;
    FRun.reset();
    FUndo->redo();
}
