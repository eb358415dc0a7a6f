/*
 * Finds which gray cells of a line are forced by its clusters, in two ways. Enumerate walks
 * through the placements one combination at a time and merges those that agree with the board,
 * while CalcFixes and CalcFixesOf ask the line solver and keep its answer in FFixes. The
 * combination iterator is made only when a placement is first needed, so the solver's way does
 * without it. FN and FK are set once from the stripe, whose clusters must not change while
 * placements are built.
 */
#include "solver/game/stripe_iter.h"

#include "model/clusters_fit.h"
#include "model/zy_error.h"
#include "solver/line_solver.h"

TZyStripeIter::TZyStripeIter(const TZyStripe* Stripe, int CellCount)
    : FStripe(Stripe), FCellCount(CellCount) {
    CheckClustersFit(*Stripe, CellCount);
    // A placement is a combination of N = cells + 1 - black cells positions of which K =
    // clusters are chosen: a chosen position emits a cluster and its separating white cell,
    // any other position one white cell. With no clusters there are N = cells white positions.
    // The clusters fit, so K <= N <= cells + 1.
    FK = Stripe->ClusterCount();
    // Ten cells with clusters 3 and 2 give N = 10 + 1 - 5 = 6 and K = 2. The sum is made in 64
    // bits so that adding 1 to a very large cell count cannot overflow.
    FN = FK == 0 ? CellCount : static_cast<int>(std::int64_t(CellCount) + 1 - Stripe->BlackCount());
}

void TZyStripeIter::EnsureEnumerator() {
    if (FIter)
        return;
    // As if made by the constructor: the combination iterator holds its first combination,
    // the placement is all white until GotoFirst or GotoNext builds one.
    FIter = std::make_unique<TCombiIter>(FN, FK);
    FPlacement.assign(static_cast<std::size_t>(FCellCount), 0);
}

std::uint8_t TZyStripeIter::Cells(int Index) {
    // Checked before the enumerator is made, so a bad index costs no allocation.
    if (Index < 0 || Index >= FCellCount)
        RaiseIndexError("Cell", Index, FCellCount);
    EnsureEnumerator();
    return FPlacement[static_cast<std::size_t>(Index)];
}

const TCombiIter& TZyStripeIter::Iter() {
    EnsureEnumerator();
    return *FIter;
}

bool TZyStripeIter::GotoFirst() {
    EnsureEnumerator();
    bool Result = FIter->First();
    BuildCells();
    return Result;
}

// The cells are rebuilt even when Next reports the end, so FIter must still hold K chosen
// positions then.
bool TZyStripeIter::GotoNext() {
    EnsureEnumerator();
    bool Result = FIter->Next();
    BuildCells();
    return Result;
}

// With 6 cells and clusters 2 and 1, N is 4; choosing positions 0 and 2 emits 110, 0, 1, 0, which
// is the placement 110010.
void TZyStripeIter::BuildCells() {
    const int Count = FStripe->ClusterCount();
    std::size_t p = 0;
    int c = 0;
    for (int b = 0; b < FIter->N(); ++b) {
        if (FIter->Bits(b)) {
            ZyAssert(c < Count, 503);
            const int Len = FStripe->Clusters(c);
            ZyAssert(p + static_cast<std::size_t>(Len) <= FPlacement.size(), 524);
            for (int i = 0; i < Len; ++i)
                FPlacement[p++] = 1;
            ++c;
            // The last cluster gets no separating white cell, which is what the extra 1 in N
            // accounts for.
            if (c < Count) {
                ZyAssert(p < FPlacement.size(), 524);
                FPlacement[p++] = 0;
            }
        } else {
            ZyAssert(p < FPlacement.size(), 524);
            FPlacement[p++] = 0;
        }
    }
    ZyAssert(c == Count, 523);
    ZyAssert(p == FPlacement.size(), 524);
}

bool TZyStripeIter::Agrees(const TCellState* Board, std::ptrdiff_t Start,
                           std::ptrdiff_t Stride) const {
    for (int i = 0; i < FCellCount; ++i) {
        const TCellState Cell = Board[Start + i * Stride];
        // A gray cell agrees with either colour; only a painted cell of the opposite colour rules
        // the placement out.
        if (FPlacement[static_cast<std::size_t>(i)] ? Cell == csWhite : Cell == csBlack)
            return false;
    }
    return true;
}

TZyFixes TZyStripeIter::EnumerateFixes(const TCellState* Board, std::ptrdiff_t Start,
                                       std::ptrdiff_t Stride) const {
    // A separate walker does the stepping, so this object stays const and its own current
    // placement is not moved.
    TZyStripeIter Walker(FStripe, FCellCount);
    return Walker.Enumerate(Board, Start, Stride);
}

TZyFixes TZyStripeIter::Enumerate(const TCellState* Board, std::ptrdiff_t Start,
                                  std::ptrdiff_t Stride) {
    std::vector<std::uint8_t> Merge;
    bool Finished = GotoFirst();
    while (!Finished) {
        if (Agrees(Board, Start, Stride)) {
            // An empty Merge means that no placement has agreed yet; the first that does is copied
            // as 2 for black and 0 for white.
            if (Merge.empty()) {
                Merge.resize(static_cast<std::size_t>(FCellCount));
                for (std::size_t i = 0; i < Merge.size(); ++i)
                    Merge[i] = FPlacement[i] ? 2 : 0;
            } else {
                // A cell on which placements differ becomes 1 and stays so, as 1 matches neither
                // colour. Cluster 2 in three gray cells gives 110 and 011, which merge to 1, 2, 1.
                for (std::size_t i = 0; i < Merge.size(); ++i)
                    if (FPlacement[i] ? Merge[i] != 2 : Merge[i] != 0)
                        Merge[i] = 1;
            }
        }
        Finished = GotoNext();
    }
    // Cells already painted are set to 1 as well, leaving just the newly forced ones marked 0 or
    // 2.
    for (std::size_t i = 0; i < Merge.size(); ++i)
        if (Board[Start + static_cast<std::ptrdiff_t>(i) * Stride] != csGray)
            Merge[i] = 1;
    return Merge.empty() ? TZyFixes() : TZyFixes(std::move(Merge));
}

void TZyStripeIter::CalcFixes(const TCellState* Board, std::ptrdiff_t Start, std::ptrdiff_t Stride,
                              TZyFixes& Fixes) const {
    // While FValid is set, Board is not read at all, so a changed line gets a new answer only once
    // the flag has been cleared.
    if (!FValid) {
        std::vector<std::uint8_t> Line(static_cast<std::size_t>(FCellCount));
        for (int i = 0; i < FCellCount; ++i)
            Line[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(Board[Start + i * Stride]);
        std::vector<std::uint8_t> Result = SolveLine(FStripe->ClusterList(), Line);
        FFixes = Result.empty() ? TZyFixes() : TZyFixes(std::move(Result));
        FValid = true;
        ++FCalcCount;
    }
    Fixes = FFixes;
}

// Unlike CalcFixes this solves every time and replaces the kept answer, which the next CalcFixes
// then returns while FValid stays set. Line must hold FCellCount cells.
void TZyStripeIter::CalcFixesOf(const std::uint8_t* Line) const {
    std::vector<std::uint8_t> Result(static_cast<std::size_t>(FCellCount));
    const std::vector<std::int32_t>& Clusters = FStripe->ClusterList();
    // The solver writes straight into Result, which is kept only on success; otherwise the fixes
    // become empty.
    if (SolveLineSpan(Clusters.data(), Clusters.size(), Line, Result.size(), Result.data()))
        FFixes = TZyFixes(std::move(Result));
    else
        FFixes = TZyFixes();
    FValid = true;
    ++FCalcCount;
}
