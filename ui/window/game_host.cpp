/*
 * Writes the game first and emits afterwards, so directly connected slots already read the new
 * state.
 */
#include "ui/window/game_host.h"

void TGameHost::SetCells(int Row, int Col, TCellState Value) {
    FGame.SetCells(Row, Col, Value);
    emit cellChanged(Row, Col);
}

void TGameHost::Clear() {
    FGame.Clear();
    emit boardChanged();
}

void TGameHost::Assign(const TPersistent* Source) {
    FGame.Assign(Source);
    emit puzzleChanged();
}

// No signal carries a stripe's index, so one changed list announces the whole puzzle.
void TGameHost::SetClues(int Index, TStripeKind Kind, const TZyStripe& Clues) {
    FGame.SetClues(Index, Kind, Clues);
    emit puzzleChanged();
}
