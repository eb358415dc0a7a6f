#include "solver/components.h"

#include "model/zy_types.h"
#include "solver/cell_bytes.h"

#include <algorithm>
#include <numeric>

namespace {

// Boards of this many cells or more free the union-find table after a whole-board scope.
constexpr std::size_t FreedFrom = std::size_t{1} << 20;

} // namespace

TComponentFinder::TComponentFinder(const TLineBoard& Board) : FBoard(Board) {}

int TComponentFinder::Root(int Cell) {
    while (FParent[static_cast<std::size_t>(Cell)] != Cell) {
        int& Up = FParent[static_cast<std::size_t>(Cell)];
        Up = FParent[static_cast<std::size_t>(Up)];
        Cell = Up;
    }
    return Cell;
}

void TComponentFinder::Join(int A, int B) {
    A = Root(A);
    B = Root(B);
    if (A != B)
        FParent[static_cast<std::size_t>(std::max(A, B))] = std::min(A, B);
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
    Groups.clear();
    const auto Cells = static_cast<std::size_t>(FBoard.CellCount());
    if (FParent.size() != Cells)
        FParent.assign(Cells, -1);
    // Leaves every parent at -1 again, and frees the table after a scope of a whole large board
    // (the next one costs a fill of the board, no more than such a scope costs anyway; small
    // boards keep theirs, searched at every node).
    auto Done = [&] {
        if (Scope.size() == Cells && Cells >= FreedFrom) {
            std::vector<int>().swap(FParent);
            return;
        }
        for (int Cell : Scope)
            FParent[static_cast<std::size_t>(Cell)] = -1;
    };
    std::size_t GrayCount = 0;
    for (int Cell : Scope)
        if (FBoard.Cell(Cell) == GrayCell) {
            FParent[static_cast<std::size_t>(Cell)] = Cell;
            ++GrayCount;
        }
    // Only the lines through gray cells of the scope matter.
    std::vector<std::uint8_t> Seen(static_cast<std::size_t>(FBoard.LineCount()), 0);
    for (int Cell : Scope) {
        if (FBoard.Cell(Cell) != GrayCell)
            continue;
        for (int Line : {Cell / FBoard.ColCount(), FBoard.RowCount() + Cell % FBoard.ColCount()}) {
            if (Seen[static_cast<std::size_t>(Line)])
                continue;
            Seen[static_cast<std::size_t>(Line)] = 1;
            if (FBoard.StopRequested(FPrefix.size() + FSuffix.size())) {
                // Stopped: one group, which splits nothing wrongly; the search sees the stop.
                Done();
                return;
            }
            FindSplits(Line);
            std::size_t Start = 0, Stride = 0, L = 0;
            FBoard.LineCells(Line, Start, Stride, L);
            int Anchor = -1;
            for (std::size_t i = 0; i < L; ++i) {
                const int Index = static_cast<int>(Start + i * Stride);
                if (FSplit[i]) {
                    Anchor = -1;
                } else if (FParent[static_cast<std::size_t>(Index)] >= 0) {
                    if (Anchor < 0)
                        Anchor = Index;
                    else
                        Join(Anchor, Index);
                }
            }
        }
    }
    std::size_t Roots = 0;
    for (int Cell : Scope)
        Roots += FBoard.Cell(Cell) == GrayCell && Root(Cell) == Cell;
    if (Roots <= 1) {
        Done();
        return;
    }
    std::vector<int> Gray;
    Gray.reserve(GrayCount);
    for (int Cell : Scope)
        if (FBoard.Cell(Cell) == GrayCell)
            Gray.push_back(Cell);
    std::vector<int> GroupOf(Gray.size());
    for (std::size_t i = 0; i < Gray.size(); ++i) {
        const int R = Root(Gray[i]);
        // Roots are the smallest cell of their group, so a root comes before its members.
        if (R == Gray[i]) {
            GroupOf[i] = static_cast<int>(Groups.size());
            Groups.emplace_back();
        } else {
            const auto At = std::lower_bound(Gray.begin(), Gray.end(), R) - Gray.begin();
            GroupOf[i] = GroupOf[static_cast<std::size_t>(At)];
        }
        Groups[static_cast<std::size_t>(GroupOf[i])].push_back(Gray[i]);
    }
    Done();
    std::stable_sort(Groups.begin(), Groups.end(),
                     [](const auto& A, const auto& B) { return A.size() < B.size(); });
}
