// File | Import... and File | Export...: .non and webpbn XML in, pictures through the import
// dialog, and .non, the board as PNG and the empty puzzle as PDF out.
#include "model/non_file.h"
#include "tests/ui/board_text.h"
#include "tests/ui/document_fixture.h"
#include "ui/board/board_colors.h"
#include "ui/board/board_view.h"
#include "ui/exchange/exchange_files.h"
#include "ui/exchange/image_import.h"
#include "ui/exchange/puzzle_sheet.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/exchange_commands.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

bool AllGray(const TZyGame& Game) {
    for (TCellState State : Game.Board())
        if (State != csGray)
            return false;
    return true;
}

using ExchangeCommands = DocumentTest;

TEST_F(ExchangeCommands, ImportedPuzzlesAreUnnamedModifiedDocuments) {
    WriteDocument("open.zyd", "Open");
    Open("open.zyd");
    WriteBytes("cat.non", "title \"Cat\"\nwidth 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n");
    WriteBytes("cat.xml", "<puzzleset><puzzle><title>Cat</title>"
                          "<clue type=\"rows\"><line><count>1</count><count>1</count></line>"
                          "<line><count>3</count></line></clue><clue type=\"columns\">"
                          "<line><count>2</count></line><line><count>1</count></line>"
                          "<line><count>2</count></line></clue></puzzle></puzzleset>");
    for (const char* Name : {"cat.non", "cat.xml"}) {
        SCOPED_TRACE(Name);
        TModalScript Script;
        if (Window->Parts().Document->Modified())
            Script.Box(Press(QMessageBox::No)); // the question about the previous import
        Script.File(Choose(PathOf(Name)));
        Trigger("mnuFileImport");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_EQ(Window->Game().Title(), "Cat");
        EXPECT_EQ(Clues(Window->Game(), skRow), "1 1|3");
        EXPECT_EQ(Clues(Window->Game(), skColumn), "2|1|2");
        EXPECT_TRUE(AllGray(Window->Game()));
        EXPECT_EQ(Window->Parts().Document->FileName(), TDocumentCommands::NoName);
        EXPECT_TRUE(Window->Parts().Document->Modified());
    }
}

TEST_F(ExchangeCommands, AFileThatCannotBeImportedIsReportedAndChangesNothing) {
    WriteDocument("open.zyd", "Open");
    Open("open.zyd");
    const QByteArray Before = GameText();
    WriteBytes("bad.non", "width 3\nheight 2\nrows\n1,1\n4\ncolumns\n2\n1\n2\n");
    WriteBytes("noise.png", "not a picture at all");
    const std::vector<std::pair<QString, QString>> Cases = {
        // A refused clue text is said plainly above the model's message.
        {"bad.non", "Error opening file bad.non\nRow 2: the clue 4 needs 4 cells, the row has "
                    "3.\nLine 5: n (0) must be greater equal k (1)."},
        {"noise.png", "Error opening file noise.png\nNot a puzzle or a picture: "},
    };
    for (const auto& [Name, Message] : Cases) {
        SCOPED_TRACE(Name.toStdString());
        TModalScript Script;
        Script.File(Choose(PathOf(Name))).Box(Press(QMessageBox::Ok));
        Trigger("mnuFileImport");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        ASSERT_EQ(Script.Seen().size(), 2u);
        EXPECT_TRUE(Script.Seen()[1].Text.startsWith(Message))
            << Script.Seen()[1].Text.toStdString();
        EXPECT_EQ(Script.Seen()[1].Title, "Warning");
        EXPECT_EQ(GameText(), Before);
        EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("open.zyd"));
        EXPECT_FALSE(Window->Parts().Document->Modified());
    }
}

TEST_F(ExchangeCommands, APictureBecomesAPuzzleThroughTheImportDialog) {
    // 8 x 4 pixels: the left half black, one white pixel-pair hole in the top left cell area.
    QImage Image(8, 4, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter(&Image).fillRect(0, 0, 4, 4, Qt::black);
    ASSERT_TRUE(Image.save(PathOf("pic.png")));
    int Rows = 0;
    TModalScript Script;
    Script.File(Choose(PathOf("pic.png"))).Window([&Rows](QWidget& Widget) {
        auto* Dialog = qobject_cast<TfrmImageImport*>(&Widget);
        if (!Dialog) {
            Widget.close();
            return;
        }
        Dialog->SetPictureWidth(4);
        Dialog->SetThreshold(128);
        Rows = Dialog->Picture().Rows;
        Dialog->accept();
    });
    Trigger("mnuFileImport");
    ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    EXPECT_EQ(Rows, 2);
    // The picture opens in the drawing mode; used as the puzzle it gives the clues.
    ASSERT_TRUE(Window->Parts().Drawing->Active());
    Window->Parts().Drawing->UsePicture();
    EXPECT_EQ(Window->Game().Title(), "pic");
    EXPECT_EQ(Clues(Window->Game(), skRow), "2|2");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "2|2||");
    EXPECT_TRUE(AllGray(Window->Game()));
    EXPECT_EQ(Window->Parts().Document->FileName(), TDocumentCommands::NoName);
    EXPECT_TRUE(Window->Parts().Document->Modified());
}

TEST(ImageImport, ThresholdAndAspect) {
    // One row of four grays, and a transparent pixel that counts as the white background.
    QImage Image(5, 1, QImage::Format_ARGB32);
    const int Grays[] = {0, 100, 200, 255};
    for (int i = 0; i < 4; ++i)
        Image.setPixel(i, 0, qRgb(Grays[i], Grays[i], Grays[i]));
    Image.setPixel(4, 0, qRgba(0, 0, 0, 0));
    struct TCase {
        int Threshold;
        std::vector<std::uint8_t> Cells;
    };
    for (const TCase& Case : {TCase{128, {1, 1, 0, 0, 0}}, TCase{201, {1, 1, 1, 0, 0}},
                              TCase{1, {1, 0, 0, 0, 0}}, TCase{255, {1, 1, 1, 0, 0}}}) {
        SCOPED_TRACE(Case.Threshold);
        const TImagePicture Picture = ImagePicture(Image, 5, Case.Threshold);
        EXPECT_EQ(Picture.Rows, 1);
        EXPECT_EQ(Picture.Cols, 5);
        EXPECT_EQ(Picture.Cells, Case.Cells);
    }
    EXPECT_EQ(PictureRows(QSize(300, 200), 30), 20);
    EXPECT_EQ(PictureRows(QSize(1000, 10), 30), 1);
    EXPECT_EQ(PictureRows(QSize(10, 1000), 200), MaxStripeCount);
    // Scaling averages: a 2 x 2 checkerboard block per cell is mid gray.
    QImage Checks(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            Checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    EXPECT_EQ(ImagePicture(Checks, 2, 100).Cells, (std::vector<std::uint8_t>{0, 0}));
    EXPECT_EQ(ImagePicture(Checks, 2, 160).Cells, (std::vector<std::uint8_t>{1, 1}));
}

TEST_F(ExchangeCommands, ExportWritesTheChosenFormatAndLeavesTheDocument) {
    WriteDocument("open.zyd", "Open");
    Open("open.zyd");
    Paint(1, 2);
    const std::string Expected = NonText(Window->Game(), Window->Game().Board());
    const std::vector<std::pair<int, QString>> Choices = {
        {1, "puzzle"}, {2, "board"}, {3, "sheet.PDF"}};
    for (const auto& [Entry, Name] : Choices) {
        SCOPED_TRACE(Name.toStdString());
        TModalScript Script;
        Script.File([&, Entry = Entry, Name = Name](QFileDialog& Dialog) {
            Dialog.selectNameFilter(ExportFilters()[Entry - 1]);
            Choose(PathOf(Name))(Dialog);
        });
        Trigger("mnuFileExport");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    EXPECT_EQ(Files(), QStringList({"board.png", "open.zyd", "puzzle.non", "sheet.PDF"}));
    EXPECT_EQ(ReadBytes("puzzle.non").toStdString(), Expected);
    const QImage Board(PathOf("board.png"));
    EXPECT_EQ(Board.size(), Window->Grid()->size());
    EXPECT_EQ(Board, Window->Grid()->grab().toImage().convertToFormat(Board.format()));
    EXPECT_TRUE(ReadBytes("sheet.PDF").startsWith("%PDF-"));
    EXPECT_GT(ReadBytes("sheet.PDF").size(), 1000);
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("open.zyd"));
    EXPECT_TRUE(Window->Parts().Document->Modified());

    // A file that cannot be written is reported.
    TModalScript Script;
    Script.Box(Press(QMessageBox::Ok));
    EXPECT_FALSE(
        Window->Parts().Exchange->ExportFile(PathOf("no/such/folder/x.pdf"), TExportFormat::Pdf));
    ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    EXPECT_EQ(Script.Seen()[0].Text, "Error exporting file x.pdf");
}

TEST(ExportTarget, ATypedExtensionOfAFormatPicksThatFormat) {
    using F = TExportFormat;
    const struct {
        const char* Typed;
        F Chosen;
        TExportTarget Expected;
    } Cases[] = {
        {"/d/knot-board.png", F::Non, {"/d/knot-board.png", F::Png}},
        {"/d/knot.PDF", F::Png, {"/d/knot.PDF", F::Pdf}},
        {"/d/knot.Non", F::Pdf, {"/d/knot.Non", F::Non}},
        {"/d/knot", F::Png, {"/d/knot.png", F::Png}},
        {"/d/knot.txt", F::Pdf, {"/d/knot.txt.pdf", F::Pdf}},
        {"/d/knot.pngx", F::Non, {"/d/knot.pngx.non", F::Non}},
        {"/d/knot.xml", F::Non, {"/d/knot.xml.non", F::Non}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        const TExportTarget Target = ExportTarget(QString::fromUtf8(Case.Typed), Case.Chosen);
        EXPECT_EQ(Target.FileName.toStdString(), Case.Expected.FileName.toStdString());
        EXPECT_EQ(Target.Format, Case.Expected.Format);
    }
}

TEST_F(ExchangeCommands, TheDialogWritesTheFormatOfATypedExtension) {
    const struct {
        int Entry;
        QString Typed;
        QString Written;
        QByteArray Start;
    } Cases[] = {
        {1, "knot-board.png", "knot-board.png", "\x89PNG"},
        {2, "knot-sheet.pdf", "knot-sheet.pdf", "%PDF-"},
        {3, "knot.notes", "knot.notes.pdf", "%PDF-"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Typed.toStdString());
        TModalScript Script;
        Script.File([&](QFileDialog& Dialog) {
            Dialog.selectNameFilter(ExportFilters()[Case.Entry - 1]);
            Choose(PathOf(Case.Typed))(Dialog);
        });
        Trigger("mnuFileExport");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_TRUE(ReadBytes(Case.Written).startsWith(Case.Start));
    }
    EXPECT_EQ(Files(), QStringList({"knot-board.png", "knot-sheet.pdf", "knot.notes.pdf"}));
}

TEST_F(ExchangeCommands, AFailedExportKeepsThePreviousFileByteForByte) {
    const QByteArray Previous = "the previous export, which must survive";
    const struct {
        TExportFormat Format;
        const char* Name;
    } Cases[] = {{TExportFormat::Non, "old.non"},
                 {TExportFormat::Png, "old.png"},
                 {TExportFormat::Pdf, "old.pdf"}};
    for (TSaveStep Step : {TSaveStep::Write, TSaveStep::Sync, TSaveStep::Rename}) {
        for (const auto& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + " step " + std::to_string(int(Step)));
            WriteBytes(Case.Name, Previous);
            TSaveFault Fault(Step, ENOSPC);
            TModalScript Script;
            Script.Box(Press(QMessageBox::Ok));
            EXPECT_FALSE(Window->Parts().Exchange->ExportFile(PathOf(Case.Name), Case.Format));
            ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
            EXPECT_EQ(Script.Seen()[0].Text,
                      QStringLiteral("Error exporting file ") + QString::fromUtf8(Case.Name));
            EXPECT_EQ(ReadBytes(Case.Name), Previous);
        }
    }
    EXPECT_EQ(Files(), QStringList({"old.non", "old.pdf", "old.png"}));
    // The disk works again: the same exports replace the files.
    for (const auto& Case : Cases) {
        TModalScript Script;
        EXPECT_TRUE(Window->Parts().Exchange->ExportFile(PathOf(Case.Name), Case.Format));
        EXPECT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_NE(ReadBytes(Case.Name), Previous) << Case.Name;
    }
}

TEST_F(ExchangeCommands, TheBoardPictureShowsThePuzzleOnly) {
    TBoardView& View = *Window->Grid();
    View.setFocus();
    View.SetCursor(1, 1);
    QTest::mouseMove(&View, CellCentre(View, View.ColToGrid(2), View.RowToGrid(3)));
    QCoreApplication::processEvents();
    ASSERT_EQ(View.HighlightRow(), 3);
    ASSERT_EQ(View.HighlightCol(), 2);
    const auto Count = [](const QImage& Image, const QColor& Colour) {
        int N = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                N += Image.pixelColor(x, y) == Colour;
        return N;
    };
    // On screen both show; the picture has neither, and the screen keeps them.
    const QImage Screen = GrabGrid(View);
    ASSERT_GT(Count(Screen, BoardColors::ClueHighlight), 0);
    ASSERT_EQ(View.hasFocus(), true);
    ASSERT_GT(Count(Screen, BoardColors::Cursor), 0);
    TModalScript Script;
    ASSERT_TRUE(Window->Parts().Exchange->ExportFile(PathOf("board.png"), TExportFormat::Png));
    EXPECT_TRUE(Script.Done()) << Script.Describe().toStdString();
    const QImage Picture = QImage(PathOf("board.png")).convertToFormat(Screen.format());
    EXPECT_EQ(Picture.size(), Screen.size());
    EXPECT_EQ(Count(Picture, BoardColors::ClueHighlight), 0);
    EXPECT_EQ(Count(Picture, BoardColors::Cursor), 0);
    EXPECT_EQ(View.HighlightRow(), 3);
    EXPECT_EQ(Count(GrabGrid(View), BoardColors::ClueHighlight),
              Count(Screen, BoardColors::ClueHighlight));
}

// Dark pixels in a column of the image between rows Top and Bottom.
int DarkInColumn(const QImage& Image, int X, int Top, int Bottom) {
    int Dark = 0;
    for (int y = Top; y < Bottom; ++y)
        Dark += qGray(Image.pixel(X, y)) < 100;
    return Dark;
}

TEST(PuzzleSheet, ThickLinesEveryFifthCellAndCluesBesideTheGrid) {
    TZyDefinition Puzzle;
    // 6 rows x 7 columns; row 0 "1 2 1", column 3 empty.
    MakePuzzle(Puzzle, "Sheet", {"1 2 1", "3", "1", "2", "1", "1"},
               {"1", "2", "1", "", "3", "1", "2"});
    QImage Page(800, 800, QImage::Format_RGB32);
    Page.fill(Qt::white);
    {
        QPainter Painter(&Page);
        PaintPuzzleSheet(Painter, Puzzle, QRectF(0, 0, 800, 800), 40);
    }
    const TPuzzleSheetLayout L = TPuzzleSheetLayout::For(Puzzle, QRectF(0, 0, 800, 800), 40);
    EXPECT_EQ(L.Cell, 40);
    EXPECT_EQ(L.RowClues, 3);
    EXPECT_EQ(L.ColClues, 1);
    EXPECT_EQ(L.Grid.size(), QSizeF(7 * 40, 6 * 40));
    const int Top = int(L.Grid.top()) + 5;
    const int Bottom = int(L.Grid.bottom()) - 5;
    // Width of the dark band of each vertical grid line, at the middle of the grid.
    auto LineWidth = [&](int Col) {
        const int X0 = int(L.Grid.left() + Col * L.Cell);
        int Width = 0;
        for (int x = X0 - 6; x <= X0 + 6; ++x)
            Width += DarkInColumn(Page, x, Top, Bottom) > (Bottom - Top) / 2;
        return Width;
    };
    EXPECT_GE(LineWidth(0), 4);
    EXPECT_GE(LineWidth(5), 4);
    EXPECT_GE(LineWidth(7), 4);
    EXPECT_LE(LineWidth(1), 2);
    EXPECT_LE(LineWidth(4), 2);
    EXPECT_GE(LineWidth(4), 1);
    // Row 0's three clues stand in the three places left of the grid; column 3 shows none.
    auto Ink = [&](const QRectF& Box) {
        int Dark = 0;
        const QRect R = Box.toRect().adjusted(4, 4, -4, -4);
        for (int x = R.left(); x <= R.right(); ++x)
            Dark += DarkInColumn(Page, x, R.top(), R.bottom());
        return Dark;
    };
    for (int k = 1; k <= 3; ++k)
        EXPECT_GT(Ink(QRectF(L.Grid.left() - k * 40, L.Grid.top(), 40, 40)), 10) << k;
    EXPECT_GT(Ink(QRectF(L.Grid.left() + 2 * 40, L.Grid.top() - 40, 40, 40)), 10);
    EXPECT_EQ(Ink(QRectF(L.Grid.left() + 3 * 40, L.Grid.top() - 40, 40, 40)), 0);
    EXPECT_GT(Ink(L.Title), 50);
}

} // namespace
