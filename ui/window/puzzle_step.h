// One undoable step that replaces the whole puzzle, clue lists, title and board at once, as Use
// as puzzle does when it takes a picture's clues.
#pragma once

#include "solver/game/zy_game.h"
#include "ui/window/game_host.h"

#include <QString>
#include <QUndoCommand>

#include <functional>

// Keeps copies of the puzzle before and after the step. Like a cell step it is pushed once the
// game holds the puzzle after, so the stack's first redo does nothing. Applied runs after every
// later undo and redo, told whether the board's size changed, for the window to lay it out.
class TPuzzleStep : public QUndoCommand {
public:
    TPuzzleStep(TGameHost& Game, const TZyGame& Before, const QString& Text,
                std::function<void(bool Resized)> Applied);

    void undo() override;
    void redo() override;

private:
    void Apply(const TZyGame& Puzzle);

    TGameHost& FGame;
    TZyGame FBefore;
    TZyGame FAfter;
    std::function<void(bool Resized)> FApplied;
    bool FWritten = true; // the game holds the puzzle after the step
};
