// Board painting, read back from the pixels of a board view on its own.
#include "tests/ui/board_view_fixture.h"
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_colors.h"
#include "ui/board/board_font.h"
#include "ui/board/board_view.h"
#include "ui/board/text_cache.h"
#include "ui/board/title_layout.h"
#include "ui/window/board_layout.h"
#include "ui/window/game_host.h"
#include "ui/window/main_window.h"

#include "model/zy_definition.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class BoardPaint : public TDemoBoardTest {
protected:
    TBoardView& Grid() const { return View; }
    int L() const { return View.Light(); }
    QRect BoardCell(int r, int c) const { return CellInWidget(Grid(), c + 1 + L(), r + 1 + L()); }
    QPoint Centre(const QRect& Box) const {
        return QPoint(Box.left() + Box.width() / 2, Box.top() + Box.height() / 2);
    }
    // The colour of a light, taken a quarter of the way in on its middle row: off the cross
    // that an error light has in its middle.
    QColor Light(const QImage& Image, int GridCol, int GridRow) const {
        const QRect Box = CellInWidget(Grid(), GridCol, GridRow);
        return PixelAt(Image, QPoint(Box.left() + Box.width() / 4, Box.top() + Box.height() / 2));
    }
    // The first pixel that is not gray on the light's middle row, from its left edge.
    QColor LightOutlineAt(const QImage& Image, int GridCol, int GridRow) const {
        const QRect Box = CellInWidget(Grid(), GridCol, GridRow);
        const int Y = Box.top() + Box.height() / 2;
        for (int X = Box.left(); X < Box.left() + Box.width(); ++X)
            if (PixelAt(Image, QPoint(X, Y)) != BoardColors::Gray)
                return PixelAt(Image, QPoint(X, Y));
        return BoardColors::Gray;
    }
};

TEST(LightOutlineRule, IsThePackedColourTimesThreeHalves) {
    EXPECT_EQ(LightOutline(BoardColors::Green), QColor(0, 192, 0));
    EXPECT_EQ(LightOutline(BoardColors::Maroon), QColor(192, 0, 0));
    EXPECT_EQ(LightOutline(BoardColors::Olive), QColor(192, 192, 0));
    // A carry crosses into the next byte: 0xFF * 3 / 2 = 0x17E.
    EXPECT_EQ(LightOutline(QColor(255, 0, 0)), QColor(0x7E, 1, 0));
}

TEST_F(BoardPaint, CellsShowTheirState) {
    Game.SetCells(1, 1, csBlack);
    Game.SetCells(1, 2, csWhite);
    const QImage Image = GrabGrid(Grid());
    EXPECT_EQ(PixelAt(Image, Centre(BoardCell(1, 1))), BoardColors::Black);
    EXPECT_EQ(PixelAt(Image, Centre(BoardCell(1, 2))), BoardColors::White);
    EXPECT_EQ(PixelAt(Image, Centre(BoardCell(1, 3))), BoardColors::Gray);
    // The clue cells are gray where they hold no text.
    const QRect Title = CellInWidget(Grid(), 0, 0);
    EXPECT_EQ(PixelAt(Image, Title.bottomLeft()), BoardColors::Gray);
}

TEST_F(BoardPaint, ThinAndThickGridLines) {
    const QImage Image = GrabGrid(Grid());
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        const bool Major = i % 5 == 0;
        // Column i's left edge, in row 1 (not a major row).
        const QRect Column = BoardCell(1, i);
        const int Y = Column.top() + Column.height() / 2;
        EXPECT_EQ(PixelAt(Image, QPoint(Column.left(), Y)), BoardColors::Silver);
        EXPECT_EQ(PixelAt(Image, QPoint(Column.left() + 1, Y)),
                  Major ? BoardColors::Silver : BoardColors::Gray);
        EXPECT_EQ(PixelAt(Image, QPoint(Column.left() + 2, Y)), BoardColors::Gray);
        // Row i's top edge, in column 1.
        const QRect Row = BoardCell(i, 1);
        const int X = Row.left() + Row.width() / 2;
        EXPECT_EQ(PixelAt(Image, QPoint(X, Row.top())), BoardColors::Silver);
        EXPECT_EQ(PixelAt(Image, QPoint(X, Row.top() + 1)),
                  Major ? BoardColors::Silver : BoardColors::Gray);
    }
    // No line along the board's right and bottom edges.
    const QRect Last = BoardCell(14, 14);
    EXPECT_EQ(PixelAt(Image, QPoint(Last.right(), Last.top() + 5)), BoardColors::Gray);
    EXPECT_EQ(PixelAt(Image, QPoint(Last.left() + 5, Last.bottom())), BoardColors::Gray);
}

TEST_F(BoardPaint, NoLinesWithoutTheMinorGrid) {
    Change([](TBoardViewOptions& O) { O.MinorGrid = false; });
    const QImage Image = GrabGrid(Grid());
    for (int i : {0, 1, 5}) {
        const QRect Cell = BoardCell(i, i);
        EXPECT_EQ(PixelAt(Image, QPoint(Cell.left(), Cell.top() + 5)), BoardColors::Gray) << i;
        EXPECT_EQ(PixelAt(Image, QPoint(Cell.left() + 1, Cell.top() + 5)), BoardColors::Gray) << i;
        EXPECT_EQ(PixelAt(Image, QPoint(Cell.left() + 5, Cell.top())), BoardColors::Gray) << i;
    }
    // Thick lines only: no thin ones.
    Change([](TBoardViewOptions& O) {
        O.MinorGrid = true;
        O.MajorGrid = false;
    });
    const QImage Thin = GrabGrid(Grid());
    const QRect Fifth = BoardCell(1, 5);
    EXPECT_EQ(PixelAt(Thin, QPoint(Fifth.left(), Fifth.top() + 5)), BoardColors::Silver);
    EXPECT_EQ(PixelAt(Thin, QPoint(Fifth.left() + 1, Fifth.top() + 5)), BoardColors::Gray);
}

// On the demo row 0 ("13") has forced cells (olive with fix points on) and row 4 ("3 3") has
// none (green); this makes row 3 ("3 3") impossible with a run of four (maroon with errors on).
void MakeRowsOfEveryColour(TZyGame& Game) {
    for (int c = 5; c < 9; ++c)
        Game.SetCells(3, c, csBlack);
}

TEST_F(BoardPaint, LightsWithEveryFlagCombination) {
    MakeRowsOfEveryColour(Game);
    struct TCase {
        bool Errors, Fixes;
        QColor Row0, Row3, Row4;
    };
    const TCase Cases[] = {
        {true, false, BoardColors::Green, BoardColors::Maroon, BoardColors::Green},
        {false, true, BoardColors::Olive, BoardColors::Green, BoardColors::Green},
        {true, true, BoardColors::Olive, BoardColors::Maroon, BoardColors::Green},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.Errors << Case.Fixes);
        Change([&](TBoardViewOptions& O) {
            O.FlagErrors = Case.Errors;
            O.FlagFixes = Case.Fixes;
        });
        const QImage Image = GrabGrid(Grid());
        EXPECT_EQ(Light(Image, 1, 2), Case.Row0);
        EXPECT_EQ(Light(Image, 1, 5), Case.Row3);
        EXPECT_EQ(Light(Image, 1, 6), Case.Row4);
        EXPECT_EQ(LightOutlineAt(Image, 1, 2), LightOutline(Case.Row0));
        EXPECT_EQ(LightOutlineAt(Image, 1, 5), LightOutline(Case.Row3));
        // Column 6 ("15") is forced everywhere.
        EXPECT_EQ(Light(Image, 8, 1), Case.Fixes ? BoardColors::Olive : BoardColors::Green);
        // The corner cells are plain gray.
        for (const auto& [Col, Row] : {std::pair{0, 1}, {1, 0}, {1, 1}})
            EXPECT_EQ(Light(Image, Col, Row), BoardColors::Gray);
        EXPECT_EQ(PixelAt(Image, CellInWidget(Grid(), 1, 2).topLeft()), BoardColors::Gray);
    }
}

TEST_F(BoardPaint, LightsFollowWrites) {
    Change([](TBoardViewOptions& O) { O.FlagErrors = O.FlagFixes = true; });
    EXPECT_EQ(Light(GrabGrid(Grid()), 1, 4), BoardColors::Olive); // row 2 "15"
    for (int c = 0; c < 15; ++c)
        Game.SetCells(2, c, csBlack);
    // A line painted completely and correctly is green.
    EXPECT_EQ(Light(GrabGrid(Grid()), 1, 4), BoardColors::Green);
    Game.SetCells(2, 0, csWhite);
    EXPECT_EQ(Light(GrabGrid(Grid()), 1, 4), BoardColors::Maroon);
}

// The clue cells against a reference painted by the rules the board follows.
class ClueText : public BoardPaint {
protected:
    QImage Reference(const QRect& Box, const std::function<void(QPainter&, int, int)>& Draw) {
        QImage Image(Box.size(), QImage::Format_RGB32);
        Image.fill(BoardColors::Gray);
        QPainter Canvas(&Image);
        Canvas.setFont(Grid().CanvasFont());
        Canvas.setPen(BoardColors::ClueText);
        Draw(Canvas, Box.width(), Box.height());
        return Image;
    }
};

TEST_F(ClueText, ColumnCluesStackUpFromTheBottom) {
    for (int Height : {12, 15}) {
        Change([Height](TBoardViewOptions& O) { O.FontHeight = Height; });
        const QRect Box = CellInWidget(Grid(), 1, 0); // column 0: "3 4"
        const QFontMetrics Metrics(Grid().CanvasFont());
        const QImage Expected = Reference(Box, [&](QPainter& Canvas, int W, int H) {
            // "3" with its top 2 font heights above the bottom, "4" one font height above it.
            Canvas.drawText((W + 1 - Metrics.horizontalAdvance("3")) / 2,
                            H - 2 * Height + Metrics.ascent(), "3");
            Canvas.drawText((W + 1 - Metrics.horizontalAdvance("4")) / 2,
                            H - Height + Metrics.ascent(), "4");
        });
        EXPECT_EQ(GrabGrid(Grid()).copy(Box), Expected) << Height;
    }
}

TEST_F(ClueText, RowCluesAreRightAlignedAndCentredVertically) {
    const QRect Box = CellInWidget(Grid(), 0, 4); // row 3: "3 3"
    // In the board font with the blanks of a clue line (how wide, see there).
    const QFont Font = ClueLineFont(Grid().CanvasFont());
    const QFontMetrics Metrics(Font);
    const QImage Expected = Reference(Box, [&](QPainter& Canvas, int W, int H) {
        Canvas.setFont(Font);
        Canvas.drawText(W - Metrics.horizontalAdvance("3 3") - 2,
                        (H + 1 - Metrics.height()) / 2 + Metrics.ascent(), "3 3");
    });
    EXPECT_EQ(GrabGrid(Grid()).copy(Box), Expected);
}

// The numbers of a row clue stand visibly apart, further than the digits of one number, in
// the board font at every zoom height and in the smoothed face that stands in for Tahoma where
// it is missing: "1 1" never reads "11", nor "3 30" "330".
TEST_F(ClueText, RowClueNumbersStandClearlyApart) {
    const std::vector<std::string> Rows = {"3 30 1 5", "1 1 11 1 12 2"};
    TZyDefinition Puzzle;
    MakePuzzle(Puzzle, "", Rows, std::vector<std::string>(45, "1"));
    Game.Assign(&Puzzle);
    for (const int Height : TBoardLayout::ZoomSteps())
        for (const bool Smooth : {false, true}) {
            Change([Height](TBoardViewOptions& O) { O.FontHeight = Height; });
            if (Smooth) {
                // The outline face, as on a scaled display (the same as above where the
                // bitmaps do not apply).
                const QFont Outline = MakeBoardFont(Height, 2.0);
                if (Outline == Grid().CanvasFont())
                    continue;
                Grid().SetCanvasFont(Outline);
                Relayout();
            }
            const std::string Face = QFontInfo(Grid().CanvasFont()).family().toStdString();
            // The lines whole, then with their first number finished: drawn number by number.
            for (const bool Finished : {false, true})
                for (int r = 0; r < 2; ++r) {
                    SCOPED_TRACE(Face + " " + std::to_string(Height) + ": " + Rows[r] +
                                 (Finished ? ", first finished" : ""));
                    const int First = r == 0 ? 3 : 1; // the first number
                    for (int c = 0; c <= First; ++c)
                        Game.SetCells(r, c, !Finished ? csGray : c < First ? csBlack : csWhite);
                    Grid().Invalidate();
                    const QRect Box = CellInWidget(Grid(), 0, 1 + r);
                    const QImage Image = GrabGrid(Grid());
                    ASSERT_EQ(Grid().LineProgress(skRow, r).Finished.at(0), Finished);
                    // The pixel columns with ink, and the runs of blank ones between them.
                    std::vector<int> Gaps;
                    int Blank = -1; // before the first ink
                    for (int X = Box.left(); X <= Box.right(); ++X) {
                        bool Ink = false;
                        for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
                            Ink = Ink || std::abs(PixelAt(Image, QPoint(X, Y)).lightness() -
                                                  BoardColors::Gray.lightness()) > 6;
                        if (!Ink && Blank >= 0)
                            ++Blank;
                        else if (Ink) {
                            if (Blank > 0)
                                Gaps.push_back(Blank);
                            Blank = 0;
                        }
                    }
                    // The widest gaps are those between the numbers; the others lie inside one.
                    const int Numbers =
                        static_cast<int>(std::count(Rows[r].begin(), Rows[r].end(), ' ')) + 1;
                    ASSERT_GE(static_cast<int>(Gaps.size()), Numbers - 1);
                    std::sort(Gaps.rbegin(), Gaps.rend());
                    const int Between = Gaps[static_cast<std::size_t>(Numbers - 2)];
                    const int Inside = static_cast<int>(Gaps.size()) >= Numbers
                                           ? Gaps[static_cast<std::size_t>(Numbers - 1)]
                                           : 0;
                    EXPECT_GE(Between, std::max(4, Inside + 3)) << "inside a number " << Inside;
                    EXPECT_GE(Between,
                              QFontMetrics(Grid().CanvasFont()).horizontalAdvance("0") / 2);
                }
        }
}

TEST_F(ClueText, TitleIsRightAlignedFromTheTop) {
    const QRect Box = CellInWidget(Grid(), 0, 0);
    const QFontMetrics Metrics(Grid().CanvasFont());
    // Right-aligned a blank's width short of the edge, where the column clues begin.
    const int Gap = std::min(Metrics.horizontalAdvance(' '), Box.width() / 4);
    ASSERT_GT(Gap, 0);
    const QImage Expected = Reference(Box, [&](QPainter& Canvas, int W, int) {
        Canvas.drawText(W - Gap - Metrics.horizontalAdvance("Demo"), Metrics.ascent(), "Demo");
    });
    EXPECT_EQ(GrabGrid(Grid()).copy(Box), Expected);

    // A long title, broken into lines, keeps that gap on every line.
    Game.SetTitle("Random 15 x 15, needs probing, seed 987654");
    Grid().Invalidate();
    const QImage Long = GrabGrid(Grid()).copy(Box);
    const QImage Plain = Reference(Box, [](QPainter&, int, int) {});
    EXPECT_NE(Long, Plain);
    EXPECT_EQ(Long.copy(Box.width() - Gap, 0, Gap, Box.height()),
              Plain.copy(Box.width() - Gap, 0, Gap, Box.height()));

    Game.SetTitle("");
    Grid().Invalidate();
    const QImage Empty = GrabGrid(Grid()).copy(Box);
    EXPECT_EQ(Empty, Reference(Box, [](QPainter&, int, int) {}));
}

TEST(TitleLayout, BreaksAtBlanksAndEllipsizesLongWords) {
    QFont Font;
    Font.setPixelSize(12);
    const QFontMetrics Metrics(Font);
    const int Wide = Metrics.horizontalAdvance("Demo puzzle") + 1;
    const QString Long = "Supercalifragilisticexpialidocious";
    struct TCase {
        QString Title;
        int Width;
        QStringList Lines;
    };
    const TCase Cases[] = {
        {"Demo", Wide, {"Demo"}},
        {"Demo puzzle", Wide, {"Demo puzzle"}},
        {"Demo puzzle of mine", Wide, {"Demo puzzle", "of mine"}},
        {"  Demo   puzzle  ", Wide, {"Demo puzzle"}},
        {"", Wide, {}},
        {"   ", Wide, {}},
        {"one\ntwo", Wide, {"one", "two"}},
        {"a " + Long + " b", Wide, {"a", Metrics.elidedText(Long, Qt::ElideRight, Wide), "b"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Title.toStdString());
        const QStringList Lines = LayoutTitle(Metrics, Case.Title, Case.Width);
        EXPECT_EQ(Lines, Case.Lines);
        for (const QString& Line : Lines)
            EXPECT_LE(Metrics.horizontalAdvance(Line), Case.Width);
    }
    // The long word really is cut short, with an ellipsis at its end.
    const QString Cut = LayoutTitle(Metrics, Long, Wide).value(0);
    EXPECT_LT(Cut.size(), Long.size());
    EXPECT_TRUE(Cut.endsWith(QChar(0x2026)) || Cut.endsWith("...")) << Cut.toStdString();
}

TEST_F(ClueText, LongTitlesAreCutOffAtTheCellEdges) {
    Game.SetTitle("A rather long title that needs many lines to be shown in full");
    const QRect Box = CellInWidget(Grid(), 0, 0);
    // Outside the title cell nothing of the text shows: the column clue cell next to it
    // looks as before, and the row clue cell below it too.
    const QImage Before = GrabGrid(Grid());
    Game.SetTitle("Demo");
    const QImage After = GrabGrid(Grid());
    EXPECT_EQ(Before.copy(CellInWidget(Grid(), 1, 0)), After.copy(CellInWidget(Grid(), 1, 0)));
    EXPECT_EQ(Before.copy(CellInWidget(Grid(), 0, 1)), After.copy(CellInWidget(Grid(), 0, 1)));
    EXPECT_NE(Before.copy(Box), After.copy(Box));
}

TEST(TitleLayout, ATitleTallerThanItsCellEndsInAnEllipsis) {
    QFont Font;
    Font.setPixelSize(12);
    const QFontMetrics Metrics(Font);
    const int Wide = Metrics.horizontalAdvance("Demo puzzle") + 1;
    const int H = Metrics.height();
    const QString Dots(QChar(0x2026));
    struct TCase {
        QString Title;
        int Height;
        QStringList Lines; // the lines before the last, and the start of the last
    };
    const TCase Cases[] = {
        {"Demo puzzle of mine", 2 * H, {"Demo puzzle", "of mine"}},
        {"Demo puzzle of mine", 2 * H - 1, {"Demo"}},
        {"Demo puzzle of mine", 0, {"Demo"}},
        {"one\ntwo\nthree", 2 * H + H / 2, {"one", "two"}},
        {"one\ntwo\nthree", 3 * H, {"one", "two", "three"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Title.toStdString() + " in " + std::to_string(Case.Height));
        const QStringList Lines = FitTitle(Metrics, Case.Title, Wide, Case.Height);
        ASSERT_EQ(Lines.size(), Case.Lines.size()) << Lines.join('|').toStdString();
        EXPECT_LE(Lines.size() * H, std::max(H, Case.Height)) << "a line cut through";
        const bool Whole = Lines == LayoutTitle(Metrics, Case.Title, Wide);
        for (qsizetype i = 0; i < Lines.size(); ++i) {
            EXPECT_LE(Metrics.horizontalAdvance(Lines[i]), Wide);
            if (i + 1 < Lines.size() || Whole) {
                EXPECT_EQ(Lines[i], Case.Lines[i]);
            }
        }
        if (!Whole) {
            EXPECT_TRUE(Lines.back().startsWith(Case.Lines.back())) << Lines.back().toStdString();
            EXPECT_TRUE(Lines.back().endsWith(Dots)) << Lines.back().toStdString();
        }
    }
}

// A title with more lines than its cell holds: the lines shown stand whole in the cell, the
// last with an ellipsis, and nothing is cut through below them.
TEST_F(ClueText, ATitleTooLongForItsCellEndsInAnEllipsis) {
    Game.SetTitle("A rather long title that needs many lines to be shown in full");
    bool PartLine = false;
    for (int Height : {12, 15, 20}) {
        SCOPED_TRACE(Height);
        Change([Height](TBoardViewOptions& O) { O.FontHeight = Height; });
        // The pixels that do not divide among the rows go to the clue row, and so to the
        // title's cell, as in a window of any height.
        View.resize(View.width(), View.height() + Height / 2);
        View.FitCells();
        const QRect Box = CellInWidget(Grid(), 0, 0);
        const QFontMetrics Metrics(Grid().CanvasFont());
        const QString Title = QString::fromStdString(Game.Title());
        const QStringList Lines = FitTitle(Metrics, Title, Box.width(), Box.height());
        ASSERT_LT(Lines.size(), LayoutTitle(Metrics, Title, Box.width()).size())
            << "the title fits: the test proves nothing";
        ASSERT_TRUE(Lines.back().endsWith(QChar(0x2026)));
        PartLine |= Box.height() % Metrics.height() != 0;
        const QImage Image = GrabGrid(Grid()).copy(Box);
        // No ink below the last whole line.
        for (int y = static_cast<int>(Lines.size()) * Metrics.height(); y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x)
                ASSERT_EQ(QColor(Image.pixel(x, y)), BoardColors::Gray) << x << ", " << y;
    }
    EXPECT_TRUE(PartLine) << "every cell held whole lines: the cut was never tried";
}

} // namespace
