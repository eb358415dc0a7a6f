// A cheap look for a second solution next to a first one: a rectangle of four cells whose
// corners are black, white on one diagonal and white, black on the other can have its
// colours exchanged; every row and column keeps its number of black cells, and where each of
// the four lines also keeps its clusters the result is another solution. On random pictures
// with many solutions such a pair is common and found at once, where the search for a second
// solution may have to back out of a deep branch.
#pragma once

#include "solver/line_board.h"

#include <cstdint>
#include <vector>

class TSwapSecond {
public:
    // Board gives the clue lists and the cells decided in every solution (the board before
    // any guess): only its gray cells are exchanged.
    explicit TSwapSecond(const TLineBoard& Board);

    // Looks for such a rectangle in First (a complete board); on success Second is First with
    // the rectangle exchanged, checked against the clues of its four lines. Boards over
    // CellLimit cells are not looked at (the look grows with the fourth power of the side).
    bool Find(const std::vector<std::uint8_t>& First, std::vector<std::uint8_t>& Second) const;

    static constexpr int CellLimit = 120 * 120;

private:
    // Whether line Line of Cells, with its cells at positions Black (black) and White (white)
    // exchanged, still has its clusters.
    bool SwapKeeps(int Line, const std::vector<std::uint8_t>& Cells, int Black, int White) const;

    const TLineBoard& FBoard;
    std::vector<std::uint8_t> FGray; // the cells gray on Board when made
};
