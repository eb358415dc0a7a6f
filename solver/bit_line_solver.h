// Fix points of one line with the placement tables held as bitsets, 64 positions a word.
#pragma once

#include <cstddef>
#include <cstdint>

// The same answer as SolveLineSpan (solver/line_solver.h) over the whole of Line[0..L) and
// Clusters[0..K): Result[p] is 2 where only black is possible on a gray cell, 0 where only
// white is, 1 elsewhere; false when no placement agrees with the painted cells (Result is then
// undefined).
//
// Cluster j can only be ready to start within a band of slack + 1 positions from
// Lo(j) = the sum of (length + 1) over the clusters before it, and the band is as wide for
// every cluster, so each table row is a bitset over that band, at the same offset d for every
// row:
//   Ready[j][d]: the cells before s = Lo(j) + d can hold clusters 0..j-1, with cell s - 1
//   white (or s = 0).
// From row j to row j + 1 the offset stays: cluster j starting at s (its cells free of white,
// the cell after it free of black) makes cluster j + 1 ready at Lo(j + 1) + d. Then "one more
// white cell" is a run along the cells that may be white, which one multi-word addition does
// for every position at once: the carry that a start sets off runs to the first cell that
// must be black. "Its cells free of white" is an AND of shifted copies of the may-be-black
// bits, log2(length) shifts by doubling.
//
// The same tables from the right are the tables of the mirrored line; mirrored, the band of
// row j from the right is the band of row j from the left read backwards. A cell can be white
// where a row from the left and the matching row from the right both have the position after
// it; black where a cluster can start with both sides agreeing, spread over its length.
//
// Work: O(clusters * (slack / 64 + length / 64 + log2 length)) words, against
// O(clusters * slack) bytes for the byte tables. The work space is kept from call to call, one
// per thread.
bool SolveLineBits(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                   std::size_t L, std::uint8_t* Result);
