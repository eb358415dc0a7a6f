// One undoable step of play: the cells it changed, each with its state before and after.
#pragma once

#include "model/zy_types.h"

#include <QString>
#include <QUndoCommand>

#include <cstddef>
#include <cstdint>
#include <vector>

class TGameHost;
class TZyGame;

struct TCellChange {
    int Row = 0;
    int Col = 0;
    TCellState Before = csGray;
    TCellState After = csGray;
};

// The cells a run over the whole board changed, kept compactly: their positions as runs of
// neighbouring cells in the board's order (row by row), and each cell's states before and
// after in one byte. A run that changed 25 million cells takes about 25 MB.
class TBoardChanges {
public:
    // Keeps the differences of two boards of the same size, row by row.
    void Assign(const std::vector<TCellState>& Before, const std::vector<TCellState>& After);
    std::size_t Count() const { return FStates.size(); }
    // The heap bytes kept.
    std::size_t Bytes() const;
    // Writes the states before (Undo) or after into the game's cells; Cols is the board's width.
    void Write(TZyGame& Game, int Cols, bool After) const;

private:
    struct TRun {
        std::uint32_t Start = 0; // the first cell, as row * Cols + column
        std::uint32_t Length = 0;
    };
    std::vector<TRun> FRuns;
    std::vector<std::uint8_t> FStates; // before in the low four bits, after in the high four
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
    bool Empty() const { return FChanges.empty() && FBoard.Count() == 0; }
    // How many cells the step changes, and the heap bytes it keeps for them.
    std::size_t Count() const { return FChanges.size() + FBoard.Count(); }
    std::size_t Bytes() const;

    // Writes Value into a cell and keeps the change; a cell that holds Value already is left
    // alone and answers false.
    bool Paint(int Row, int Col, TCellState Value);
    // Takes back the last change kept: the cell gets its state before again. Answers the
    // change taken back.
    TCellChange Unpaint();
    // Keeps a change that was written by someone else already.
    void Add(const TCellChange& Change) { FChanges.push_back(Change); }
    // Keeps every difference between a board as it was (row by row) and the game's board now,
    // compactly (TBoardChanges). Once per step, on a step that keeps no other change.
    void AddDifferences(const std::vector<TCellState>& Before);

    void undo() override;
    void redo() override;

private:
    TGameHost& FGame;
    std::vector<TCellChange> FChanges;
    TBoardChanges FBoard;
    bool FModifies;
    bool FWritten = true; // the cells hold their states after the step
};
