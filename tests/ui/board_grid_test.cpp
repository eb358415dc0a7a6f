// The board grid on its own: structure, sizes, hit testing, painting order, presses.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_grid.h"
#include "ui/board/board_view.h"
#include "ui/window/game_host.h"

#include "model/zy_error.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A grid whose painting and presses the tests fill in.
class TTestGrid : public TBoardGrid {
public:
    std::function<void(QPainter&, int ACol, int ARow, const QRect&)> OnDrawCell;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)> OnMouseDown;

protected:
    void DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) override {
        if (OnDrawCell)
            OnDrawCell(Canvas, ACol, ARow, Rect);
    }
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, int X, int Y) override {
        if (OnMouseDown)
            OnMouseDown(Button, Modifiers, X, Y);
    }
};

class BoardGrid : public ::testing::Test {
protected:
    void SetUp() override {
        Grid.SetRowCount(4);
        Grid.SetColCount(3);
        Grid.SetDefaultRowHeight(10);
        Grid.SetDefaultColWidth(20);
        Grid.SetRowHeights(0, 30);
        Grid.SetColWidths(0, 40);
        Grid.resize(Grid.sizeHint());
    }
    TTestGrid Grid;
};

TEST_F(BoardGrid, KeepsMoreRowsAndColumnsThanFixedOnes) {
    EXPECT_THROW(Grid.SetFixedRows(4), EZyError);
    EXPECT_THROW(Grid.SetRowCount(1), EZyError);
    EXPECT_THROW(Grid.SetFixedCols(3), EZyError);
    EXPECT_THROW(Grid.SetColCount(0), EZyError);
    EXPECT_THROW(Grid.SetFixedRows(-1), EZyError);
    EXPECT_EQ(Grid.RowCount(), 4);
    EXPECT_EQ(Grid.ColCount(), 3);
    EXPECT_EQ(Grid.FixedRows(), 1);
    EXPECT_EQ(Grid.FixedCols(), 1);

    Grid.SetFixedRows(3);
    EXPECT_EQ(Grid.FixedRows(), 3);
    EXPECT_THROW(Grid.SetRowCount(3), EZyError);
    Grid.SetFixedRows(0);
    Grid.SetRowCount(1);
    EXPECT_EQ(Grid.RowCount(), 1);
}

TEST_F(BoardGrid, DefaultsResetSingleSizesAndNewLinesTakeTheDefault) {
    EXPECT_EQ(Grid.RowHeights(0), 30);
    EXPECT_EQ(Grid.RowHeights(1), 10);
    Grid.SetRowCount(6);
    EXPECT_EQ(Grid.RowHeights(5), 10);
    Grid.SetDefaultRowHeight(7);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Grid.RowHeights(r), 7);
    Grid.SetDefaultColWidth(-3); // a window squeezed below its cells: nothing negative
    EXPECT_EQ(Grid.ColWidths(2), 0);
    EXPECT_THROW(Grid.RowHeights(6), EZyError);
    EXPECT_THROW(Grid.SetColWidths(-1, 5), EZyError);
}

TEST_F(BoardGrid, CellRectanglesTouch) {
    EXPECT_EQ(Grid.CellRect(0, 0), QRect(0, 0, 40, 30));
    EXPECT_EQ(Grid.CellRect(1, 0), QRect(40, 0, 20, 30));
    EXPECT_EQ(Grid.CellRect(2, 3), QRect(60, 50, 20, 10));
    EXPECT_EQ(Grid.ClientWidth(), 80);
    EXPECT_EQ(Grid.ClientHeight(), 60);
}

TEST_F(BoardGrid, MouseToCellFindsTheCellUnderAPoint) {
    const std::tuple<int, int, int, int> Cases[] = {
        // X, Y, column, row
        {0, 0, 0, 0},   {39, 29, 0, 0},   {40, 29, 1, 0},   {40, 30, 1, 1},
        {79, 59, 2, 3}, {80, 10, -1, -1}, {10, 60, -1, -1}, {-1, 5, -1, -1},
    };
    for (const auto& [X, Y, Col, Row] : Cases) {
        int ACol = 99;
        int ARow = 99;
        Grid.MouseToCell(X, Y, ACol, ARow);
        EXPECT_EQ(ACol, Col) << X << "," << Y;
        EXPECT_EQ(ARow, Row) << X << "," << Y;
    }
}

TEST_F(BoardGrid, PaintsEveryCellRowByRow) {
    std::vector<std::tuple<int, int, QRect>> Painted;
    Grid.OnDrawCell = [&](QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
        Painted.emplace_back(ACol, ARow, Rect);
        Canvas.fillRect(Rect, QColor(ACol * 50, ARow * 50, 0));
    };
    const QImage Image = Grid.grab().toImage();
    ASSERT_EQ(Painted.size(), 12u);
    std::size_t i = 0;
    for (int Row = 0; Row < 4; ++Row)
        for (int Col = 0; Col < 3; ++Col, ++i) {
            EXPECT_EQ(std::get<0>(Painted[i]), Col);
            EXPECT_EQ(std::get<1>(Painted[i]), Row);
            EXPECT_EQ(std::get<2>(Painted[i]), Grid.CellRect(Col, Row));
            const QPoint Inside = Grid.CellRect(Col, Row).center() + Grid.contentsRect().topLeft();
            EXPECT_EQ(QColor(Image.pixel(Inside)), QColor(Col * 50, Row * 50, 0));
        }
    EXPECT_GE(Grid.PaintCount(), 1);
}

TEST_F(BoardGrid, PressesAndDoubleClicksReachTheOwnerInClientCoordinates) {
    std::vector<std::tuple<Qt::MouseButton, int, int>> Presses;
    Grid.OnMouseDown = [&](Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
        Presses.emplace_back(Button, X, Y);
    };
    const QPoint Origin = Grid.contentsRect().topLeft();
    Click(Grid, Origin + QPoint(5, 6), Qt::LeftButton);
    DoubleClick(Grid, Origin + QPoint(41, 31), Qt::RightButton);
    Click(Grid, Origin + QPoint(0, 0), Qt::MiddleButton);
    const std::vector<std::tuple<Qt::MouseButton, int, int>> Expected = {
        {Qt::LeftButton, 5, 6},
        {Qt::RightButton, 41, 31},
        {Qt::RightButton, 41, 31},
        {Qt::MiddleButton, 0, 0},
    };
    EXPECT_EQ(Presses, Expected);
}

TEST_F(BoardGrid, PaintFailureIsReportedOnceUntilPaintingWorksAgain) {
    bool Fail = true;
    Grid.OnDrawCell = [&](QPainter&, int, int, const QRect&) {
        if (Fail)
            throw EZyError("Cell row index (7) out of bounds [0..3)");
    };
    Grid.show();
    auto First = AnswerNextBox(Press(QMessageBox::Ok));
    Grid.repaint();
    QTest::qWait(100);
    ASSERT_TRUE(First->Shown);
    EXPECT_EQ(First->Text, "Cell row index (7) out of bounds [0..3)");
    EXPECT_EQ(First->Icon, QMessageBox::Critical);

    // The same failure on the next paints: no second box.
    auto Repeated = AnswerNextBox(Press(QMessageBox::Ok));
    Grid.repaint();
    Grid.repaint();
    QTest::qWait(100);
    Repeated->Cancelled = true;
    EXPECT_FALSE(Repeated->Shown);

    // A paint that works ends the episode; the next failure is reported again.
    Fail = false;
    const long long Before = Grid.PaintCount();
    Grid.repaint();
    EXPECT_EQ(Grid.PaintCount(), Before + 1);
    Fail = true;
    auto Again = AnswerNextBox(Press(QMessageBox::Ok));
    Grid.repaint();
    QTest::qWait(100);
    EXPECT_TRUE(Again->Shown);
}

} // namespace

namespace {

// The fixture's cells (80 x 60 with a fixed column of 40 and a fixed row of 30) in a client
// area smaller than they are, with both scroll bars.
class ScrolledGrid : public BoardGrid {
protected:
    void SetUp() override {
        BoardGrid::SetUp();
        Grid.SetScrollBars(true, true);
        const QMargins Frame = Grid.contentsMargins();
        const int Bar = Grid.ScrollBarExtent();
        Grid.resize(Frame.left() + Frame.right() + 60 + Bar,
                    Frame.top() + Frame.bottom() + 45 + Bar);
        Grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Grid));
    }
};

TEST_F(ScrolledGrid, BarsTakeTheirRoomAndScrollWhatTheCellsNeedBeyondTheClient) {
    EXPECT_EQ(Grid.ClientWidth(), 60);
    EXPECT_EQ(Grid.ClientHeight(), 45);
    EXPECT_EQ(Grid.HorizontalBar()->maximum(), 80 - 60);
    EXPECT_EQ(Grid.VerticalBar()->maximum(), 60 - 45);
    Grid.HorizontalBar()->setValue(15);
    Grid.VerticalBar()->setValue(7);
    EXPECT_EQ(Grid.ScrollX(), 15);
    EXPECT_EQ(Grid.ScrollY(), 7);
    // Fixed cells stay, the others move.
    EXPECT_EQ(Grid.CellRect(0, 0), QRect(0, 0, 40, 30));
    EXPECT_EQ(Grid.CellRect(1, 0), QRect(40 - 15, 0, 20, 30));
    EXPECT_EQ(Grid.CellRect(0, 2), QRect(0, 40 - 7, 40, 10));
    EXPECT_EQ(Grid.CellRect(2, 3), QRect(60 - 15, 50 - 7, 20, 10));
    // A point over the fixed cells hits them, not what scrolled under them.
    const std::tuple<int, int, int, int> Cases[] = {
        // X, Y, column, row
        {39, 29, 0, 0}, {40, 29, 1, 0}, {39, 30, 0, 1},   {40, 30, 1, 1},
        {59, 44, 2, 3}, {44, 32, 1, 1}, {60, 10, -1, -1}, {10, 45, -1, -1},
    };
    for (const auto& [X, Y, Col, Row] : Cases) {
        int ACol = 99;
        int ARow = 99;
        Grid.MouseToCell(X, Y, ACol, ARow);
        EXPECT_EQ(ACol, Col) << X << "," << Y;
        EXPECT_EQ(ARow, Row) << X << "," << Y;
    }
    // Hidden bars scroll nothing.
    Grid.SetScrollBars(false, false);
    EXPECT_EQ(Grid.ScrollX(), 0);
    EXPECT_EQ(Grid.CellRect(2, 3), QRect(60, 50, 20, 10));
}

TEST_F(ScrolledGrid, ScrolledCellsPaintBesideTheFixedOnesOnly) {
    Grid.OnDrawCell = [&](QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
        Canvas.fillRect(Rect, QColor(ACol * 50, ARow * 50, 0));
    };
    Grid.HorizontalBar()->setValue(15);
    Grid.VerticalBar()->setValue(7);
    const QImage Image = Grid.grab().toImage();
    const QPoint Origin = Grid.contentsRect().topLeft();
    const auto Colour = [&](int X, int Y) { return QColor(Image.pixel(Origin + QPoint(X, Y))); };
    // Column 1 scrolled 15 pixels under the fixed column: it starts at x = 40 all the same
    // (at y = 35, row 2).
    EXPECT_EQ(Colour(39, 35), QColor(0, 100, 0));
    EXPECT_EQ(Colour(40, 35), QColor(50, 100, 0));
    EXPECT_EQ(Colour(44, 35), QColor(50, 100, 0));
    EXPECT_EQ(Colour(45, 35), QColor(100, 100, 0));
    // Row 1 scrolled 7 pixels under the fixed row.
    EXPECT_EQ(Colour(50, 29), QColor(100, 0, 0));
    EXPECT_EQ(Colour(50, 30), QColor(100, 50, 0));
    EXPECT_EQ(Colour(50, 32), QColor(100, 50, 0));
    EXPECT_EQ(Colour(50, 33), QColor(100, 100, 0));
}

TEST_F(ScrolledGrid, WheelScrollsRowsAndWithShiftColumns) {
    const auto Wheel = [&](QPoint Delta, Qt::KeyboardModifiers Modifiers) {
        const QPointF At(Grid.contentsRect().center());
        QWheelEvent Event(At, Grid.mapToGlobal(At), QPoint(), Delta, Qt::NoButton, Modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Grid, &Event);
    };
    Wheel(QPoint(0, -120), Qt::NoModifier); // one notch down: three rows of 10
    EXPECT_EQ(Grid.ScrollY(), 15);          // as far as there is to scroll
    EXPECT_EQ(Grid.ScrollX(), 0);
    Wheel(QPoint(0, 120), Qt::NoModifier);
    EXPECT_EQ(Grid.ScrollY(), 0);
    Wheel(QPoint(0, -40), Qt::ShiftModifier); // a third of a notch: one column of 20
    EXPECT_EQ(Grid.ScrollX(), 20);
    EXPECT_EQ(Grid.ScrollY(), 0);
    Wheel(QPoint(40, 0), Qt::NoModifier); // sideways
    EXPECT_EQ(Grid.ScrollX(), 0);
}

} // namespace
