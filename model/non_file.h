// The ".non" text format that nonogram programs exchange puzzles in: "key value" lines
// ("width 5", "height 10", "title \"Dancer\""), and the sections "rows" and "columns", each
// followed by one line per line of the puzzle with its clue numbers separated by commas (a
// blank line or "0" for a line without black cells). A "goal" is the solution, a string of
// 0 and 1 row by row.
#pragma once

#include "model/zy_definition.h"
#include "model/zy_types.h"

#include <string>
#include <vector>

class TByteSource;

// Reads a whole .non text into Puzzle (an empty definition): "title", and "by", "copyright"
// and "catalogue" as the puzzle's credits. Unknown keys are skipped; a
// missing "width" or "height" is the number of clue lines of its section. A section given a
// size takes exactly that many lines after its key, blank or "0" ones meaning an empty line;
// without one it takes the lines up to the next key, blank lines at its end not counted. The
// clue lists must fit their lines, rows and columns must ask for the same number of black
// cells, and a "goal" must show the clues. Raises EZyError "Line N: MESSAGE" (N counted from
// 1; the line after the last for what is missing) for the first fault; Puzzle then holds what
// was read so far. GoalCells, when given, receives the goal row by row (empty without one).
void ReadNon(TByteSource& Source, TZyDefinition& Puzzle,
             std::vector<TCellState>* GoalCells = nullptr);
void ReadNonText(const std::string& Text, TZyDefinition& Puzzle,
                 std::vector<TCellState>* GoalCells = nullptr);

// The .non text of a puzzle: title, the credits that are not empty, width, height, rows and columns
// (commas between the numbers, "0" for an empty line), lines ending in LF. When Cells (row by row)
// is a complete board, no cell gray, whose runs are the clues, it is written as the "goal".
std::string NonText(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Cells);
