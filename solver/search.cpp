#include "solver/search.h"

#include "model/zy_types.h"
#include "solver/cell_bytes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Nodes down to this many branches deep (or ProbeDepth, when deeper) look for independent
// groups among their gray cells.
constexpr int SplitDepth = 2;

// Term i (from 0) of the Luby sequence 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...
long long Luby(long long i) {
    long long Size = 1;
    int Power = 0;
    while (Size < i + 1) {
        Size = 2 * Size + 1;
        ++Power;
    }
    while (Size - 1 != i) {
        Size = (Size - 1) / 2;
        --Power;
        i %= Size;
    }
    return 1LL << Power;
}

} // namespace

TSearch::TSearch(TLineBoard& Board, TProber& Prober, TSolveControl& Control, int ProbeDepth,
                 long long RestartNodes, long long SecondNodes, const TSearchTuning& Tuning)
    : FBoard(Board), FProber(Prober), FControl(Control), FFinder(Board), FProbeDepth(ProbeDepth),
      FChoiceFirst(BlackCell), FTuning(Tuning), FRestartNodes(RestartNodes),
      FSecondNodes(SecondNodes) {
    if (FTuning.ByGains)
        FProber.RecordGains();
}

void TSearch::Choose(const TCellScope& Scope, const TCellScope& Candidates, bool LastRunOnly) {
    FChoice = -1;
    FChoiceFirst = BlackCell;
    if (FTuning.ByGains && FByGains) {
        double Best = -1;
        for (int Cell : Candidates) {
            if (FBoard.Cell(Cell) != GrayCell ||
                !(LastRunOnly ? FProber.TriedInLastRun(Cell) : FProber.Tried(Cell)))
                continue;
            const TProber::TGains Gains = FProber.Gains(Cell);
            double Score = std::min(Gains.Black, Gains.White) +
                           FTuning.Spread * std::log1p(std::abs(Gains.Black - Gains.White));
            if (FNoiseState != 0) {
                FNoiseState ^= FNoiseState << 13; // xorshift32
                FNoiseState ^= FNoiseState >> 17;
                FNoiseState ^= FNoiseState << 5;
                Score *= 1 + FTuning.Noise * (FNoiseState >> 8) / 16777216.0;
            }
            if (Score > Best) {
                Best = Score;
                FChoice = Cell;
                const bool BlackLooser = Gains.Black <= Gains.White;
                FChoiceFirst = BlackLooser == FTuning.LooserFirst ? BlackCell : WhiteCell;
            }
        }
    }
    if (FChoice < 0)
        FChoice = FirstGray(Scope);
    if (FFlipValues)
        FChoiceFirst = FChoiceFirst == BlackCell ? WhiteCell : BlackCell;
    if (FPhase && FChoice >= 0)
        FChoiceFirst = (*FPhase)[static_cast<std::size_t>(FChoice)];
}

int TSearch::FirstGray(const TCellScope& Scope) const {
    if (FOrder == 0) {
        for (int Cell : Scope)
            if (FBoard.Cell(Cell) == GrayCell)
                return Cell;
        return -1;
    }
    const int Rows = FBoard.RowCount();
    const int Cols = FBoard.ColCount();
    int Choice = -1;
    long long Best = 0;
    for (int Cell : Scope) {
        if (FBoard.Cell(Cell) != GrayCell)
            continue;
        const int r = FOrder & 1 ? Rows - 1 - Cell / Cols : Cell / Cols;
        const int c = FOrder & 2 ? Cols - 1 - Cell % Cols : Cell % Cols;
        const long long Rank = FOrder & 4 ? static_cast<long long>(c) * Rows + r
                                          : static_cast<long long>(r) * Cols + c;
        if (Choice < 0 || Rank < Best) {
            Best = Rank;
            Choice = Cell;
        }
    }
    return Choice;
}

bool TSearch::ScopeComplete(const TCellScope& Scope) const {
    if (FBoard.Complete())
        return true;
    for (int Cell : Scope)
        if (FBoard.Cell(Cell) == GrayCell)
            return false;
    return true;
}

TSearch::TNode TSearch::Settle(const TCellScope& Scope, std::size_t Mark, bool Probe) {
    if (!FBoard.Propagate())
        return TNode::Dead;
    if (ScopeComplete(Scope))
        return TNode::Complete;
    const TCellScope Near(FNear);
    const TCellScope* Probed = &Scope;
    if (FDepth > FProbeDepth) {
        // Deep down, only the cells on the lines the branch changed: probing everything costs
        // far more there than the nodes it saves.
        const int Rows = FBoard.RowCount();
        const int Cols = FBoard.ColCount();
        FTouched.assign(static_cast<std::size_t>(FBoard.LineCount()), 0);
        for (std::size_t At = Mark; At < FBoard.TrailSize(); ++At) {
            const int Cell = FBoard.TrailCell(At);
            FTouched[static_cast<std::size_t>(Cell / Cols)] = 1;
            FTouched[static_cast<std::size_t>(Rows + Cell % Cols)] = 1;
        }
        FNear.clear();
        for (int Cell : Scope)
            if (FBoard.Cell(Cell) == GrayCell &&
                (FTouched[static_cast<std::size_t>(Cell / Cols)] ||
                 FTouched[static_cast<std::size_t>(Rows + Cell % Cols)]))
                FNear.push_back(Cell);
        Probed = &Near;
    }
    if (Probe && FProber.Run(*Probed) != TProbeOutcome::Settled)
        return TNode::Dead; // a contradiction, or stopped (which the caller sees)
    Choose(Scope, *Probed, Probe);
    return FChoice < 0 ? TNode::Complete : TNode::Open;
}

double TSearch::Explored(const std::vector<TFrame>& Stack) const {
    // Each frame on its second value has finished the half of its subtree.
    double Done = 0;
    double Share = 0.5;
    for (const TFrame& Frame : Stack) {
        if (Frame.Tried == 2)
            Done += Share;
        Share /= 2;
        if (Share < 1e-12)
            break;
    }
    return Done;
}

bool TSearch::Combine(std::vector<std::vector<int>>& Groups, int Max,
                      std::vector<TBoardCells>& Found) {
    // Every group needs a solution; one group with two makes two for the whole.
    std::vector<std::vector<TBoardCells>> Each(Groups.size());
    std::size_t Second = Groups.size(); // the group with two solutions, if any
    for (std::size_t g = 0; g < Groups.size(); ++g) {
        const int Want = Second == Groups.size() && Max >= 2 ? 2 : 1;
        if (!Explore(Groups[g], Want, Each[g]))
            return false;
        if (Each[g].empty())
            return true;
        if (Each[g].size() >= 2 && Second == Groups.size())
            Second = g;
    }
    TBoardCells Whole = FBoard.Cells();
    for (std::size_t g = 0; g < Groups.size(); ++g)
        for (int Cell : Groups[g])
            Whole[static_cast<std::size_t>(Cell)] = Each[g][0][static_cast<std::size_t>(Cell)];
    Found.push_back(Whole);
    if (Second < Groups.size() && static_cast<int>(Found.size()) < Max) {
        for (int Cell : Groups[Second])
            Whole[static_cast<std::size_t>(Cell)] = Each[Second][1][static_cast<std::size_t>(Cell)];
        Found.push_back(std::move(Whole));
    }
    return true;
}

bool TSearch::Explore(const TCellScope& Scope, int Max, std::vector<TBoardCells>& Found) {
    const std::size_t Base = FBoard.TrailSize();
    const std::size_t Wanted = Found.size() + static_cast<std::size_t>(Max);
    const bool Outermost = FNesting == 0;
    const std::size_t FoundBefore = Found.size();
    ++FNesting;
    std::vector<TFrame> Stack;
    std::vector<std::vector<int>> Groups;
    TNode State = Settle(Scope, FBoard.TrailSize(), !(Outermost && FRootProbed));
    while (!FControl.Stopped() && !FOverBudget) {
        if (State == TNode::Complete) {
            Found.push_back(FBoard.Cells());
        } else if (State == TNode::Open) {
            if (FDepth <= std::max(FProbeDepth, SplitDepth))
                FFinder.Split(Scope, Groups); // empty for one group
            else
                Groups.assign(1, {});
            if (Groups.size() > 1) {
                if (!Combine(Groups, static_cast<int>(Wanted - Found.size()), Found))
                    break;
            } else {
                Stack.push_back({FChoice, FChoiceFirst, 0, FBoard.TrailSize()});
                ++FDepth;
                FControl.MaxDepth = std::max(FControl.MaxDepth, FDepth);
            }
        }
        if (Found.size() >= Wanted)
            break;
        if (Outermost && Found.size() > FoundBefore && !FHasSolution) {
            // A run with a solution goes on to the end, or as far as its second budget.
            FHasSolution = true;
            FLimited = FSecondNodes >= 0;
            FBudget = FSecondNodes;
            FRunStart = FControl.Nodes;
            TBoardCells Second;
            if (FSwap && Found.size() < Wanted && FSwap->Find(Found.back(), Second)) {
                Found.push_back(std::move(Second));
                FSwapFound = true;
                break;
            }
        }
        if (OverBudget()) {
            FOverBudget = true;
            break;
        }
        // Next branch: the deepest frame with a value left to try.
        while (!Stack.empty() && Stack.back().Tried == 2) {
            Stack.pop_back();
            --FDepth;
        }
        if (Stack.empty() || FControl.Stop())
            break;
        TFrame& Frame = Stack.back();
        FBoard.Undo(Frame.Mark);
        const std::uint8_t Value =
            Frame.Tried == 0 ? Frame.First : (Frame.First == BlackCell ? WhiteCell : BlackCell);
        ++Frame.Tried;
        ++FControl.Nodes;
        if (Outermost)
            FControl.Fraction = Explored(Stack);
        FBoard.Paint(Frame.Cell, Value);
        State = Settle(Scope, Frame.Mark);
    }
    FDepth -= static_cast<int>(Stack.size());
    --FNesting;
    FBoard.Undo(Base);
    return !FControl.Stopped() && !FOverBudget;
}

bool TSearch::Run(int MaxSolutions, std::vector<std::vector<std::uint8_t>>& Solutions,
                  bool Probed) {
    FRootProbed = Probed;
    const TCellScope All = TCellScope::Whole(FBoard.CellCount());
    FSecondCut = false;
    FSwapFound = false;
    FFirstCut = false;
    const long long Start = FControl.Nodes;
    long long Growing = FRestartNodes;
    for (int Round = 0;; ++Round) {
        // Budgets on the Luby sequence (1 1 2 1 1 2 4 1 1 2 ...) times RestartNodes, or each
        // half as large again as the last.
        long long Budget = Growing;
        if (FTuning.LubyBudgets)
            Budget = FRestartNodes * Luby(Round);
        else
            Growing += std::max(Growing / 2, 1LL);
        const auto Turn = static_cast<std::uint32_t>(Round) + FTuning.Seed;
        if (FTuning.ByGains) {
            // Every second run reads the board in order: where that finds a solution at once
            // (loose lines, as on dominoes, or a corner that decides much) the gains lead
            // astray. Those runs go through the eight orders in turn.
            FByGains = Turn % 2 == 1;
            FOrder = static_cast<int>((Turn / 2) % 8);
            FFlipValues = Turn % 2 == 1;
            FNoiseState = Round == 0 && FTuning.Seed == 0
                              ? 0
                              : ((FTuning.Seed * 2654435761u) ^
                                 (static_cast<std::uint32_t>(Round) * 40503u)) |
                                    1u;
        } else {
            FByGains = false;
            FOrder = static_cast<int>(Turn % 8);
            FFlipValues = FTuning.Seed % 2 == 1;
            FNoiseState = 0;
        }
        FLimited = Budget > 0;
        FBudget = Budget;
        FRunStart = FControl.Nodes;
        FOverBudget = false;
        FHasSolution = false;
        std::vector<TBoardCells> Found;
        const bool Complete = Explore(All, MaxSolutions, Found);
        if (!FOverBudget || FHasSolution) {
            FSecondCut = FOverBudget;
            Solutions.insert(Solutions.end(), std::make_move_iterator(Found.begin()),
                             std::make_move_iterator(Found.end()));
            return Complete;
        }
        // A run over its budget has found nothing: a solution lifts the budget.
        ++FRestarts;
        if (FFirstBudget > 0 && FControl.Nodes - Start >= FFirstBudget) {
            FFirstCut = true;
            return false;
        }
    }
}
