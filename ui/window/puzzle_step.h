// One undoable step that replaces the whole puzzle, clue lists, title and board at once, as Use
// as puzzle does when it takes a picture's clues.
#pragma once

#include "solver/game/zy_game.h"
#include "ui/window/game_host.h"
#include "ui/window/puzzle_step_listener.h"

#include <QString>
#include <QUndoCommand>

// Keeps copies of the puzzle before and after the step. Like a cell step it is pushed once the
// game holds the puzzle after, so the stack's first redo does nothing. Listener must outlive the
// step.
class TPuzzleStep : public QUndoCommand {
public:
    TPuzzleStep(TGameHost& Game, const TZyGame& Before, const QString& Text,
                TPuzzleStepListener& Listener);

    void undo() override;
    void redo() override;

private:
    void Apply(const TZyGame& Puzzle);

    TGameHost& FGame;
    TZyGame FBefore;
    TZyGame FAfter;
    TPuzzleStepListener& FListener;
    bool FWritten = true; // the game holds the puzzle after the step
};
