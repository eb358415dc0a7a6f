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
    int Root(int Cell);
    void Join(int A, int B);
    // Marks in FSplit the cells of line Line where it falls apart.
    void FindSplits(int Line);

    const TLineBoard& FBoard;
    // Union-find over cells: the gray cells of the current scope have a parent, every other
    // cell -1. Made when needed; a search over the whole of a large board frees it again.
    std::vector<int> FParent;
    std::vector<std::uint8_t> FSplit; // per cell of the line being looked at
    // Prefix and suffix tables of the line being looked at, (clusters + 1) x (cells + 1).
    std::vector<std::uint8_t> FPrefix;
    std::vector<std::uint8_t> FSuffix;
    std::vector<std::int32_t> FWhites; // whites in the first i cells
    std::vector<std::int32_t> FBlacks; // blacks in the first i cells
    std::vector<std::uint8_t> FCells;
};
