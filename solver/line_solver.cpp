#include "line_solver.h"

#include <utility>

namespace {

// Work space kept from call to call, so that solving a line allocates nothing but its result
// once the buffers have grown to the longest line seen. One per thread: solving stays
// reentrant across threads.
struct TScratch {
    std::vector<std::uint8_t> MayWhite;
    std::vector<std::uint32_t> Whites;
    std::vector<std::uint8_t> Left;
    std::vector<std::uint8_t> Right, Below;
    std::vector<std::uint8_t> White;
    std::vector<std::int32_t> Cover;
};
thread_local TScratch Scratch;

template <typename T> void Reset(std::vector<T>& Buffer, std::size_t Size) {
    Buffer.assign(Size, T(0));
}

} // namespace

std::vector<std::uint8_t> SolveLine(const std::vector<std::int32_t>& Clusters,
                                    const std::vector<std::uint8_t>& Line) {
    const std::size_t L = Line.size();
    const std::size_t K = Clusters.size();
    auto Length = [&](std::size_t j) { return static_cast<std::size_t>(Clusters[j]); };

    // Cluster j starts no further left than Lo(j), the sum of (length + 1) over the clusters
    // before it, and no further right than Lo(j) + W - 1, where W - 1 is the slack of the line:
    // its length minus the clues packed tight. Every table below is kept over that band only,
    // at offset d from Lo(j); the band is as wide for every cluster.
    std::size_t LoK = 0; // Lo(K): the clues and one gap after each
    for (std::size_t j = 0; j < K; ++j) {
        LoK += Length(j) + 1;
        if (LoK > L + 1)
            return {}; // the clusters do not fit at all
    }
    const std::size_t W = L + 2 - LoK;

    // MayWhite[s]: cell s - 1 is not black. Cells -1, L and L + 1 lie beyond the line's ends
    // and count as white. Whites[i]: the white cells before cell i, so "no white in [a, b)" is
    // Whites[b] == Whites[a].
    TScratch& S = Scratch;
    S.MayWhite.resize(L + 3);
    S.Whites.resize(L + 1);
    S.MayWhite[0] = S.MayWhite[L + 1] = S.MayWhite[L + 2] = 1;
    S.Whites[0] = 0;
    for (std::size_t i = 0; i < L; ++i) {
        S.MayWhite[i + 1] = Line[i] != csBlack;
        S.Whites[i + 1] = S.Whites[i] + (Line[i] == csWhite);
    }
    const std::uint8_t* MayWhite = S.MayWhite.data();
    const std::uint32_t* Whites = S.Whites.data();
    auto Run = [&](std::size_t s, std::size_t Len) { return Whites[s + Len] == Whites[s]; };

    // Left[j][d], s = Lo(j) + d: the cells before s can hold clusters 0..j-1 with cell s - 1
    // white, that is cluster j could start at s as far as the cells on its left go. Either
    // Left[j][d - 1] and one more white cell, or cluster j - 1 ends at s - 1, which puts its
    // start at Lo(j - 1) + d: the same offset in the row above.
    S.Left.resize((K + 1) * W); // every entry read below is written first
    std::size_t Lo = 0;
    for (std::size_t j = 0; j <= K; ++j) {
        std::uint8_t* Row = &S.Left[j * W];
        const std::uint8_t* Above = j > 0 ? &S.Left[(j - 1) * W] : nullptr;
        const std::size_t LoAbove = j > 0 ? Lo - Length(j - 1) - 1 : 0;
        bool Reach = j == 0; // Left[j][-1]: only the empty prefix before cell 0
        bool Any = false;
        for (std::size_t d = 0; d < W; ++d) {
            const bool Ends = j > 0 && Above[d] && Run(LoAbove + d, Length(j - 1));
            Reach = MayWhite[Lo + d] && (Reach || Ends);
            Row[d] = Reach;
            Any |= Reach;
        }
        if (!Any)
            return {}; // no placement of clusters 0..j-1 at all
        if (j < K)
            Lo += Length(j) + 1;
    }
    if (!S.Left[K * W + W - 1]) // all K clusters before the virtual white cell L
        return {};

    // Right[j][d], s = Lo(j) + d: the cells from s on can hold clusters j..K-1. Either cell s is
    // white and Right[j][d + 1], or cluster j starts at s, cell s + length is white (or the
    // end), and Right[j + 1][d]. Only two rows are kept: the possibilities of each cell are
    // gathered in the same sweep.
    //   A cell s - 1 can be white when Left[j][d] and Right[j][d] for some j.
    //   Cluster j can sit at s when Left[j][d], its cells are free of white, the cell after it
    //   may be white and Right[j + 1][d]; Cover counts such placements over their cells as a
    //   difference array.
    Reset(S.White, L + 1);
    Reset(S.Cover, L + 1);
    S.Right.resize(W);
    S.Below.resize(W);
    for (std::size_t j = K + 1; j-- > 0;) {
        const std::uint8_t* LeftRow = &S.Left[j * W];
        const std::size_t Len = j < K ? Length(j) : 0;
        bool Reach = j == K; // Right[j][W]: past the end only when no cluster is left
        for (std::size_t d = W; d-- > 0;) {
            const std::size_t s = Lo + d;
            const bool Sits = j < K && S.Below[d] && Run(s, Len) && MayWhite[s + Len + 1];
            Reach = (MayWhite[s + 1] && Reach) || Sits;
            S.Right[d] = Reach;
            if (LeftRow[d]) {
                if (Reach && s >= 1)
                    S.White[s - 1] = 1;
                if (Sits) {
                    ++S.Cover[s];
                    --S.Cover[s + Len];
                }
            }
        }
        std::swap(S.Right, S.Below);
        if (j > 0)
            Lo -= Length(j - 1) + 1;
    }

    std::vector<std::uint8_t> Result(L, 1);
    std::int32_t Covered = 0;
    for (std::size_t p = 0; p < L; ++p) {
        Covered += S.Cover[p];
        if (Line[p] != csGray)
            continue;
        const bool Black = Covered > 0;
        if (Black && !S.White[p])
            Result[p] = 2;
        else if (!Black && S.White[p])
            Result[p] = 0;
    }
    return Result;
}
