// One undoable step of play: the cells it changed, each with its state before and after.
#pragma once

#include "model/zy_types.h"

#include <QString>
#include <QUndoCommand>

#include <vector>

class TGameHost;

struct TCellChange {
    int Row = 0;
    int Col = 0;
    TCellState Before = csGray;
    TCellState After = csGray;
};

// Holds only the cells that changed, never a copy of the board. A step is pushed on the window's
// undo stack once its cells are written, so the stack's first redo finds them written already
// and does nothing; later redos and undos write them again. A step that is still the top of the
// stack may grow and shrink (a drag, a key run) through Paint and Unpaint.
class TCellStep : public QUndoCommand {
public:
    // Modifies tells whether the step counts as a change of the document (Clear does not).
    TCellStep(TGameHost& Game, const QString& Text, bool Modifies = true);

    bool Modifies() const { return FModifies; }
    const std::vector<TCellChange>& Changes() const { return FChanges; }
    bool Empty() const { return FChanges.empty(); }

    // Writes Value into a cell and keeps the change; a cell that holds Value already is left
    // alone and answers false.
    bool Paint(int Row, int Col, TCellState Value);
    // Takes back the last change kept: the cell gets its state before again. Answers the
    // change taken back.
    TCellChange Unpaint();
    // Keeps a change that was written by someone else already.
    void Add(const TCellChange& Change) { FChanges.push_back(Change); }
    // Keeps every difference between a board as it was (row by row) and the game's board now.
    void AddDifferences(const std::vector<TCellState>& Before);

    void undo() override;
    void redo() override;

private:
    TGameHost& FGame;
    std::vector<TCellChange> FChanges;
    bool FModifies;
    bool FWritten = true; // the cells hold their states after the step
};
