// Probing: each gray cell is tried black and white, each time with line propagation. A try
// that ends in a contradiction fixes the cell the other way; cells that both tries paint the
// same are fixed too. The tries also show which cell is the best one to branch on.
#pragma once

#include "solver/line_board.h"
#include "solver/solve_control.h"

#include <cstdint>
#include <vector>

enum class TProbeOutcome {
    Settled,       // no probe fixes anything more; the board has no contradiction line logic finds
    Contradiction, // some cell can be neither black nor white
    Stopped,       // the control asked to stop
};

class TProber {
public:
    TProber(TLineBoard& Board, TSolveControl& Control);

    // Probes every gray cell, round after round, until a whole round fixes nothing; fixed cells
    // go on the board's trail. The board must have been propagated. When Settled and gray cells
    // remain, Choice() is the cell whose tries painted the most (both ways) and FirstValue()
    // the value whose try painted more.
    TProbeOutcome Run();
    // The same over the cells of Scope only (the cells outside it are left to other runs).
    TProbeOutcome Run(const std::vector<int>& Scope);
    int Choice() const { return FChoice; }
    std::uint8_t FirstValue() const { return FFirst; }

private:
    // Paints Cell Value and propagates, records what was painted (with Stamp), then takes it
    // back. Returns whether the try held and how many cells it painted.
    bool Try(int Cell, std::uint8_t Value, int& Painted);
    bool Fix(int Cell, std::uint8_t Value);

    TLineBoard& FBoard;
    TSolveControl& FControl;
    // What the black try of the current cell painted: FSeen[i] == FStamp for cells it painted,
    // with the value in FSeenValue. FAgreed collects the cells the white try painted alike.
    std::vector<std::uint32_t> FSeen;
    std::vector<std::uint8_t> FSeenValue;
    std::uint32_t FStamp = 0;
    std::vector<int> FAgreed;
    int FChoice = -1;
    std::uint8_t FFirst = 0;
    std::vector<int> FAll; // every cell, the scope of Run()
};
