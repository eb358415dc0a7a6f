// The play commands: Random puzzle, Puzzles, Hint, Check my cells, Pause and the dots in white
// cells, all done by the window's play session.
#include "ui/window/main_window.h"

#include "ui/window/play_session.h"

void TfrmDuRovaza::mnuFileNewRandomClick() {
    FPlay->NewRandomPuzzle();
}

void TfrmDuRovaza::mnuFilePuzzlesClick() {
    FPlay->BrowsePuzzles();
}

void TfrmDuRovaza::mnuGameHintClick() {
    FPlay->Hint();
}

void TfrmDuRovaza::mnuGameCheckcellsClick() {
    FPlay->CheckMyCells();
}

void TfrmDuRovaza::mnuViewPauseClick() {
    FPlay->TogglePause();
}

void TfrmDuRovaza::mnuViewDotsClick() {
    FPlay->ToggleWhiteDots();
}
