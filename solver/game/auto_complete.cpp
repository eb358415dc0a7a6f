#include "solver/game/auto_complete.h"

#include "solver/game/apply_fixes.h"

TAutoCompleteResult AutoComplete(TZyGame& Game, const std::function<void()>& AfterWrite,
                                 const std::function<bool()>& StopRequested) {
    TAutoCompleteResult Result;
    bool PassChanged = true;
    while (PassChanged) {
        PassChanged = false;
        ++Result.Passes;
        for (TStripeKind Kind : {skRow, skColumn}) {
            const int Count = Game.StripeCount(Kind);
            for (int Index = 0; Index < Count; ++Index) {
                const long long Writes =
                    ApplyFixes(Game, Index, Kind, TFixesLimit::WholeLine, AfterWrite);
                Result.Writes += Writes;
                PassChanged = PassChanged || Writes > 0;
                if (StopRequested && StopRequested()) {
                    Result.Stopped = true;
                    return Result;
                }
            }
        }
    }
    return Result;
}

TBoardVerdict JudgeBoard(const TZyGame& Game, long long& GrayCells) {
    GrayCells = 0;
    for (TCellState Cell : Game.Board())
        GrayCells += Cell == csGray;
    for (TStripeKind Kind : {skRow, skColumn})
        for (int Index = 0; Index < Game.StripeCount(Kind); ++Index)
            if (Game.GetFixes(Index, Kind).Empty())
                return TBoardVerdict::Contradiction;
    return GrayCells == 0 ? TBoardVerdict::Solved : TBoardVerdict::Stuck;
}
