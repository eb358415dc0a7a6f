// Runs through every way of choosing K of N positions, held as an array of N bits, in
// co-lexicographic order: the first combination is {0..K-1}, the last {N-K..N-1}.
#pragma once

#include <cstdint>
#include <vector>

class TCombiIter {
public:
    // Fails with "k must be non-negative (K)." or "n (N) must be greater equal k (K).".
    TCombiIter(int N, int K);
    TCombiIter(const TCombiIter&) = delete;
    TCombiIter& operator=(const TCombiIter&) = delete;

    int N() const { return FN; }
    int K() const { return FK; }
    std::uint8_t Bits(int Index) const;

    // Sets up the first combination; returns false (not finished).
    bool First();
    // Advances to the next combination and returns false, or returns true (finished) and
    // leaves the last combination in place.
    bool Next();

private:
    int FN;
    int FK;
    std::vector<std::uint8_t> FBits;
};
