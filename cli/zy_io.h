// Input and output shared by the zy commands: the puzzle file named on the command line ("-"
// for standard input) and the report streams.
#pragma once

#include <string>

class TZyGame;

// Loads a named puzzle file into Game: a .non or .xml file in its format, "SET.txt#N" puzzle
// $N of a tournament set file (model/tournament_set.h), any other name as a document (as Open
// does). Raises the reader's errors.
void LoadNamedPuzzle(const std::string& File, TZyGame& Game);

// Whether File names a tournament set file (".txt", compared without regard to case).
bool IsTournamentSet(const std::string& File);

// Loads FILE ("-": standard input, a document) into Game. On failure prints the model's message on
// standard error and answers false.
bool LoadOperand(const std::string& File, TZyGame& Game);

// Flushes standard output. When anything written to it was lost (a full disk, /dev/full, a
// closed pipe), prints "zy: standard output: " and the reason on standard error and answers
// false.
bool FlushStandardOutput();

// Writes Bytes to standard output directly (after anything buffered); on a failure prints why
// as FlushStandardOutput does and answers false.
bool WriteStandardOutput(const std::string& Bytes);

// Whether the document of "-o OutFile" goes to standard output: "-", or a name such as
// /dev/stdout that stands for it. The report then goes to standard error.
bool DocumentToStandardOutput(const std::string& OutFile);

// Writes Game's document as "-o OutFile" asks: "-" to standard output, anything else saved
// with SaveToFile. On a failure prints why and answers false.
bool WriteDocument(const TZyGame& Game, const std::string& OutFile);
