// The placements of one line's clusters over its cells, and the line's cached fix points.
#pragma once

#include "model/zy_stripe.h"
#include "model/zy_types.h"
#include "solver/game/combi_iter.h"
#include "solver/game/zy_fixes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TZyStripeIter {
public:
    // Fails with "n (N) must be greater equal k (K)." when the clusters do not fit, that is
    // when BlackCount + ClusterCount - 1 > CellCount (tested on the exact sum).
    TZyStripeIter(const TZyStripe* Stripe, int CellCount);
    TZyStripeIter(const TZyStripeIter&) = delete;
    TZyStripeIter& operator=(const TZyStripeIter&) = delete;

    int CellCount() const { return FCellCount; }

    // Enumeration of the placements: the first packs the clusters to the left, the last to
    // the right, and the earlier clusters move fastest. Cells(i) is 1 for black, 0 for white.
    std::uint8_t Cells(int Index);
    bool GotoFirst();
    bool GotoNext();
    // The combination behind the current placement.
    const TCombiIter& Iter();

    // The line's fix points against the board, where cell i of the line is
    // Board[Start + i * Stride]. Answers from the cache while it is valid; a recalculation
    // builds a new array and leaves every array handed out earlier untouched. The cache is no
    // part of the iterator's value, hence const; not to be called from two threads at once.
    void CalcFixes(const TCellState* Board, std::ptrdiff_t Start, std::ptrdiff_t Stride,
                   TZyFixes& Fixes) const;

    // Recalculates the cache from the line's cells as bytes (0 white, 1 gray, 2 black), one
    // per cell, read by the caller: for callers that read many lines at once.
    void CalcFixesOf(const std::uint8_t* Line) const;

    // The same merge computed the long way, by testing every placement against the board, with
    // an enumeration of its own (this iterator's placement stays where it is). Does not touch
    // the cache. It visits C(CellCount + 1 - BlackCount, ClusterCount) placements, so it is
    // only fit for short lines; the tests use it as the reference.
    TZyFixes EnumerateFixes(const TCellState* Board, std::ptrdiff_t Start,
                            std::ptrdiff_t Stride) const;

    // Whether the cache is up to date with the board; the game clears it on every cell write.
    bool Valid() const { return FValid; }
    void SetValid(bool Value) { FValid = Value; }
    // How many times CalcFixes actually recalculated.
    int CalcCount() const { return FCalcCount; }

private:
    void EnsureEnumerator();
    void BuildCells();
    bool Agrees(const TCellState* Board, std::ptrdiff_t Start, std::ptrdiff_t Stride) const;
    TZyFixes Enumerate(const TCellState* Board, std::ptrdiff_t Start, std::ptrdiff_t Stride);

    const TZyStripe* FStripe;
    int FCellCount;
    int FN;
    int FK;
    // The enumeration state is made on first use: the solver itself never needs it, and a big
    // puzzle would otherwise hold two arrays per line for nothing.
    std::vector<std::uint8_t> FPlacement;
    std::unique_ptr<TCombiIter> FIter;
    mutable TZyFixes FFixes;
    mutable bool FValid = false;
    mutable int FCalcCount = 0;
};
