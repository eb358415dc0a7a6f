#include "solver/components.h"

#include "model/zy_types.h"
#include "solver/cell_bytes.h"

#include <algorithm>
#include <numeric>

namespace {

// Line tables of more bytes than this are freed after each split.
constexpr std::size_t LargeTables = std::size_t{1} << 16;

} // namespace

TComponentFinder::TComponentFinder(const TLineBoard& Board) : FBoard(Board) {}

int TComponentFinder::Root(int Segment) {
    while (FParent[static_cast<std::size_t>(Segment)] != Segment) {
        int& Up = FParent[static_cast<std::size_t>(Segment)];
        Up = FParent[static_cast<std::size_t>(Up)];
        Segment = Up;
    }
    return Segment;
}

void TComponentFinder::Join(int A, int B) {
    A = Root(A);
    B = Root(B);
    if (A != B)
        FParent[static_cast<std::size_t>(std::max(A, B))] = std::min(A, B);
}

int TComponentFinder::SegmentAt(int Line, int Position) {
    const auto i = static_cast<std::size_t>(Line);
    const int Count = FSplitCount[i];
    if (Count == 0)
        return FFirstSegment[i];
    const int* Splits = FSplitAt.data() + FFirstSplit[i];
    int& Before = FCursor[i];
    if (Before > 0 && Splits[Before - 1] > Position) // asked out of order: look it up
        Before = static_cast<int>(std::upper_bound(Splits, Splits + Count, Position) - Splits);
    while (Before < Count && Splits[Before] < Position)
        ++Before;
    return FFirstSegment[i] + Before;
}

void TComponentFinder::FindSplits(int Line) {
    std::size_t Start = 0, Stride = 0, L = 0;
    FBoard.LineCells(Line, Start, Stride, L);
    const std::int32_t* Clues = nullptr;
    std::size_t K = 0;
    FBoard.LineClues(Line, Clues, K);
    FCells.resize(L);
    FWhites.resize(L + 1);
    FBlacks.resize(L + 1);
    FWhites[0] = FBlacks[0] = 0;
    for (std::size_t i = 0; i < L; ++i) {
        FCells[i] = FBoard.Cell(static_cast<int>(Start + i * Stride));
        FWhites[i + 1] = FWhites[i] + (FCells[i] == WhiteCell);
        FBlacks[i + 1] = FBlacks[i] + (FCells[i] == BlackCell);
    }
    auto NoWhite = [&](std::size_t From, std::size_t To) { return FWhites[To] == FWhites[From]; };
    auto NoBlack = [&](std::size_t From, std::size_t To) { return FBlacks[To] == FBlacks[From]; };
    const std::size_t W = L + 2; // row width of both tables
    FPrefix.assign((K + 1) * W, 0);
    FSuffix.assign((K + 1) * W, 0);
    // Prefix[j][i]: the cells before i can hold exactly clusters 0..j-1.
    auto Prefix = [&](std::size_t j, std::size_t i) -> std::uint8_t& { return FPrefix[j * W + i]; };
    // Suffix[j][i]: the cells from i on can hold exactly clusters j..K-1.
    auto Suffix = [&](std::size_t j, std::size_t i) -> std::uint8_t& { return FSuffix[j * W + i]; };
    for (std::size_t i = 0; i <= L; ++i)
        Prefix(0, i) = NoBlack(0, i);
    for (std::size_t j = 1; j <= K; ++j) {
        const auto Len = static_cast<std::size_t>(Clues[j - 1]);
        for (std::size_t i = 0; i <= L; ++i) {
            bool Can = i >= 1 && FCells[i - 1] != BlackCell && Prefix(j, i - 1);
            if (!Can && i >= Len && NoWhite(i - Len, i)) {
                const std::size_t s = i - Len;
                Can = s == 0 ? j == 1 : FCells[s - 1] != BlackCell && Prefix(j - 1, s - 1);
            }
            Prefix(j, i) = Can;
        }
    }
    for (std::size_t i = 0; i <= L; ++i)
        Suffix(K, i) = NoBlack(i, L);
    for (std::size_t j = K; j-- > 0;) {
        const auto Len = static_cast<std::size_t>(Clues[j]);
        for (std::size_t i = L + 1; i-- > 0;) {
            bool Can = i < L && FCells[i] != BlackCell && Suffix(j, i + 1);
            if (!Can && i + Len <= L && NoWhite(i, i + Len)) {
                const std::size_t e = i + Len;
                Can = e == L ? j + 1 == K : FCells[e] != BlackCell && Suffix(j + 1, e + 1);
            }
            Suffix(j, i) = Can;
        }
    }
    FSplit.assign(L, 0);
    for (std::size_t p = 0; p < L; ++p) {
        if (FCells[p] != WhiteCell)
            continue;
        int Counts = 0;
        for (std::size_t j = 0; j <= K && Counts < 2; ++j)
            Counts += Prefix(j, p) && Suffix(j, p + 1);
        FSplit[p] = Counts == 1;
    }
}

void TComponentFinder::Find(const TCellScope& Scope, std::vector<std::vector<int>>& Groups) {
    Split(Scope, Groups);
    if (!Groups.empty())
        return;
    std::vector<int> Gray; // one group: the gray cells as they are, in increasing order
    for (int Cell : Scope)
        if (FBoard.Cell(Cell) == GrayCell)
            Gray.push_back(Cell);
    if (!Gray.empty())
        Groups.push_back(std::move(Gray));
}

void TComponentFinder::Split(const TCellScope& Scope, std::vector<std::vector<int>>& Groups) {
    Group(Scope, Groups);
    // The tables of a long line with many clues are large (a board of 1000 x 1000 cells and
    // 500 clues a line: half a megabyte each), and a search over such a board asks seldom.
    if (FPrefix.capacity() + FSuffix.capacity() > LargeTables) {
        std::vector<std::uint8_t>().swap(FPrefix);
        std::vector<std::uint8_t>().swap(FSuffix);
    }
}

void TComponentFinder::Group(const TCellScope& Scope, std::vector<std::vector<int>>& Groups) {
    Groups.clear();
    const int Cols = FBoard.ColCount();
    const int Rows = FBoard.RowCount();
    const auto Lines = static_cast<std::size_t>(FBoard.LineCount());
    FFirstSegment.assign(Lines, -1);
    FFirstSplit.resize(Lines);
    FSplitCount.resize(Lines);
    FSplitAt.clear();
    // Only the lines through gray cells of the scope matter.
    int Segments = 0;
    for (int Cell : Scope) {
        if (FBoard.Cell(Cell) != GrayCell)
            continue;
        for (int Line : {Cell / Cols, Rows + Cell % Cols}) {
            const auto i = static_cast<std::size_t>(Line);
            if (FFirstSegment[i] >= 0)
                continue;
            // Stopped: one group, which splits nothing wrongly; the search sees the stop.
            if (FBoard.StopRequested(FPrefix.size() + FSuffix.size()))
                return;
            FindSplits(Line);
            FFirstSplit[i] = static_cast<int>(FSplitAt.size());
            for (std::size_t p = 0; p < FSplit.size(); ++p)
                if (FSplit[p])
                    FSplitAt.push_back(static_cast<int>(p));
            FSplitCount[i] = static_cast<int>(FSplitAt.size()) - FFirstSplit[i];
            FFirstSegment[i] = Segments;
            Segments += FSplitCount[i] + 1;
        }
    }
    FParent.resize(static_cast<std::size_t>(Segments));
    std::iota(FParent.begin(), FParent.end(), 0);
    const auto RowSegment = [&](int Cell) { return SegmentAt(Cell / Cols, Cell % Cols); };
    ResetCursors();
    for (int Cell : Scope)
        if (FBoard.Cell(Cell) == GrayCell)
            Join(RowSegment(Cell), SegmentAt(Rows + Cell % Cols, Cell / Cols));
    // The groups in the order of their first cells, each counted.
    FGroupOf.assign(static_cast<std::size_t>(Segments), -1);
    std::vector<std::size_t> Sizes;
    ResetCursors();
    for (int Cell : Scope) {
        if (FBoard.Cell(Cell) != GrayCell)
            continue;
        int& Group = FGroupOf[static_cast<std::size_t>(Root(RowSegment(Cell)))];
        if (Group < 0) {
            Group = static_cast<int>(Sizes.size());
            Sizes.push_back(0);
        }
        ++Sizes[static_cast<std::size_t>(Group)];
    }
    if (Sizes.size() <= 1)
        return;
    Groups.resize(Sizes.size());
    for (std::size_t g = 0; g < Sizes.size(); ++g)
        Groups[g].reserve(Sizes[g]);
    ResetCursors();
    for (int Cell : Scope)
        if (FBoard.Cell(Cell) == GrayCell)
            Groups[static_cast<std::size_t>(
                       FGroupOf[static_cast<std::size_t>(Root(RowSegment(Cell)))])]
                .push_back(Cell);
    std::stable_sort(Groups.begin(), Groups.end(),
                     [](const auto& A, const auto& B) { return A.size() < B.size(); });
}
