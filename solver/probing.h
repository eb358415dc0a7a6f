// Probing: each gray cell is tried black and white, each time with line propagation. A try
// that ends in a contradiction fixes the cell the other way; cells that both tries paint the
// same are fixed too.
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
    // go on the board's trail. A try whose value an earlier try that held has painted, with
    // nothing fixed since, is skipped: everything it would paint the earlier try painted too,
    // so it holds as well. The board must have been propagated. When Settled and gray cells
    TProbeOutcome Run();
    // The same over the cells of Scope only (the cells outside it are left to other runs).
    TProbeOutcome Run(const std::vector<int>& Scope);

    // What the tries learned, for the choice of a branch: the cells the last black and white
    // tries of Cell painted (its own included); a try that failed counts as painting every
    // cell. Gains(Cell) is from try number Measured(Cell) (0: never tried); Tries() counts
    // the tries so far.
    struct TGains {
        int Black = 0;
        int White = 0;
    };
    TGains Gains(int Cell) const { return FGains[static_cast<std::size_t>(Cell)]; }
    std::uint64_t Measured(int Cell) const { return FMeasured[static_cast<std::size_t>(Cell)]; }
    std::uint64_t Tries() const { return FTries; }

private:
    // Paints Cell Value and propagates, records what was painted (with Stamp), then takes it
    // back. Returns whether the try held.
    bool Try(int Cell, std::uint8_t Value);
    bool Fix(int Cell, std::uint8_t Value);
    void NextEpoch();

    TLineBoard& FBoard;
    TSolveControl& FControl;
    // What the black try of the current cell painted: FSeen[i] == FStamp for cells it painted,
    // with the value in FSeenValue. FAgreed collects the cells the white try painted alike.
    std::vector<std::uint32_t> FSeen;
    std::vector<std::uint8_t> FSeenValue;
    std::uint32_t FStamp = 0;
    std::vector<int> FAgreed;
    // FImplied[2 * Cell + Black] == FEpoch: some try that held since the last fix painted Cell
    // that way. The epoch moves on with every fix and every run.
    std::vector<std::uint32_t> FImplied;
    std::uint32_t FEpoch = 0;
    std::vector<int> FAll; // every cell, the scope of Run()
    std::vector<TGains> FGains;
    std::vector<std::uint64_t> FMeasured;
    std::uint64_t FTries = 0;
};
