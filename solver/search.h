// Depth-first search over the cells line logic and probing leave gray: branch on a cell, paint
// it one way, settle the board again (propagation and probing), go deeper; take the paints
// back from the trail on the way up and try the other way. Counts solutions up to a bound.
#pragma once

#include "solver/line_board.h"
#include "solver/probing.h"
#include "solver/solve_control.h"

#include <cstdint>
#include <vector>

class TSearch {
public:
    TSearch(TLineBoard& Board, TProber& Prober, TSolveControl& Control);

    // Searches below the board as it is, which must be settled (propagated and probed, with
    // the prober's choice still current). Collects the complete boards found, in order, until
    // there are MaxSolutions of them. Returns false when the control stopped the search before
    // it was exhausted. The board is back as it was on return.
    bool Run(int MaxSolutions, std::vector<std::vector<std::uint8_t>>& Solutions);

private:
    struct TFrame {
        int Cell;
        std::uint8_t First;
        int Tried; // values tried so far, 0..2
        std::size_t Mark;
    };

    // Propagates and probes after a branch; -1 dead end, 0 open (the prober's choice is set),
    // 1 complete board. Stopped runs answer -1 and leave the control stopped.
    int Settle();
    double Explored() const;

    TLineBoard& FBoard;
    TProber& FProber;
    TSolveControl& FControl;
    std::vector<TFrame> FStack;
};
