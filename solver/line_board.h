// The working board of the full solver: cells as bytes, the clue lists of every line, a trail
// of the cells written so that any number of them can be taken back, and line-solving
// propagation driven by a queue of the lines whose cells changed, with a cache of recent line
// answers.
#pragma once

#include "model/zy_puzzle.h"
#include "model/zy_types.h"
#include "solver/solve_control.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TLineBoard {
public:
    // The board reads the puzzle's clue lists where they are, so the puzzle must outlive it
    // unchanged; every cell starts gray and every line is queued.
    explicit TLineBoard(const TZyPuzzle& Puzzle);

    int RowCount() const { return FRows; }
    int ColCount() const { return FCols; }
    int CellCount() const { return FRows * FCols; }
    // Lines 0..RowCount-1 are the rows, then come the columns.
    int LineCount() const { return FRows + FCols; }

    // Cell Index = Row * ColCount + Col, as a TCellState byte.
    std::uint8_t Cell(int Index) const { return FCells[static_cast<std::size_t>(Index)]; }
    const std::vector<std::uint8_t>& Cells() const { return FCells; }
    int GrayCount() const { return FGray; }
    bool Complete() const { return FGray == 0; }

    // Paints a gray cell (Value csWhite or csBlack), records it on the trail and queues its row
    // and its column.
    void Paint(int Index, std::uint8_t Value);
    // The trail: every Paint since the board was made, in order. Undo(Mark) turns the cells
    // painted after the trail had Mark entries gray again.
    std::size_t TrailSize() const { return FTrail.size(); }
    int TrailCell(std::size_t At) const { return FTrail[At]; }
    void Undo(std::size_t Mark);

    // Queues one line, or every line.
    void Queue(int Line);
    void QueueAll();
    // Solves queued lines until the queue is empty, painting every cell a line forces (and
    // queueing the crossing lines). False when some line has no placement that agrees with
    // its cells, or when the control (SetControl) asked to stop first or had stopped before
    // the call: then Control's Stopped() is true, and the cells painted so far do follow from the
    // cells before, but some lines were never solved. The queue is emptied either way, and the
    // cells painted stay on the trail.
    bool Propagate();
    // The run whose stop flag, limits and progress callback Propagate heeds: it asks Control's
    // Stop() after every so many cells of line solving (about a millisecond of work), so that
    // a stop answers in time on the largest boards. Null (the default) never stops. With a
    // CellShare above 0, Control's Fraction is kept at CellShare times the share of the cells
    // decided at each such call, so that a progress display moves while line logic works
    // through a large board.
    void SetControl(TSolveControl* Control, double CellShare = 0) {
        FControl = Control;
        FCellShare = CellShare;
    }
    // For long work on the board besides propagation (such as looking at every line): adds
    // Work, in cells looked at, to the count since the control was last asked, and asks it
    // once that count is large enough. True when the run must stop; false without a control.
    bool StopRequested(std::size_t Work) const;

    // Where line Line lies: its cell i is Cells()[Start + i * Stride]; Length cells.
    void LineCells(int Line, std::size_t& Start, std::size_t& Stride, std::size_t& Length) const;
    // The clue lengths of line Line: Count of them from First.
    void LineClues(int Line, const std::int32_t*& First, std::size_t& Count) const {
        const auto i = static_cast<std::size_t>(Line);
        First = FClueFirst[i];
        Count = FClueCount[i];
    }

    // Line solver calls made so far, and how many of them the cache answered.
    long long LineSolves() const { return FLineSolves; }
    long long CacheHits() const { return FCacheHits; }

private:
    bool SolveQueuedLine(int Line);
    void ClearQueue();
    // Empties the cache and gives it Entries entries (a power of two).
    void ResizeCache(std::size_t Entries);

    int FRows = 0;
    int FCols = 0;
    int FGray = 0;
    std::vector<std::uint8_t> FCells;
    std::vector<int> FTrail;
    // Clue lengths of line i: FClueCount[i] of them from FClueFirst[i], in the puzzle.
    std::vector<const std::int32_t*> FClueFirst;
    std::vector<std::size_t> FClueCount;
    // The queue is a ring of LineCount entries; FQueued says which lines are in it.
    std::vector<int> FQueue;
    std::size_t FHead = 0;
    std::size_t FQueuedCount = 0;
    std::vector<std::uint8_t> FQueued;
    // Scratch for one line: its cells and the solver's answer.
    std::vector<std::uint8_t> FLine;
    std::vector<std::uint8_t> FResult;
    long long FLineSolves = 0;
    // What one solve of line i costs, about: its cells plus its clues times its slack.
    std::vector<std::uint32_t> FLineCost;
    TSolveControl* FControl = nullptr;
    double FCellShare = 0;
    // Work since the control was last asked: no part of the board's state.
    mutable std::size_t FWork = 0;
    // The answers of recent line solves, by line and cells: search and probing solve the same
    // line in the same state again and again. A line's cells are packed two bits each into
    // FWords words (a cell state and a solver answer both fit in two bits); entry e holds
    // line FCacheLine[e] (-1 for none), its cells at FCacheCells[e * FWords], whether some
    // placement agrees in FCacheHolds[e], and the answer at FCacheAnswer[e * FWords].
    std::size_t FWords = 0;
    std::size_t FCacheMask = 0;   // entries - 1, a power of two
    std::size_t FCacheLimit = 0;  // the most entries
    std::size_t FCacheMisses = 0; // since the cache last grew
    std::vector<int> FCacheLine;
    std::vector<std::uint64_t> FCacheCells;
    std::vector<std::uint64_t> FCacheAnswer;
    std::vector<std::uint8_t> FCacheHolds;
    std::vector<std::uint64_t> FKey; // the packed cells of the line being solved
    long long FCacheHits = 0;
};
