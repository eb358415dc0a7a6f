#include "solver/line_solver.h"

#include "solver/bit_line_solver.h"

#include <utility>

namespace {

// Work space kept from call to call, so that solving a line allocates nothing but its result
// once the buffers have grown to the longest line seen. One per thread: solving stays
// reentrant across threads.
struct TScratch {
    std::vector<std::uint8_t> MayWhite;
    std::vector<std::uint32_t> Free;
    std::vector<std::uint8_t> Left;
    std::vector<std::uint8_t> Right; // two rows
    std::vector<std::uint8_t> White;
    std::vector<std::int32_t> Cover;
};
thread_local TScratch Scratch;

// The band width (slack + 1) from which a line goes to the bitsets.
constexpr std::size_t BitsFromBand = 16;

// The cell states as the bytes of a line.
constexpr std::uint8_t WhiteCell = static_cast<std::uint8_t>(csWhite);
constexpr std::uint8_t GrayCell = static_cast<std::uint8_t>(csGray);
constexpr std::uint8_t BlackCell = static_cast<std::uint8_t>(csBlack);

} // namespace

bool SolveLineBytes(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                    std::size_t L, std::uint8_t* Result) {
    auto Length = [&](std::size_t j) { return static_cast<std::uint32_t>(Clusters[j]); };

    // Cluster j starts no further left than Lo(j), the sum of (length + 1) over the clusters
    // before it, and no further right than Lo(j) + W - 1, where W - 1 is the slack of the line:
    // its length minus the clues packed tight. Every table below is kept over that band only,
    // at offset d from Lo(j); the band is as wide for every cluster.
    std::size_t LoK = 0; // Lo(K): the clues and one gap after each
    for (std::size_t j = 0; j < K; ++j) {
        LoK += Length(j) + 1;
        if (LoK > L + 1)
            return false; // the clusters do not fit at all
    }
    const std::size_t W = L + 2 - LoK;

    // MayWhite[s]: cell s - 1 is not black; cells -1, L and L + 1 lie beyond the line's ends
    // and count as white. Free[s]: how many cells from s on are not white, so a cluster of
    // length n may cover the cells from s when Free[s] >= n.
    // (Raw pointers into the buffers throughout: a store through a byte pointer might alias a
    // vector's own fields, which would make the compiler reload them on every step.)
    TScratch& S = Scratch;
    S.MayWhite.resize(L + 3);
    S.Free.resize(L + 1);
    std::uint8_t* MayWhite = S.MayWhite.data();
    std::uint32_t* Free = S.Free.data();
    MayWhite[0] = MayWhite[L + 1] = MayWhite[L + 2] = 1;
    Free[L] = 0;
    for (std::size_t i = L; i-- > 0;) {
        MayWhite[i + 1] = Line[i] != BlackCell;
        Free[i] = Line[i] == WhiteCell ? 0 : Free[i + 1] + 1;
    }

    // Left[j][d], s = Lo(j) + d: the cells before s can hold clusters 0..j-1 with cell s - 1
    // white, that is cluster j could start at s as far as the cells on its left go. Either
    // Left[j][d - 1] and one more white cell, or cluster j - 1 ends at s - 1, which puts its
    // start at Lo(j - 1) + d: the same offset in the row above. A row without any entry set
    // ends the search; otherwise the last row must reach past the line's end.
    S.Left.resize((K + 1) * W); // every entry read below is written first
    std::uint8_t* Left = S.Left.data();
    std::uint8_t Reach = 1; // row 0: white cells from the start of the line
    for (std::size_t d = 0; d < W; ++d)
        Left[d] = Reach &= MayWhite[d];
    std::size_t Lo = 0;
    for (std::size_t j = 1; j <= K; ++j) {
        const std::uint32_t Len = Length(j - 1);
        const std::uint32_t* FreeAbove = Free + Lo; // from where cluster j - 1 would start
        Lo += Len + 1;
        const std::uint8_t* Before = MayWhite + Lo; // cell s - 1
        const std::uint8_t* Above = Left + (j - 1) * W;
        std::uint8_t* Row = Left + j * W;
        std::uint8_t Any = 0;
        Reach = 0;
        for (std::size_t d = 0; d < W; ++d) {
            Reach = Before[d] & (Reach | (Above[d] & (FreeAbove[d] >= Len)));
            Row[d] = Reach;
            Any |= Reach;
        }
        if (!Any)
            return false;
    }
    if (!Left[K * W + W - 1])
        return false;

    // Right[j][d], s = Lo(j) + d: the cells from s on can hold clusters j..K-1. Either cell s is
    // white and Right[j][d + 1], or cluster j starts at s, cell s + length is white (or past
    // the end), and Right[j + 1][d]. Only two rows are kept: the possibilities of each cell are
    // gathered in the same sweep.
    //   Cell s - 1 can be white when Left[j][d] and Right[j][d] for some j; White[s] says so.
    //   Cluster j can sit at s when Left[j][d], its cells are free of white, the cell after it
    //   may be white and Right[j + 1][d]; Cover counts such placements over their cells as a
    //   difference array.
    S.White.assign(L + 2, 0);
    S.Cover.assign(L + 1, 0);
    S.Right.resize(2 * W);
    std::uint8_t* White = S.White.data();
    std::int32_t* Cover = S.Cover.data();
    std::uint8_t* Right = S.Right.data();
    std::uint8_t* Below = Right + W;
    Reach = 1; // row K: white cells to the end of the line
    for (std::size_t d = W; d-- > 0;) {
        Below[d] = Reach &= MayWhite[Lo + d + 1];
        White[Lo + d] |= Left[K * W + d] & Reach;
    }
    for (std::size_t j = K; j-- > 0;) {
        const std::uint32_t Len = Length(j);
        Lo -= Len + 1;
        const std::uint8_t* At = MayWhite + Lo + 1;          // cell s
        const std::uint8_t* After = MayWhite + Lo + Len + 1; // cell s + length
        const std::uint32_t* FreeAt = Free + Lo;
        const std::uint8_t* LeftRow = Left + j * W;
        Reach = 0;
        for (std::size_t d = W; d-- > 0;) {
            const std::uint8_t Sits = Below[d] & (FreeAt[d] >= Len) & After[d];
            Reach = (At[d] & Reach) | Sits;
            Right[d] = Reach;
            White[Lo + d] |= LeftRow[d] & Reach;
            if (LeftRow[d] & Sits) {
                ++Cover[Lo + d];
                --Cover[Lo + d + Len];
            }
        }
        std::swap(Right, Below);
    }

    std::int32_t Covered = 0;
    for (std::size_t p = 0; p < L; ++p) {
        Covered += Cover[p];
        std::uint8_t Entry = 1;
        if (Line[p] == GrayCell) {
            const bool Black = Covered > 0;
            if (Black && !White[p + 1])
                Entry = 2;
            else if (!Black && White[p + 1])
                Entry = 0;
        }
        Result[p] = Entry;
    }
    return true;
}

bool SolveLineSpan(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                   std::size_t L, std::uint8_t* Result) {
    // From the left: white cells, then a run of black cells exactly as long as the next
    // cluster and closed by a white cell or the line's end, can only be that cluster. The
    // same from the right, never past what the left side took.
    std::size_t Lo = 0;
    std::size_t First = 0;
    for (;;) {
        std::size_t p = Lo;
        while (p < L && Line[p] == WhiteCell)
            ++p;
        Lo = p;
        if (p == L || Line[p] != BlackCell || First == K)
            break;
        const auto n = static_cast<std::size_t>(Clusters[First]);
        if (n > L - p)
            break;
        std::size_t q = p;
        while (q < p + n && Line[q] == BlackCell)
            ++q;
        if (q < p + n || (q < L && Line[q] != WhiteCell))
            break;
        Lo = q < L ? q + 1 : L;
        ++First;
    }
    std::size_t Hi = L;
    std::size_t Last = K; // clusters First..Last-1 remain
    for (;;) {
        std::size_t p = Hi;
        while (p > Lo && Line[p - 1] == WhiteCell)
            --p;
        Hi = p;
        if (p == Lo || Line[p - 1] != BlackCell || Last == First)
            break;
        const auto n = static_cast<std::size_t>(Clusters[Last - 1]);
        if (n > p - Lo)
            break;
        std::size_t q = p;
        while (q > p - n && Line[q - 1] == BlackCell)
            --q;
        if (q > p - n || (q > Lo && Line[q - 1] != WhiteCell))
            break;
        Hi = q > Lo ? q - 1 : Lo;
        --Last;
    }
    for (std::size_t p = 0; p < Lo; ++p)
        Result[p] = 1;
    for (std::size_t p = Hi; p < L; ++p)
        Result[p] = 1;
    if (Lo == Hi)
        return First == Last;
    // The byte tables cost a step per cluster and position of its band, the bitsets some tens
    // of nanoseconds per cluster and a word per 64 positions: from bands of 16 positions on,
    // the bitsets are faster (bench/line_solver_bench.cpp).
    std::size_t Packed = 0;
    for (std::size_t j = First; j < Last; ++j)
        Packed += static_cast<std::size_t>(Clusters[j]) + 1;
    const std::size_t Span = Hi - Lo;
    if (Packed <= Span + 1 && Span + 2 - Packed >= BitsFromBand)
        return SolveLineBits(Clusters + First, Last - First, Line + Lo, Span, Result + Lo);
    return SolveLineBytes(Clusters + First, Last - First, Line + Lo, Span, Result + Lo);
}

std::vector<std::uint8_t> SolveLine(const std::vector<std::int32_t>& Clusters,
                                    const std::vector<std::uint8_t>& Line) {
    std::vector<std::uint8_t> Result(Line.size());
    if (!SolveLineSpan(Clusters.data(), Clusters.size(), Line.data(), Line.size(), Result.data()))
        return {};
    return Result;
}
