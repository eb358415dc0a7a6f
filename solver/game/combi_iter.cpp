#include "solver/game/combi_iter.h"

#include "model/zy_error.h"

#include <algorithm>

TCombiIter::TCombiIter(int N, int K) : FN(N), FK(K) {
    if (K < 0)
        RaiseNonNegativeError("k", K);
    if (N < K)
        throw EZyError(ZyFormat("n (%d) must be greater equal k (%d).", N, K));
    FBits.assign(static_cast<std::size_t>(N), 0);
    First();
}

std::uint8_t TCombiIter::Bits(int Index) const {
    if (Index < 0 || Index >= FN)
        RaiseIndexError("Bit", Index, FN);
    return FBits[static_cast<std::size_t>(Index)];
}

bool TCombiIter::First() {
    std::fill(FBits.begin(), FBits.end(), 0);
    std::fill(FBits.begin(), FBits.begin() + FK, 1);
    return false;
}

bool TCombiIter::Next() {
    // Read as a base-2 number with bit p of weight 2^p, the next combination is the next larger
    // number with the same count of one-digits: move the lowest "10" pair's one up a place and
    // pack the ones below it to the bottom.
    int i = 1;
    while (i < FN && !(FBits[i] < FBits[i - 1]))
        ++i;
    if (i >= FN)
        return true;
    ZyAssert(FBits[i] == 0, 439);
    ZyAssert(FBits[i - 1] != 0, 440);
    int j = 0;
    while (!(FBits[j] > FBits[i]))
        ++j;
    ZyAssert(FBits[j] != 0, 444);
    FBits[i] = 1;
    FBits[j] = 0;
    for (int k = 0, m = i - 1; k < m; ++k, --m)
        std::swap(FBits[k], FBits[m]);
    return false;
}
