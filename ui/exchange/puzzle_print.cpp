#include "ui/exchange/puzzle_print.h"

#include "model/zy_puzzle.h"
#include "ui/exchange/puzzle_sheet.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool PrintPuzzleSheet(QPrinter& Printer, const TZyPuzzle& Puzzle) {
    QPainter Painter;
    if (!Painter.begin(&Printer))
        return false;
    PaintPuzzleSheetPage(Painter, Printer, Puzzle);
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
    QObject::connect(&Preview, &QPrintPreviewDialog::paintRequested, &Preview,
                     [&Puzzle](QPrinter* Target) { PrintPuzzleSheet(*Target, Puzzle); });
    Preview.exec();
}
