#include "solver/game/line_progress.h"

#include "model/zy_stripe.h"
#include "solver/game/zy_game.h"

#include <algorithm>

namespace {

constexpr std::uint8_t White = static_cast<std::uint8_t>(csWhite);
constexpr std::uint8_t Gray = static_cast<std::uint8_t>(csGray);
constexpr std::uint8_t Black = static_cast<std::uint8_t>(csBlack);

} // namespace

TLineProgress LineProgress(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                           std::size_t L) {
    TLineProgress Result;
    Result.Finished.assign(K, 0);
    const auto N = static_cast<std::ptrdiff_t>(L);

    // Counts of black and white cells before each position, and the nearest black cells.
    std::vector<std::ptrdiff_t> Blacks(L + 1, 0), Whites(L + 1, 0);
    std::vector<std::ptrdiff_t> PrevBlack(L + 1, -1); // last black cell before p, or -1
    std::vector<std::ptrdiff_t> NextBlack(L + 1, N);  // first black cell at p or after, or L
    for (std::ptrdiff_t p = 0; p < N; ++p) {
        Blacks[p + 1] = Blacks[p] + (Line[p] == Black);
        Whites[p + 1] = Whites[p] + (Line[p] == White);
        PrevBlack[p + 1] = Line[p] == Black ? p : PrevBlack[p];
    }
    for (std::ptrdiff_t p = N - 1; p >= 0; --p)
        NextBlack[p] = Line[p] == Black ? p : NextBlack[p + 1];
    const auto NoWhite = [&](std::ptrdiff_t From, std::ptrdiff_t To) {
        return Whites[To] == Whites[From];
    };
    const auto NoBlack = [&](std::ptrdiff_t From, std::ptrdiff_t To) {
        return Blacks[To] == Blacks[From];
    };

    if (K == 0) {
        Result.Consistent = NoBlack(0, N);
        return Result;
    }
    std::ptrdiff_t Packed = static_cast<std::ptrdiff_t>(K) - 1;
    for (std::size_t j = 0; j < K; ++j)
        Packed += Clusters[j];
    const std::ptrdiff_t Slack = N - Packed;
    if (Slack < 0) {
        Result.Consistent = false;
        return Result;
    }
    // Nothing painted yet, as on every line of a board just opened: the clusters fit, and none
    // is finished without black cells. The bands below would cost K * slack for nothing.
    if (Blacks[N] == 0 && Whites[N] == 0)
        return Result;
    // Cluster j starts within its band: Lo[j] (packed tight to the left) plus 0 .. Slack.
    const auto W = static_cast<std::size_t>(Slack + 1);
    std::vector<std::ptrdiff_t> Lo(K, 0);
    for (std::size_t j = 1; j < K; ++j)
        Lo[j] = Lo[j - 1] + Clusters[j - 1] + 1;
    // Left[j][t]: clusters 0 .. j can lie in the cells up to the end of cluster j, which starts
    // at Lo[j] + t, agreeing with them (the cell after it not looked at). Right[j][t]: clusters
    // j .. K - 1 can lie in the cells from that start on. Each with its running count (one
    // entry longer) to ask "any in a range" at once.
    std::vector<std::uint8_t> Left(K * W, 0), Right(K * W, 0);
    std::vector<std::ptrdiff_t> LeftCount(K * (W + 1), 0), RightCount(K * (W + 1), 0);
    const auto Any = [&](const std::vector<std::ptrdiff_t>& Count, std::size_t j,
                         std::ptrdiff_t FirstStart, std::ptrdiff_t LastStart) {
        // Any entry of cluster j's band whose start lies in [FirstStart, LastStart].
        const std::ptrdiff_t From = std::max<std::ptrdiff_t>(FirstStart - Lo[j], 0);
        const std::ptrdiff_t To = std::min<std::ptrdiff_t>(LastStart - Lo[j], Slack);
        if (From > To)
            return false;
        const std::size_t Base = j * (W + 1);
        return Count[Base + static_cast<std::size_t>(To) + 1] >
               Count[Base + static_cast<std::size_t>(From)];
    };
    const auto Sum = [&](const std::vector<std::uint8_t>& Flags, std::vector<std::ptrdiff_t>& Count,
                         std::size_t j) {
        const std::size_t Base = j * (W + 1);
        for (std::size_t t = 0; t < W; ++t)
            Count[Base + t + 1] = Count[Base + t] + Flags[j * W + t];
    };

    for (std::size_t j = 0; j < K; ++j) {
        const std::ptrdiff_t Len = Clusters[j];
        for (std::size_t t = 0; t < W; ++t) {
            const std::ptrdiff_t S = Lo[j] + static_cast<std::ptrdiff_t>(t);
            bool Ok = NoWhite(S, S + Len);
            if (Ok && j == 0)
                Ok = NoBlack(0, S);
            else if (Ok)
                // The cell before is not black, and cluster j - 1 ends after the last black
                // cell before that one and no later than it.
                Ok = Line[S - 1] != Black &&
                     Any(LeftCount, j - 1, PrevBlack[S - 1] + 1 - Clusters[j - 1],
                         S - 1 - Clusters[j - 1]);
            Left[j * W + t] = Ok;
        }
        Sum(Left, LeftCount, j);
    }
    for (std::size_t j = K; j-- > 0;) {
        const std::ptrdiff_t Len = Clusters[j];
        for (std::size_t t = 0; t < W; ++t) {
            const std::ptrdiff_t S = Lo[j] + static_cast<std::ptrdiff_t>(t);
            const std::ptrdiff_t E = S + Len;
            bool Ok = NoWhite(S, E);
            if (Ok && j + 1 == K)
                Ok = NoBlack(E, N);
            else if (Ok)
                // The cell after is not black, and cluster j + 1 starts after it, no later
                // than the first black cell after that.
                Ok = E < N && Line[E] != Black && Any(RightCount, j + 1, E + 1, NextBlack[E + 1]);
            Right[j * W + t] = Ok;
        }
        Sum(Right, RightCount, j);
    }

    Result.Consistent = false;
    for (std::size_t j = 0; j < K; ++j) {
        std::ptrdiff_t Start = -1;
        int Starts = 0;
        for (std::size_t t = 0; t < W && Starts < 2; ++t)
            if (Left[j * W + t] && Right[j * W + t]) {
                Start = Lo[j] + static_cast<std::ptrdiff_t>(t);
                ++Starts;
            }
        if (Starts == 0)
            return TLineProgress{false, std::vector<std::uint8_t>(K, 0)};
        Result.Consistent = true;
        if (Starts > 1)
            continue;
        const std::ptrdiff_t End = Start + Clusters[j];
        Result.Finished[j] = Blacks[End] - Blacks[Start] == Clusters[j] &&
                             (Start == 0 || Line[Start - 1] == White) &&
                             (End == N || Line[End] == White);
    }
    return Result;
}

TLineProgress LineProgress(const std::vector<std::int32_t>& Clusters,
                           const std::vector<std::uint8_t>& Line) {
    return LineProgress(Clusters.data(), Clusters.size(), Line.data(), Line.size());
}

bool LineSatisfied(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                   std::size_t L) {
    std::size_t Next = 0; // the cluster the next run must be
    std::size_t p = 0;
    while (p < L) {
        if (Line[p] == Gray)
            return false;
        if (Line[p] == White) {
            ++p;
            continue;
        }
        std::size_t Run = 0;
        while (p < L && Line[p] == Black) {
            ++Run;
            ++p;
        }
        if (Next == K || static_cast<std::size_t>(Clusters[Next]) != Run)
            return false;
        ++Next;
    }
    return Next == K;
}

void TGameProgress::Gather(TStripeKind Kind, int Index) {
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);
    const auto& Board = FGame->Board();
    if (Kind == skRow) {
        const auto* First = Board.data() + static_cast<std::size_t>(Index) * Cols;
        FCells.assign(reinterpret_cast<const std::uint8_t*>(First),
                      reinterpret_cast<const std::uint8_t*>(First + Cols));
    } else {
        FCells.resize(static_cast<std::size_t>(Rows));
        for (int r = 0; r < Rows; ++r)
            FCells[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(
                Board[static_cast<std::size_t>(r) * Cols + static_cast<std::size_t>(Index)]);
    }
}

void TGameProgress::Refresh(const TZyGame& Game) {
    FLastRefreshed = 0;
    const bool Reset =
        &Game != FGame ||
        FLines[skRow].size() != static_cast<std::size_t>(Game.StripeCount(skRow)) ||
        FLines[skColumn].size() != static_cast<std::size_t>(Game.StripeCount(skColumn));
    FGame = &Game;
    if (Reset) {
        FUndone = 0;
        for (TStripeKind Kind : {skRow, skColumn}) {
            FLines[Kind].assign(static_cast<std::size_t>(Game.StripeCount(Kind)), TLine{});
            FUndone += FLines[Kind].size();
        }
    }
    for (TStripeKind Kind : {skRow, skColumn}) {
        auto& Lines = FLines[Kind];
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            TLine& Line = Lines[i];
            const std::uint64_t Revision = Game.LineRevision(Kind, static_cast<int>(i));
            if (Line.Revision == Revision)
                continue;
            ++FLastRefreshed;
            Line.Revision = Revision;
            Line.Fresh = false;
            Gather(Kind, static_cast<int>(i));
            const auto& Clusters = Game.Stripes(static_cast<int>(i), Kind).ClusterList();
            const bool Done =
                LineSatisfied(Clusters.data(), Clusters.size(), FCells.data(), FCells.size());
            if (Done != Line.Done) {
                Line.Done = Done;
                if (Done)
                    --FUndone;
                else
                    ++FUndone;
            }
        }
    }
}

const TLineProgress& TGameProgress::Progress(TStripeKind Kind, int Index) {
    TLine& Line = FLines[Kind].at(static_cast<std::size_t>(Index));
    if (!Line.Fresh) {
        Gather(Kind, Index);
        const auto& Clusters = FGame->Stripes(Index, Kind).ClusterList();
        Line.Progress =
            LineProgress(Clusters.data(), Clusters.size(), FCells.data(), FCells.size());
        Line.Fresh = true;
    }
    return Line.Progress;
}
