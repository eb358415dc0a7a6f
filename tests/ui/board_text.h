// The board and the clue lists as short texts that a test compares in one line.
#pragma once

#include "model/zy_document.h"
#include "model/zy_puzzle.h"
#include "model/zy_types.h"
#include "solver/game/zy_game.h"

#include <string>

// The board row by row, a character a cell, each row ended by ','.
inline std::string BoardText(const TZyGame& Game) {
    std::string Text;
    for (int r = 0; r < Game.StripeCount(skRow); ++r) {
        for (int c = 0; c < Game.StripeCount(skColumn); ++c)
            Text += CellChar(Game.Cells(r, c));
        Text += ',';
    }
    return Text;
}

// The clue texts of the rows or the columns, joined by '|'.
inline std::string Clues(const TZyPuzzle& Puzzle, TStripeKind Kind) {
    std::string Text;
    for (int i = 0; i < Puzzle.StripeCount(Kind); ++i)
        Text += (i ? "|" : "") + Puzzle.Stripes(i, Kind).Text();
    return Text;
}
