// Depth-first search over the cells line logic and probing leave gray: branch on the first gray
// cell, paint it black, settle the board again (propagation and probing), go deeper; take the
// paints back from the trail on the way up and try white. Counts solutions up to a bound.
//
// Near the top of the tree every gray cell is probed; deeper down only the gray cells on the
// rows and columns that the branch changed, which is where new contradictions show first.
// Branching in reading order keeps the decided cells together, so that line logic on the
// lines through them sees a wrong guess early.
//
// Where the gray cells fall apart into independent groups (solver/components.h), each group
// is searched on its own and the solutions are combined, so that the work adds up over the
// groups instead of multiplying.
//
// Restarts: one wrong guess near the top can hide a subtree without any solution that takes
// ages to exhaust, while the same search from another corner of the board reaches a solution
// at once. So until the first solution turns up, a run has a budget of nodes; a run that
// spends it is dropped and the search starts over, reading the board from the next of its
// eight corners and sides (rows or columns first, either way along each), with a budget half
// as large again. A run that finds a solution goes on without a budget, to a second solution
// or to the end of its tree, so every answer comes from one complete run: the runs dropped
// found nothing, and a complete run sees every solution.
//
// Branching on whole lines: a run may branch on the line with the fewest placements left
// instead of a cell, one branch per placement (solver/line_placements.h), where that line has
// few enough. By default only one run does, with the first budget, before the runs on cells:
// a puzzle that one nearly settled line cuts down is done there, at the cost of one short run
// on the others.
//
// The run that has found a solution may get a budget of its own for the second: a proof that
// there is none can take the search ages where a SAT solver is quick (solver/sat_proof.h), so
// the caller can stop there and ask it instead.
#pragma once

#include "solver/cell_scope.h"
#include "solver/components.h"
#include "solver/line_board.h"
#include "solver/line_placements.h"
#include "solver/probing.h"
#include "solver/solve_control.h"
#include "solver/swap_second.h"

#include <cstdint>
#include <vector>

// Which runs branch on whole lines: none, the first (before the runs on cells), or every run.
enum class TLineRuns { None, First, Every };

// How the search picks its branches and budgets its runs; the defaults are the measured best.
struct TSearchTuning {
    // Every second run branches on the probed cell whose tries painted the most, as
    // min(black, white) + Spread * ln(1 + |black - white|), instead of the first gray cell in
    // reading order. Off by default: with the SAT solver taking over after a budget, runs in
    // reading order alone did as well on the tournament sets (every tenth puzzle of each, 1 %
    // apart) and far better on random 60 x 60 boards (6 of 6 first solutions within 30 s, in
    // 0.2-3.4 s, against 1 of 6), where the gains lead each run into a wide subtree.
    bool ByGains = false;
    double Spread = 1.0;
    // Try first the value whose try painted fewer cells (the looser branch), or more.
    bool LooserFirst = true;
    // With ByGains the runs alternate between reading order (the first, with Seed 0) and the
    // scores. After the first run each score is scaled by 1 + Noise * a random number in
    // [0, 1) (from Seed), and every second run tries the values the other way round.
    double Noise = 0.3;
    // The budgets of the runs: RestartNodes times the Luby sequence (1 1 2 1 1 2 4 ...), or
    // (the default) RestartNodes, then each half as large again as the one before, which
    // reaches the runs of some thousand nodes that a 60 x 60 board needs after a dozen runs.
    bool LubyBudgets = false;
    // A run on lines branches on a whole line where the line with the fewest placements left
    // has this many or fewer (counted as far as this cap), one branch per placement, tried in
    // turn; elsewhere on a cell, as the other runs. With First, a run on lines with the first
    // run's budget goes before the runs on cells, which then start as without it (a run with
    // a phase, or without restarts, is not preceded by one).
    //
    // A puzzle whose tree over cells is wide, but that one line with a few placements cuts
    // down (webpbn "Forever": 1169 nodes on cells, 63 on lines), is settled in the run on
    // lines; on random boards the line branches lead away from the rows the reading order
    // fills in, and runs on lines among the others made random 30 x 30 boards 10-45 % dearer,
    // where the one run of 50 nodes in front costs them no more than the noise.
    int LinePlacements = 4;
    TLineRuns LineRuns = TLineRuns::First;
    // Tells the searches of a portfolio apart: the corner the first run reads from, the value
    // tried first at odd seeds, and the noise.
    std::uint32_t Seed = 0;
};

class TSearch {
public:
    // Nodes down to ProbeDepth branches deep probe every gray cell; deeper nodes probe near
    // the branch only. Nodes near the top are split into independent groups where they fall
    // apart.
    // RestartNodes is the node budget of the first run; 0 searches once, in reading order.
    // SecondNodes is the budget of the run that has found a solution, counted from there; a
    // negative one lets it go on to the end.
    TSearch(TLineBoard& Board, TProber& Prober, TSolveControl& Control, int ProbeDepth,
            long long RestartNodes = 0, long long SecondNodes = -1,
            const TSearchTuning& Tuning = {});

    // Searches below the board as it is, which must have been propagated (and probed, when
    // Probed says so: the root is then not probed again). Collects complete boards, in order,
    // until there are MaxSolutions of them or none is left. Returns false when the control
    // stopped the search first, or when the run with a solution spent its budget (then
    // SecondCut() says so, and Solutions holds what it found). The board is back as it was on
    // return.
    bool Run(int MaxSolutions, std::vector<std::vector<std::uint8_t>>& Solutions,
             bool Probed = false);

    // Once the first solution turns up, Swap (when given) looks for a second one next to it
    // before the search goes on; one it finds ends the run.
    void SetSwapSecond(const TSwapSecond* Swap) { FSwap = Swap; }
    // Whether the last Run's second solution came from Swap.
    bool SwapFound() const { return FSwapFound; }

    // Until the first solution turns up, the search gives up after this many nodes in all (0:
    // never); FirstCut() then says so.
    void SetFirstBudget(long long Nodes) { FFirstBudget = Nodes; }
    bool FirstCut() const { return FFirstCut; }

    // With a Phase (a complete board, such as a solution found otherwise), every branch tries
    // Phase's value of its cell first: the first run goes straight down to that board, then
    // backs out from the bottom, where a second solution differing in a few cells lies
    // closest. Null (the default) leaves the order to the tuning.
    void SetPhase(const std::vector<std::uint8_t>* Phase) { FPhase = Phase; }

    // Runs dropped over their budget so far.
    int Restarts() const { return FRestarts; }
    // Branches on a whole line taken so far (each counts once, however many placements).
    long long LineBranches() const { return FLineBranches; }
    // The last Run ended because the run with a solution spent its budget.
    bool SecondCut() const { return FSecondCut; }

private:
    using TBoardCells = std::vector<std::uint8_t>;
    struct TFrame {
        int Cell;
        std::uint8_t First;
        int Tried; // values (or placements) tried so far
        std::size_t Mark;
        // A branch on a whole line: its line, its placements (Count of them, each as the
        // line's cells, from FPool[Pool] on); -1 for a branch on Cell.
        int Line = -1;
        int Count = 2;
        std::size_t Pool = 0;
    };
    enum class TNode { Dead, Open, Complete };

    // The search over the gray cells of Scope (in increasing order), the others being settled
    // or someone else's: appends up to Max boards, each complete on Scope. False when stopped.
    bool Explore(const TCellScope& Scope, int Max, std::vector<TBoardCells>& Found);
    // Searches each group on its own and appends up to Max combined boards.
    bool Combine(std::vector<std::vector<int>>& Groups, int Max, std::vector<TBoardCells>& Found);
    // Propagates and probes over Scope after a branch whose paints start on the trail at Mark.
    // An open node leaves its branch cell in FChoice.
    // Probe false skips the probing.
    TNode Settle(const TCellScope& Scope, std::size_t Mark, bool Probe = true);
    bool ScopeComplete(const TCellScope& Scope) const;
    // The first gray cell of Scope in the reading order of the run; -1 when there is none.
    int FirstGray(const TCellScope& Scope) const;
    // The branch: a line of Scope with few placements (ChooseLine), else the best scored cell
    // of Candidates tried by the prober (by its last run when LastRunOnly), or the first gray
    // cell of Scope; sets FChoice and FChoiceFirst, and FChoiceLine for a line.
    void Choose(const TCellScope& Scope, const TCellScope& Candidates, bool LastRunOnly);
    // The line with the fewest placements, at most LinePlacements, whose gray cells all lie in
    // Scope: sets FChoiceLine and lists its placements in FChoicePlacements, in the order they
    // are to be tried. False when there is no such line.
    bool ChooseLine(const TCellScope& Scope);
    // Paints the gray cells of Frame's line as its placement At has them.
    void PaintPlacement(const TFrame& Frame, int At);
    double Explored(const std::vector<TFrame>& Stack) const;
    bool OverBudget() const { return FLimited && FControl.Nodes - FRunStart >= FBudget; }

    TLineBoard& FBoard;
    TProber& FProber;
    TSolveControl& FControl;
    TComponentFinder FFinder;
    int FDepth = 0;   // frames on the stacks of every Explore under way
    int FNesting = 0; // Explore calls under way
    int FProbeDepth;
    int FChoice = -1;
    std::uint8_t FChoiceFirst = 0;
    int FChoiceLine = -1;
    std::vector<std::uint8_t> FChoicePlacements;
    // The placements of the line branches on the stacks, frame after frame.
    std::vector<std::uint8_t> FPool;
    TLinePlacements FPlacements;
    std::vector<std::uint8_t> FLineCells;
    TSearchTuning FTuning;
    std::uint32_t FNoiseState = 0; // the run's random numbers; 0 in the first run: no noise
    bool FFlipValues = false;      // the run tries the values the other way round
    bool FByGains = true;          // the run branches by the gains
    int FLineCap = 0;              // the run branches on a line with this many placements or fewer
    long long FRestartNodes;
    long long FSecondNodes;
    // The run under way: its reading order (bit 0 reverses the rows, bit 1 the columns, bit 2
    // reads by columns), whether it has a budget, the budget, the node count it counts from,
    // whether it has spent its budget and whether it has found a solution (its budget is then
    // the one for the second).
    int FOrder = 0;
    bool FLimited = false;
    long long FBudget = 0;
    long long FRunStart = 0;
    bool FOverBudget = false;
    bool FHasSolution = false;
    bool FSecondCut = false;
    const TSwapSecond* FSwap = nullptr;
    long long FFirstBudget = 0;
    bool FFirstCut = false;
    bool FSwapFound = false;
    bool FRootProbed = false; // the board Run started from has been probed
    int FRestarts = 0;
    long long FLineBranches = 0;
    const std::vector<std::uint8_t>* FPhase = nullptr;
    // Scratch of Settle: the lines the branch changed, the cells probed near it.
    std::vector<std::uint8_t> FTouched;
    std::vector<int> FNear;
};
