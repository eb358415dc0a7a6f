// A line as clauses over where its clusters start (an order encoding), instead of an automaton.
//
// For cluster k, variable B(k, s) means "cluster k starts at cell s or before", for the starts s
// that some placement keeping the decided cells allows (solver/line_automaton.h ClusterStarts),
// all but the last of them: at the last one it holds, before the first it does not. Clauses:
//  - order: B(k, s) implies B(k, s + 1); a start no placement has inside that band is left out
//    (B(k, s) implies B(k, s - 1)), which the decided cells imply anyway;
//  - the gap between clusters: B(k + 1, s) implies B(k, s - a(k) - 1);
//  - a white cell p is covered by no cluster: not (B(k, p) and not B(k, p - a(k)));
//  - a black cell p lies neither before the first cluster, nor in the gap after cluster k
//    (B(k, p - a(k)) and not B(k + 1, p)), nor after the last cluster.
// Every clause has at most three literals, and there are O(clusters x slack) variables and
// O(clusters x slack + length) clauses, against O(length x clusters x slack) for the automaton.
// The encoding is exact: the paintings of its cells that some assignment of the start variables
// satisfies are the placements of the line that keep its decided cells. Unit propagation over it
// is weaker than the line solver (it moves bounds, not every placement).
#pragma once

#include "solver/line_automaton.h"

#include <cstddef>
#include <cstdint>

// Adds the clauses of one line as EncodeLine does (CellVars its cells' variables, Cells its cell
// bytes, whose decided cells narrow the starts but are not written as units, Clues[0..Count) its
// cluster lengths); the empty clause when no placement fits.
void EncodeLineStarts(TCnf& Cnf, const int* CellVars, const std::uint8_t* Cells, std::size_t Length,
                      const std::int32_t* Clues, std::size_t Count);
