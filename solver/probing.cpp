#include "solver/probing.h"

#include "model/zy_types.h"
#include "solver/cell_bytes.h"

#include <algorithm>

TProber::TProber(TLineBoard& Board, TSolveControl& Control)
    : FBoard(Board), FControl(Control), FSeen(static_cast<std::size_t>(Board.CellCount()), 0),
      FImplied(static_cast<std::size_t>(Board.CellCount()), 0) {}

bool TProber::Try(int Cell, std::uint8_t Value) {
    ++FControl.Probes;
    const std::size_t Mark = FBoard.TrailSize();
    FBoard.Paint(Cell, Value);
    const bool Holds = FBoard.Propagate();
    if (Holds) {
        for (std::size_t At = Mark; At < FBoard.TrailSize(); ++At) {
            const int Index = FBoard.TrailCell(At);
            const auto i = static_cast<std::size_t>(Index);
            std::uint16_t& Implied = FImplied[i];
            const auto Tag = static_cast<std::uint16_t>(FEpoch << 2);
            if ((Implied & ~3u) != Tag)
                Implied = Tag;
            Implied =
                static_cast<std::uint16_t>(Implied | (FBoard.Cell(Index) == BlackCell ? 2u : 1u));
            if (Value == BlackCell) {
                FSeen[i] = static_cast<std::uint16_t>(FStamp << 2 | FBoard.Cell(Index));
            } else if (FSeen[i] == (FStamp << 2 | FBoard.Cell(Index))) {
                FAgreed.push_back(Index);
            }
        }
    }
    if (!FTrials.Empty()) {
        const int Painted =
            Holds ? static_cast<int>(FBoard.TrailSize() - Mark) : FBoard.CellCount();
        TTrial& Trial = FTrials.At(static_cast<std::size_t>(Cell));
        (Value == BlackCell ? Trial.Gains.Black : Trial.Gains.White) =
            static_cast<std::uint16_t>(std::min(Painted, 65535));
        Trial.Run = static_cast<std::uint8_t>(FRunStamp);
    }
    FBoard.Undo(Mark);
    return Holds;
}

void TProber::Release() {
    std::vector<std::uint16_t>().swap(FSeen);
    std::vector<std::uint16_t>().swap(FImplied);
    FTrials.Clear();
    FRunStamp = 0;
}

bool TProber::Fix(int Cell, std::uint8_t Value) {
    if (FBoard.Cell(Cell) == GrayCell)
        FBoard.Paint(Cell, Value);
    return FBoard.Cell(Cell) == Value;
}

void TProber::NextEpoch() {
    if (++FEpoch > MaxEpoch) { // wrapped: forget every old mark
        std::fill(FImplied.begin(), FImplied.end(), 0);
        FEpoch = 1;
    }
}

TProbeOutcome TProber::Run() {
    return RunOver(FBoard.CellCount(), [](int At) { return At; });
}

TProbeOutcome TProber::Run(const TCellScope& Scope) {
    return RunOver(static_cast<int>(Scope.size()),
                   [&Scope](int At) { return Scope[static_cast<std::size_t>(At)]; });
}

template <typename TCellAt> TProbeOutcome TProber::RunOver(int Count, TCellAt CellAt) {
    if (!FTrials.Empty() && ++FRunStamp > MaxRunStamp) {
        FTrials.ForEachMade([](TTrial& Trial) {
            if (Trial.Run != 0)
                Trial.Run = 1;
        });
        FRunStamp = 2;
    }
    if (FSeen.empty()) { // released: every old mark is gone, as when the counters wrap
        FSeen.assign(static_cast<std::size_t>(FBoard.CellCount()), 0);
        FImplied.assign(static_cast<std::size_t>(FBoard.CellCount()), 0);
    }
    NextEpoch();
    int Quiet = 0; // cells visited in a row without fixing anything
    for (int At = 0; Quiet < Count && !FBoard.Complete(); At = At + 1 == Count ? 0 : At + 1) {
        const int Cell = CellAt(At);
        if (FBoard.Cell(Cell) != GrayCell) {
            ++Quiet;
            continue;
        }
        if (FControl.Stop())
            return TProbeOutcome::Stopped;
        if (++FStamp > MaxStamp) { // wrapped: forget every old mark
            std::fill(FSeen.begin(), FSeen.end(), 0);
            FStamp = 1;
        }
        FAgreed.clear();
        const auto c = static_cast<std::size_t>(Cell);
        const bool Current = (FImplied[c] >> 2) == FEpoch;
        const bool KnownBlack = Current && (FImplied[c] & 2);
        const bool KnownWhite = Current && (FImplied[c] & 1);
        if (KnownBlack && KnownWhite) {
            ++Quiet;
            continue;
        }
        // A try cut short by a stop tells nothing.
        const bool Black = KnownBlack || Try(Cell, BlackCell);
        if (FControl.Stopped())
            return TProbeOutcome::Stopped;
        const bool White = KnownWhite || Try(Cell, WhiteCell);
        if (FControl.Stopped())
            return TProbeOutcome::Stopped;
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
                if (!Fix(Index, FSeen[static_cast<std::size_t>(Index)] & 3))
                    return TProbeOutcome::Contradiction;
            Changed = true;
        }
        if (Changed) {
            NextEpoch();
            if (!FBoard.Propagate())
                return FControl.Stopped() ? TProbeOutcome::Stopped : TProbeOutcome::Contradiction;
            Quiet = 0;
            continue;
        }
        ++Quiet;
    }
    return TProbeOutcome::Settled;
}
