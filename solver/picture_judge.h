// How far logic gets on the clues of a picture: the cells line logic leaves undecided, then
// those probing leaves. The generator and make-unique judge many pictures that differ by a
// cell or a given this way before they ask the full solver; it is much cheaper than a run of
// the full solver, and a picture that probing completes is unique.
#pragma once

#include "model/zy_definition.h"
#include "solver/line_board.h"
#include "solver/solve_control.h"

#include <cstdint>
#include <memory>
#include <vector>

class TPictureJudge {
public:
    TPictureJudge(int Rows, int Cols);

    // Line logic on the clues of Picture (Rows x Cols cell bytes, black or white) from an
    // empty grid, or from Givens (cell bytes, gray where nothing is given) when not null.
    // Answers the gray cells left; -1 when the givens contradict the clues.
    int LineGray(const std::vector<std::uint8_t>& Picture,
                 const std::vector<std::uint8_t>* Givens = nullptr);
    // Probing from where the last LineGray stopped: the gray cells left, -1 when stopped by
    // Control (or the board contradicts itself, which a picture's own clues never do).
    int ProbeGray(TSolveControl& Control);
    // The cells as the last LineGray or ProbeGray left them.
    const std::vector<std::uint8_t>& Known() const { return FBoard->Cells(); }

    const TZyDefinition& Puzzle() const { return FPuzzle; }

private:
    int FRows;
    int FCols;
    TZyDefinition FPuzzle;
    std::unique_ptr<TLineBoard> FBoard;
};

// The flips allowed on a picture: a cell may change while its row and its column keep a black
// and a white cell each. Keeps the counts of black cells per line and in all.
class TPictureFlips {
public:
    TPictureFlips(int Rows, int Cols, std::vector<std::uint8_t> Picture);

    int Rows() const { return FRows; }
    int Cols() const { return FCols; }
    const std::vector<std::uint8_t>& Picture() const { return FPicture; }
    int BlackCount() const { return FBlack; }

    // Whether flipping Cell leaves its row and its column with a black and a white cell.
    bool CanFlip(int Cell) const;
    // Black becomes white and white black.
    void Flip(int Cell);

private:
    int FRows;
    int FCols;
    std::vector<std::uint8_t> FPicture;
    std::vector<int> FRowBlack;
    std::vector<int> FColBlack;
    int FBlack = 0;
};

// The cells of a picture as bytes and back.
std::vector<std::uint8_t> CellBytes(const std::vector<TCellState>& Cells);
std::vector<TCellState> CellStates(const std::vector<std::uint8_t>& Bytes);
