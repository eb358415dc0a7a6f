// Undo and Redo while drawing: every stroke, Invert, Shift and line added or removed is one step
// of the drawing, taken back and done again through the Edit menu with the clues, the size and
// the window following; the steps end with the drawing.
#include "model/zy_document.h"
#include "tests/ui/board_text.h"
#include "tests/ui/document_fixture.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/main_window.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class DrawingUndo : public DocumentTest {
protected:
    bool Enabled(const char* Item) const {
        return Window->findChild<QAction*>(QString::fromLatin1(Item))->isEnabled();
    }
    QPoint Cell(int Row, int Col) const {
        const int L = Window->Grid()->Options().LightsShown() ? 1 : 0;
        return CellCentre(*Window->Grid(), Col + 1 + L, Row + 1 + L);
    }
    void Press(int Row, int Col, Qt::MouseButton Button = Qt::LeftButton) {
        Click(*Window->Grid(), Cell(Row, Col), Button);
    }
    // The picture "-##,--#," (rows 2|1, columns |1|2), as the open puzzle's drawing.
    void StartDrawing() {
        Window->Parts().Drawing->StartDrawing(2, 3, {0, 1, 1, 0, 0, 1}, "P", false);
        ASSERT_TRUE(Window->Parts().Drawing->Active());
    }
};

// Each command from the same picture: one step, which Undo takes back whole (board, clues,
// size, layout) and Redo does again.
TEST_F(DrawingUndo, EveryCommandIsOneStep) {
    struct TCase {
        const char* Name;
        std::function<void()> Do;
        const char* After;
    };
    const TCase Cases[] = {
        {"press", [this] { Press(1, 0); }, "-##,#-#,"},
        {"right press", [this] { Press(0, 1, Qt::RightButton); }, "--#,--#,"},
        {"drag",
         [this] {
             QTest::mousePress(Window->Grid(), Qt::LeftButton, {}, Cell(1, 0));
             QTest::mouseMove(Window->Grid(), Cell(1, 1));
             QTest::mouseRelease(Window->Grid(), Qt::LeftButton, {}, Cell(1, 1));
         },
         "-##,###,"},
        {"keys",
         [this] {
             Window->Grid()->setFocus();
             Window->Grid()->SetCursor(1, 0);
             QTest::keyClick(Window->Grid(), Qt::Key_Space);
             QTest::keyClick(Window->Grid(), Qt::Key_Right, Qt::ShiftModifier);
         },
         "-##,###,"},
        {"invert", [this] { Trigger("mnuGamePictureInvert"); }, "#--,##-,"},
        {"shift left", [this] { Trigger("mnuGamePictureLeft"); }, "##-,-#-,"},
        {"shift right", [this] { Trigger("mnuGamePictureRight"); }, "--#,---,"},
        {"shift up", [this] { Trigger("mnuGamePictureUp"); }, "--#,---,"},
        {"shift down", [this] { Trigger("mnuGamePictureDown"); }, "---,-##,"},
        {"add top", [this] { Trigger("mnuGamePictureAddTop"); }, "---,-##,--#,"},
        {"add bottom", [this] { Trigger("mnuGamePictureAddBottom"); }, "-##,--#,---,"},
        {"add left", [this] { Trigger("mnuGamePictureAddLeft"); }, "--##,---#,"},
        {"add right", [this] { Trigger("mnuGamePictureAddRight"); }, "-##-,--#-,"},
        {"remove top", [this] { Trigger("mnuGamePictureRemoveTop"); }, "--#,"},
        {"remove bottom", [this] { Trigger("mnuGamePictureRemoveBottom"); }, "-##,"},
        {"remove left", [this] { Trigger("mnuGamePictureRemoveLeft"); }, "##,-#,"},
        {"remove right", [this] { Trigger("mnuGamePictureRemoveRight"); }, "-#,--,"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        StartDrawing();
        EXPECT_FALSE(Enabled("mnuEditUndo"));
        Case.Do();
        ASSERT_EQ(BoardText(Window->Game()), Case.After);
        const std::string AfterRows = Clues(Window->Game(), skRow);
        const std::string AfterCols = Clues(Window->Game(), skColumn);
        EXPECT_TRUE(Enabled("mnuEditUndo"));
        EXPECT_FALSE(Enabled("mnuEditRedo"));

        Trigger("mnuEditUndo");
        EXPECT_TRUE(Window->Parts().Drawing->Active());
        EXPECT_EQ(BoardText(Window->Game()), "-##,--#,");
        EXPECT_EQ(Clues(Window->Game(), skRow), "2|1");
        EXPECT_EQ(Clues(Window->Game(), skColumn), "|1|2");
        EXPECT_EQ(Window->Game().Title(), "P");
        // The board's grid follows the size that came back.
        EXPECT_EQ(Window->Grid()->RowCount(), Window->Grid()->RowToGrid(2));
        EXPECT_EQ(Window->Grid()->ColCount(), Window->Grid()->ColToGrid(3));
        EXPECT_FALSE(Enabled("mnuEditUndo"));
        EXPECT_TRUE(Enabled("mnuEditRedo"));

        Trigger("mnuEditRedo");
        EXPECT_EQ(BoardText(Window->Game()), Case.After);
        EXPECT_EQ(Clues(Window->Game(), skRow), AfterRows);
        EXPECT_EQ(Clues(Window->Game(), skColumn), AfterCols);
        EXPECT_TRUE(Enabled("mnuEditUndo"));
        Window->Parts().Drawing->CancelDrawing();
    }
}

TEST_F(DrawingUndo, StepsGoBackInOrderAndANewStepDropsWhatWasUndone) {
    StartDrawing();
    Press(1, 0);                        // "-##,#-#,"
    Trigger("mnuGamePictureInvert");    // "#--,-#-,"
    Trigger("mnuGamePictureAddBottom"); // "#--,-#-,---,"
    EXPECT_EQ(BoardText(Window->Game()), "#--,-#-,---,");
    Trigger("mnuEditUndo");
    EXPECT_EQ(BoardText(Window->Game()), "#--,-#-,");
    Trigger("mnuEditUndo");
    EXPECT_EQ(BoardText(Window->Game()), "-##,#-#,");
    // A stroke now: the invert and the row it undid are gone for good.
    Press(0, 0);
    EXPECT_EQ(BoardText(Window->Game()), "###,#-#,");
    EXPECT_FALSE(Enabled("mnuEditRedo"));
    Trigger("mnuEditRedo");
    EXPECT_EQ(BoardText(Window->Game()), "###,#-#,");
    Trigger("mnuEditUndo");
    Trigger("mnuEditUndo");
    EXPECT_EQ(BoardText(Window->Game()), "-##,--#,");
    EXPECT_FALSE(Enabled("mnuEditUndo"));
}

// The drawing's steps end with it: after Cancel the puzzle's own steps are back, and after
// Use as puzzle Undo takes back that one step, not a stroke.
TEST_F(DrawingUndo, TheStepsEndWithTheDrawing) {
    WriteDocument("open.zyd", "Open");
    Open("open.zyd");
    Paint(1, 1);
    const std::string Played = BoardText(Window->Game());
    Trigger("mnuGamePictureEdit");
    ASSERT_TRUE(Window->Parts().Drawing->Active());
    Press(1, 2);
    Trigger("mnuGamePictureCancel");
    ASSERT_FALSE(Window->Parts().Drawing->Active());
    EXPECT_EQ(BoardText(Window->Game()), Played);
    Trigger("mnuEditUndo"); // the paint of before
    EXPECT_EQ(Window->Game().Cells(1, 1), csGray);
    Trigger("mnuEditRedo");

    Trigger("mnuGamePictureEdit");
    Press(1, 2);
    Press(0, 2);
    Trigger("mnuGamePictureUse");
    ASSERT_FALSE(Window->Parts().Drawing->Active());
    const std::string UsedRows = Clues(Window->Game(), skRow);
    Trigger("mnuEditUndo");
    EXPECT_EQ(BoardText(Window->Game()), Played);
    Trigger("mnuEditRedo");
    EXPECT_EQ(Clues(Window->Game(), skRow), UsedRows);
}

// No lights while drawing, whatever the Flag items say; they come back with the puzzle.
TEST_F(DrawingUndo, NoLightsWhileDrawingAndTheCornerSaysSo) {
    Trigger("mnuGameFlagerrors");
    ASSERT_TRUE(Window->Grid()->Options().LightsShown());
    StartDrawing();
    EXPECT_FALSE(Window->Grid()->Options().LightsShown());
    EXPECT_TRUE(Window->Grid()->Options().Picture);
    EXPECT_EQ(Window->Grid()->RowCount(), Window->Grid()->RowToGrid(2));
    EXPECT_EQ(Window->Grid()->GridToRow(1), 0);
    // A press on the first cell paints it, as no light row is in the way.
    Press(0, 0);
    EXPECT_EQ(Window->Game().Cells(0, 0), csBlack);
    Window->Parts().Drawing->CancelDrawing();
    EXPECT_TRUE(Window->Grid()->Options().LightsShown());
    EXPECT_FALSE(Window->Grid()->Options().Picture);
}

} // namespace
