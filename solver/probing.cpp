#include "solver/probing.h"

#include "model/zy_types.h"

#include <algorithm>

namespace {

constexpr auto WhiteCell = static_cast<std::uint8_t>(csWhite);
constexpr auto GrayCell = static_cast<std::uint8_t>(csGray);
constexpr auto BlackCell = static_cast<std::uint8_t>(csBlack);

} // namespace

TProber::TProber(TLineBoard& Board, TSolveControl& Control)
    : FBoard(Board), FControl(Control), FSeen(static_cast<std::size_t>(Board.CellCount()), 0),
      FSeenValue(static_cast<std::size_t>(Board.CellCount()), 0) {}

bool TProber::Try(int Cell, std::uint8_t Value, int& Painted) {
    ++FControl.Probes;
    const std::size_t Mark = FBoard.TrailSize();
    FBoard.Paint(Cell, Value);
    const bool Holds = FBoard.Propagate();
    Painted = static_cast<int>(FBoard.TrailSize() - Mark);
    if (Holds) {
        for (std::size_t At = Mark; At < FBoard.TrailSize(); ++At) {
            const int Index = FBoard.TrailCell(At);
            const auto i = static_cast<std::size_t>(Index);
            if (Value == BlackCell) {
                FSeen[i] = FStamp;
                FSeenValue[i] = FBoard.Cell(Index);
            } else if (FSeen[i] == FStamp && FSeenValue[i] == FBoard.Cell(Index)) {
                FAgreed.push_back(Index);
            }
        }
    }
    FBoard.Undo(Mark);
    return Holds;
}

bool TProber::Fix(int Cell, std::uint8_t Value) {
    if (FBoard.Cell(Cell) == GrayCell)
        FBoard.Paint(Cell, Value);
    return FBoard.Cell(Cell) == Value;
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
    const int Cells = FBoard.CellCount();
    FChoice = -1;
    // Best score so far among the cells probed since the last change; a change makes every
    // earlier score stale.
    long long BestScore = -1;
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
        int PaintedBlack = 0;
        int PaintedWhite = 0;
        const bool Black = Try(Cell, BlackCell, PaintedBlack);
        const bool White = Try(Cell, WhiteCell, PaintedWhite);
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
            if (!FBoard.Propagate())
                return TProbeOutcome::Contradiction;
            Quiet = 0;
            BestScore = -1;
            FChoice = -1;
            continue;
        }
        ++Quiet;
        // Both tries held and agree on nothing: a branching candidate. The cell whose weaker
        // try still paints the most shrinks both subtrees the most.
        const long long Weak = std::min(PaintedBlack, PaintedWhite);
        const long long Strong = std::max(PaintedBlack, PaintedWhite);
        const long long Score = Weak * (Cells + 1LL) + Strong;
        if (Score > BestScore) {
            BestScore = Score;
            FChoice = Cell;
            FFirst = PaintedBlack >= PaintedWhite ? BlackCell : WhiteCell;
        }
    }
    return TProbeOutcome::Settled;
}
