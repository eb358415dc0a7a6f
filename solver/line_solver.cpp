#include "line_solver.h"

namespace {

// A (rows x cols) table of flags in one block.
class TFlagTable {
public:
    TFlagTable(std::size_t Rows, std::size_t Cols) : FCols(Cols), FFlags(Rows * Cols, 0) {}
    std::uint8_t& At(std::size_t Row, std::size_t Col) { return FFlags[Row * FCols + Col]; }

private:
    std::size_t FCols;
    std::vector<std::uint8_t> FFlags;
};

} // namespace

std::vector<std::uint8_t> SolveLine(const std::vector<std::int32_t>& Clusters,
                                    const std::vector<std::uint8_t>& Line) {
    const std::size_t L = Line.size();
    const std::size_t K = Clusters.size();

    // Prefix counts of white and black cells make "no white in [a, b)" a constant-time test.
    std::vector<std::size_t> Whites(L + 1, 0), Blacks(L + 1, 0);
    for (std::size_t i = 0; i < L; ++i) {
        Whites[i + 1] = Whites[i] + (Line[i] == csWhite);
        Blacks[i + 1] = Blacks[i] + (Line[i] == csBlack);
    }
    auto NoWhite = [&](std::size_t a, std::size_t b) { return Whites[b] == Whites[a]; };
    auto NoBlack = [&](std::size_t a, std::size_t b) { return Blacks[b] == Blacks[a]; };
    auto CanBeWhite = [&](std::size_t i) { return Line[i] != csBlack; };
    auto Length = [&](std::size_t j) { return static_cast<std::size_t>(Clusters[j]); };

    TFlagTable Head(K + 1, L + 1);
    for (std::size_t i = 0; i <= L; ++i)
        Head.At(0, i) = NoBlack(0, i);
    for (std::size_t j = 1; j <= K; ++j) {
        const std::size_t Len = Length(j - 1);
        for (std::size_t i = 0; i <= L; ++i) {
            bool Ok = i >= 1 && CanBeWhite(i - 1) && Head.At(j, i - 1);
            if (!Ok && i >= Len && NoWhite(i - Len, i)) {
                const std::size_t s = i - Len; // cluster j-1 covers [s, i)
                Ok = j == 1 ? Head.At(0, s) != 0
                            : s >= 1 && CanBeWhite(s - 1) && Head.At(j - 1, s - 1);
            }
            Head.At(j, i) = Ok;
        }
    }
    if (!Head.At(K, L))
        return {};

    TFlagTable Tail(K + 1, L + 1);
    for (std::size_t i = 0; i <= L; ++i)
        Tail.At(K, i) = NoBlack(i, L);
    for (std::size_t j = K; j-- > 0;) {
        const std::size_t Len = Length(j);
        for (std::size_t i = L + 1; i-- > 0;) {
            bool Ok = i < L && CanBeWhite(i) && Tail.At(j, i + 1);
            if (!Ok && i + Len <= L && NoWhite(i, i + Len)) {
                const std::size_t e = i + Len; // cluster j covers [i, e)
                Ok = j + 1 == K ? Tail.At(K, e) != 0
                                : e < L && CanBeWhite(e) && Tail.At(j + 1, e + 1);
            }
            Tail.At(j, i) = Ok;
        }
    }

    std::vector<std::uint8_t> White(L, 0);
    for (std::size_t p = 0; p < L; ++p) {
        if (!CanBeWhite(p))
            continue;
        for (std::size_t j = 0; j <= K && !White[p]; ++j)
            White[p] = Head.At(j, p) && Tail.At(j, p + 1);
    }

    // Coverage counts of the feasible cluster positions, as a difference array.
    std::vector<long long> Cover(L + 1, 0);
    for (std::size_t j = 0; j < K; ++j) {
        const std::size_t Len = Length(j);
        for (std::size_t s = 0; s + Len <= L; ++s) {
            const std::size_t e = s + Len;
            if (!NoWhite(s, e))
                continue;
            bool Before = j == 0 ? Head.At(0, s) != 0
                                 : s >= 1 && CanBeWhite(s - 1) && Head.At(j, s - 1);
            if (!Before)
                continue;
            bool After = j + 1 == K ? Tail.At(K, e) != 0
                                    : e < L && CanBeWhite(e) && Tail.At(j + 1, e + 1);
            if (!After)
                continue;
            ++Cover[s];
            --Cover[e];
        }
    }

    std::vector<std::uint8_t> Result(L, 1);
    long long Running = 0;
    for (std::size_t p = 0; p < L; ++p) {
        Running += Cover[p];
        if (Line[p] != csGray)
            continue;
        const bool Black = Running > 0;
        if (Black && !White[p])
            Result[p] = 2;
        else if (!Black && White[p])
            Result[p] = 0;
    }
    return Result;
}
