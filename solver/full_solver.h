// The full solver: decides whether a puzzle has no solution, exactly one or several, and how
// hard it is, with line-solving propagation, probing and depth-first search, and a SAT solver
// for the proof that there is no second solution where the search would take too long.
#pragma once

#include "model/zy_puzzle.h"
#include "model/zy_types.h"
#include "solver/solve_control.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TSolveVerdict {
    Unique,   // exactly one solution
    Multiple, // two solutions found (there may be more)
    None,     // no solution
    Stopped,  // cancelled or over a limit before the answer was known
};

// What it took: line logic alone, probing without any guess, or search.
enum class TSolveDifficulty { Line, Probing, Search };

struct TFullSolveOptions {
    // The board's painted cells are givens unless FromScratch, or when no board is passed.
    bool FromScratch = false;
    double TimeLimit = 0;                                // seconds; 0 for none
    long long NodeLimit = 0;                             // search nodes; 0 for none
    const std::atomic<bool>* Cancel = nullptr;           // raised by another thread to stop the run
    std::function<void(const TSolveProgress&)> Progress; // called from the solving thread
    double ProgressInterval = 0.1;                       // seconds between progress calls
    // Search nodes down to this many branches deep probe every gray cell; deeper ones only
    // the cells on the lines their branch changed. Probing makes a node dearer and the tree
    // smaller; with the SAT solver taking over where the search is lost, nodes that probe near
    // their branch only pay best on boards of every size (a whole round at every node made
    // the tournament sets 10-30 % and random 30 x 30 boards 2.5 times dearer), so by default
    // only the root of the search (settled by the probing before it) has a whole round.
    int ProbeDepth = 0;
    // Until a first solution turns up, the search starts over after this many nodes, then
    // after half as many again each time (solver/search.h); 0 searches once, in reading order.
    // Each run reads the board in order from the next of its eight corners and sides. A run
    // that has found a solution is never dropped (SecondNodes).
    long long RestartNodes = 50;
    // Until a first solution turns up, the search gets this many nodes in all on a board of up
    // to 25 x 25 cells, and cells / 625 times as many on a larger one (FirstSearchNodes); then
    // a SAT solver looks for one on the probed board (0: the search goes on). The budget is
    // checked as a dropped run ends, so the hand-over comes at the first run boundary past it.
    // With the lines as clauses over their clusters' starts (solver/line_starts.h) the SAT
    // solver finds most first solutions the search has not found in its first runs faster than
    // more search would: 60 nodes (the run on lines and the first run on cells; 346 nodes at
    // 60 x 60) against 1000 took the whole tournament sets from 92 and 100 s to 67 and 72 s
    // and random 60 x 60 from 184 to 140 s, 125 and 250 nodes in between. With the full automaton
    // encoding the SAT solver took about a second on a 25 x 25 puzzle, and 500-3000 nodes measured
    // alike.
    long long FirstNodes = 60;
    // Once a first solution is found, look for a second next to it first (solver/swap_second.h).
    bool SwapSecond = true;
    // Over 1: that many searches with different seeds and hand-over budgets
    // (PortfolioFirstNodes) run at once on threads of their own (a portfolio), each with the
    // whole memory of one run; the first verdict is the answer and stops the others. The progress
    // callback is then called from the first search's thread; the limits hold for each search.
    int Threads = 1;
    // The search's first run branches on a whole line, one branch per placement, where the
    // line with the fewest placements left has at most this many; the runs after it branch on
    // cells (solver/search.h). Under 2: every run on cells.
    int LinePlacements = 4;
    // Seeds the noise of the restarts; 0 starts with a run in reading order.
    std::uint32_t Seed = 0;
    // After the first solution, the search for a second goes on for this many nodes; then a
    // SAT solver on the board as probing left it decides whether another solution exists
    // (solver/sat_proof.h). Negative: the search goes on to the end.
    long long SecondNodes = 300;
    // On a board whose lines have more automaton states than this together (about each line's
    // clue length times its slack, solver/line_automaton.h; dominoes 120 x 120 have about
    // 700 000), the search goes on to the end instead of handing over to the SAT solver. Set
    // when the lines were clauses over those states, some hundred bytes each; the clauses over
    // cluster starts (solver/line_starts.h) take several times less.
    long long SatStateLimit = 1000000;
};

struct TFullSolveResult {
    TSolveVerdict Verdict = TSolveVerdict::Stopped;
    TSolveDifficulty Difficulty = TSolveDifficulty::Line;
    // Unique: the solution; Multiple: two different solutions; None and Stopped: empty. Each is
    // a whole board, row by row.
    std::vector<std::vector<TCellState>> Solutions;
    // The cells that hold in every solution as far as the run found out (line logic and
    // probing before any guess), gray elsewhere; for Stopped, what is known.
    std::vector<TCellState> Known;
    std::string StopReason; // Stopped: "cancelled", "time limit" or "node limit"
    long long LineSolves = 0;
    long long Probes = 0;
    long long Nodes = 0;
    int Restarts = 0;        // search runs dropped over their node budget
    int SatCalls = 0;        // questions put to the SAT solver after the search spent its budget
    bool SwapFound = false;  // the second solution came from exchanging a rectangle's corners
    long long Conflicts = 0; // conflicts of the SAT solver
    int Depth = 0;           // the deepest search branch
    double Seconds = 0;
};

// Board, when given, has RowCount x ColCount cells row by row (as TZyGame::Board()); a board
// of another size fails with an EZyError.
TFullSolveResult FullSolve(const TZyPuzzle& Puzzle, const std::vector<TCellState>* Board = nullptr,
                           const TFullSolveOptions& Options = {});

// The search's node budget for a first solution under Options on a board of Cells cells:
// FirstNodes up to 625 cells, Cells / 625 times as many beyond.
long long FirstSearchNodes(const TFullSolveOptions& Options, long long Cells);

// The FirstNodes of search Thread (from 0) of a portfolio asked for Asked. Which boards a long
// search finds and which only the SAT solver finds cannot be told beforehand, so the searches
// differ in when they hand over: the first as asked, the second at once (1), the third never
// (0), the others four and sixteen times later and sooner in turn. 0 asked stays 0.
long long PortfolioFirstNodes(long long Asked, int Thread);

// How many searches a portfolio should run on a board of Cells cells, on a machine with Cores
// hardware threads (0: unknown), for an answer somebody waits for: one per core up to eight (on
// the slowest random 60 x 60 boards eight searches took 2.3 times less than one, four hardly
// less, and only eight settled Knotty within a minute), and one on boards of over 10 000
// cells, where each search holds hundreds of megabytes and line logic and probing, which
// threads do not speed up, do most of the work.
int PortfolioThreads(long long Cells, unsigned Cores);

// "unique", "multiple", "none", "stopped"; "line", "probing", "search".
const char* VerdictName(TSolveVerdict Verdict);
const char* DifficultyName(TSolveDifficulty Difficulty);
