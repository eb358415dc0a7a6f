/*
 * Swaps the whole puzzle between two copies taken when the step is made, and tells the listener
 * each time whether the number of rows or columns changed.
 */
#include "ui/window/puzzle_step.h"

TPuzzleStep::TPuzzleStep(TGameHost& Game, const TZyGame& Before, const QString& Text,
                         TPuzzleStepListener& Listener)
    : QUndoCommand(Text), FGame(Game), FListener(Listener) {
    FBefore.Assign(&Before);
    FAfter.Assign(&Game.Game());
}

void TPuzzleStep::Apply(const TZyGame& Puzzle) {
    // Compared before Assign, which overwrites the size the game had.
    const bool Resized = FGame.Game().StripeCount(skRow) != Puzzle.StripeCount(skRow) ||
                         FGame.Game().StripeCount(skColumn) != Puzzle.StripeCount(skColumn);
    FGame.Assign(&Puzzle);
    FListener.PuzzleReplaced(Resized);
}

void TPuzzleStep::undo() {
    Apply(FBefore);
    FWritten = false;
}

void TPuzzleStep::redo() {
    if (FWritten)
        return;
    Apply(FAfter);
    FWritten = true;
}
