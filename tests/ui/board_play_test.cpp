// Playing by mouse: presses on cells and on lights; the Clear command.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/document_commands.h"
#include "ui/window/game_host.h"

#include <gtest/gtest.h>

namespace {

class BoardPlay : public ::testing::Test {
protected:
    void SetUp() override { Window = ShowMainWindow(); }

    TBoardGrid& Grid() const { return *Window->Grid(); }
    const TZyGame& Game() const { return Window->Game(); }
    // The grid cell of board cell (r, c) with the current light row and column.
    QPoint Cell(int r, int c) const {
        const int L = Window->Grid()->Options().LightsShown() ? 1 : 0;
        return CellCentre(Grid(), c + 1 + L, r + 1 + L);
    }
    QPoint RowLight(int r) const { return CellCentre(Grid(), 1, r + 2); }
    QPoint ColumnLight(int c) const { return CellCentre(Grid(), c + 2, 1); }
    int GrayCount() const {
        int Count = 0;
        for (TCellState State : Game().Board())
            Count += State == csGray;
        return Count;
    }

    std::unique_ptr<TfrmDuRovaza> Window;
};

TEST_F(BoardPlay, PressesPaintAndUnpaintCells) {
    struct TStep {
        Qt::MouseButton Button;
        TCellState Before, After;
    };
    const TStep Steps[] = {
        {Qt::LeftButton, csGray, csBlack},  {Qt::LeftButton, csBlack, csGray},
        {Qt::RightButton, csGray, csWhite}, {Qt::LeftButton, csWhite, csGray},
        {Qt::LeftButton, csGray, csBlack},  {Qt::RightButton, csBlack, csGray},
        {Qt::RightButton, csGray, csWhite}, {Qt::RightButton, csWhite, csGray},
    };
    for (const TStep& Step : Steps) {
        ASSERT_EQ(Game().Cells(4, 7), Step.Before);
        Click(Grid(), Cell(4, 7), Step.Button);
        EXPECT_EQ(Game().Cells(4, 7), Step.After);
    }
    EXPECT_EQ(GrayCount(), 225);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza + <no name>");
}

TEST_F(BoardPlay, PressesHitTheCellUnderThePoint) {
    const std::pair<int, int> Cells[] = {{0, 0}, {0, 14}, {14, 0}, {14, 14}, {7, 3}};
    for (const auto& [r, c] : Cells) {
        Click(Grid(), Cell(r, c), Qt::LeftButton);
        EXPECT_EQ(Game().Cells(r, c), csBlack) << r << "," << c;
    }
    EXPECT_EQ(GrayCount(), 225 - 5);
    // The corners of a cell belong to it.
    const QRect Box = CellInWidget(Grid(), 3, 3); // board cell (2, 2)
    Click(Grid(), Box.topLeft(), Qt::RightButton);
    Click(Grid(), Box.bottomRight(), Qt::RightButton);
    EXPECT_EQ(Game().Cells(2, 2), csGray);
    EXPECT_EQ(GrayCount(), 225 - 5);
}

TEST_F(BoardPlay, DoubleClickCountsAsTwoPresses) {
    DoubleClick(Grid(), Cell(2, 2), Qt::LeftButton);
    EXPECT_EQ(Game().Cells(2, 2), csGray);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    DoubleClick(Grid(), Cell(2, 3), Qt::RightButton);
    EXPECT_EQ(Game().Cells(2, 3), csGray);
    Click(Grid(), Cell(2, 3), Qt::LeftButton);
    DoubleClick(Grid(), Cell(2, 3), Qt::LeftButton);
    EXPECT_EQ(Game().Cells(2, 3), csBlack);
}

TEST_F(BoardPlay, MiddleButtonMarksModifiedWithoutPainting) {
    Click(Grid(), Cell(5, 5), Qt::MiddleButton);
    EXPECT_EQ(GrayCount(), 225);
    EXPECT_TRUE(Window->Parts().Document->Modified());
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza + <no name>");
}

TEST_F(BoardPlay, PressesOutsideTheBoardCellsDoNothing) {
    const QPoint Points[] = {
        CellCentre(Grid(), 0, 0), // title
        CellCentre(Grid(), 3, 0), // column clue
        CellCentre(Grid(), 0, 3), // row clue
        QPoint(1, 1),             // border
        QPoint(Grid().width() - 1, Grid().height() - 1),
    };
    for (const QPoint& Point : Points)
        for (Qt::MouseButton Button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            Click(Grid(), Point, Button);
    EXPECT_EQ(GrayCount(), 225);
    EXPECT_FALSE(Window->Parts().Document->Modified());
}

TEST_F(BoardPlay, LightsDoNothingWhenOnlyErrorsAreFlagged) {
    Window->mnuGameFlagerrorsClick();
    for (Qt::MouseButton Button : {Qt::LeftButton, Qt::RightButton}) {
        Click(Grid(), RowLight(0), Button);
        Click(Grid(), ColumnLight(6), Button);
        Click(Grid(), CellCentre(Grid(), 1, 1), Button); // corner
    }
    EXPECT_EQ(GrayCount(), 225);
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza - <no name>");
    // Cells still paint, at their new place.
    Click(Grid(), Cell(0, 0), Qt::LeftButton);
    EXPECT_EQ(Game().Cells(0, 0), csBlack);
}

TEST_F(BoardPlay, OliveRowLightRevealsPerCellOrPerRow) {
    // Row 2 ("15") is forced completely; row 0 ("13" in 15) forces cells 2..12.
    Window->mnuGameFlagfixesClick();
    Window->mnuGameRevealPercellClick();
    Click(Grid(), RowLight(0), Qt::LeftButton);
    EXPECT_EQ(Game().Cells(0, 2), csBlack);
    EXPECT_EQ(GrayCount(), 224);
    EXPECT_EQ(Window->windowTitle(), "Du Rovaza + <no name>");
    Click(Grid(), RowLight(0), Qt::RightButton);
    EXPECT_EQ(Game().Cells(0, 3), csBlack);
    EXPECT_EQ(GrayCount(), 223);

    Window->mnuGameRevealPerstripeClick();
    Click(Grid(), RowLight(0), Qt::LeftButton);
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(Game().Cells(0, c), c >= 2 && c <= 12 ? csBlack : csGray) << c;
    // Nothing more is forced in row 0: a press on its green light does nothing.
    Click(Grid(), RowLight(0), Qt::LeftButton);
    EXPECT_EQ(GrayCount(), 225 - 11);
}

TEST_F(BoardPlay, OliveColumnLightRevealsFromTheTop) {
    // Column 6 ("15") is forced completely.
    Window->mnuGameFlagfixesClick();
    Window->mnuGameRevealPercellClick();
    Click(Grid(), ColumnLight(6), Qt::LeftButton);
    EXPECT_EQ(Game().Cells(0, 6), csBlack);
    EXPECT_EQ(GrayCount(), 224);
    Window->mnuGameRevealPerstripeClick();
    Click(Grid(), ColumnLight(6), Qt::MiddleButton);
    for (int r = 0; r < 15; ++r)
        EXPECT_EQ(Game().Cells(r, 6), csBlack) << r;
}

TEST_F(BoardPlay, RevealPaintsWhiteCellsToo) {
    // With its first cell black, row 0 ("13") is cells 0..12 black and 13, 14 white.
    Window->mnuGameFlagfixesClick();
    Click(Grid(), Cell(0, 0), Qt::LeftButton);
    Click(Grid(), RowLight(0), Qt::LeftButton);
    EXPECT_EQ(Game().Cells(0, 12), csBlack);
    EXPECT_EQ(Game().Cells(0, 13), csWhite);
    EXPECT_EQ(Game().Cells(0, 14), csWhite);
}

TEST_F(BoardPlay, MaroonAndGreenLightsDoNothing) {
    Window->mnuGameFlagerrorsClick();
    Window->mnuGameFlagfixesClick();
    // Row 2 ("15") with one white cell has no agreeing placement.
    Click(Grid(), Cell(2, 7), Qt::RightButton);
    Window->Parts().Document->SetModified(false);
    Click(Grid(), RowLight(2), Qt::LeftButton);
    // Row 3 ("3 3") forces nothing on an empty row: green.
    Click(Grid(), RowLight(3), Qt::LeftButton);
    EXPECT_EQ(GrayCount(), 224);
    EXPECT_FALSE(Window->Parts().Document->Modified());
}

TEST_F(BoardPlay, ClearAsksAndEmptiesTheBoardOnOk) {
    Click(Grid(), Cell(1, 1), Qt::LeftButton);
    Click(Grid(), Cell(1, 2), Qt::RightButton);
    Window->Parts().Document->SetModified(false);
    auto Seen = AnswerNextBox(Press(QMessageBox::Ok));
    Window->findChild<QAction*>("mnuGameClear")->trigger();
    ASSERT_TRUE(Seen->Shown);
    EXPECT_EQ(Seen->Title, "Confirm");
    EXPECT_EQ(Seen->Text, "Are you sure you want to clear all cells in the game?");
    EXPECT_EQ(Seen->Icon, QMessageBox::Question);
    EXPECT_EQ(Seen->Buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(Seen->DefaultButton, QMessageBox::Ok);
    EXPECT_EQ(GrayCount(), 225);
    EXPECT_FALSE(Window->Parts().Document->Modified()); // Clear leaves the flag as it was
}

TEST_F(BoardPlay, ClearKeepsTheBoardOnCancelOrEscape) {
    Click(Grid(), Cell(1, 1), Qt::LeftButton);
    for (auto Answer : {Press(QMessageBox::Cancel), PressEscape()}) {
        auto Seen = AnswerNextBox(Answer);
        Window->mnuGameClearClick();
        ASSERT_TRUE(Seen->Shown);
        EXPECT_EQ(Game().Cells(1, 1), csBlack);
        EXPECT_TRUE(Window->Parts().Document->Modified());
    }
}

} // namespace
