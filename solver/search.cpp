#include "solver/search.h"

#include "model/zy_types.h"

#include <algorithm>

namespace {

constexpr auto WhiteCell = static_cast<std::uint8_t>(csWhite);
constexpr auto BlackCell = static_cast<std::uint8_t>(csBlack);

} // namespace

TSearch::TSearch(TLineBoard& Board, TProber& Prober, TSolveControl& Control)
    : FBoard(Board), FProber(Prober), FControl(Control) {}

int TSearch::Settle() {
    if (!FBoard.Propagate())
        return -1;
    if (FBoard.Complete())
        return 1;
    switch (FProber.Run()) {
    case TProbeOutcome::Contradiction:
    case TProbeOutcome::Stopped:
        return -1;
    case TProbeOutcome::Settled:
        break;
    }
    return FBoard.Complete() ? 1 : 0;
}

double TSearch::Explored() const {
    // Each frame on its second value has finished the half of its subtree.
    double Done = 0;
    double Share = 0.5;
    for (const TFrame& Frame : FStack) {
        if (Frame.Tried == 2)
            Done += Share;
        Share /= 2;
        if (Share < 1e-12)
            break;
    }
    return Done;
}

bool TSearch::Run(int MaxSolutions, std::vector<std::vector<std::uint8_t>>& Solutions) {
    FStack.clear();
    const std::size_t Base = FBoard.TrailSize();
    int State = FBoard.Complete() ? 1 : 0; // the board is settled on entry
    for (;;) {
        if (State == 1) {
            Solutions.push_back(FBoard.Cells());
            if (static_cast<int>(Solutions.size()) >= MaxSolutions)
                break;
        } else if (State == 0) {
            FStack.push_back({FProber.Choice(), FProber.FirstValue(), 0, FBoard.TrailSize()});
            FControl.MaxDepth = std::max(FControl.MaxDepth, static_cast<int>(FStack.size()));
        }
        // Next branch: the deepest frame with a value left to try.
        while (!FStack.empty() && FStack.back().Tried == 2)
            FStack.pop_back();
        if (FStack.empty() || FControl.Stop())
            break;
        TFrame& Frame = FStack.back();
        FBoard.Undo(Frame.Mark);
        const std::uint8_t Value =
            Frame.Tried == 0 ? Frame.First : (Frame.First == BlackCell ? WhiteCell : BlackCell);
        ++Frame.Tried;
        ++FControl.Nodes;
        FControl.Fraction = Explored();
        FBoard.Paint(Frame.Cell, Value);
        State = Settle();
        if (FControl.Stopped())
            break;
    }
    FBoard.Undo(Base);
    return !FControl.Stopped();
}
