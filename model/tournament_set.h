// The puzzle sets of the computer nonogram tournaments: one text file of many puzzles, each
// starting with a line "$N" (its number), then one line per column (left to right, each
// column's numbers top to bottom), then one line per row (top to bottom); the numbers of a line
// are separated by tabs or blanks, and "0" stands for a line without black cells. A puzzle has
// as many columns as rows.
#pragma once

#include "model/zy_definition.h"

#include <memory>
#include <string>
#include <vector>

class TByteSource;

struct TTournamentPuzzle {
    std::string Number; // what follows the "$" of its first line
    std::unique_ptr<TZyDefinition> Puzzle;
};

// Reads every puzzle of a set, in the file's order. Blank lines are skipped. Raises EZyError
// "Line N: MESSAGE" (N counted from 1) for the first fault: text before the first "$", a
// puzzle with an odd number of clue lines or none, clues that do not fit their lines, rows and
// columns that ask for different numbers of black cells.
std::vector<TTournamentPuzzle> ReadTournamentSet(TByteSource& Source);
std::vector<TTournamentPuzzle> ReadTournamentSetText(const std::string& Text);
