// The last word on a puzzle the search could not settle in its budget: the board's clue lists,
// every line as clauses over where its clusters start (solver/line_starts.h), handed to a CDCL
// SAT solver (CaDiCaL). Conflict-driven learning finds short refutations about partial
// placements ("cluster j of this row starts at cell s or later"), where a search over cells has
// to go through every combination of them; on boards with long, loose lines
// (diagonals of dominoes) that makes the proof that there is no second solution feasible.
#pragma once

#include "solver/line_board.h"
#include "solver/solve_control.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class TSatAnswer {
    Found,   // a solution, in Solution
    None,    // no solution
    Stopped, // the control asked to stop
};

// What a proof is for. Solution: CaDiCaL's settings for satisfiable problems on boards of up to
// SatTunedCells cells and its defaults on larger ones; Proof: its defaults, which serve the
// proofs that there is none. Both encode every line by where its clusters start
// (solver/line_starts.h).
enum class TSatAim { Proof, Solution };

// The largest board (in cells) on which a Solution asks for CaDiCaL's settings for satisfiable
// problems (only stable search, less elimination). Measured on the first solution of boards
// the search could not settle: on 25 x 25 tournament puzzles they take 1.16-1.19 times less
// time than the defaults, on random 30 x 30 boards alike, on random 40 x 40 and 45 x 45 boards
// 1.9-2.3 times more, on random 60 x 60 boards 2.1 times more, with 7 of 20 not found within
// 60 s against 2.
inline constexpr int SatTunedCells = 1000;

// One SAT solver over the clue lists of a board, asked again and again: what it learns in one
// call helps the next. It works on a thread of its own while the caller asks Control.Stop()
// every few milliseconds, so cancelling, the limits and the progress callback work as during
// the search, and a stop is answered at once; its conflicts are added to Control.Conflicts.
// After a stop, every later Solve answers Stopped.
class TSatProof {
public:
    // The clauses of every line of Board and a unit for every cell Board has decided. A Seed
    // other than 0 seeds the SAT solver's choices and flips its first guess at odd seeds, so
    // that the searches of a portfolio do not all do the same work.
    TSatProof(const TLineBoard& Board, TSolveControl& Control, std::uint32_t Seed = 0,
              TSatAim Aim = TSatAim::Proof);
    ~TSatProof();
    TSatProof(const TSatProof&) = delete;
    TSatProof& operator=(const TSatProof&) = delete;

    // From now on only solutions with Cell Value count (Value csWhite or csBlack).
    void Fix(int Cell, std::uint8_t Value);
    // From now on only solutions that differ from Solution (a whole board) count: one clause
    // over the cells that were gray on the board the proof was made from.
    void Exclude(const std::vector<std::uint8_t>& Solution);
    // Looks for a solution that counts; with Cell >= 0, for one with Cell Value (for this call
    // only). Solution is a whole board of cell bytes when Found.
    TSatAnswer Solve(int Cell, std::uint8_t Value, std::vector<std::uint8_t>& Solution);

private:
    struct TState;
    std::shared_ptr<TState> F; // shared with the SAT solver's thread
};

// Once: a solution of Board's clue lists that keeps every cell Board has decided and, when
// Excluded is given, differs from it.
TSatAnswer SatSolve(const TLineBoard& Board, const std::vector<std::uint8_t>* Excluded,
                    TSolveControl& Control, std::vector<std::uint8_t>& Solution,
                    std::uint32_t Seed = 0, TSatAim Aim = TSatAim::Proof);
