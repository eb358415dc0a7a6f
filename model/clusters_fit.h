// Whether a clue list fits a line: its clusters, each separated from the next by a white cell,
// need BlackCount + ClusterCount - 1 cells.
#pragma once

#include "model/zy_puzzle.h"
#include "model/zy_stripe.h"

#include <string>

// True when the clusters of Stripe fit a line of CellCount cells (tested on the exact sum).
bool ClustersFit(const TZyStripe& Stripe, int CellCount);

// Why they do not fit, in the words of the placements' count: "n (N) must be greater equal k
// (K).", where K is the number of clusters and N the positions to choose them from,
// CellCount + 1 - BlackCount (CellCount when there are no clusters).
std::string MisfitMessage(const TZyStripe& Stripe, int CellCount);

// The same for a clue list known only by its tally.
bool ClustersFit(const TClueTally& Tally, int CellCount);
std::string MisfitMessage(const TClueTally& Tally, int CellCount);

// Raises EZyError with MisfitMessage when the clusters do not fit.
void CheckClustersFit(const TZyStripe& Stripe, int CellCount);

// Checks every row's clue list against the number of columns, then every column's against the
// number of rows; the first that does not fit raises.
void CheckCluesFit(const TZyPuzzle& Puzzle);
