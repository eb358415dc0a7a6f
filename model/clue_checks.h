// Checks over a whole puzzle's clue lists that every reader of a foreign file applies.
#pragma once

#include "model/zy_puzzle.h"
#include "model/zy_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The black cells all rows ask for, or all columns.
std::int64_t TotalBlack(const TZyPuzzle& Puzzle, TStripeKind Kind);

// Raises EZyError "The rows ask for R black cells, the columns for C." when the totals differ.
void CheckEqualTotals(const TZyPuzzle& Puzzle);

// The first line whose clue list the picture (Rows * Cols entries row by row, nonzero black)
// does not show, as "row 3" or "column 1" (counted from 1, as a reader counts them);
// empty when the picture shows every clue list. The picture must have the puzzle's size.
std::string FirstMismatch(const TZyPuzzle& Puzzle, const std::vector<std::uint8_t>& Picture);

// The cells (Rows * Cols, row by row) as a picture to store as the puzzle's goal: one byte a
// cell, nonzero black. Empty when they have another size, hold a gray cell or do not show every
// clue list.
std::optional<std::vector<std::uint8_t>> GoalPicture(const TZyPuzzle& Puzzle,
                                                     const std::vector<TCellState>& Cells);
