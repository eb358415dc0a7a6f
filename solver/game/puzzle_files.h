// Puzzle files by the extension of their name: the document (".zyd") and template (".zyt")
// file, and the exchange formats ".non" and webpbn ".xml".
#pragma once

#include <string>

class TZyGame;

enum class TPuzzleFormat { Unknown, Document, Non, WebpbnXml };

// The format a file name's extension names: ".zyd" and ".zyt" a document, ".non" and ".xml"
// the exchange formats (compared without regard to case); anything else Unknown.
TPuzzleFormat PuzzleFormatOf(const std::string& FileName);

// What LoadPuzzleFile makes of a name whose extension names no format: an error, or a document
// (the command line reads every other name as one, whose reader then says what is wrong).
enum class TOtherNames { Refuse, ReadAsDocument };

// Loads a puzzle file of any known format into Game; the game changes only once the whole
// file has been read. A .non or .xml puzzle comes with every cell gray. Raises EZyError for an
// unknown extension (unless Others reads it as a document), and the reader's errors.
void LoadPuzzleFile(const std::string& FileName, TZyGame& Game,
                    TOtherNames Others = TOtherNames::Refuse);

// Saves Game as a document (".zyd", ".zyt"), a .non or a webpbn .xml file; the file is replaced only once
// the new text is completely written. Raises EZyError for any other extension (nothing is
// written then), and the writer's errors.
void SavePuzzleFile(const std::string& FileName, const TZyGame& Game);
