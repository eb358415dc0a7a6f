#include "solver/game/auto_complete.h"

#include "solver/game/apply_fixes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Columns whose fix points are computed together: one cache line of each row serves them all.
constexpr int ColumnBlock = 64;

} // namespace

TAutoCompleteResult AutoComplete(TZyGame& Game, const std::function<void()>& AfterWrite,
                                 const std::function<bool()>& StopRequested) {
    TAutoCompleteResult Result;
    // The revision of each line when a pass last found nothing to write in it. A line whose
    // cells have not changed since would give the same answer, nothing, so it is not solved
    // again: late passes look only at the lines the pass before changed.
    constexpr std::uint64_t Never = ~std::uint64_t{0};
    TPerKind<std::vector<std::uint64_t>> Quiet;
    for (TStripeKind Kind : {skRow, skColumn})
        Quiet[Kind].assign(static_cast<std::size_t>(Game.StripeCount(Kind)), Never);
    bool PassChanged = true;
    while (PassChanged) {
        PassChanged = false;
        ++Result.Passes;
        for (TStripeKind Kind : {skRow, skColumn}) {
            const int Count = Game.StripeCount(Kind);
            const int Length = Game.StripeCount(Kind == skRow ? skColumn : skRow);
            for (int Index = 0; Index < Count; ++Index) {
                // Columns are read in blocks: their writes change no other column, so solving
                // the next ones before this one's writes gives the same answers.
                if (Kind == skColumn && Index % ColumnBlock == 0)
                    Game.CalcColumnFixes(Index, std::min(ColumnBlock, Count - Index));
                std::uint64_t& Seen = Quiet[Kind][static_cast<std::size_t>(Index)];
                const std::uint64_t Revision = Game.LineRevision(Kind, Index);
                long long Writes = 0;
                if (Seen != Revision) {
                    Writes = ApplyFixes(Game, Index, Kind, TFixesLimit::WholeLine, AfterWrite);
                    ++Result.LinesSolved;
                    Result.CellsSolved += Length;
                }
                if (Writes == 0)
                    Seen = Revision;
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
