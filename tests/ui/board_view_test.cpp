// The board view on its own, without a main window: layout figures, pixel to cell mapping and
// the signals of presses.
#include "tests/ui/board_view_fixture.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/game_host.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class BoardView : public TDemoBoardTest {
protected:
    void SetLights(bool Errors, bool Fixes) {
        Change([&](TBoardViewOptions& O) {
            O.FlagErrors = Errors;
            O.FlagFixes = Fixes;
        });
    }
    QPoint Centre(const QRect& Client) const {
        return Client.center() + View.contentsRect().topLeft();
    }
};

TEST_F(BoardView, FitCellsGivesEveryCellTheSameSizeAndTheRestToTheClues) {
    EXPECT_EQ(View.RowClueWidth(), 44);
    EXPECT_EQ(View.ColClueHeight(), 24);
    EXPECT_EQ(View.RowCount(), 16);
    EXPECT_EQ(View.ColCount(), 16);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(View.BoardCellRect(i, i).size(), QSize(20, 18)) << i;
        EXPECT_EQ(View.BoardCellRect(0, i).left(), 44 + 20 * i) << i;
        EXPECT_EQ(View.BoardCellRect(i, 0).top(), 24 + 18 * i) << i;
    }
    // One pixel more does not divide by 15: it goes to the clue column.
    View.resize(View.width() + 1, View.height());
    View.FitCells();
    EXPECT_EQ(View.ColWidths(0), 45);
    EXPECT_EQ(View.BoardCellRect(0, 0).width(), 20);

    // The minimal client size: every cell at its minimal size, and the clues.
    EXPECT_EQ(View.MinimalClientWidth(), 44 + 15 * View.MinCellWidth());
    EXPECT_EQ(View.MinimalClientHeight(), 24 + 15 * View.MinCellHeight());
    SetLights(true, false);
    EXPECT_EQ(View.MinimalClientWidth(), 44 + 16 * View.MinCellWidth());
    EXPECT_EQ(View.RowCount(), 17);
    EXPECT_EQ(View.FixedRows(), 2);
}

TEST_F(BoardView, HitAtNamesThePartUnderEveryPoint) {
    using TPart = TBoardView::THit::TPart;
    for (bool Lights : {false, true}) {
        SCOPED_TRACE(Lights);
        SetLights(Lights, false);
        const int L = Lights ? 1 : 0;
        struct TCase {
            int GridCol, GridRow;
            TPart Part;
            int Row, Col;
            TStripeKind Kind;
        };
        std::vector<TCase> Cases = {
            {0, 0, TPart::Title, -1, -1, skRow},          {1 + L, 0, TPart::Clue, -1, 0, skColumn},
            {15 + L, 0, TPart::Clue, -1, 14, skColumn},   {0, 1 + L, TPart::Clue, 0, -1, skRow},
            {0, 15 + L, TPart::Clue, 14, -1, skRow},      {1 + L, 1 + L, TPart::Cell, 0, 0, skRow},
            {15 + L, 15 + L, TPart::Cell, 14, 14, skRow}, {4 + L, 9 + L, TPart::Cell, 8, 3, skRow},
        };
        if (Lights) {
            Cases.push_back({1, 2, TPart::Light, 0, -1, skRow});
            Cases.push_back({1, 16, TPart::Light, 14, -1, skRow});
            Cases.push_back({2, 1, TPart::Light, -1, 0, skColumn});
            Cases.push_back({16, 1, TPart::Light, -1, 14, skColumn});
            for (const auto& [Col, Row] : {std::pair{0, 1}, {1, 0}, {1, 1}})
                Cases.push_back({Col, Row, TPart::Nothing, -1, -1, skRow});
        }
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(testing::Message() << Case.GridCol << "," << Case.GridRow);
            const QRect Box = View.CellRect(Case.GridCol, Case.GridRow);
            // Both corners of the cell's rectangle belong to it.
            for (const QPoint& Point : {Box.topLeft(), Box.bottomRight()}) {
                const TBoardView::THit Hit = View.HitAt(Point.x(), Point.y());
                EXPECT_EQ(Hit.Part, Case.Part);
                EXPECT_EQ(Hit.Row, Case.Row);
                EXPECT_EQ(Hit.Col, Case.Col);
                if (Case.Part == TPart::Light || Case.Part == TPart::Clue) {
                    EXPECT_EQ(Hit.Kind, Case.Kind);
                }
            }
        }
        // The mapping back agrees with the grid's rows and columns.
        EXPECT_EQ(View.BoardCellRect(8, 3), View.CellRect(4 + L, 9 + L));
        // Beyond the cells lies nothing.
        const QRect Last = View.CellRect(15 + L, 15 + L);
        EXPECT_EQ(View.HitAt(Last.right() + 1, Last.top()).Part, TPart::Nothing);
        EXPECT_EQ(View.HitAt(Last.left(), Last.bottom() + 1).Part, TPart::Nothing);
        EXPECT_EQ(View.HitAt(-1, 0).Part, TPart::Nothing);
    }
}

TEST_F(BoardView, PressesBecomeSignalsAndLeaveTheGameAlone) {
    SetLights(false, true);
    QSignalSpy Cells(&View, &TBoardView::cellPressed);
    QSignalSpy Lights(&View, &TBoardView::lightPressed);

    Click(View, Centre(View.BoardCellRect(2, 7)), Qt::LeftButton);
    Click(View, Centre(View.BoardCellRect(14, 0)), Qt::RightButton);
    DoubleClick(View, Centre(View.BoardCellRect(0, 14)), Qt::MiddleButton);
    ASSERT_EQ(Cells.count(), 4);
    const std::tuple<int, int, Qt::MouseButton> Expected[] = {
        {2, 7, Qt::LeftButton},
        {14, 0, Qt::RightButton},
        {0, 14, Qt::MiddleButton},
        {0, 14, Qt::MiddleButton},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Cells[i][0].toInt(), std::get<0>(Expected[i])) << i;
        EXPECT_EQ(Cells[i][1].toInt(), std::get<1>(Expected[i])) << i;
        EXPECT_EQ(Cells[i][2].value<Qt::MouseButton>(), std::get<2>(Expected[i])) << i;
    }

    Click(View, Centre(View.LightRect(skRow, 3)), Qt::LeftButton);
    Click(View, Centre(View.LightRect(skColumn, 11)), Qt::RightButton);
    ASSERT_EQ(Lights.count(), 2);
    EXPECT_EQ(Lights[0][0].value<TStripeKind>(), skRow);
    EXPECT_EQ(Lights[0][1].toInt(), 3);
    EXPECT_EQ(Lights[1][0].value<TStripeKind>(), skColumn);
    EXPECT_EQ(Lights[1][1].toInt(), 11);

    // Clues, the title, the corners and other buttons say nothing.
    Click(View, Centre(View.CellRect(0, 0)), Qt::LeftButton);
    Click(View, Centre(View.CellRect(0, 5)), Qt::LeftButton);
    Click(View, Centre(View.CellRect(5, 0)), Qt::LeftButton);
    Click(View, Centre(View.CellRect(1, 1)), Qt::LeftButton);
    Click(View, Centre(View.BoardCellRect(4, 4)), Qt::BackButton);
    EXPECT_EQ(Cells.count(), 4);
    EXPECT_EQ(Lights.count(), 2);
    // The view shows the game; changing it is its owner's business.
    for (TCellState Cell : Game.Board())
        ASSERT_EQ(Cell, csGray);
}

} // namespace
