#include "solver/line_placements.h"

#include "model/zy_types.h"
#include "solver/cell_bytes.h"

#include <algorithm>

int TLinePlacements::Fill(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                          std::size_t L, int Cap) {
    FLength = L;
    FWays.assign((K + 1) * (L + 1), 0);
    FWhites.assign(L + 1, 0);
    FBlacks.assign(L + 1, 0);
    for (std::size_t i = 0; i < L; ++i) {
        FWhites[i + 1] = FWhites[i] + (Line[i] == WhiteCell);
        FBlacks[i + 1] = FBlacks[i] + (Line[i] == BlackCell);
    }
    const auto NoBlack = [&](std::size_t From, std::size_t To) {
        return FBlacks[To] == FBlacks[From];
    };
    for (std::size_t s = 0; s <= L; ++s)
        Ways(K, s) = NoBlack(s, L) ? 1 : 0;
    for (std::size_t j = K; j-- > 0;) {
        const auto Length = static_cast<std::size_t>(Clusters[j]);
        Ways(j, L) = 0;
        for (std::size_t s = L; s-- > 0;) {
            long long Sum = Line[s] != BlackCell ? Ways(j, s + 1) : 0;
            const std::size_t End = s + Length;
            if (End <= L && FWhites[End] == FWhites[s] && (End == L || Line[End] != BlackCell))
                Sum += Ways(j + 1, End == L ? L : End + 1);
            Ways(j, s) = static_cast<int>(std::min<long long>(Sum, Cap));
        }
    }
    return Ways(0, 0);
}

int TLinePlacements::Count(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                           std::size_t L, int Cap) {
    return Fill(Clusters, K, Line, L, Cap);
}

int TLinePlacements::List(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                          std::size_t L, int Cap, std::vector<std::uint8_t>& Cells) {
    if (Cap <= 0 || Fill(Clusters, K, Line, L, Cap) == 0)
        return 0;
    // Depth-first over the clusters' starts, leftmost first: cluster j tries the cells from
    // From on, skipping those it cannot start at or that leave the rest no way.
    FStarts.assign(K, 0);
    int Listed = 0;
    std::size_t j = 0;
    std::size_t From = 0; // the first cell cluster j may start at
    const auto Fits = [&](std::size_t jj, std::size_t s) {
        const auto Length = static_cast<std::size_t>(Clusters[jj]);
        const std::size_t End = s + Length;
        return End <= L && FWhites[End] == FWhites[s] && (End == L || Line[End] != BlackCell) &&
               Ways(jj + 1, End == L ? L : End + 1) > 0;
    };
    const auto Emit = [&] {
        const std::size_t At = Cells.size();
        Cells.resize(At + L, WhiteCell);
        for (std::size_t c = 0; c < K; ++c)
            std::fill_n(Cells.begin() + static_cast<std::ptrdiff_t>(At + FStarts[c]), Clusters[c],
                        BlackCell);
        ++Listed;
    };
    // Where cluster jj may start next: past its start, unless that cell is black, which it
    // must then cover.
    const auto Next = [&](std::size_t jj) {
        return Line[FStarts[jj]] == BlackCell ? L : FStarts[jj] + 1;
    };
    if (K == 0) {
        Emit();
        return Listed;
    }
    while (true) {
        // Cluster j's next start from From on: the cells it passes over stay white, so it can
        // go no further than the first black cell.
        bool Placed = false;
        for (std::size_t s = From; s < L; ++s) {
            if (Fits(j, s)) {
                FStarts[j] = s;
                Placed = true;
                break;
            }
            if (Line[s] == BlackCell)
                break;
        }
        if (Placed) {
            const std::size_t End = FStarts[j] + static_cast<std::size_t>(Clusters[j]);
            if (j + 1 == K) {
                Emit();
                if (Listed >= Cap)
                    return Listed;
                From = Next(j); // the last cluster's next start
                continue;
            }
            ++j;
            From = End + 1;
            continue;
        }
        // No start left for cluster j: the one before moves on.
        if (j == 0)
            return Listed;
        --j;
        From = Next(j);
    }
}
