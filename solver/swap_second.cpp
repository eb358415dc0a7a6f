#include "solver/swap_second.h"

#include "solver/cell_bytes.h"

TSwapSecond::TSwapSecond(const TLineBoard& Board) : FBoard(Board) {
    // Find never looks at a board this large: it need not pay a byte a cell for nothing.
    if (Board.RowCount() * Board.ColCount() > CellLimit)
        return;
    FGray.resize(static_cast<std::size_t>(Board.CellCount()));
    for (int i = 0; i < Board.CellCount(); ++i)
        FGray[static_cast<std::size_t>(i)] = Board.Cell(i) == GrayCell;
}

bool TSwapSecond::SwapKeeps(int Line, const std::vector<std::uint8_t>& Cells, int Black,
                            int White) const {
    std::size_t Start, Stride, Length;
    FBoard.LineCells(Line, Start, Stride, Length);
    const std::int32_t* Clues;
    std::size_t Count;
    FBoard.LineClues(Line, Clues, Count);
    std::size_t Next = 0;
    std::int32_t Run = 0;
    for (std::size_t i = 0; i <= Length; ++i) {
        bool IsBlack = false;
        if (i < Length) {
            const auto Position = static_cast<int>(i);
            IsBlack = Position == Black   ? false
                      : Position == White ? true
                                          : Cells[Start + i * Stride] == BlackCell;
        }
        if (IsBlack) {
            ++Run;
        } else if (Run > 0) {
            if (Next >= Count || Clues[Next] != Run)
                return false;
            ++Next;
            Run = 0;
        }
    }
    return Next == Count;
}

bool TSwapSecond::Find(const std::vector<std::uint8_t>& First,
                       std::vector<std::uint8_t>& Second) const {
    const int Rows = FBoard.RowCount();
    const int Cols = FBoard.ColCount();
    if (Rows * Cols > CellLimit || static_cast<int>(First.size()) != Rows * Cols)
        return false;
    auto At = [&](int r, int c) { return static_cast<std::size_t>(r * Cols + c); };
    // RowKeeps[(r * Cols + a) * Cols + b]: row r keeps its clusters with its black cell a and
    // its white cell b exchanged (both gray on the board). ColKeeps likewise by column.
    std::vector<std::uint8_t> RowKeeps(static_cast<std::size_t>(Rows) * Cols * Cols, 0);
    std::vector<std::uint8_t> ColKeeps(static_cast<std::size_t>(Cols) * Rows * Rows, 0);
    for (int r = 0; r < Rows; ++r)
        for (int a = 0; a < Cols; ++a) {
            if (!FGray[At(r, a)] || First[At(r, a)] != BlackCell)
                continue;
            for (int b = 0; b < Cols; ++b)
                if (FGray[At(r, b)] && First[At(r, b)] == WhiteCell)
                    RowKeeps[(static_cast<std::size_t>(r) * Cols + a) * Cols + b] =
                        SwapKeeps(r, First, a, b);
        }
    for (int c = 0; c < Cols; ++c)
        for (int a = 0; a < Rows; ++a) {
            if (!FGray[At(a, c)] || First[At(a, c)] != BlackCell)
                continue;
            for (int b = 0; b < Rows; ++b)
                if (FGray[At(b, c)] && First[At(b, c)] == WhiteCell)
                    ColKeeps[(static_cast<std::size_t>(c) * Rows + a) * Rows + b] =
                        SwapKeeps(Rows + c, First, a, b);
        }
    // Rows r1 and r2, columns a and b: black at (r1, a) and (r2, b), white at (r1, b), (r2, a).
    for (int r1 = 0; r1 < Rows; ++r1)
        for (int r2 = 0; r2 < Rows; ++r2) {
            if (r1 == r2)
                continue;
            for (int a = 0; a < Cols; ++a) {
                if (First[At(r1, a)] != BlackCell || First[At(r2, a)] != WhiteCell ||
                    !ColKeeps[(static_cast<std::size_t>(a) * Rows + r1) * Rows + r2])
                    continue;
                for (int b = 0; b < Cols; ++b) {
                    if (!RowKeeps[(static_cast<std::size_t>(r1) * Cols + a) * Cols + b] ||
                        !RowKeeps[(static_cast<std::size_t>(r2) * Cols + b) * Cols + a] ||
                        !ColKeeps[(static_cast<std::size_t>(b) * Rows + r2) * Rows + r1])
                        continue;
                    Second = First;
                    Second[At(r1, a)] = WhiteCell;
                    Second[At(r2, b)] = WhiteCell;
                    Second[At(r1, b)] = BlackCell;
                    Second[At(r2, a)] = BlackCell;
                    return true;
                }
            }
        }
    return false;
}
