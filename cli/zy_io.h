// Input and output shared by the zy commands: the puzzle file named on the command line ("-"
// for standard input) and the report streams.
#pragma once

#include <string>

class TZyGame;

// Loads FILE ("-": standard input) into Game. On failure prints the model's message on
// standard error and answers false.
bool LoadOperand(const std::string& File, TZyGame& Game);
