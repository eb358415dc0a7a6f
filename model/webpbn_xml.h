// The puzzle XML of webpbn.com: <puzzleset><puzzle type="grid" defaultcolor="white"> with
// <clue type="rows"> and <clue type="columns">, one <line> per line of the puzzle holding its
// <count> elements, and optionally a <solution> whose <image> draws the picture row by row.
#pragma once

#include "model/zy_definition.h"

#include <string>

class TByteSource;

// Reads the first puzzle of the set into Puzzle (an empty definition): its title and its clue
// lists. Only black-and-white puzzles: one with any other colour is refused. The clue lists
// must fit their lines, rows and columns must ask for the same number of black cells, and a
// solution image ("goal" or "solution"; a "saved" one is a state of play and skipped) must
// show the clues. Raises EZyError with the message of the first fault, "Line N: " in front
// where the fault has a place in the text.
void ReadWebpbnXml(TByteSource& Source, TZyDefinition& Puzzle);
void ReadWebpbnXmlText(const std::string& Text, TZyDefinition& Puzzle);
