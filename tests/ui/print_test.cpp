// File | Print...: the preview of the empty puzzle sheet, and the sheet on a printer.
#include "tests/ui/document_fixture.h"
#include "ui/exchange/puzzle_print.h"
#include "ui/exchange/puzzle_sheet.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using PrintTest = DocumentTest;

// The page boxes of a PDF's pages, as written: "[0 0 595 842]" for A4 portrait.
QStringList MediaBoxes(const QByteArray& Pdf) {
    // The PDF is searched as text. Latin-1 turns every byte into one character, so binary parts
    // can't upset the conversion, and simplified() evens out the spacing so that boxes can be
    // compared as strings. The list has one entry for each box found, in file order.
    QStringList Boxes;
    const QRegularExpression Box(QStringLiteral(R"(/MediaBox\s*\[([^\]]*)\])"));
    auto Match = Box.globalMatch(QString::fromLatin1(Pdf));
    while (Match.hasNext())
        Boxes << Match.next().captured(1).simplified();
    return Boxes;
}

TEST_F(PrintTest, ThePreviewShowsTheSheetOnOnePageOfItsLayout) {
    struct TCase {
        const char* Name;
        std::vector<std::string> Rows, Cols;
        QPageLayout::Orientation Orientation;
    };
    // Tall has six rows and two columns, Wide two rows and twelve columns, so the shape of the
    // puzzle decides which way the page is turned.
    const TCase Cases[] = {
        {"Tall", {"1", "1", "1", "1", "1", "1"}, {"6", ""}, QPageLayout::Portrait},
        {"Wide",
         {"1 1 1 1 1 1", ""},
         {"1", "", "1", "", "1", "", "1", "", "1", "", "1", ""},
         QPageLayout::Landscape},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TZyDefinition Definition;
        MakePuzzle(Definition, Case.Name, Case.Rows, Case.Cols);
        LoadPuzzle(*Window, Definition);
        // No document has -1 pages, so a value left unset can't pass for a real count.
        int Pages = -1;
        QPageLayout::Orientation Orientation = QPageLayout::Portrait;
        QString Document;
        TModalScript Script;
        // The handler is registered before the menu command is triggered, as it has to act while
        // the preview is open. It copies the values out and then closes the dialog with reject(),
        // so nothing is printed and the checks below don't touch the dialog.
        Script.Window([&](QWidget& Shown) {
            auto* Preview = qobject_cast<QPrintPreviewDialog*>(&Shown);
            ASSERT_NE(Preview, nullptr) << Shown.metaObject()->className();
            auto* Pane = Preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(Pane, nullptr);
            Pages = Pane->pageCount();
            Orientation = Preview->printer()->pageLayout().orientation();
            Document = Preview->printer()->docName();
            Preview->reject();
        });
        Trigger("mnuFilePrint");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_EQ(Pages, 1);
        EXPECT_EQ(Orientation, Case.Orientation);
        EXPECT_EQ(Document, Case.Name);
        // The page the export's PDF has.
        EXPECT_EQ(Orientation, PuzzleSheetPageLayout(Window->Game()).orientation());
    }
}

TEST_F(PrintTest, ThePrinterGetsThePageOfTheExportedSheet) {
    const QString Printed = PathOf("printed.pdf");
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Printed);
    // The page is set up before printing starts, since QPrinter needs its layout before a painter
    // begins on it.
    SetUpSheetPrinter(Printer, Window->Game());
    ASSERT_TRUE(PrintPuzzleSheet(Printer, Window->Game()));
    const QByteArray Bytes = ReadBytes("printed.pdf");
    ASSERT_TRUE(Bytes.startsWith("%PDF-"));
    const QStringList Boxes = MediaBoxes(Bytes);
    // One box means one page, and the assertion also guards front() below. There 0 0 595 842 is
    // split into four parts, of which mid(2, 2) keeps the width and height; a .000000 after a
    // number is dropped first from the comparison text.
    ASSERT_EQ(Boxes.size(), 1);
    // A4 portrait, in points.
    EXPECT_EQ(Boxes.front().split(' ').mid(2, 2).join(' ').replace(".000000", ""), "595 842");
    // The full boxes are compared here, origin included, so print and export must agree on the
    // page exactly.
    EXPECT_EQ(Boxes, MediaBoxes(PuzzlePdf(Window->Game())));
}

TEST_F(PrintTest, APrinterThatCannotPrintIsReported) {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setOutputFormat(QPrinter::PdfFormat);
    // QPrinter doesn't make missing folders, so the output file can't be opened. The setup is
    // otherwise that of the test above, and the failure must come back as false.
    Printer.setOutputFileName(PathOf("no such folder/printed.pdf"));
    SetUpSheetPrinter(Printer, Window->Game());
    EXPECT_FALSE(PrintPuzzleSheet(Printer, Window->Game()));
}

} // namespace
