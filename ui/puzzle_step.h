// One undoable step that replaces the whole puzzle, clue lists, title and board at once, as Use
// as puzzle does when it takes a picture's clues.
#pragma once

#include "solver/zy_game.h"

#include <QString>
#include <QUndoCommand>

#include <functional>

// Keeps copies of the puzzle before and after the step. Like a cell step it is pushed once the
// game holds the puzzle after, so the stack's first redo does nothing. Applied runs after every
// later undo and redo, for the window to lay out a board whose size may have changed.
class TPuzzleStep : public QUndoCommand {
public:
    TPuzzleStep(TZyGame& Game, const TZyGame& Before, const QString& Text,
                std::function<void()> Applied);

    void undo() override;
    void redo() override;

private:
    TZyGame& FGame;
    TZyGame FBefore;
    TZyGame FAfter;
    std::function<void()> FApplied;
    bool FWritten = true; // the game holds the puzzle after the step
};
