// Independent parts of a board: groups of gray cells whose clue constraints do not touch.
//
// A line falls apart at a white cell when every placement of its clues that agrees with its
// cells puts the same number of clusters before that cell: the clusters before it and those
// after it then lie in two parts of the line that constrain each other no more. Gray cells of
// one part of some line are linked; the groups of cells linked directly or through others can
// be solved one by one, and the solutions of the whole are all the combinations of theirs.
#pragma once

#include "solver/cell_scope.h"
#include "solver/line_board.h"

#include <cstdint>
#include <vector>

class TComponentFinder {
public:
    explicit TComponentFinder(const TLineBoard& Board);

    // Splits the gray cells among Scope into groups, each in increasing cell order, the
    // smallest group first. The board must agree with its clues as far as line logic sees.
    // Where the board's control (TLineBoard::SetControl) stops the run on the way, the gray
    // cells come back as one group.
    void Find(const TCellScope& Scope, std::vector<std::vector<int>>& Groups);
    // The same, but where the gray cells are one group (or none), Groups is left empty: the
    // caller that only asks whether the scope splits saves a list of its cells.
    void Split(const TCellScope& Scope, std::vector<std::vector<int>>& Groups);

private:
    // Split without freeing the tables of long lines.
    void Group(const TCellScope& Scope, std::vector<std::vector<int>>& Groups);
    int Root(int Segment);
    void Join(int A, int B);
    // Marks in FSplit the cells of line Line where it falls apart.
    void FindSplits(int Line);
    // The segment of line Line (looked at by Split) that holds its cell Position. Quickest
    // when each line is asked about increasing positions, as a pass in cell order asks; a pass
    // starts with ResetCursors.
    int SegmentAt(int Line, int Position);
    void ResetCursors() { FCursor.assign(FFirstSegment.size(), 0); }

    const TLineBoard& FBoard;
    // The lines through gray cells of the scope fall apart into segments, numbered line by line:
    // line i's begin at FFirstSegment[i] (-1 for a line not looked at), one more after each of
    // its FSplitCount[i] split cells, whose positions lie in FSplitAt from FFirstSplit[i] on.
    // A gray cell joins its row's segment and its column's: the groups are the sets of
    // segments so joined. All of it grows with the lines and their splits, not with the cells.
    std::vector<int> FFirstSegment;
    std::vector<int> FFirstSplit;
    std::vector<int> FSplitCount;
    std::vector<int> FSplitAt;
    std::vector<int> FCursor;         // per line: its splits before the position last asked about
    std::vector<int> FParent;         // union-find over segments
    std::vector<int> FGroupOf;        // per root segment: its group, or -1
    std::vector<std::uint8_t> FSplit; // per cell of the line being looked at
    // Prefix and suffix tables of the line being looked at, (clusters + 1) x (cells + 1).
    std::vector<std::uint8_t> FPrefix;
    std::vector<std::uint8_t> FSuffix;
    std::vector<std::int32_t> FWhites; // whites in the first i cells
    std::vector<std::int32_t> FBlacks; // blacks in the first i cells
    std::vector<std::uint8_t> FCells;
};
