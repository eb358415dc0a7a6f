/*
 * Measures how far logic gets on a picture's clues, and keeps a picture in step with its black
 * counts while cells are flipped. LineGray derives the clues, builds a board and propagates;
 * ProbeGray goes on with that same board, so a LineGray call has to come first. TPictureFlips
 * updates its counts with each flip, so testing one needs no scan of the line.
 */
#include "solver/picture_judge.h"

#include "model/picture_puzzle.h"
#include "solver/cell_bytes.h"
#include "solver/probing.h"

#include <cstddef>

TPictureJudge::TPictureJudge(int Rows, int Cols) : FRows(Rows), FCols(Cols) {}

int TPictureJudge::LineGray(const std::vector<std::uint8_t>& Picture,
                            const std::vector<std::uint8_t>* Givens) {
    SetPictureClues(FPuzzle, FRows, FCols, Picture);
    // A new board for each call, so that no cell painted for the previous picture is left.
    FBoard = std::make_unique<TLineBoard>(FPuzzle);
    if (Givens)
        for (int i = 0; i < FBoard->CellCount(); ++i)
            if ((*Givens)[static_cast<std::size_t>(i)] != GrayCell)
                FBoard->Paint(i, (*Givens)[static_cast<std::size_t>(i)]);
    if (!FBoard->Propagate())
        return -1;
    return FBoard->GrayCount();
}

int TPictureJudge::ProbeGray(TSolveControl& Control) {
    if (FBoard->Complete())
        return 0;
    // The prober works on FBoard itself, so what it fixes shows in Known afterwards.
    TProber Prober(*FBoard, Control);
    if (Prober.Run() != TProbeOutcome::Settled)
        return -1;
    return FBoard->GrayCount();
}

TPictureFlips::TPictureFlips(int Rows, int Cols, std::vector<std::uint8_t> Picture)
    : FRows(Rows), FCols(Cols), FPicture(std::move(Picture)),
      FRowBlack(static_cast<std::size_t>(Rows), 0), FColBlack(static_cast<std::size_t>(Cols), 0) {
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (FPicture[static_cast<std::size_t>(r * Cols + c)] == BlackCell) {
                ++FRowBlack[static_cast<std::size_t>(r)];
                ++FColBlack[static_cast<std::size_t>(c)];
                ++FBlack;
            }
}

bool TPictureFlips::CanFlip(int Cell) const {
    const auto r = static_cast<std::size_t>(Cell / FCols);
    const auto c = static_cast<std::size_t>(Cell % FCols);
    const int Step = FPicture[static_cast<std::size_t>(Cell)] == BlackCell ? -1 : 1;
    // With 5 columns and 4 black cells in the row, turning a white cell black gives 5, which is
    // not below FCols, so it is refused. A line of one cell can never pass.
    const int RowAfter = FRowBlack[r] + Step;
    const int ColAfter = FColBlack[c] + Step;
    return RowAfter > 0 && RowAfter < FCols && ColAfter > 0 && ColAfter < FRows;
}

void TPictureFlips::Flip(int Cell) {
    const auto r = static_cast<std::size_t>(Cell / FCols);
    const auto c = static_cast<std::size_t>(Cell % FCols);
    auto& Value = FPicture[static_cast<std::size_t>(Cell)];
    // Taken before Value is overwritten, since Value refers into the picture.
    const int Step = Value == BlackCell ? -1 : 1;
    Value = Value == BlackCell ? WhiteCell : BlackCell;
    FRowBlack[r] += Step;
    FColBlack[c] += Step;
    FBlack += Step;
}

std::vector<std::uint8_t> CellBytes(const std::vector<TCellState>& Cells) {
    std::vector<std::uint8_t> Bytes(Cells.size());
    for (std::size_t i = 0; i < Cells.size(); ++i)
        Bytes[i] = static_cast<std::uint8_t>(Cells[i]);
    return Bytes;
}

std::vector<TCellState> CellStates(const std::vector<std::uint8_t>& Bytes) {
    std::vector<TCellState> Cells(Bytes.size());
    for (std::size_t i = 0; i < Bytes.size(); ++i)
        Cells[i] = static_cast<TCellState>(Bytes[i]);
    return Cells;
}
