#include "solver/game/apply_fixes.h"

long long ApplyFixes(TZyGame& Game, int Index, TStripeKind Kind, TFixesLimit Limit,
                     const std::function<void()>& AfterWrite) {
    // The writes below never change this array (it is handed over, not shared with the
    // cache's later results).
    const TZyFixes Fixes = Game.GetFixes(Index, Kind);
    if (Fixes.Empty() || FirstFix(Fixes) < 0)
        return 0;
    long long Writes = 0;
    for (int i = 0; i < Fixes.Length(); ++i) {
        if (Fixes[i] == 1)
            continue;
        const auto State = static_cast<TCellState>(Fixes[i]);
        if (Kind == skRow)
            Game.SetCells(Index, i, State);
        else
            Game.SetCells(i, Index, State);
        ++Writes;
        if (AfterWrite)
            AfterWrite();
        if (Limit == TFixesLimit::FirstCell)
            break;
    }
    return Writes;
}
