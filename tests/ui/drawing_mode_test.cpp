// The drawing mode through real presses: the clues follow the picture, the live verdict and
// its rings come back from the background solver, Use as puzzle and Cancel drawing.
#include "model/picture_puzzle.h"
#include "model/zy_document.h"
#include "model/zy_types.h"
#include "solver/full_solver.h"
#include "tests/ui/board_text.h"
#include "tests/ui/document_fixture.h"
#include "tests/ui/drawing_fixture.h"
#include "tests/ui/house_picture.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/picture_size_dialog.h"
#include "ui/exchange/exchange_files.h"
#include "ui/exchange/image_import.h"
#include "ui/solving/live_verdict.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"
#include "ui/window/play_runs.h"
#include "ui/window/solve_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the image import dialog: the picture four cells wide. Another window is closed.
void ImportFourCellsWide(QWidget& Widget) {
    auto* Dialog = qobject_cast<TfrmImageImport*>(&Widget);
    if (!Dialog) {
        Widget.close();
        return;
    }
    Dialog->SetPictureWidth(4);
    Dialog->accept();
}

class DrawingMode : public DrawingTest {
protected:
    // The ringed cells as a picture, '*' ringed, '.' not, rows ended by ','.
    std::string Marks() const {
        const auto& M = Window->Grid()->Marks();
        std::string Text;
        const int Cols = Window->Game().StripeCount(skColumn);
        for (std::size_t i = 0; i < M.size(); ++i)
            Text += std::string(M[i] ? "*" : ".") + ((i + 1) % Cols == 0 ? "," : "");
        return Text;
    }
    void Press(int Row, int Col, Qt::MouseButton Button = Qt::LeftButton) {
        const int L = Window->Grid()->Options().LightsShown() ? 1 : 0;
        Click(*Window->Grid(), CellCentre(*Window->Grid(), Col + 1 + L, Row + 1 + L), Button);
    }
    // File | New | Draw picture of Rows x Cols.
    void NewDrawing(int Rows, int Cols) {
        TModalScript Script;
        Script.Window([Rows, Cols](QWidget& Widget) {
            auto* Dialog = qobject_cast<TfrmPictureSize*>(&Widget);
            if (!Dialog) {
                Widget.close();
                return;
            }
            Dialog->edtRows->setValue(Rows);
            Dialog->edtCols->setValue(Cols);
            Dialog->accept();
        });
        Trigger("mnuFileNewDraw");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        ASSERT_TRUE(Window->Parts().Drawing->Active());
    }
};

TEST_F(DrawingMode, PressesDrawTheCluesAndTheVerdictFollows) {
    NewDrawing(3, 4);
    EXPECT_EQ(BoardText(Window->Game()), "----,----,----,");
    EXPECT_TRUE(Window->Parts().Drawing->VerdictLabel()->isVisible());
    EXPECT_EQ(Verdict(), "Unique: line logic alone");

    // Two cells on a diagonal: the clues allow the other diagonal too.
    Press(0, 0);
    Press(1, 1);
    EXPECT_EQ(Clues(Window->Game(), skRow), "1|1|");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "1|1||");
    EXPECT_EQ(Verdict(), "Not unique: 4 cells could be otherwise");
    EXPECT_EQ(Marks(), "**..,**..,....,");
    // The window, at its least size for this small picture, shows the verdict in full.
    QCoreApplication::processEvents();
    const QLabel* Label = Window->Parts().Drawing->VerdictLabel();
    EXPECT_GE(Label->width(), Label->fontMetrics().horizontalAdvance(Label->text()));
    EXPECT_LE(Label->mapTo(Window.get(), QPoint(Label->width(), 0)).x(), Window->width());

    // A third cell makes it unique; a right press takes a cell away again.
    Press(0, 1);
    Press(2, 3);
    Press(2, 3, Qt::RightButton);
    EXPECT_EQ(BoardText(Window->Game()), "##--,-#--,----,");
    EXPECT_EQ(Clues(Window->Game(), skRow), "2|1|");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "1|2||");
    EXPECT_EQ(Verdict(), "Unique: line logic alone");
    EXPECT_EQ(Marks(), "");
    // A left press on a black cell makes it white.
    Press(0, 0);
    EXPECT_EQ(BoardText(Window->Game()), "-#--,-#--,----,");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "|2||");
}

TEST_F(DrawingMode, UseAsPuzzleKeepsTheCluesAndClearsTheBoard) {
    NewDrawing(2, 3);
    Press(0, 0);
    Press(0, 1);
    Press(1, 2);
    Verdict();
    Trigger("mnuGamePictureUse");
    EXPECT_FALSE(Window->Parts().Drawing->Active());
    EXPECT_FALSE(Window->Parts().Drawing->VerdictLabel()->isVisible());
    EXPECT_EQ(Clues(Window->Game(), skRow), "2|1");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "1|1|1");
    EXPECT_EQ(BoardText(Window->Game()), "???,???,");
    EXPECT_EQ(Window->Parts().Document->FileName(), TDocumentCommands::NoName);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Marks(), "");
    // Presses play again.
    Press(0, 0);
    EXPECT_EQ(BoardText(Window->Game()), "#??,???,");
}

TEST_F(DrawingMode, EditPictureStartsFromTheSolutionAndCancelRestoresEverything) {
    WriteDocument("open.zyd", "Open");
    Open("open.zyd");
    {
        TModalScript Script;
        Script.Box(::Press(QMessageBox::Ok));
        Trigger("mnuGameClear");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    ASSERT_FALSE(Window->Parts().Document->Modified());
    const QByteArray Before = GameText();
    Trigger("mnuGamePictureEdit");
    ASSERT_TRUE(Window->Parts().Drawing->Active());
    // Rows "2" and "1" over three columns of "1": two pictures fit; the first solution found
    // is the picture, and the rings show the four cells the other one changes.
    const std::string Board = BoardText(Window->Game());
    EXPECT_TRUE(Board == "##-,--#," || Board == "-##,#--,") << Board;
    EXPECT_EQ(Verdict(), "Not unique: 4 cells could be otherwise");
    EXPECT_EQ(Marks(), "*.*,*.*,");
    EXPECT_EQ(Window->Game().Title(), "Open");

    Window->Parts().Drawing->InvertPicture();
    Window->Parts().Drawing->ShiftPicture(0, 1);
    EXPECT_NE(GameText(), Before);
    Trigger("mnuGamePictureCancel");
    EXPECT_FALSE(Window->Parts().Drawing->Active());
    EXPECT_EQ(GameText(), Before);
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("open.zyd"));
    EXPECT_FALSE(Window->Parts().Document->Modified());
    EXPECT_EQ(Marks(), "");
}

// On a hard puzzle the look for its picture runs off the window's thread, in a box that Escape
// cancels: drawing then starts from a blank picture.
TEST_F(DrawingMode, EditPictureLooksForThePictureInABoxThatCancels) {
    TZyDefinition Definition;
    Definition.SetTitle("Hard");
    SetPictureClues(Definition, 100, 100, RandomPicture(100, 100, 50, 5));
    LoadPuzzle(*Window, Definition);
    const TEscapeProgress Escape(*Window, "dlgSolving");
    Trigger("mnuGamePictureEdit");
    EXPECT_TRUE(Escape.Seen());
    ASSERT_TRUE(Window->Parts().Drawing->Active());
    for (TCellState Cell : Window->Game().Board())
        ASSERT_EQ(Cell, csWhite);
    EXPECT_EQ(Window->Game().Title(), "Hard");
}

// Use as puzzle after Edit picture is one step on top of the steps played on the open puzzle:
// Undo brings that puzzle back at its size, and the steps before apply to it again; Redo brings
// the picture's puzzle. The caption's mark follows the saved state through all of them.
TEST_F(DrawingMode, UseAsPuzzleOnTheOpenPuzzleIsOneUndoableStep) {
    WriteDocument("open.zyd", "Open");
    Open("open.zyd");
    const QSize OpenedSize = Window->size();
    const QSize OpenedMinimum = Window->minimumSize();
    Paint(1, 1);
    Trigger("mnuFileSave");
    ASSERT_FALSE(Window->Parts().Document->Modified());
    Paint(0, 1);
    const QByteArray Played = GameText();
    auto Mark = [this] { return Window->windowTitle().mid(10, 1).toStdString(); };
    auto Enabled = [this](const char* Name) {
        return Window->findChild<QAction*>(QString::fromLatin1(Name))->isEnabled();
    };
    auto ExpectLaidOut = [this] {
        EXPECT_EQ(Window->Grid()->RowCount(),
                  Window->Grid()->RowToGrid(Window->Game().StripeCount(skRow)));
        EXPECT_EQ(Window->Grid()->ColCount(),
                  Window->Grid()->ColToGrid(Window->Game().StripeCount(skColumn)));
    };

    // The picture is the board: "##-,-#-,"; a column more and a cell in it.
    Trigger("mnuGamePictureEdit");
    ASSERT_TRUE(Window->Parts().Drawing->Active());
    Trigger("mnuGamePictureAddRight");
    Press(1, 3);
    EXPECT_EQ(BoardText(Window->Game()), "##--,-#-#,");
    Trigger("mnuGamePictureUse");
    ASSERT_FALSE(Window->Parts().Drawing->Active());
    const QByteArray Picture = GameText();
    EXPECT_EQ(Clues(Window->Game(), skRow), "2|1 1");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "1|2||1");
    EXPECT_EQ(BoardText(Window->Game()), "????,????,");
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("open.zyd"));
    EXPECT_EQ(Mark(), "+");
    EXPECT_TRUE(Enabled("mnuEditUndo"));
    EXPECT_FALSE(Enabled("mnuEditRedo"));
    ExpectLaidOut();

    // Back to the puzzle as it was when the drawing began, laid out as when it was opened.
    Trigger("mnuEditUndo");
    EXPECT_EQ(GameText(), Played);
    EXPECT_EQ(Window->Game().Title(), "Open");
    EXPECT_EQ(Clues(Window->Game(), skRow), "2|1");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "1|1|1");
    EXPECT_EQ(BoardText(Window->Game()), "##?,?#?,");
    EXPECT_EQ(Mark(), "+");
    ExpectLaidOut();
    EXPECT_EQ(Window->minimumSize(), OpenedMinimum);
    EXPECT_EQ(Window->size(), OpenedSize);
    // The cell steps before it undo on that puzzle, around the saved state.
    Trigger("mnuEditUndo");
    EXPECT_EQ(BoardText(Window->Game()), "#??,?#?,");
    EXPECT_EQ(Mark(), "-");
    Trigger("mnuEditUndo");
    EXPECT_EQ(BoardText(Window->Game()), "#??,???,");
    EXPECT_EQ(Mark(), "+");
    EXPECT_FALSE(Enabled("mnuEditUndo"));

    // Redo all the way: the played board, then the picture's puzzle.
    Trigger("mnuEditRedo");
    EXPECT_EQ(Mark(), "-");
    Trigger("mnuEditRedo");
    EXPECT_EQ(GameText(), Played);
    Trigger("mnuEditRedo");
    EXPECT_EQ(GameText(), Picture);
    EXPECT_EQ(Clues(Window->Game(), skRow), "2|1 1");
    EXPECT_EQ(Mark(), "+");
    EXPECT_FALSE(Enabled("mnuEditRedo"));
    ExpectLaidOut();

    // Saved as the picture's puzzle and played on, the old puzzle behind it is a change again.
    Trigger("mnuFileSave");
    EXPECT_EQ(Mark(), "-");
    Paint(0, 0);
    Trigger("mnuEditUndo");
    EXPECT_EQ(Mark(), "-");
    Trigger("mnuEditUndo");
    EXPECT_EQ(GameText(), Played);
    EXPECT_EQ(Mark(), "+");
    Trigger("mnuEditRedo");
    EXPECT_EQ(GameText(), Picture);
    EXPECT_EQ(Mark(), "-");
    // A new step on the picture's puzzle plays on it, and leaves the redo of that step behind.
    Paint(1, 3);
    EXPECT_FALSE(Enabled("mnuEditRedo"));
    EXPECT_EQ(BoardText(Window->Game()), "????,???#,");
}

// A picture of the same size leaves the window as the user made it when Undo brings the puzzle
// back; only the clues may need other room.
TEST_F(DrawingMode, UndoOfAPictureOfTheSameSizeKeepsTheWindowsSize) {
    WriteDocument("open.zyd", "Open");
    Open("open.zyd");
    Trigger("mnuGamePictureEdit");
    Press(1, 0);
    Trigger("mnuGamePictureUse");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "2||");
    const QSize Larger = Window->size() + QSize(40, 30);
    Window->resize(Larger);
    QCoreApplication::processEvents();
    Trigger("mnuEditUndo");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "1|1|1");
    EXPECT_EQ(Window->size(), Larger);
}

// A new picture is a new document: whatever steps the puzzle before had, Undo has none to take.
TEST_F(DrawingMode, ANewPictureStartsWithoutSteps) {
    QImage Image(4, 2, QImage::Format_RGB32);
    Image.fill(Qt::white);
    Image.setPixel(0, 0, qRgb(0, 0, 0));
    ASSERT_TRUE(Image.save(PathOf("pic.png")));
    const std::function<void()> Starts[] = {
        [this] { NewDrawing(2, 4); },
        [this] {
            TModalScript Script;
            Script.File(Choose(PathOf("pic.png"))).Window(ImportFourCellsWide);
            Trigger("mnuFileImport");
            ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        },
    };
    for (const auto& Start : Starts) {
        Window = ShowMainWindow();
        WriteDocument("open.zyd", "Open");
        Open("open.zyd");
        Paint(1, 1);
        Trigger("mnuFileSave");
        ASSERT_GT(Window->Parts().Runs->UndoStack()->count(), 0);
        Start();
        ASSERT_TRUE(Window->Parts().Drawing->Active());
        Press(1, 2);
        Trigger("mnuGamePictureUse");
        EXPECT_EQ(Window->Parts().Runs->UndoStack()->count(), 0);
        EXPECT_FALSE(Window->findChild<QAction*>("mnuEditUndo")->isEnabled());
        EXPECT_EQ(Window->Parts().Document->FileName(), TDocumentCommands::NoName);
        EXPECT_TRUE(Window->Parts().Document->Modified());
        EXPECT_EQ(Window->Game().StripeCount(skColumn), 4);
    }
}

// A new or imported picture is what the caption names from its start, and leaving it asks one
// question, about the picture: the puzzle before it was asked about as the picture began.
TEST_F(DrawingMode, ANewPictureIsTheDocumentOfTheCaptionAndOfTheQuestion) {
    QImage Image(4, 2, QImage::Format_RGB32);
    Image.fill(Qt::white);
    Image.setPixel(0, 0, qRgb(0, 0, 0));
    ASSERT_TRUE(Image.save(PathOf("pic.png")));
    WriteDocument("other.zyd", "Other");
    const struct {
        const char* Name;
        std::function<void()> Start;
    } Starts[] = {
        {"draw",
         [this] {
             TModalScript Script;
             Script.Box(::Press(QMessageBox::No)).Window([](QWidget& Widget) {
                 auto* Dialog = qobject_cast<TfrmPictureSize*>(&Widget);
                 if (!Dialog) {
                     Widget.close();
                     return;
                 }
                 Dialog->edtRows->setValue(2);
                 Dialog->edtCols->setValue(4);
                 Dialog->accept();
             });
             Trigger("mnuFileNewDraw");
             ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
         }},
        {"import",
         [this] {
             TModalScript Script;
             Script.Box(::Press(QMessageBox::No))
                 .File(Choose(PathOf("pic.png")))
                 .Window(ImportFourCellsWide);
             Trigger("mnuFileImport");
             ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
         }},
    };
    for (const auto& Case : Starts) {
        SCOPED_TRACE(Case.Name);
        Window = ShowMainWindow();
        WriteDocument("open.zyd", "Open");
        Open("open.zyd");
        Paint(1, 1);
        ASSERT_EQ(Window->windowTitle(), "Du Rovaza + open.zyd");
        // The painted puzzle is asked about once, as the picture begins: No.
        Case.Start();
        ASSERT_TRUE(Window->Parts().Drawing->Active());
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza + " + TDocumentCommands::NoName);
        TModalScript Script;
        Script.Box(::Press(QMessageBox::Ok)).File(Choose(PathOf("other.zyd")));
        Trigger("mnuFileOpen");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_EQ(Script.Seen()[0].Text, TDrawingMode::LeaveDrawingQuestion);
        EXPECT_FALSE(Window->Parts().Drawing->Active());
        EXPECT_EQ(Window->windowTitle(), "Du Rovaza - other.zyd");
    }
}

// The grid keeps its place and its cells while the picture's clues grow: the second stroke,
// aimed at the screen before the first was drawn, lands on the cells it was aimed at though
// the first brought a two-digit clue and another clue line.
TEST_F(DrawingMode, TheGridKeepsItsPlaceFromStrokeToStroke) {
    NewDrawing(20, 20);
    TBoardView& View = *Window->Grid();
    const auto Stroke = [&View](std::vector<std::pair<int, int>> Cells) {
        emit View.cellPressed(Cells[0].first, Cells[0].second, Qt::LeftButton);
        for (std::size_t i = 1; i < Cells.size(); ++i)
            emit View.cellDragged(Cells[i].first, Cells[i].second);
        emit View.dragFinished();
    };
    const QRect First = View.BoardCellRect(0, 0);
    const QSize Size = Window->size();
    const QPoint Origin = View.mapTo(Window.get(), QPoint(0, 0));
    std::vector<QPoint> Aim;
    for (int Col = 4; Col <= 8; ++Col)
        Aim.push_back(View.BoardCellRect(16, Col).center());

    std::vector<std::pair<int, int>> Down, Across;
    for (int Row = 0; Row < 12; ++Row)
        Down.push_back({Row, 0});
    for (int Col = 0; Col < 20; ++Col)
        Across.push_back({14, Col});
    Stroke(Down);   // column 0: "12"
    Stroke(Across); // row 14: "20", and a second number in every column
    QCoreApplication::processEvents();
    ASSERT_EQ(Window->Game().Stripes(0, skColumn).Text(), "12 1");
    ASSERT_EQ(Window->Game().Stripes(14, skRow).Text(), "20");

    EXPECT_EQ(View.BoardCellRect(0, 0), First);
    EXPECT_EQ(Window->size(), Size);
    EXPECT_EQ(View.mapTo(Window.get(), QPoint(0, 0)), Origin);
    std::vector<std::pair<int, int>> Aimed;
    for (const QPoint& Point : Aim) {
        const TBoardView::THit Hit = View.HitAt(Point.x(), Point.y());
        ASSERT_EQ(Hit.Part, TBoardView::THit::TPart::Cell);
        Aimed.push_back({Hit.Row, Hit.Col});
    }
    Stroke(Aimed);
    for (int Col = 0; Col < 20; ++Col)
        EXPECT_EQ(Window->Game().Cells(16, Col), Col >= 4 && Col <= 8 ? csBlack : csWhite) << Col;
    for (int Col = 0; Col < 20; ++Col)
        EXPECT_EQ(Window->Game().Cells(15, Col), csWhite) << Col;
}

// The drawing's own verdict judges the picture: Solve and Check are off while drawing, and
// neither changes the picture or its rings when called anyway.
TEST_F(DrawingMode, SolveAndCheckWaitForTheDrawingToEnd) {
    NewDrawing(2, 3);
    Press(0, 0);
    Press(1, 1);
    EXPECT_EQ(Verdict(), "Not unique: 4 cells could be otherwise");
    const std::string Picture = BoardText(Window->Game());
    const std::string Rings = Marks();
    ASSERT_EQ(Rings, "**.,**.,");
    auto Item = [&](const char* Name) {
        return Window->findChild<QAction*>(QString::fromLatin1(Name));
    };
    for (const char* Name : {"mnuGameSolve", "mnuGameCheck"}) {
        SCOPED_TRACE(Name);
        EXPECT_FALSE(Item(Name)->isEnabled());
        Trigger(Name);
    }
    for (const TFullSolveResult& Run :
         {Window->Parts().Solving->SolveBoard(), Window->Parts().Solving->CheckPuzzle()}) {
        EXPECT_EQ(Run.Verdict, TSolveVerdict::Stopped);
        EXPECT_EQ(Run.StopReason, "drawing");
    }
    EXPECT_EQ(BoardText(Window->Game()), Picture);
    EXPECT_EQ(Marks(), Rings);
    EXPECT_TRUE(Window->Parts().Drawing->Active());

    // Once the picture is the puzzle, Solve fills in the cells both solutions share.
    Trigger("mnuGamePictureUse");
    for (const char* Name : {"mnuGameSolve", "mnuGameCheck"})
        EXPECT_TRUE(Item(Name)->isEnabled()) << Name;
    Trigger("mnuGameSolve");
    EXPECT_EQ(BoardText(Window->Game()), "?\?-,?\?-,");
    EXPECT_EQ(Marks(), "**.,**.,");
}

TEST_F(DrawingMode, InvertAndShift) {
    Window->Parts().Drawing->StartDrawing(2, 3, {1, 0, 0, 1, 1, 0}, "P", true);
    Window->Parts().Drawing->InvertPicture();
    EXPECT_EQ(BoardText(Window->Game()), "-##,--#,");
    EXPECT_EQ(Clues(Window->Game(), skRow), "2|1");
    struct TCase {
        int DRow, DCol;
        const char* Board;
    };
    Window->Parts().Drawing->CancelDrawing();
    // From "-##,--#,": what leaves at an edge is lost, the other edge comes in white.
    for (const TCase& Case : {TCase{0, 1, "--#,---,"}, TCase{0, -1, "##-,-#-,"},
                              TCase{1, 0, "---,-##,"}, TCase{-1, 0, "--#,---,"}}) {
        SCOPED_TRACE(std::to_string(Case.DRow) + "," + std::to_string(Case.DCol));
        Window->Parts().Drawing->StartDrawing(2, 3, {0, 1, 1, 0, 0, 1}, "P", true);
        Window->Parts().Drawing->ShiftPicture(Case.DRow, Case.DCol);
        EXPECT_EQ(BoardText(Window->Game()), Case.Board);
        Window->Parts().Drawing->CancelDrawing();
    }
}

// The resize items through the menu, each on the same picture: lines come in white at their
// edge or go with what they held, and the clues, the board and the verdict follow.
TEST_F(DrawingMode, ResizeAtEachEdge) {
    struct TCase {
        const char* Item;
        const char* Board;
        const char* Rows;
        const char* Cols;
    };
    // From "-##,--#," (rows "2|1", columns "|1|2").
    const TCase Cases[] = {
        {"mnuGamePictureAddTop", "---,-##,--#,", "|2|1", "|1|2"},
        {"mnuGamePictureAddBottom", "-##,--#,---,", "2|1|", "|1|2"},
        {"mnuGamePictureAddLeft", "--##,---#,", "2|1", "||1|2"},
        {"mnuGamePictureAddRight", "-##-,--#-,", "2|1", "|1|2|"},
        {"mnuGamePictureRemoveTop", "--#,", "1", "||1"},
        {"mnuGamePictureRemoveBottom", "-##,", "2", "|1|1"},
        {"mnuGamePictureRemoveLeft", "##,-#,", "2|1", "1|2"},
        {"mnuGamePictureRemoveRight", "-#,--,", "1|", "|1"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Item);
        Window->Parts().Drawing->StartDrawing(2, 3, {0, 1, 1, 0, 0, 1}, "P", true);
        Trigger(Case.Item);
        EXPECT_TRUE(Window->Parts().Drawing->Active());
        EXPECT_EQ(BoardText(Window->Game()), Case.Board);
        EXPECT_EQ(Clues(Window->Game(), skRow), Case.Rows);
        EXPECT_EQ(Clues(Window->Game(), skColumn), Case.Cols);
        EXPECT_EQ(Window->Game().Title(), "P");
        // The board's grid has a line for every picture line after the clue areas.
        EXPECT_EQ(Window->Grid()->RowCount(),
                  Window->Grid()->RowToGrid(Window->Game().StripeCount(skRow)));
        EXPECT_EQ(Window->Grid()->ColCount(),
                  Window->Grid()->ColToGrid(Window->Game().StripeCount(skColumn)));
        EXPECT_EQ(Verdict(), "Unique: line logic alone");
        Window->Parts().Drawing->CancelDrawing();
    }
}

TEST_F(DrawingMode, ResizeKeepsDrawingAndTheVerdictAndRingsFollow) {
    WriteDocument("open.zyd", "Open");
    Open("open.zyd");
    const QByteArray Before = GameText();
    // A diagonal pair: two solutions over all four cells.
    Window->Parts().Drawing->StartDrawing(2, 2, {1, 0, 0, 1}, "D", false);
    EXPECT_EQ(Verdict(), "Not unique: 4 cells could be otherwise");
    EXPECT_EQ(Marks(), "**,**,");

    // A new row and column: the old rings go at once, the new verdict rings the new size.
    Trigger("mnuGamePictureAddBottom");
    Trigger("mnuGamePictureAddRight");
    EXPECT_EQ(Marks(), "");
    EXPECT_EQ(Verdict(), "Not unique: 4 cells could be otherwise");
    EXPECT_EQ(Marks(), "**.,**.,...,");
    // The new cells take presses; a full bottom row settles it.
    Press(2, 0);
    Press(2, 1);
    Press(2, 2);
    EXPECT_EQ(BoardText(Window->Game()), "#--,-#-,###,");
    EXPECT_EQ(Clues(Window->Game(), skRow), "1|1|3");
    EXPECT_EQ(Clues(Window->Game(), skColumn), "1 1|2|1");
    EXPECT_EQ(Verdict(), "Unique: line logic alone");
    EXPECT_EQ(Marks(), "");

    // Down to one row: the items that would remove the last row are off, the others on.
    Trigger("mnuGamePictureRemoveTop");
    Trigger("mnuGamePictureRemoveTop");
    EXPECT_EQ(BoardText(Window->Game()), "###,");
    Window->mnuGamePictureClick();
    auto Enabled = [this](const char* Name) {
        return Window->findChild<QAction*>(QString::fromLatin1(Name))->isEnabled();
    };
    EXPECT_FALSE(Enabled("mnuGamePictureRemoveTop"));
    EXPECT_FALSE(Enabled("mnuGamePictureRemoveBottom"));
    EXPECT_TRUE(Enabled("mnuGamePictureRemoveLeft"));
    EXPECT_TRUE(Enabled("mnuGamePictureAddTop"));
    EXPECT_FALSE(Window->Parts().Drawing->ResizePicture(-1, 0, 0, 0));
    EXPECT_FALSE(
        Window->Parts().Drawing->ResizePicture(1, -2, 0, 0)); // would remove more than there is
    EXPECT_FALSE(Window->Parts().Drawing->ResizePicture(0, 0, MaxStripeCount, 0));
    EXPECT_EQ(BoardText(Window->Game()), "###,");

    // Cancel brings back the open puzzle at its own size.
    Trigger("mnuGamePictureCancel");
    EXPECT_EQ(GameText(), Before);
    Window->mnuGamePictureClick();
    EXPECT_FALSE(Enabled("mnuGamePictureAddTop"));
    EXPECT_FALSE(Enabled("mnuGamePictureRemoveRight"));
}

// While drawing, the items that work on a puzzle in play are off; the commands that bring
// another puzzle ask before they leave the drawing, then about the puzzle from before it.
TEST_F(DrawingMode, OtherCommandsLeaveTheDrawingOnlyWhenTold) {
    WriteDocument("open.zyd", "Open");
    WriteDocument("other.zyd", "Other");
    Open("open.zyd");
    Paint(1, 1);
    const QByteArray Painted = GameText();
    Trigger("mnuGamePictureEdit");
    ASSERT_TRUE(Window->Parts().Drawing->Active());
    const char* const Off[] = {"mnuFileSave", "mnuFileSaveas", "mnuFileRedesign", "mnuGameClear",
                               "mnuGameAuto", "mnuGameSolve",  "mnuGameCheck"};
    auto Enabled = [this](const char* Name) {
        return Window->findChild<QAction*>(QString::fromLatin1(Name))->isEnabled();
    };
    for (const char* Name : Off)
        EXPECT_FALSE(Enabled(Name)) << Name;
    EXPECT_TRUE(Enabled("mnuFileExport"));
    EXPECT_TRUE(Enabled("mnuFileOpen"));
    const std::string Drawn = BoardText(Window->Game());

    // Cancel keeps drawing; nothing else is asked.
    {
        TModalScript Script;
        Script.Box(::Press(QMessageBox::Cancel));
        Trigger("mnuFileOpen");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_EQ(Script.Seen()[0].Text, TDrawingMode::LeaveDrawingQuestion);
    }
    EXPECT_TRUE(Window->Parts().Drawing->Active());
    EXPECT_EQ(BoardText(Window->Game()), Drawn);

    // Yes: the painted puzzle from before is back and asks to be saved; No, and the other
    // file opens for play.
    {
        TModalScript Script;
        Script.Box(::Press(QMessageBox::Ok))
            .Box(::Press(QMessageBox::No))
            .File(Choose(PathOf("other.zyd")));
        Trigger("mnuFileOpen");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        EXPECT_EQ(Script.Seen()[1].Text, "Save changes to puzzle open.zyd first?");
    }
    EXPECT_FALSE(Window->Parts().Drawing->Active());
    EXPECT_FALSE(Window->Parts().Drawing->VerdictLabel()->isVisible());
    EXPECT_EQ(Window->Game().Title(), "Other");
    EXPECT_EQ(ReadBytes("open.zyd"), WriteDocument("check.zyd", "Open"));
    EXPECT_NE(GameText(), Painted);
    for (const char* Name : Off)
        EXPECT_TRUE(Enabled(Name)) << Name;
    Paint(1, 2); // a press plays again
    EXPECT_EQ(Clues(Window->Game(), skRow), "2|1");
}

// What a designer does from an empty drawing to a puzzle in the other formats and back.
TEST_F(DrawingMode, DrawAHouseMakeItUniqueUseItSaveExportAndImportIt) {
    constexpr int N = HouseSize;
    const std::vector<std::uint8_t> Picture = HousePicture();
    const std::vector<std::uint8_t> Drawn = AmbiguousHousePicture();

    NewDrawing(N, N);
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (Drawn[static_cast<std::size_t>(r) * N + c])
                Press(r, c);
    // The rings sit on the two ends of the roof's widest row and of the ground.
    EXPECT_EQ(Verdict(), "Not unique: 4 cells could be otherwise");
    std::string Rings(static_cast<std::size_t>(N) * (N + 1), '.');
    for (int r = 0; r < N; ++r)
        Rings[static_cast<std::size_t>(r) * (N + 1) + N] = ',';
    for (int r : {8, 19})
        for (int c : {0, 19})
            Rings[static_cast<std::size_t>(r) * (N + 1) + c] = '*';
    EXPECT_EQ(Marks(), Rings);
    // A press on the ringed white corner of the ground settles it.
    Press(19, 19);
    EXPECT_EQ(Verdict(), "Unique: line logic alone");
    EXPECT_EQ(Marks(), "");
    EXPECT_EQ(Window->Parts().Drawing->Picture(), Picture);
    TZyDefinition Expected;
    SetPictureClues(Expected, N, N, Picture);
    EXPECT_EQ(Clues(Window->Game(), skRow), Clues(Expected, skRow));
    EXPECT_EQ(Clues(Window->Game(), skColumn), Clues(Expected, skColumn));

    Trigger("mnuGamePictureUse");
    ASSERT_FALSE(Window->Parts().Drawing->Active());
    EXPECT_EQ(Clues(Window->Game(), skRow), Clues(Expected, skRow));
    EXPECT_EQ(BoardText(Window->Game()).find_first_not_of("?,"), std::string::npos);
    EXPECT_TRUE(Window->Parts().Document->Modified());

    {
        TModalScript Script;
        Script.File(Choose(PathOf("house.zyd")));
        Trigger("mnuFileSaveas");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    EXPECT_EQ(Window->Parts().Document->FileName(), PathOf("house.zyd"));
    EXPECT_FALSE(Window->Parts().Document->Modified());
    EXPECT_EQ(ReadBytes("house.zyd"), GameText());

    for (const auto& [Entry, Name] : {std::pair{1, "house.non"}, std::pair{3, "house.pdf"}}) {
        SCOPED_TRACE(Name);
        TModalScript Script;
        Script.File([&, Entry = Entry, Name = Name](QFileDialog& Dialog) {
            Dialog.selectNameFilter(ExportFilters()[Entry - 1]);
            Choose(PathOf(Name))(Dialog);
        });
        Trigger("mnuFileExport");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    EXPECT_TRUE(ReadBytes("house.pdf").startsWith("%PDF-"));
    EXPECT_FALSE(Window->Parts().Document->Modified());

    // Back in through Import: the same clues, as a new document, and its one solution is the
    // house.
    {
        TModalScript Script;
        Script.File(Choose(PathOf("house.non")));
        Trigger("mnuFileImport");
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    EXPECT_EQ(Window->Parts().Document->FileName(), TDocumentCommands::NoName);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Clues(Window->Game(), skRow), Clues(Expected, skRow));
    EXPECT_EQ(Clues(Window->Game(), skColumn), Clues(Expected, skColumn));
    TZyGame Saved;
    Saved.LoadFromFile(PathOf("house.zyd").toStdString());
    EXPECT_EQ(Clues(Window->Game(), skRow), Clues(Saved, skRow));
    EXPECT_EQ(Clues(Window->Game(), skColumn), Clues(Saved, skColumn));
    const TFullSolveResult Result = FullSolve(Window->Game(), nullptr, TFullSolveOptions());
    EXPECT_EQ(Result.Verdict, TSolveVerdict::Unique);
    ASSERT_EQ(Result.Solutions.size(), 1u);
    std::vector<std::uint8_t> Solved;
    for (TCellState State : Result.Solutions[0])
        Solved.push_back(State == csBlack);
    EXPECT_EQ(Solved, Picture);
}

} // namespace
