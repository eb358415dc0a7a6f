#include "ui/puzzle_step.h"

TPuzzleStep::TPuzzleStep(TZyGame& Game, const TZyGame& Before, const QString& Text,
                         std::function<void()> Applied)
    : QUndoCommand(Text), FGame(Game), FApplied(std::move(Applied)) {
    FBefore.Assign(&Before);
    FAfter.Assign(&Game);
}

void TPuzzleStep::undo() {
    FGame.Assign(&FBefore);
    FWritten = false;
    if (FApplied)
        FApplied();
}

void TPuzzleStep::redo() {
    if (FWritten)
        return;
    FGame.Assign(&FAfter);
    FWritten = true;
    if (FApplied)
        FApplied();
}
