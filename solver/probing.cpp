#include "solver/probing.h"

#include "model/zy_types.h"
#include "solver/cell_bytes.h"

#include <algorithm>

TProber::TProber(TLineBoard& Board, TSolveControl& Control)
    : FBoard(Board), FControl(Control), FSeen(static_cast<std::size_t>(Board.CellCount()), 0),
      FSeenValue(static_cast<std::size_t>(Board.CellCount()), 0),
      FImplied(2 * static_cast<std::size_t>(Board.CellCount()), 0),
      FGains(static_cast<std::size_t>(Board.CellCount())),
      FMeasured(static_cast<std::size_t>(Board.CellCount()), 0) {}

bool TProber::Try(int Cell, std::uint8_t Value) {
    ++FControl.Probes;
    const std::size_t Mark = FBoard.TrailSize();
    FBoard.Paint(Cell, Value);
    const bool Holds = FBoard.Propagate();
    if (Holds) {
        for (std::size_t At = Mark; At < FBoard.TrailSize(); ++At) {
            const int Index = FBoard.TrailCell(At);
            const auto i = static_cast<std::size_t>(Index);
            FImplied[2 * i + (FBoard.Cell(Index) == BlackCell)] = FEpoch;
            if (Value == BlackCell) {
                FSeen[i] = FStamp;
                FSeenValue[i] = FBoard.Cell(Index);
            } else if (FSeen[i] == FStamp && FSeenValue[i] == FBoard.Cell(Index)) {
                FAgreed.push_back(Index);
            }
        }
    }
    const auto c = static_cast<std::size_t>(Cell);
    const int Painted = Holds ? static_cast<int>(FBoard.TrailSize() - Mark) : FBoard.CellCount();
    (Value == BlackCell ? FGains[c].Black : FGains[c].White) = Painted;
    FMeasured[c] = ++FTries;
    FBoard.Undo(Mark);
    return Holds;
}

bool TProber::Fix(int Cell, std::uint8_t Value) {
    if (FBoard.Cell(Cell) == GrayCell)
        FBoard.Paint(Cell, Value);
    return FBoard.Cell(Cell) == Value;
}

void TProber::NextEpoch() {
    if (++FEpoch == 0) { // wrapped: forget every old mark
        std::fill(FImplied.begin(), FImplied.end(), 0);
        FEpoch = 1;
    }
}

TProbeOutcome TProber::Run() {
    if (FAll.size() != static_cast<std::size_t>(FBoard.CellCount())) {
        FAll.resize(static_cast<std::size_t>(FBoard.CellCount()));
        for (std::size_t i = 0; i < FAll.size(); ++i)
            FAll[i] = static_cast<int>(i);
    }
    return Run(FAll);
}

TProbeOutcome TProber::Run(const std::vector<int>& Scope) {
    const int Count = static_cast<int>(Scope.size());
    NextEpoch();
    int Quiet = 0; // cells visited in a row without fixing anything
    for (int At = 0; Quiet < Count && !FBoard.Complete(); At = At + 1 == Count ? 0 : At + 1) {
        const int Cell = Scope[static_cast<std::size_t>(At)];
        if (FBoard.Cell(Cell) != GrayCell) {
            ++Quiet;
            continue;
        }
        if (FControl.Stop())
            return TProbeOutcome::Stopped;
        if (++FStamp == 0) { // wrapped: forget every old mark
            std::fill(FSeen.begin(), FSeen.end(), 0);
            FStamp = 1;
        }
        FAgreed.clear();
        const auto c = static_cast<std::size_t>(Cell);
        const bool KnownBlack = FImplied[2 * c + 1] == FEpoch;
        const bool KnownWhite = FImplied[2 * c] == FEpoch;
        if (KnownBlack && KnownWhite) {
            ++Quiet;
            continue;
        }
        const bool Black = KnownBlack || Try(Cell, BlackCell);
        const bool White = KnownWhite || Try(Cell, WhiteCell);
        if (KnownBlack || KnownWhite)
            FAgreed.clear(); // what the skipped try paints is not known
        bool Changed = false;
        if (!Black && !White)
            return TProbeOutcome::Contradiction;
        if (!Black || !White) {
            if (!Fix(Cell, Black ? BlackCell : WhiteCell))
                return TProbeOutcome::Contradiction;
            Changed = true;
        } else if (!FAgreed.empty()) {
            for (int Index : FAgreed)
                if (!Fix(Index, FSeenValue[static_cast<std::size_t>(Index)]))
                    return TProbeOutcome::Contradiction;
            Changed = true;
        }
        if (Changed) {
            NextEpoch();
            if (!FBoard.Propagate())
                return TProbeOutcome::Contradiction;
            Quiet = 0;
            continue;
        }
        ++Quiet;
    }
    return TProbeOutcome::Settled;
}
