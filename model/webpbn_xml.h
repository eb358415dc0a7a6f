// The puzzle XML of webpbn.com: <puzzleset><puzzle type="grid" defaultcolor="white"> with
// <clue type="rows"> and <clue type="columns">, one <line> per line of the puzzle holding its
// <count> elements, and optionally a <solution> whose <image> draws the picture row by row.
#pragma once

#include "model/zy_definition.h"
#include "model/zy_types.h"

#include <string>
#include <vector>

class TByteSource;

// Reads the first puzzle of the set into Puzzle (an empty definition): its title, author,
// copyright and clue lists. Only black-and-white puzzles: one with any other colour is refused. The clue lists
// must fit their lines, rows and columns must ask for the same number of black cells, and a
// solution image ("goal" or "solution"; a "saved" one is a state of play and skipped) must
// show the clues. Raises EZyError with the message of the first fault, "Line N: " in front
// where the fault has a place in the text.
void ReadWebpbnXml(TByteSource& Source, TZyDefinition& Puzzle);
void ReadWebpbnXmlText(const std::string& Text, TZyDefinition& Puzzle);

// The webpbn XML of a puzzle, as ReadWebpbnXml reads it back: title, author and copyright when
// not empty, the two colours, the column and row clues, and when Cells (row by row) is a
// complete board whose runs are the clues, the board as the "goal" solution. Control
// characters of the texts, which XML 1.0 cannot hold, are written as spaces.
std::string WebpbnXmlText(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Cells);
