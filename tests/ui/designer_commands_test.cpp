// The designer's commands of Game | Picture: Make unique proposes the fewest cells to change,
// framed on the board, with Apply as one step of the drawing and Cancel; Properties sets title
// and credits, which the Save as dialog warns a document cannot hold.
#include "model/non_file.h"
#include "model/zy_document.h"
#include "solver/game/puzzle_files.h"
#include "tests/ui/board_text.h"
#include "tests/ui/document_fixture.h"
#include "tests/ui/drawing_fixture.h"
#include "tests/ui/house_picture.h"
#include "ui/board/board_colors.h"
#include "ui/dialogs/properties_dialog.h"
#include "ui/solving/live_verdict.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/exchange_commands.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"
#include "ui/window/make_unique_proposal.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// Cells framed on the board: '*' framed, '.' not.
std::string Framed(const TfrmDuRovaza& Window) {
    const auto& Frames = Window.Grid()->Proposal();
    const int Cols = Window.Game().StripeCount(skColumn);
    std::string Text;
    for (std::size_t i = 0; i < Frames.size(); ++i)
        Text += std::string(Frames[i] ? "*" : ".") + ((i + 1) % Cols == 0 ? "," : "");
    return Text;
}

class DesignerCommands : public DrawingTest {
protected:
    TMakeUniqueProposal& Proposal() { return *Window->Parts().Drawing->MakeUniqueProposal(); }
    bool Enabled(const char* Item) {
        Window->Parts().Drawing->PictureMenuShowing();
        return Window->findChild<QAction*>(QString::fromLatin1(Item))->isEnabled();
    }
};

// A 4 x 4 picture with a swap square in its middle: one cell more makes it unique.
const std::vector<std::uint8_t> SwapSquare = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};

TEST_F(DesignerCommands, MakeUniqueFramesTheFewestChangesAndApplyIsOneStep) {
    EXPECT_FALSE(Enabled("mnuGamePictureUnique"));
    Window->Parts().Drawing->StartDrawing(4, 4, SwapSquare, "Swap", true);
    EXPECT_TRUE(Enabled("mnuGamePictureUnique"));
    EXPECT_EQ(Verdict(), "Not unique: 4 cells could be otherwise");
    const std::string Drawn = BoardText(Window->Game());

    Trigger("mnuGamePictureUnique");
    ASSERT_TRUE(Proposal().Shown());
    EXPECT_EQ(Proposal().ChangeCount(), 1);
    EXPECT_TRUE(Proposal().ApplyButton()->isVisible());
    EXPECT_EQ(Proposal().Label()->text(), "Make unique: change 1 cell");
    // Nothing changed yet; the framed cell is the one the proposal differs in.
    EXPECT_EQ(BoardText(Window->Game()), Drawn);
    const TDrawnPicture Proposed = Proposal().Proposed();
    std::string Differs;
    for (std::size_t i = 0; i < Proposed.Cells.size(); ++i)
        Differs += std::string(Proposed.Cells[i] != (Drawn[i + i / 4] == '#') ? "*" : ".") +
                   ((i + 1) % 4 == 0 ? "," : "");
    EXPECT_EQ(Framed(*Window), Differs);
    EXPECT_EQ(std::count(Differs.begin(), Differs.end(), '*'), 1);

    QTest::mouseClick(Proposal().ApplyButton(), Qt::LeftButton);
    EXPECT_FALSE(Proposal().Shown());
    EXPECT_EQ(Framed(*Window), "");
    EXPECT_FALSE(Proposal().ApplyButton()->isVisible());
    const std::string Applied = BoardText(Window->Game());
    EXPECT_NE(Applied, Drawn);
    EXPECT_TRUE(Verdict().startsWith("Unique")) << Verdict().toStdString();
    // One step: Undo brings back the picture as drawn, Redo the changed one.
    Trigger("mnuEditUndo");
    EXPECT_EQ(BoardText(Window->Game()), Drawn);
    EXPECT_EQ(Verdict(), "Not unique: 4 cells could be otherwise");
    Trigger("mnuEditRedo");
    EXPECT_EQ(BoardText(Window->Game()), Applied);
}

TEST_F(DesignerCommands, CancelOrAStrokeDropsTheProposal) {
    Window->Parts().Drawing->StartDrawing(HouseSize, HouseSize, AmbiguousHousePicture(), "House",
                                          true);
    const std::string Drawn = BoardText(Window->Game());
    Trigger("mnuGamePictureUnique");
    ASSERT_TRUE(Proposal().Shown());
    EXPECT_GE(Proposal().ChangeCount(), 1);
    QTest::mouseClick(Proposal().CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(Proposal().Shown());
    EXPECT_EQ(Framed(*Window), "");
    EXPECT_EQ(BoardText(Window->Game()), Drawn);
    EXPECT_FALSE(Window->findChild<QAction*>("mnuEditUndo")->isEnabled());

    // A proposal is for the picture it was made on: any change of it takes it away.
    Trigger("mnuGamePictureUnique");
    ASSERT_TRUE(Proposal().Shown());
    Trigger("mnuGamePictureInvert");
    EXPECT_FALSE(Proposal().Shown());
    EXPECT_EQ(Framed(*Window), "");
    // And so does the end of the drawing.
    Trigger("mnuEditUndo");
    Trigger("mnuGamePictureUnique");
    ASSERT_TRUE(Proposal().Shown());
    Window->Parts().Drawing->CancelDrawing();
    EXPECT_FALSE(Proposal().Shown());
    EXPECT_EQ(Framed(*Window), "");
}

TEST_F(DesignerCommands, AUniquePictureIsToldSoAndNothingIsProposed) {
    Window->Parts().Drawing->StartDrawing(HouseSize, HouseSize, HousePicture(), "House", true);
    TModalScript Script;
    Script.Box(Press(QMessageBox::Ok));
    Trigger("mnuGamePictureUnique");
    ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    EXPECT_EQ(Script.Seen()[0].Text, TMakeUniqueProposal::AlreadyUniqueText());
    EXPECT_FALSE(Proposal().Shown());
    EXPECT_FALSE(Window->findChild<QAction*>("mnuEditUndo")->isEnabled());
}

// What the board paints: the corner in the drawing's colour while drawing (gray again after),
// and a proposal's frame in its own colour on a white cell and on a black one.
TEST_F(DesignerCommands, TheCornerAndTheFramesArePainted) {
    const auto Pixel = [this](QPoint Point) {
        return Window->Grid()->grab().toImage().pixelColor(Point);
    };
    // Near the corner's top left: the title is at its right, the word at its bottom.
    const QPoint Corner = CellInWidget(*Window->Grid(), 0, 0).topLeft() + QPoint(2, 2);
    EXPECT_EQ(Pixel(Corner), BoardColors::Gray);
    Window->Parts().Drawing->StartDrawing(4, 4, SwapSquare, "", true);
    EXPECT_EQ(Pixel(Corner), BoardColors::DrawingMark);

    // Frames on one white cell (0, 2) and one black cell (1, 1): the frame's colour just inside
    // the cell's left edge, the cell's own colour in its middle. The cursor keeps away.
    Window->Grid()->SetCursor(3, 3);
    Window->Grid()->SetProposal({0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (const auto& [Row, Col, Own] :
         {std::tuple{0, 2, BoardColors::White}, std::tuple{1, 1, BoardColors::Black},
          std::tuple{2, 0, BoardColors::White}}) {
        SCOPED_TRACE(std::to_string(Row) + "," + std::to_string(Col));
        const QRect Cell = CellInWidget(*Window->Grid(), Window->Grid()->ColToGrid(Col),
                                        Window->Grid()->RowToGrid(Row));
        const bool Framed = Row != 2;
        EXPECT_EQ(Pixel(QPoint(Cell.left() + 2, Cell.center().y())),
                  Framed ? BoardColors::Proposal : Own);
        EXPECT_EQ(Pixel(Cell.center()), Own);
    }
    Window->Parts().Drawing->CancelDrawing();
    EXPECT_EQ(Pixel(Corner), BoardColors::Gray);
}

// Properties while drawing: the title and credits go with the picture into the puzzle, and a
// .non export writes them; saving as a document keeps the title, and its dialog says the rest
// is lost.
TEST_F(DesignerCommands, PropertiesGoWithThePictureAndSaveAsWarns) {
    Window->Parts().Drawing->StartDrawing(4, 4, SwapSquare, "", true);
    TModalScript Script;
    Script.Window([](QWidget& Widget) {
        auto* Dialog = qobject_cast<TfrmProperties*>(&Widget);
        if (!Dialog) {
            Widget.close();
            return;
        }
        EXPECT_EQ(Dialog->edtTitle->text(), "");
        Dialog->edtTitle->setText("Swap");
        Dialog->edtAuthor->setText("Ann");
        Dialog->edtCopyright->setText("(c) 2026\nAnn");
        Dialog->accept();
    });
    Trigger("mnuGamePictureProperties");
    ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    EXPECT_EQ(Window->Game().Title(), "Swap");
    EXPECT_EQ(Window->Game().Credits(), (TZyCredits{"Ann", "(c) 2026 Ann", ""}));
    // Strokes and steps keep them.
    Trigger("mnuGamePictureAddRight");
    Trigger("mnuEditUndo");
    Trigger("mnuGamePictureUse");
    EXPECT_EQ(Window->Game().Title(), "Swap");
    EXPECT_EQ(Window->Game().Credits().Author, "Ann");

    ASSERT_TRUE(Window->Parts().Exchange->ExportFile(PathOf("swap.non"), TExportFormat::Non));
    const QByteArray Non = ReadBytes("swap.non");
    EXPECT_TRUE(Non.contains("title \"Swap\"\nby \"Ann\"\ncopyright \"(c) 2026 Ann\"\n"))
        << Non.constData();

    TModalScript Save;
    QString Note;
    Save.File([&Note, this](QFileDialog& Dialog) {
        if (auto* Label = Dialog.findChild<QLabel*>("lblNote"))
            Note = Label->text();
        Choose(PathOf("swap.zyd"))(Dialog);
    });
    Trigger("mnuFileSaveas");
    ASSERT_TRUE(Save.Done()) << Save.Describe().toStdString();
    EXPECT_EQ(Note, TDocumentCommands::CreditsLostNote());
    EXPECT_TRUE(ReadBytes("swap.zyd").contains("\r\nTitle=Swap\r\n"));

    // Without credits the dialog has no note.
    Window->Parts().Host->ChangePuzzle([](TZyGame& Game) { Game.SetCredits({}); });
    TModalScript Again;
    bool HasNote = true;
    Again.File([&HasNote, this](QFileDialog& Dialog) {
        HasNote = Dialog.findChild<QLabel*>("lblNote") != nullptr;
        Choose(PathOf("plain.zyd"))(Dialog);
    });
    Trigger("mnuFileSaveas");
    ASSERT_TRUE(Again.Done()) << Again.Describe().toStdString();
    EXPECT_FALSE(HasNote);
}

// An imported .non keeps its credits while open and writes them again on export.
TEST_F(DesignerCommands, ImportedCreditsSurviveExport) {
    WriteBytes("in.non", "title \"Dot\"\nby \"Bo\"\ncatalogue \"12\"\nwidth 1\nheight 1\n"
                         "rows\n1\ncolumns\n1\n");
    Window->Parts().Exchange->ImportFile(PathOf("in.non"));
    EXPECT_EQ(Window->Game().Credits(), (TZyCredits{"Bo", "", "12"}));
    Trigger("mnuGamePictureEdit");
    ASSERT_TRUE(Window->Parts().Drawing->Active());
    EXPECT_EQ(Window->Game().Credits(), (TZyCredits{"Bo", "", "12"}));
    Trigger("mnuGamePictureUse");
    ASSERT_TRUE(Window->Parts().Exchange->ExportFile(PathOf("out.non"), TExportFormat::Non));
    TZyGame Back;
    LoadPuzzleFile(PathOf("out.non").toStdString(), Back);
    EXPECT_EQ(Back.Credits(), (TZyCredits{"Bo", "", "12"}));
    EXPECT_EQ(Back.Title(), "Dot");
}

} // namespace
