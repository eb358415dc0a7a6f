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

bool TSearch::ChooseLine(const TCellScope& Scope) {
    FChoiceLine = -1;
    const int Cap = FLineCap;
    if (Cap < 2)
        return false; // a line with one placement left is settled by line logic
    const int Rows = FBoard.RowCount();
    const int Cols = FBoard.ColCount();
    const bool Whole = Scope.size() == static_cast<std::size_t>(FBoard.CellCount());
    const auto InScope = [&](int Cell) {
        std::size_t Low = 0;
        std::size_t High = Scope.size();
        while (Low < High) {
            const std::size_t Mid = (Low + High) / 2;
            if (Scope[Mid] < Cell)
                Low = Mid + 1;
            else
                High = Mid;
        }
        return Low < Scope.size() && Scope[Low] == Cell;
    };
    int Best = Cap + 1;
    int BestGray = 0;
    for (int k = 0; k < Rows + Cols; ++k) {
        // The lines in the run's reading order, so that ties go another way in each run.
        int Line;
        const int Inner = FOrder & 4 ? Cols : Rows;
        const bool RowLine = (k < Inner) != ((FOrder & 4) != 0);
        const int Index = k < Inner ? k : k - Inner;
        if (RowLine)
            Line = FOrder & 1 ? Rows - 1 - Index : Index;
        else
            Line = Rows + (FOrder & 2 ? Cols - 1 - Index : Index);
        std::size_t Start, Stride, Length;
        FBoard.LineCells(Line, Start, Stride, Length);
        FLineCells.resize(Length);
        int Gray = 0;
        for (std::size_t i = 0; i < Length; ++i) {
            FLineCells[i] = FBoard.Cell(static_cast<int>(Start + i * Stride));
            Gray += FLineCells[i] == GrayCell;
        }
        if (Gray == 0 || (Best == 2 && Gray <= BestGray))
            continue;
        const std::int32_t* Clues;
        std::size_t ClueCount;
        FBoard.LineClues(Line, Clues, ClueCount);
        // Counted as far as one past the best so far, which tells "as few" from "more".
        const int Count = FPlacements.Count(Clues, ClueCount, FLineCells.data(), Length,
                                            std::min(Best + 1, Cap + 1));
        if (Count < 2 || Count > Cap || Count > Best || (Count == Best && Gray <= BestGray))
            continue;
        if (!Whole) {
            // Inside one of several independent groups, a line whose gray cells reach into
            // another group would decide some of that group's cells here.
            bool Inside = true;
            for (std::size_t i = 0; i < Length && Inside; ++i)
                if (FLineCells[i] == GrayCell)
                    Inside = InScope(static_cast<int>(Start + i * Stride));
            if (!Inside)
                continue;
        }
        Best = Count;
        BestGray = Gray;
        FChoiceLine = Line;
    }
    if (FChoiceLine < 0)
        return false;
    std::size_t Start, Stride, Length;
    FBoard.LineCells(FChoiceLine, Start, Stride, Length);
    FLineCells.resize(Length);
    for (std::size_t i = 0; i < Length; ++i)
        FLineCells[i] = FBoard.Cell(static_cast<int>(Start + i * Stride));
    const std::int32_t* Clues;
    std::size_t ClueCount;
    FBoard.LineClues(FChoiceLine, Clues, ClueCount);
    FChoicePlacements.clear();
    const int Count =
        FPlacements.List(Clues, ClueCount, FLineCells.data(), Length, Best, FChoicePlacements);
    // The order of the tries: leftmost first, the other way round in the runs that flip the
    // values, and with a phase the placement that agrees with it first.
    const auto Swap = [&](int a, int b) {
        std::swap_ranges(FChoicePlacements.begin() + static_cast<std::ptrdiff_t>(a * Length),
                         FChoicePlacements.begin() + static_cast<std::ptrdiff_t>((a + 1) * Length),
                         FChoicePlacements.begin() + static_cast<std::ptrdiff_t>(b * Length));
    };
    if (FFlipValues)
        for (int a = 0, b = Count - 1; a < b; ++a, --b)
            Swap(a, b);
    if (FPhase)
        for (int p = 0; p < Count; ++p) {
            bool Agrees = true;
            for (std::size_t i = 0; i < Length && Agrees; ++i)
                Agrees = FChoicePlacements[static_cast<std::size_t>(p) * Length + i] ==
                         (*FPhase)[Start + i * Stride];
            if (Agrees) {
                for (int q = p; q > 0; --q)
                    Swap(q, q - 1);
                break;
            }
        }
    for (std::size_t i = 0; i < Length; ++i)
        if (FLineCells[i] == GrayCell) {
            FChoice = static_cast<int>(Start + i * Stride);
            break;
        }
    return true;
}

void TSearch::PaintPlacement(const TFrame& Frame, int At) {
    std::size_t Start, Stride, Length;
    FBoard.LineCells(Frame.Line, Start, Stride, Length);
    const std::size_t From = Frame.Pool + static_cast<std::size_t>(At) * Length;
    for (std::size_t i = 0; i < Length; ++i) {
        const int Cell = static_cast<int>(Start + i * Stride);
        if (FBoard.Cell(Cell) == GrayCell)
            FBoard.Paint(Cell, FPool[From + i]);
    }
}

void TSearch::Choose(const TCellScope& Scope, const TCellScope& Candidates, bool LastRunOnly) {
    FChoice = -1;
    FChoiceFirst = BlackCell;
    if (ChooseLine(Scope))
        return;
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
    // Each frame on its k-th of n values has finished k - 1 of the n parts of its subtree.
    double Done = 0;
    double Share = 1;
    for (const TFrame& Frame : Stack) {
        Share /= Frame.Count;
        Done += Share * (Frame.Tried - 1);
        if (Share < 1e-12)
            break;
    }
    return Done;
}

bool TSearch::Combine(std::vector<std::vector<int>>& Groups, int Max,
                      std::vector<TBoardCells>& Found) {
    // Every group needs a solution; the combinations of theirs are the solutions of the whole.
    // Each group is asked for as many as it takes to make Max combinations with the ones
    // before (at least one): once one group has two, the others are asked for one only.
    std::vector<std::vector<TBoardCells>> Each(Groups.size());
    long long Product = 1;
    for (std::size_t g = 0; g < Groups.size(); ++g) {
        const int Want = static_cast<int>(std::max(1LL, (Max + Product - 1) / Product));
        if (!Explore(Groups[g], Want, Each[g]))
            return false;
        if (Each[g].empty())
            return true;
        Product =
            std::min(Product * static_cast<long long>(Each[g].size()), static_cast<long long>(Max));
    }
    // The combinations, counting up from the first solutions with the last group fastest.
    std::vector<std::size_t> Index(Groups.size(), 0);
    TBoardCells Whole = FBoard.Cells();
    for (int Made = 0; Made < Max; ++Made) {
        for (std::size_t g = 0; g < Groups.size(); ++g)
            for (int Cell : Groups[g])
                Whole[static_cast<std::size_t>(Cell)] =
                    Each[g][Index[g]][static_cast<std::size_t>(Cell)];
        Found.push_back(Whole);
        std::size_t g = Groups.size();
        while (g > 0 && ++Index[g - 1] == Each[g - 1].size()) {
            Index[g - 1] = 0;
            --g;
        }
        if (g == 0)
            break; // every combination made
    }
    return true;
}

bool TSearch::Explore(const TCellScope& Scope, int Max, std::vector<TBoardCells>& Found) {
    const std::size_t Base = FBoard.TrailSize();
    const std::size_t Wanted = Found.size() + static_cast<std::size_t>(Max);
    const bool Outermost = FNesting == 0;
    const std::size_t FoundBefore = Found.size();
    const std::size_t PoolBase = FPool.size();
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
            } else if (FChoiceLine >= 0) {
                const int Count = static_cast<int>(
                    FChoicePlacements.size() /
                    static_cast<std::size_t>(FChoiceLine < FBoard.RowCount() ? FBoard.ColCount()
                                                                             : FBoard.RowCount()));
                Stack.push_back({FChoice, FChoiceFirst, 0, FBoard.TrailSize(), FChoiceLine, Count,
                                 FPool.size()});
                FPool.insert(FPool.end(), FChoicePlacements.begin(), FChoicePlacements.end());
                ++FLineBranches;
                ++FDepth;
                FControl.MaxDepth = std::max(FControl.MaxDepth, FDepth);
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
        while (!Stack.empty() && Stack.back().Tried == Stack.back().Count) {
            if (Stack.back().Line >= 0)
                FPool.resize(Stack.back().Pool);
            Stack.pop_back();
            --FDepth;
        }
        if (Stack.empty() || FControl.Stop())
            break;
        TFrame& Frame = Stack.back();
        FBoard.Undo(Frame.Mark);
        const int Try = Frame.Tried++;
        ++FControl.Nodes;
        if (Outermost)
            FControl.Fraction = Explored(Stack);
        if (Frame.Line >= 0)
            PaintPlacement(Frame, Try);
        else
            FBoard.Paint(Frame.Cell, Try == 0 ? Frame.First
                                              : (Frame.First == BlackCell ? WhiteCell : BlackCell));
        State = Settle(Scope, Frame.Mark);
    }
    FDepth -= static_cast<int>(Stack.size());
    FPool.resize(PoolBase);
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
    // A run on lines first, with the first run's budget, where it is asked for.
    const bool LinesFirst = FTuning.LineRuns == TLineRuns::First && FRestartNodes > 0 && !FPhase;
    for (int Round = LinesFirst ? -1 : 0;; ++Round) {
        // Budgets on the Luby sequence (1 1 2 1 1 2 4 1 1 2 ...) times RestartNodes, or each
        // half as large again as the last; the run on lines in front has the first budget.
        long long Budget = Growing;
        if (Round < 0)
            Budget = FRestartNodes;
        else if (FTuning.LubyBudgets)
            Budget = FRestartNodes * Luby(Round);
        else
            Growing += std::max(Growing / 2, 1LL);
        FLineCap = Round < 0 || FTuning.LineRuns == TLineRuns::Every ? FTuning.LinePlacements : 0;
        const auto Turn = static_cast<std::uint32_t>(std::max(Round, 0)) + FTuning.Seed;
        if (FTuning.ByGains) {
            // Every second run reads the board in order: where that finds a solution at once
            // (loose lines, as on dominoes, or a corner that decides much) the gains lead
            // astray. Those runs go through the eight orders in turn.
            FByGains = Turn % 2 == 1;
            FOrder = static_cast<int>((Turn / 2) % 8);
            FFlipValues = Turn % 2 == 1;
            FNoiseState = Round <= 0 && FTuning.Seed == 0
                              ? 0
                              : ((FTuning.Seed * 2654435761u) ^
                                 (static_cast<std::uint32_t>(std::max(Round, 0)) * 40503u)) |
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
