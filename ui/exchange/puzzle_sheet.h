// The empty puzzle on paper: title, clues and an empty grid with a thick line after every fifth
// cell, painted on any QPainter (a PDF page, a printer's page, an image in the tests).
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class TZyPuzzle;

// Where the parts of the sheet go inside a page rectangle: square cells as large as fit (at
// most MaxCell), the row clues left of the grid, the column clues above it, the title on top.
struct TPuzzleSheetLayout {
    double Cell = 0;  // side of one cell
    QRectF Title;     // the title's line
    QRectF Grid;      // the cells, Cols x Rows squares
    int RowClues = 0; // clue places left of the grid (the longest row clue list)
    int ColClues = 0; // clue places above the grid (the longest column clue list)

    static TPuzzleSheetLayout For(const TZyPuzzle& Puzzle, const QRectF& Page, double MaxCell);
};

// Paints the sheet of Puzzle into Page.
void PaintPuzzleSheet(QPainter& Painter, const TZyPuzzle& Puzzle, const QRectF& Page,
                      double MaxCell);

// The page of the sheet: A4 with margins of 15 mm, portrait, or landscape for a wide puzzle.
QPageLayout PuzzleSheetPageLayout(const TZyPuzzle& Puzzle);

// Paints the sheet on the page of Device (a PDF writer or a printer, set up with
// PuzzleSheetPageLayout or as the user chose), through Painter, which is active on Device:
// cells of at most 8 mm, whatever the device's resolution.
void PaintPuzzleSheetPage(QPainter& Painter, QPagedPaintDevice& Device, const TZyPuzzle& Puzzle);

// The sheet as a one-page A4 PDF (portrait, or landscape for a wide puzzle), made in memory so
// that it is written to disk only once complete. Raises EZyError when it cannot be made.
QByteArray PuzzlePdf(const TZyPuzzle& Puzzle);
