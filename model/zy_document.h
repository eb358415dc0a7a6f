// The document file (".zyd", and ".zyt" for templates): a puzzle and its board as lines of
// text, CR LF after each.
#pragma once

#include "model/zy_definition.h"
#include "model/zy_types.h"

#include <string>
#include <vector>

class TByteSource;

// The character of a cell in a document's lines of cells (and wherever a board is printed):
// '#' black, '-' white, '?' gray.
char CellChar(TCellState State);

// The text of a document: the header, the title (a CR or byte 26 in it written as a space, see
// FileSafeTitle), the counts, every row's and every column's clue list, and one line of cells
// per row. Cells holds RowCount * ColCount states, row by row.
std::string DocumentText(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Cells);

// Reads a whole document from Source into Puzzle (an empty definition) and Cells. The clue
// lists are checked to fit their lines, rows before columns, before any line of cells is read.
// Raises EZyError, EConvertError or EInOutError with the message of the first fault; Puzzle
// and Cells then hold what was read so far.
void ReadDocument(TByteSource& Source, TZyDefinition& Puzzle, std::vector<TCellState>& Cells);
