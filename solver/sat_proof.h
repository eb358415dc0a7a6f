// The last word on a puzzle the search could not settle in its budget: the board's clue lists,
// every line as an automaton (solver/line_automaton.h), handed to a CDCL SAT solver (CaDiCaL).
// Conflict-driven learning finds short refutations about partial placements, where a search
// over cells has to go through every combination of them; on boards with long, loose lines
// (diagonals of dominoes) that makes the proof that there is no second solution feasible.
#pragma once

#include "solver/line_board.h"
#include "solver/solve_control.h"

#include <cstdint>
#include <vector>

enum class TSatAnswer {
    Found,   // a solution, in Solution
    None,    // no solution
    Stopped, // the control asked to stop
};

// Looks for a solution of Board's clue lists that keeps every cell Board has decided and, when
// Excluded is given (a complete board), differs from it in some cell. The conflicts the SAT
// solver goes through are added to Control.Conflicts as it works; Control.Stop() is asked
// regularly, so cancelling, the limits and the progress callback work as during the search.
// Solution is a whole board of cell bytes when Found.
TSatAnswer SatSolve(const TLineBoard& Board, const std::vector<std::uint8_t>* Excluded,
                    TSolveControl& Control, std::vector<std::uint8_t>& Solution);
