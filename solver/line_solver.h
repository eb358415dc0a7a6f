// Fix points of one line without enumerating its placements.
#pragma once

#include "model/zy_types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// For a line of cells (csWhite, csGray, csBlack) and its cluster lengths, computes per cell
// whether some placement of the clusters that agrees with the painted cells has it black, and
// whether some such placement has it white. The answer is the merge that enumerating every
// placement would give: 2 where only black is possible on a gray cell, 0 where only white is,
// 1 elsewhere, and an empty vector when no placement agrees.
//
// Two tables do the work in O(cells + clusters * slack), where the slack is the number of
// cells left over when the clusters are packed tight: cluster j can only start within a band
// of slack + 1 cells, and the tables are kept over those bands:
//   Left[j][s]: the cells before s can hold exactly the first j clusters, cell s - 1 white;
//   Right[j][s]: the cells from s on can hold exactly the clusters j and up.
// Cell p can be white when Left[j][p + 1] and Right[j][p + 1] for some j; it can be black when
// some cluster j can start at s <= p < s + length with Left[j][s] before it, its own cells free
// of white, the cell after it free of black and Right[j + 1][s + length + 1] after it.
//
// The clusters should fit the line (sum + count - 1 <= cells), which the stripe iterator checks;
// a list that does not fit gets the empty answer. The work space is kept from call to call, one
// per thread.
//
// Lines with a slack of 15 or more go to the same tables kept as bitsets instead
// (solver/bit_line_solver.h), which do 64 positions a step.
//
// Only the span between the line's decided ends goes through the tables: white cells at either
// end, and runs of black cells there that can only be the first (last) clusters, are answered
// 1 without any table work, so a line that fills up costs less and less.
std::vector<std::uint8_t> SolveLine(const std::vector<std::int32_t>& Clusters,
                                    const std::vector<std::uint8_t>& Line);

// The same without allocating: Line[0..L) and Clusters[0..K) in, one entry per cell into
// Result[0..L) (its contents are undefined when the answer is false). True when some placement
// agrees with the painted cells.
bool SolveLineSpan(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                   std::size_t L, std::uint8_t* Result);

// The byte tables above over the whole of Line[0..L), without looking at its ends first; the
// answer as SolveLineSpan's.
bool SolveLineBytes(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                    std::size_t L, std::uint8_t* Result);
