// Fix points of one line without enumerating its placements.
#pragma once

#include "zy_types.h"

#include <cstdint>
#include <vector>

// For a line of cells (csWhite, csGray, csBlack) and its cluster lengths, computes per cell
// whether some placement of the clusters that agrees with the painted cells has it black, and
// whether some such placement has it white. The answer is the merge that enumerating every
// placement would give: 2 where only black is possible on a gray cell, 0 where only white is,
// 1 elsewhere, and an empty vector when no placement agrees.
//
// Two tables do the work in O(cells * clusters):
//   Head[j][i]: the first i cells can hold exactly the first j clusters;
//   Tail[j][i]: the cells from i on can hold exactly the clusters j and up.
// Cell p can be white when Head[j][p] and Tail[j][p+1] for some j; it can be black when some
// cluster j can start at s <= p < s + length with its own cells free of white, its neighbours
// free of black, Head[j][s-1] before it and Tail[j+1][s+length+1] after it.
//
// The clusters must fit the line (sum + count - 1 <= cells); the stripe iterator checks that.
std::vector<std::uint8_t> SolveLine(const std::vector<std::int32_t>& Clusters,
                                    const std::vector<std::uint8_t>& Line);
