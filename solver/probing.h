// Probing: each gray cell is tried black and white, each time with line propagation. A try
// that ends in a contradiction fixes the cell the other way; cells that both tries paint the
// same are fixed too.
#pragma once

#include "solver/cell_scope.h"
#include "solver/line_board.h"
#include "solver/paged_cells.h"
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
    TProbeOutcome Run(const TCellScope& Scope);

    // What the tries learned, for the choice of a branch, kept once RecordGains was called:
    // the cells the last black and white tries of Cell painted (its own included, at most
    // 65535); a try that failed counts as painting every cell. Tried(Cell) says whether Cell
    // was tried since, TriedInLastRun(Cell) whether the last Run tried it. Kept in pages, so
    // that a search that tries few cells of a large board pays for the parts it tried only.
    struct TGains {
        std::uint16_t Black = 0;
        std::uint16_t White = 0;
    };
    void RecordGains() {
        if (FTrials.Empty())
            FTrials.Reset(static_cast<std::size_t>(FBoard.CellCount()));
    }
    TGains Gains(int Cell) const { return FTrials.Get(static_cast<std::size_t>(Cell)).Gains; }
    bool Tried(int Cell) const {
        return !FTrials.Empty() && FTrials.Get(static_cast<std::size_t>(Cell)).Run != 0;
    }
    bool TriedInLastRun(int Cell) const {
        return FRunStamp != 0 && !FTrials.Empty() &&
               FTrials.Get(static_cast<std::size_t>(Cell)).Run == FRunStamp;
    }

    // Frees the tables kept per cell (9 bytes a cell with the gains), for the checks after
    // the search on a large board; a later Run makes them again, without gains.
    void Release();

private:
    // Paints Cell Value and propagates, records what was painted (with Stamp), then takes it
    // back. Returns whether the try held.
    bool Try(int Cell, std::uint8_t Value);
    bool Fix(int Cell, std::uint8_t Value);
    void NextEpoch();

    // Probes the cells CellAt(0..Count-1).
    template <typename TCellAt> TProbeOutcome RunOver(int Count, TCellAt CellAt);

    // Both kinds of mark take 16 bits a cell, a counter and two bits, so that the largest boards
    // need 4 bytes per cell for them; they are cleared when their counters wrap.
    static constexpr std::uint32_t MaxStamp = 0x3FFF;
    static constexpr std::uint32_t MaxEpoch = 0x3FFF;

    TLineBoard& FBoard;
    TSolveControl& FControl;
    // What the black try of the current cell painted: FSeen[i] == FStamp << 2 | value for the
    // cells it painted. FAgreed collects the cells the white try painted alike.
    std::vector<std::uint16_t> FSeen;
    std::uint32_t FStamp = 0;
    std::vector<int> FAgreed;
    // FImplied[Cell] >> 2 == FEpoch: some try that held since the last fix painted Cell, black
    // where bit 1 is set and white where bit 0 is. The epoch moves on with every fix and every
    // run.
    std::vector<std::uint16_t> FImplied;
    std::uint32_t FEpoch = 0;
    // Per cell: its gains, and the run that last tried it (0: none since RecordGains). When
    // the run counter wraps, every earlier run becomes run 1, so that a cell once tried stays
    // tried.
    struct TTrial {
        TGains Gains;
        std::uint8_t Run = 0;
    };
    static constexpr unsigned MaxRunStamp = 0xFF;
    TPagedCells<TTrial> FTrials;
    unsigned FRunStamp = 0;
};
