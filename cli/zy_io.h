// Input and output shared by the zy commands: the puzzle file named on the command line ("-"
// for standard input) and the report streams.
#pragma once

#include <string>

class TZyGame;

// Loads a named puzzle file into Game: a .non or .xml file in its format, any other name as a
// document (as Open does). Raises the reader's errors.
void LoadNamedPuzzle(const std::string& File, TZyGame& Game);

// Loads FILE ("-": standard input, a document) into Game. On failure prints the model's message on
// standard error and answers false.
bool LoadOperand(const std::string& File, TZyGame& Game);
