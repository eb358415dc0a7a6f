// Board layout: clue sizes, minimum window size, cell sizes, light row and column.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/board_layout.h"
#include "ui/window/game_host.h"
#include "ui/window/status_messages.h"

#include "model/zy_definition.h"
#include "ui/board/board_colors.h"
#include "ui/board/board_font.h"
#include "ui/board/text_cache.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class BoardLayout : public ::testing::Test {
protected:
    void SetUp() override { Window = ShowMainWindow(); }

    TBoardView& Grid() const { return *Window->Grid(); }
    int Rows() const { return Window->Game().StripeCount(skRow); }
    int Cols() const { return Window->Game().StripeCount(skColumn); }
    int MenuHeight() const { return Window->menuBar()->height(); }
    int StatusHeight() const { return Window->Parts().Status->Bar()->height(); }

    // Every grid row and column together fills the grid's client area exactly.
    void ExpectCellsFillTheClient() const {
        int Height = 0;
        for (int r = 0; r < Grid().RowCount(); ++r)
            Height += Grid().RowHeights(r);
        int Width = 0;
        for (int c = 0; c < Grid().ColCount(); ++c)
            Width += Grid().ColWidths(c);
        EXPECT_EQ(Height, Grid().ClientHeight());
        EXPECT_EQ(Width, Grid().ClientWidth());
    }

    std::unique_ptr<TfrmDuRovaza> Window;
};

TEST_F(BoardLayout, DemoFiguresAtEveryFontHeight) {
    // At most two clusters in a column: 2 x 12 = 24; at height 10 the floor of 20 wins.
    EXPECT_EQ(Grid().ColClueHeight(), 24);
    // Every row clue of the demo is narrower than 32 pixels.
    EXPECT_EQ(Grid().RowClueWidth(), 44);
    EXPECT_EQ(Grid().MinCellWidth(), Grid().TextWidth("15") + 2);
    EXPECT_EQ(Grid().MinCellHeight(), QFontMetrics(Grid().CanvasFont()).height());

    Window->mnuViewFontSMLClick(Window->findChild<QAction*>("mnuViewFontSmall"));
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 10);
    EXPECT_EQ(Grid().ColClueHeight(), 20);
    EXPECT_EQ(Grid().RowClueWidth(), 44);

    Window->mnuViewFontSMLClick(Window->findChild<QAction*>("mnuViewFontLarge"));
    EXPECT_EQ(Grid().ColClueHeight(), 30);
    EXPECT_EQ(Grid().MinCellHeight(), QFontMetrics(Grid().CanvasFont()).height());
}

TEST_F(BoardLayout, FramesAreTheRealOnes) {
    // The window's frame inside Qt is the menu bar; the grid's is its border.
    EXPECT_EQ(Window->Parts().Layout->WindowFrameHeight(), MenuHeight());
    EXPECT_EQ(Window->Parts().Layout->WindowFrameWidth(), 0);
    EXPECT_EQ(Window->Parts().Layout->GridFrameWidth(),
              Grid().width() - Grid().contentsRect().width());
    EXPECT_GT(Window->Parts().Layout->GridFrameWidth(), 0);
    EXPECT_EQ(Grid().height() + StatusHeight() + MenuHeight(), Window->height());
}

TEST_F(BoardLayout, MinimumSizeMakesRoomForTheStatusBar) {
    EXPECT_EQ(Window->minimumWidth(), 15 * Grid().MinCellWidth() + Grid().RowClueWidth() +
                                          Window->Parts().Layout->GridFrameWidth());
    EXPECT_EQ(Window->minimumHeight(), 15 * Grid().MinCellHeight() + Grid().ColClueHeight() +
                                           Window->Parts().Layout->GridFrameHeight() +
                                           MenuHeight() + StatusHeight());
}

TEST_F(BoardLayout, OneAndTwoRowPuzzlesKeepReadableRows) {
    // Many narrow columns, so that squaring sets the height from the cell width.
    for (int RowCount : {1, 2}) {
        TZyDefinition Definition;
        Definition.SetTitle("Flat");
        Definition.SetStripeCount(skRow, RowCount);
        Definition.SetStripeCount(skColumn, 20);
        Definition.Stripes(0, skRow).SetText("20");
        for (int c = 0; c < 20; ++c)
            Definition.Stripes(c, skColumn).SetText("1");
        Window->Parts().Host->Assign(&Definition);
        Window->Parts().Layout->UpdateLayout(true);
        EXPECT_GE(Grid().DefaultRowHeight(), Grid().MinCellHeight()) << RowCount << " rows";
        ExpectCellsFillTheClient();
    }
}

TEST_F(BoardLayout, StartsWithMinimalThenSquaredCells) {
    // Minimal width, so the columns are as narrow as allowed...
    EXPECT_EQ(Window->width(), Window->minimumWidth());
    EXPECT_EQ(Grid().DefaultColWidth(), Grid().MinCellWidth());
    // ...and the height squared to them, short by the status bar spread over the rows.
    const int Shortfall = (StatusHeight() + Rows() - 1) / Rows();
    EXPECT_EQ(Grid().DefaultRowHeight(), Grid().DefaultColWidth() - Shortfall);
    ExpectCellsFillTheClient();

    // Once there, squaring again changes nothing.
    const QSize Before = Window->size();
    Window->Parts().Layout->SquareCells();
    EXPECT_EQ(Window->size(), Before);
}

TEST_F(BoardLayout, SquareCellsWidensTallCells) {
    Window->resize(Window->width(), Window->height() + 300);
    ASSERT_LT(Grid().DefaultColWidth(), Grid().DefaultRowHeight());
    Window->mnuViewCellSquareClick();
    EXPECT_EQ(Grid().DefaultColWidth(), Grid().DefaultRowHeight());
    ExpectCellsFillTheClient();
}

TEST_F(BoardLayout, MinimalCellsShrinksToTheMinimum) {
    Window->resize(Window->width() + 100, Window->height() + 100);
    Window->mnuViewCellMinimalClick();
    EXPECT_EQ(Window->size(), Window->minimumSize());

    Window->resize(Window->width() + 100, Window->height() + 50);
    Window->mnuViewMinimalSquareClick();
    EXPECT_EQ(Window->width(), Window->minimumWidth());
    EXPECT_EQ(Grid().DefaultColWidth(), Grid().MinCellWidth());
    EXPECT_GE(Grid().DefaultColWidth(), Grid().DefaultRowHeight());

    // The menu item does the same.
    Window->resize(Window->width() + 100, Window->height() + 50);
    Window->findChild<QAction*>("mnuViewCellMinimalsquare")->trigger();
    EXPECT_EQ(Window->width(), Window->minimumWidth());
}

TEST_F(BoardLayout, ExtraSpaceThatDoesNotDivideGoesToTheClues) {
    Window->resize(Window->width() + 37, Window->height() + 23);
    const int V = (Grid().ClientWidth() - Grid().RowClueWidth()) / Cols();
    const int H = (Grid().ClientHeight() - Grid().ColClueHeight()) / Rows();
    EXPECT_EQ(Grid().DefaultColWidth(), V);
    EXPECT_EQ(Grid().DefaultRowHeight(), H);
    EXPECT_EQ(Grid().ColWidths(0), Grid().ClientWidth() - V * Cols());
    EXPECT_EQ(Grid().RowHeights(0), Grid().ClientHeight() - H * Rows());
    EXPECT_GE(Grid().ColWidths(0), Grid().RowClueWidth());
    EXPECT_GE(Grid().RowHeights(0), Grid().ColClueHeight());
    for (int c = 1; c < Grid().ColCount(); ++c)
        ASSERT_EQ(Grid().ColWidths(c), V);
    ExpectCellsFillTheClient();
}

TEST_F(BoardLayout, TheWindowCannotGetSmallerThanItsMinimum) {
    Window->resize(50, 50);
    EXPECT_EQ(Window->size(), Window->minimumSize());
    EXPECT_GE(Grid().DefaultColWidth(), Grid().MinCellWidth());
}

TEST_F(BoardLayout, LightsAddARowAndAColumnAndKeepTheSizeWherePossible) {
    const QSize Before = Window->size();
    const QSize MinimumBefore = Window->minimumSize();
    Window->mnuGameFlagerrorsClick();
    EXPECT_EQ(Grid().RowCount(), 17);
    EXPECT_EQ(Grid().ColCount(), 17);
    EXPECT_EQ(Grid().FixedRows(), 2);
    EXPECT_EQ(Grid().FixedCols(), 2);
    EXPECT_EQ(Grid().GridToRow(2), 0);
    EXPECT_EQ(Grid().GridToCol(1), -1);
    EXPECT_EQ(Window->minimumWidth(), MinimumBefore.width() + Grid().MinCellWidth());
    EXPECT_EQ(Window->minimumHeight(), MinimumBefore.height() + Grid().MinCellHeight());
    // The width was at its minimum and grows with it; the squared height had room to spare.
    EXPECT_EQ(Window->width(), Window->minimumWidth());
    EXPECT_EQ(Window->height(), Before.height());
    // The light row and column are as large as the cells.
    EXPECT_EQ(Grid().RowHeights(1), Grid().DefaultRowHeight());
    EXPECT_EQ(Grid().ColWidths(1), Grid().DefaultColWidth());
    ExpectCellsFillTheClient();

    // The second flag changes nothing in the layout.
    const QSize WithLights = Window->size();
    Window->mnuGameFlagfixesClick();
    EXPECT_EQ(Window->size(), WithLights);
    EXPECT_EQ(Grid().RowCount(), 17);

    Window->mnuGameFlagerrorsClick();
    Window->mnuGameFlagfixesClick();
    EXPECT_EQ(Grid().RowCount(), 16);
    EXPECT_EQ(Grid().FixedRows(), 1);
    EXPECT_EQ(Window->minimumSize(), MinimumBefore);
    EXPECT_EQ(Window->size(), WithLights);
    EXPECT_EQ(Grid().GridToRow(1), 0);
}

TEST_F(BoardLayout, NarrowPuzzleGetsTheMinimumWidthFloor) {
    TZyDefinition Small;
    MakePuzzle(Small, "Tiny", {"1", "1"}, {"2", ""});
    LoadPuzzle(*Window, Small);
    // The floor is 160 pixels, or the whole menu bar where that is wider.
    QMenuBar& Menus = *Window->menuBar();
    const int Floor = std::max(160, Menus.sizeHint().width());
    EXPECT_EQ(Window->minimumWidth(), Floor);
    EXPECT_EQ(Window->width(), Floor);
    // Every menu shows on the bar; none is hidden behind the bar's extension button.
    QApplication::processEvents();
    const auto* Extension = Menus.findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(Extension, nullptr);
    EXPECT_FALSE(Extension->isVisible());
    for (QAction* Menu : Menus.actions())
        EXPECT_TRUE(Menus.rect().contains(Menus.actionGeometry(Menu)))
            << Menu->text().toStdString();
    EXPECT_EQ(Grid().RowCount(), 3);
    EXPECT_EQ(Grid().ColCount(), 3);
    ExpectCellsFillTheClient();
}

TEST_F(BoardLayout, WideClueColumnsAndTallClueRows) {
    TZyDefinition Wide;
    MakePuzzle(Wide, "Wide", {"1 1 1 1 1 1 1 1 1 1 1 1", "", "", ""},
               {"1", "", "1", "", "1", "", "1", "", "1", "", "1",  "",
                "1", "", "1", "", "1", "", "1", "", "1", "", "1 1"});
    LoadPuzzle(*Window, Wide);
    // Measured with the wider blanks that a clue line is drawn with.
    const int Widest = QFontMetrics(ClueLineFont(Grid().CanvasFont()))
                           .horizontalAdvance(QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1"));
    ASSERT_GT(Widest, 32);
    EXPECT_EQ(Grid().RowClueWidth(), Widest + 12);
    EXPECT_EQ(Grid().ColClueHeight(), 24);
}

TEST_F(BoardLayout, OneRowAndOneColumnPuzzlesKeepTheGridValid) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> Puzzles[] = {
        {{"2"}, {"1", "", "1"}},
        {{"1", "", "1"}, {"1 1"}},
        {{"1"}, {"1"}},
    };
    for (const auto& [RowClues, ColClues] : Puzzles) {
        TZyDefinition Puzzle;
        MakePuzzle(Puzzle, "Line", RowClues, ColClues);
        LoadPuzzle(*Window, Puzzle);
        const int Rows = static_cast<int>(RowClues.size());
        const int Cols = static_cast<int>(ColClues.size());
        EXPECT_EQ(Grid().RowCount(), Rows + 1);
        EXPECT_EQ(Grid().ColCount(), Cols + 1);
        Window->mnuGameFlagfixesClick();
        EXPECT_EQ(Grid().RowCount(), Rows + 2);
        EXPECT_EQ(Grid().FixedRows(), 2);
        EXPECT_EQ(Grid().ColCount(), Cols + 2);
        EXPECT_EQ(Grid().FixedCols(), 2);
        Window->mnuGameFlagfixesClick();
        EXPECT_EQ(Grid().FixedRows(), 1);
        EXPECT_EQ(Grid().RowCount(), Rows + 1);
        // A lit one-line puzzle replaced by the demo, and back.
        Window->mnuGameFlagerrorsClick();
        TZyDefinition Again;
        MakePuzzle(Again, "Line", RowClues, ColClues);
        LoadPuzzle(*Window, Again);
        EXPECT_EQ(Grid().RowCount(), Rows + 2);
        Window->mnuGameFlagerrorsClick();
        EXPECT_EQ(Grid().RowCount(), Rows + 1);
        EXPECT_EQ(Grid().ColCount(), Cols + 1);
    }
}

// A puzzle of Size x Size whose every line holds a single black cell.
void LoadSinglesPuzzle(TfrmDuRovaza& Window, int Size) {
    TZyDefinition Definition;
    MakePuzzle(Definition, "Big", std::vector<std::string>(Size, "1"),
               std::vector<std::string>(Size, "1"));
    LoadPuzzle(Window, Definition);
}

TEST_F(BoardLayout, ABoardThatFitsTheAvailableAreaDoesNotScroll) {
    // 60 x 60 on an area big enough: the layout as always, minimal then squared cells (the
    // cells of a "1" are narrower than high, so squaring widens them).
    Window->Parts().Layout->SetAvailableSize(QSize(3000, 3000));
    LoadSinglesPuzzle(*Window, 60);
    EXPECT_TRUE(Grid().HorizontalBar()->isHidden());
    EXPECT_TRUE(Grid().VerticalBar()->isHidden());
    EXPECT_EQ(Window->minimumWidth(), 60 * Grid().MinCellWidth() + Grid().RowClueWidth() +
                                          Window->Parts().Layout->GridFrameWidth());
    EXPECT_EQ(Window->minimumHeight(), 60 * Grid().MinCellHeight() + Grid().ColClueHeight() +
                                           Window->Parts().Layout->GridFrameHeight() +
                                           MenuHeight() + StatusHeight());
    EXPECT_GT(Window->height(), 600) << "larger than the offscreen screen";
    EXPECT_EQ(Grid().DefaultColWidth(), Grid().DefaultRowHeight());
    ExpectCellsFillTheClient();
}

TEST_F(BoardLayout, ABoardLargerThanTheAvailableAreaScrollsWithItsCluesInView) {
    Window->Parts().Layout->SetAvailableSize(QSize(500, 400));
    LoadSinglesPuzzle(*Window, 60);
    Window->mnuGameFlagfixesClick();
    // The window stays inside the area and may get smaller still; the cells keep their
    // minimal size and the board scrolls both ways.
    EXPECT_LE(Window->width(), 500);
    EXPECT_LE(Window->height(), 400);
    EXPECT_LT(Window->minimumWidth(), 500);
    EXPECT_LT(Window->minimumHeight(), 400);
    ASSERT_FALSE(Grid().HorizontalBar()->isHidden());
    ASSERT_FALSE(Grid().VerticalBar()->isHidden());
    EXPECT_EQ(Grid().DefaultColWidth(), Grid().MinCellWidth());
    EXPECT_EQ(Grid().DefaultRowHeight(), Grid().MinCellHeight());
    EXPECT_EQ(Grid().ColWidths(0), Grid().RowClueWidth());
    EXPECT_EQ(Grid().RowHeights(0), Grid().ColClueHeight());

    // Scrolled to the far corner: the last cell shows whole, its clues and lights beside it.
    Grid().HorizontalBar()->setValue(Grid().HorizontalBar()->maximum());
    Grid().VerticalBar()->setValue(Grid().VerticalBar()->maximum());
    const QRect Client(0, 0, Grid().ClientWidth(), Grid().ClientHeight());
    const QRect Last = Grid().BoardCellRect(59, 59);
    EXPECT_TRUE(Client.contains(Last)) << Last.x() << "," << Last.y();
    EXPECT_EQ(Last.right(), Client.right());
    EXPECT_EQ(Last.bottom(), Client.bottom());
    EXPECT_EQ(Grid().LightRect(skRow, 59).top(), Last.top());
    EXPECT_EQ(Grid().LightRect(skRow, 59).left(), Grid().RowClueWidth());
    EXPECT_EQ(Grid().LightRect(skColumn, 59).left(), Last.left());
    EXPECT_EQ(Grid().CellRect(0, Grid().RowToGrid(59)).left(), 0);
    // The first cells lie under the clues now: a press there hits the clue, not the cell.
    const QPoint Origin = Grid().ClientRect().topLeft();
    Click(Grid(), Origin + Grid().CellRect(0, Grid().RowToGrid(59)).center(), Qt::LeftButton);
    Click(Grid(), Origin + Last.center(), Qt::LeftButton);
    EXPECT_EQ(Window->Game().Cells(59, 59), csBlack);
    EXPECT_EQ(Window->Game().Cells(59, 0), csGray);
    // What shows is painted: the last cell black, its row's light beside it.
    const QImage Image = GrabGrid(Grid());
    EXPECT_EQ(PixelAt(Image, Origin + Last.center()), QColor(0, 0, 0));
    // Row 59 forces its other cells white now: an olive light.
    EXPECT_EQ(PixelAt(Image, Origin + Grid().LightRect(skRow, 59).center()), QColor(128, 128, 0));

    // Back on a big area, the same puzzle lays out as ever.
    Window->Parts().Layout->SetAvailableSize(QSize(3000, 3000));
    Window->Parts().Layout->UpdateLayout(true);
    EXPECT_TRUE(Grid().HorizontalBar()->isHidden());
    EXPECT_TRUE(Grid().VerticalBar()->isHidden());
    EXPECT_EQ(Grid().DefaultColWidth(), Grid().DefaultRowHeight());
    ExpectCellsFillTheClient();
}

// Clues longer than half the area: the clue areas keep to half of the room the area leaves the
// board, cut on the side away from the cells, and the cells beside them show and take presses.
TEST_F(BoardLayout, CluesLongerThanTheAreaAreCutSoThatCellsShow) {
    std::string Ones = "1";
    for (int i = 1; i < 60; ++i)
        Ones += " 1";
    TZyDefinition Definition;
    MakePuzzle(Definition, "Ones", std::vector<std::string>(120, Ones),
               std::vector<std::string>(120, Ones));
    Window->Parts().Layout->SetAvailableSize(QSize(600, 500));
    LoadPuzzle(*Window, Definition);
    const int FrameWidth =
        Window->Parts().Layout->GridFrameWidth() + Window->Parts().Layout->WindowFrameWidth();
    const int FrameHeight = Window->Parts().Layout->GridFrameHeight() +
                            Window->Parts().Layout->WindowFrameHeight() + StatusHeight();
    ASSERT_GT(Grid().RowClueWidth(), 600);
    ASSERT_GT(Grid().ColClueHeight(), 500);
    EXPECT_EQ(Grid().ClueLimit(), QSize((600 - FrameWidth) / 2, (500 - FrameHeight) / 2));
    EXPECT_EQ(Grid().ColWidths(0), Grid().ClueLimit().width());
    EXPECT_EQ(Grid().RowHeights(0), Grid().ClueLimit().height());
    EXPECT_LE(Window->width(), 600);
    EXPECT_LE(Window->height(), 500);
    EXPECT_LT(Window->minimumWidth(), 600);
    EXPECT_LT(Window->minimumHeight(), 500);
    ASSERT_FALSE(Grid().HorizontalBar()->isHidden());
    ASSERT_FALSE(Grid().VerticalBar()->isHidden());

    const QRect Client(0, 0, Grid().ClientWidth(), Grid().ClientHeight());
    const QRect First = Grid().BoardCellRect(0, 0);
    EXPECT_TRUE(Client.contains(First)) << First.x() << "," << First.y();
    const QPoint Origin = Grid().ClientRect().topLeft();
    Click(Grid(), Origin + First.center(), Qt::LeftButton);
    EXPECT_EQ(Window->Game().Cells(0, 0), csBlack);
    EXPECT_EQ(PixelAt(GrabGrid(Grid()), Origin + First.center()), QColor(0, 0, 0));

    // The window at its minimum still shows cells beside the cut clues.
    Window->resize(Window->minimumSize());
    QApplication::processEvents();
    ASSERT_EQ(Window->size(), Window->minimumSize());
    EXPECT_EQ(Grid().ColWidths(0), Grid().ClueLimit().width());
    EXPECT_EQ(Grid().RowHeights(0), Grid().ClueLimit().height());
    const QRect Small(0, 0, Grid().ClientWidth(), Grid().ClientHeight());
    EXPECT_TRUE(Small.contains(Grid().BoardCellRect(2, 2)))
        << Small.width() << "x" << Small.height();

    // On an area that holds it, the same puzzle keeps its whole clues.
    Window->Parts().Layout->SetAvailableSize(QSize(3000, 3000));
    Window->Parts().Layout->UpdateLayout(true);
    EXPECT_TRUE(Grid().HorizontalBar()->isHidden());
    EXPECT_TRUE(Grid().VerticalBar()->isHidden());
    EXPECT_GE(Grid().ColWidths(0), Grid().RowClueWidth());
    EXPECT_GE(Grid().RowHeights(0), Grid().ColClueHeight());
    ExpectCellsFillTheClient();
}

// A clue cut for lack of room says so: an ellipsis at the side away from the cells, in place of
// the numbers left out, and only whole numbers beside it; a clue that fits shows none.
TEST_F(BoardLayout, ACutClueShowsAnEllipsisAtItsCutSide) {
    std::string Ones = "1";
    for (int i = 1; i < 60; ++i)
        Ones += " 1";
    // Odd lines long, even lines short; row 3 with its last number finished,
    // its numbers drawn one by one.
    std::vector<std::string> Clues(120, "1");
    for (std::size_t i = 1; i < Clues.size(); i += 2)
        Clues[i] = Ones;
    TZyDefinition Definition;
    MakePuzzle(Definition, "Cut", Clues, Clues);
    Window->Parts().Layout->SetAvailableSize(QSize(600, 500));
    LoadPuzzle(*Window, Definition);
    Window->Parts().Host->SetCells(3, 119, csBlack);
    Window->Parts().Host->SetCells(3, 118, csWhite);
    // In the board font, then in the outline face that stands in for it where Tahoma is
    // missing, whose dots fill a narrow column.
    for (const bool Outline : {false, true}) {
        SCOPED_TRACE(Outline ? "outline face" : "board font");
        if (Outline) {
            Grid().SetCanvasFont(MakeBoardFont(Window->Grid()->Options().FontHeight, 2.0));
            Window->Parts().Layout->UpdateLayout(true);
        }
        const QImage Image = GrabGrid(Grid());
        const QPoint Origin = Grid().ClientRect().topLeft();
        const std::vector<std::uint8_t>& Finished = Grid().LineProgress(skRow, 3).Finished;
        ASSERT_NE(std::count(Finished.begin(), Finished.end(), 1), 0);

        // The columns (or rows) of pixels of Area that hold ink, dark or the light of finished
        // numbers, as runs: 3 for three dots.
        const auto InkRuns = [&](QRect Area, bool AlongX) {
            Area.translate(Origin);
            int Runs = 0;
            bool In = false;
            const int Length = AlongX ? Area.width() : Area.height();
            for (int i = 0; i < Length; ++i) {
                bool Ink = false;
                for (int j = 0; j < (AlongX ? Area.height() : Area.width()) && !Ink; ++j) {
                    const QPoint P = AlongX ? QPoint(Area.left() + i, Area.top() + j)
                                            : QPoint(Area.left() + j, Area.top() + i);
                    Ink = std::abs(qGray(Image.pixel(P)) - qGray(BoardColors::Gray.rgb())) > 50;
                }
                Runs += Ink && !In;
                In = Ink;
            }
            return Runs;
        };
        for (TStripeKind Kind : {skRow, skColumn}) {
            for (int Index : {0, 1, 2, 3}) {
                SCOPED_TRACE((Kind == skRow ? "row " : "column ") + std::to_string(Index));
                const TBoardView::TClueCut Cut = Grid().ClueCut(Kind, Index);
                const QRect Cell = Kind == skRow ? Grid().CellRect(0, Grid().RowToGrid(Index))
                                                 : Grid().CellRect(Grid().ColToGrid(Index), 0);
                if (Index % 2 == 0) {
                    EXPECT_EQ(Cut.First, 0);
                    EXPECT_TRUE(Cut.Ellipsis.isEmpty());
                    continue;
                }
                EXPECT_GT(Cut.First, 0);
                EXPECT_LT(Cut.First, 60);
                ASSERT_FALSE(Cut.Ellipsis.isEmpty());
                ASSERT_TRUE(Cell.contains(Cut.Ellipsis))
                    << Cut.Ellipsis.x() << "," << Cut.Ellipsis.y() << " " << Cut.Ellipsis.width()
                    << "x" << Cut.Ellipsis.height() << " in " << Cell.x() << "," << Cell.y() << " "
                    << Cell.width() << "x" << Cell.height();
                // Three dots, along the clue's line, and no piece of a number before them. In a
                // narrow column they stand whole, clear of its edges.
                EXPECT_EQ(InkRuns(Cut.Ellipsis, Kind == skRow), 3);
                if (Kind == skColumn) {
                    for (const int X : {Cell.left(), Cell.right()})
                        EXPECT_EQ(
                            InkRuns(QRect(X, Cut.Ellipsis.top(), 1, Cut.Ellipsis.height()), false),
                            0)
                            << "at the edge " << X << " of " << Cell.width() << " pixels";
                    EXPECT_EQ(InkRuns(QRect(Cell.left(), Cut.Ellipsis.top(), Cell.width(),
                                            Cut.Ellipsis.height()),
                                      true),
                              1)
                        << "one column of dots";
                }
                const QRect Before = Kind == skRow
                                         ? QRect(Cell.left(), Cell.top(),
                                                 Cut.Ellipsis.left() - Cell.left(), Cell.height())
                                         : QRect(Cell.left(), Cell.top(), Cell.width(),
                                                 Cut.Ellipsis.top() - Cell.top());
                EXPECT_EQ(InkRuns(Before, Kind == skRow), 0);
                // The numbers after it, one run of ink each.
                const QRect After =
                    Kind == skRow ? QRect(Cut.Ellipsis.right() + 1, Cell.top(),
                                          Cell.right() - Cut.Ellipsis.right(), Cell.height())
                                  : QRect(Cell.left(), Cut.Ellipsis.bottom() + 1, Cell.width(),
                                          Cell.bottom() - Cut.Ellipsis.bottom());
                EXPECT_EQ(InkRuns(After, Kind == skRow), 60 - Cut.First);
            }
        }
    }
}

// A puzzle with clues of one "1" per line, Size x Size.
void OnesPuzzle(TZyDefinition& Definition, int Size) {
    std::vector<std::string> Lines(static_cast<std::size_t>(Size), "1");
    MakePuzzle(Definition, "Ones", Lines, Lines);
}

// A window placed for a small board and then given a large one grows inside the screen's
// available area: nothing of it falls off the right or the bottom.
TEST_F(BoardLayout, AGrowingWindowStaysOnTheScreen) {
    const QRect Area = Window->screen()->availableGeometry();
    Window->move(Area.left() + Area.width() * 2 / 3, Area.top() + Area.height() * 2 / 3);
    QApplication::processEvents();
    TZyDefinition Large;
    OnesPuzzle(Large, 40);
    LoadPuzzle(*Window, Large);
    QApplication::processEvents();
    ASSERT_GT(Window->width(), Area.width() / 3)
        << "the window never grew: the test proves nothing";
    EXPECT_TRUE(Area.contains(Window->frameGeometry()))
        << Window->frameGeometry().x() << "," << Window->frameGeometry().y() << " "
        << Window->frameGeometry().width() << "x" << Window->frameGeometry().height();
}

// Zoom to fit takes the largest zoom step at which every cell fits the area; a step larger
// would not fit, and a board that fits at no step gets the smallest.
TEST_F(BoardLayout, ZoomToFitTakesTheLargestStepThatFits) {
    const QSize Area(700, 500);
    Window->Parts().Layout->SetAvailableSize(Area);
    const auto Fits = [&] {
        return Window->minimumWidth() <= Area.width() && Window->size().width() <= Area.width() &&
               Grid().MinimalClientWidth() <= Grid().ClientWidth() &&
               Grid().MinimalClientHeight() <= Grid().ClientHeight();
    };
    for (const int Size : {10, 25, 40}) {
        SCOPED_TRACE(Size);
        TZyDefinition Puzzle;
        OnesPuzzle(Puzzle, Size);
        LoadPuzzle(*Window, Puzzle);
        Window->findChild<QAction*>(QStringLiteral("mnuViewZoomfit"))->trigger();
        const int Height = Window->Grid()->Options().FontHeight;
        const auto Steps = TBoardLayout::ZoomSteps();
        ASSERT_NE(std::find(Steps.begin(), Steps.end(), Height), Steps.end());
        if (Fits()) {
            if (Height != Steps.back()) {
                Window->Parts().Layout->ZoomBy(1);
                EXPECT_FALSE(Fits())
                    << "the step above fits too: " << Window->Grid()->Options().FontHeight;
            }
        } else {
            EXPECT_EQ(Height, Steps.front()) << "nothing fits, the smallest step is the best";
        }
    }
    // 10 x 10 fits at a step above the default, 40 x 40 at none.
    TZyDefinition Small;
    OnesPuzzle(Small, 10);
    LoadPuzzle(*Window, Small);
    Window->findChild<QAction*>(QStringLiteral("mnuViewZoomfit"))->trigger();
    EXPECT_GT(Window->Grid()->Options().FontHeight, 12);
}

} // namespace
