// File | Print...: the empty puzzle sheet of Export's PDF, on a printer, after a preview.
#pragma once

class QPrinter;
class QWidget;
class TZyPuzzle;

// Prints the sheet on Printer, as set up (the page layout of the sheet unless the user chose
// another). Answers whether the printer took the page.
bool PrintPuzzleSheet(QPrinter& Printer, const TZyPuzzle& Puzzle);

// Sets Printer up for the sheet: its page layout, the puzzle's title as the document name.
void SetUpSheetPrinter(QPrinter& Printer, const TZyPuzzle& Puzzle);

// The preview of the sheet over Parent, from which the user prints it (the print dialog
// chooses the printer); ends when the preview closes.
void PreviewPuzzleSheet(QWidget* Parent, const TZyPuzzle& Puzzle);
