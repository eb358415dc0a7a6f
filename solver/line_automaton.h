// A line as clauses: the clue list of a line read as a deterministic automaton over its cells
// (0* 1^a1 0+ 1^a2 0+ ... 1^ak 0*), written as CNF over one variable per cell (true: black) and
// one variable per pair (position, automaton state) that some run can reach.
//
// State variable S(i, q) means "after the first i cells the automaton is in state q". S(0, 0)
// holds; S(i, q) and the cell's value imply the state that value leads to; a value that leads
// nowhere is forbidden. The run of the automaton is then forced, and it must end in an
// accepting state because only pairs from which an accepting end can still be reached get a
// variable: forward and backward reachability over the cells already decided (as the line
// solver's tables do) leave out every pair no placement can pass through. Such pairs are false
// by construction, which keeps the formula small on a line that is partly decided.
//
// A SAT solver's learnt clauses over the state variables speak of partial placements ("by cell
// i of this row, j clusters are done"), which a search over cells alone cannot express.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A CNF under construction: clauses as literals, each clause ended by 0 (DIMACS style).
struct TCnf {
    int Variables = 0;
    std::vector<int> Literals;

    // Reserves Count new variables and returns the first.
    int NewVariables(int Count) {
        const int First = Variables + 1;
        Variables += Count;
        return First;
    }
    void AddClause(std::initializer_list<int> Clause) {
        Literals.insert(Literals.end(), Clause);
        Literals.push_back(0);
    }
};

// About how many state variables EncodeLine makes for a gray line of Length cells: every
// automaton state can be reached at slack + 1 positions.
long long LineStateCount(std::size_t Length, const std::int32_t* Clues, std::size_t Count);

// How much the clauses of a line say. Lean: only the moves forward, as above; unit propagation
// then follows a placement from the left but infers little, and the SAT solver has to learn the
// rest. Full: besides, one variable per live move (a state, a value and the state it leads to),
// equivalent to its state and the cell's value, and clauses that a state needs a move out of it
// and a move into it, and a cell's value a move on it; unit propagation then fixes every cell
// that no placement through the live states has so (what the line solver does, on every line
// at every step), for about three times the clauses. Measured: Full finds a first solution of
// a hard 25 x 25 puzzle with 10-25 times fewer conflicts; Lean serves the many short proofs
// that a cell cannot differ (dominoes 80 x 80: 7 s Lean, 25 s Full). Starts: no automaton but
// where each cluster starts (solver/line_starts.h), some six times fewer variables and clauses
// than Full; its unit propagation is weaker than Full's, yet the SAT solver finds first
// solutions in about half the time of Full (hard 25 x 25 puzzles, random 30 x 30 to 60 x 60
// boards) and proves dominoes 80 x 80 unique in a quarter of Lean's. TSatProof uses it for every
// call.
enum class TLineEncoding { Lean, Full, Starts };

// Adds the clauses of one line: CellVars[0..Length) are the variables of its cells, Cells the
// cells as TCellState bytes (decided cells prune the states; their values are not written as
// units here), Clues[0..Count) its cluster lengths. A line that no placement fits gets the
// empty clause.
void EncodeLine(TCnf& Cnf, const int* CellVars, const std::uint8_t* Cells, std::size_t Length,
                const std::int32_t* Clues, std::size_t Count,
                TLineEncoding Encoding = TLineEncoding::Lean);

// Where each cluster of a line can start: Starts[k * Length + s] is 1 where some placement that
// keeps the decided cells of Cells has cluster k start at cell s. False (and no start anywhere)
// when no placement fits.
bool ClusterStarts(const std::uint8_t* Cells, std::size_t Length, const std::int32_t* Clues,
                   std::size_t Count, std::vector<std::uint8_t>& Starts);
