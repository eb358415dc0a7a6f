/*
 * Prints a puzzle sheet, directly or through a preview dialog. SetUpSheetPrinter must run before
 * painting starts, since it sets the page layout; PrintPuzzleSheet then paints the page on
 * whichever printer it is given, and the preview calls it for its own painting.
 */
#include "ui/exchange/puzzle_print.h"

#include "model/zy_puzzle.h"
#include "ui/exchange/puzzle_sheet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

bool PrintPuzzleSheet(QPrinter& Printer, const TZyPuzzle& Puzzle) {
    QPainter Painter;
    if (!Painter.begin(&Printer))
        return false;
    PaintPuzzleSheetPage(Painter, Printer, Puzzle);
    // The painter is ended first, so the state read afterwards covers the finished job.
    return Painter.end() && Printer.printerState() != QPrinter::Error;
}

void SetUpSheetPrinter(QPrinter& Printer, const TZyPuzzle& Puzzle) {
    Printer.setPageLayout(PuzzleSheetPageLayout(Puzzle));
    Printer.setDocName(QString::fromUtf8(Puzzle.Title().c_str()));
    Printer.setCreator(QStringLiteral("DU Rovaza"));
}

void PreviewPuzzleSheet(QWidget* Parent, const TZyPuzzle& Puzzle) {
    QPrinter Printer(QPrinter::HighResolution);
    SetUpSheetPrinter(Printer, Puzzle);
    QPrintPreviewDialog Preview(&Printer, Parent);
    Preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    Preview.setWindowTitle(QCoreApplication::translate("TfrmDuRovaza", "Print puzzle"));
    // Large enough to read the clues: four fifths of the screen's height, and wide enough for
    // the page and the whole tool bar.
    if (const QScreen* Screen = Parent ? Parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize Room = Screen->availableGeometry().size();
        // On a screen with 1000 pixels of available height the window is 800 high and at least 750
        // wide, but never wider than the screen.
        const int Width = std::max(Preview.sizeHint().width(), Room.height() * 3 / 4);
        Preview.resize(std::min(Room.width(), Width), Room.height() * 4 / 5);
    }
    // Puzzle is captured by reference, which holds because exec() blocks until the dialog closes.
    QObject::connect(&Preview, &QPrintPreviewDialog::paintRequested, &Preview,
                     [&Puzzle](QPrinter* Target) { PrintPuzzleSheet(*Target, Puzzle); });
    Preview.exec();
}
