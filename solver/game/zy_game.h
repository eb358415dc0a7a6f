// A puzzle plus the state of play: the board of cells, and one line iterator per row and per
// column whose fix-point cache follows the board.
#pragma once

#include "model/zy_puzzle.h"
#include "solver/game/zy_fixes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TZyStripeIter;
class TByteSource;

// The board, the clue lists and the iterators are always in step: the board has RowCount x
// ColCount cells, each white, gray or black, and every row and column has a live iterator over
// the game's own clue list of that line. Title, counts and clue lists are read through
// TZyPuzzle; the clue lists change only through Assign, SetClues and LoadFromFile, and each of
// them either keeps all three in step or fails and changes nothing.
class TZyGame : public TZyPuzzle {
public:
    TZyGame();
    ~TZyGame() override;

    TCellState Cells(int Row, int Col) const;
    // Stores the value and marks the fix points of that row and that column stale. Fails on a
    // cell outside the board (the row is checked first) and on a value that is no cell state.
    void SetCells(int Row, int Col, TCellState Value);
    // Every cell gray again.
    void Clear();
    // The whole board, row by row: cell (r, c) is entry r * ColCount + c.
    const std::vector<TCellState>& Board() const { return FCells; }
    // A number that changes whenever a cell of row or column Index, or its clue list, may
    // have changed (a cell write, Clear, Assign, SetClues, loading). Numbers come from one
    // counter shared by all games and never repeat, so an equal number means the line is
    // as it was when the number was read, even across Assign.
    std::uint64_t LineRevision(TStripeKind Kind, int Index) const;

    // Copies a whole puzzle from a TZyDefinition (every cell gray) or a TZyGame (cells copied).
    // All or nothing: when it fails the game keeps everything it held.
    void Assign(const TPersistent* Source) override;
    std::string ClassName() const override { return "TZyGame"; }

    // Gives row or column Index the clue list Clues; the cells stay as they are, and the line's
    // iterator is rebuilt over the new list (its fix points computed afresh when next asked
    // for). Fails and changes nothing when Index is out of range or the clusters do not fit the
    // line.
    void SetClues(int Index, TStripeKind Kind, const TZyStripe& Clues);

    // Fix points of row or column Index against the current board (see TZyFixes). Reading
    // only: the per-line cache is no part of the game's value. Not to be called from two
    // threads on the same game at once.
    void GetFixes(int Index, TStripeKind Kind, TZyFixes& Fixes) const;
    TZyFixes GetFixes(int Index, TStripeKind Kind) const;
    // Brings the fix points of columns First .. First + Count - 1 up to date where they are
    // stale, reading the board a row at a time: a column read alone touches a cache line of
    // memory per cell, which on a large board costs more than solving it. Fails on a range
    // outside the board.
    void CalcColumnFixes(int First, int Count) const;
    // The iterator of one line, for inspection.
    const TZyStripeIter& Iters(TStripeKind Kind, int Index) const;
    // Rebuilds every row and column iterator over the current clue lists, all stale.
    void RecreateIters();

    // The document file. Saving replaces the file only once the new text is completely
    // written; loading replaces this game only once the whole file has been read. A title
    // holding a CR or a byte 26 is written with a space for each (see FileSafeTitle), so a
    // saved file always loads back.
    void SaveToFile(const std::string& FileName) const;
    void LoadFromFile(const std::string& FileName);
    void LoadFromSource(TByteSource& Source);
    // The text SaveToFile writes.
    std::string FileText() const;

private:
    void MarkStale(int Row, int Col);
    void SwapGame(TZyGame& Other) noexcept;
    void CheckCell(int Row, int Col) const;
    // New revisions for every line.
    void ReviseAll();

    std::vector<TCellState> FCells;
    TPerKind<std::vector<std::unique_ptr<TZyStripeIter>>> FIters;
    TPerKind<std::vector<std::uint64_t>> FRevisions;
};
