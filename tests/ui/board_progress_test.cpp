// The board's help while playing, through real input: finished clues dimmed, contradicted
// clues in the error colour with a cross in their light, the row and column under the mouse,
// the solved notice, and zoom.
#include "tests/ui/ui_test_support.h"
#include "ui/board/board_colors.h"
#include "ui/board/board_view.h"
#include "ui/board/title_layout.h"
#include "ui/window/board_layout.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/status_messages.h"

#include "model/zy_definition.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Pixels of a part of an image, sorted by kind: near a colour, or dark (text in the usual
// colour).
struct TInk {
    int Dimmed = 0; // close to the finished-clue colour
    int Error = 0;  // reddish: the error colour
    int Dark = 0;   // black text
    int Cross = 0;  // the error cross's white
};

TInk InkIn(const QImage& Image, const QRect& Box) {
    TInk Ink;
    for (int y = Box.top(); y <= Box.bottom(); ++y)
        for (int x = Box.left(); x <= Box.right(); ++x) {
            const QColor C = PixelAt(Image, QPoint(x, y));
            const auto Near = [&](const QColor& T, int Slack) {
                return std::abs(C.red() - T.red()) <= Slack &&
                       std::abs(C.green() - T.green()) <= Slack &&
                       std::abs(C.blue() - T.blue()) <= Slack;
            };
            Ink.Dimmed += Near(BoardColors::ClueDone, 12);
            Ink.Error += C.red() >= 70 && C.red() - std::max(C.green(), C.blue()) >= 60;
            Ink.Dark += C.red() < 60 && C.green() < 60 && C.blue() < 60;
            Ink.Cross += Near(BoardColors::ErrorCross, 30);
        }
    return Ink;
}

// A 4 x 5 puzzle whose clues are made from this picture: rows "2 1", "3", "1 1", "5";
// columns "1 2", "2 1", "1 1", "2 1", "2".
const char* const Picture[] = {
    "##.#.",
    ".###.",
    "#...#",
    "#####",
};

std::string CluesOf(const std::vector<bool>& Line) {
    std::string Text;
    int Run = 0;
    for (std::size_t i = 0; i <= Line.size(); ++i) {
        if (i < Line.size() && Line[i]) {
            ++Run;
        } else if (Run > 0) {
            Text += (Text.empty() ? "" : " ") + std::to_string(Run);
            Run = 0;
        }
    }
    return Text;
}

class BoardProgress : public ::testing::Test {
protected:
    void SetUp() override {
        Window = ShowMainWindow();
        std::vector<std::string> Rows, Cols;
        for (int r = 0; r < 4; ++r) {
            std::vector<bool> Line;
            for (int c = 0; c < 5; ++c)
                Line.push_back(Picture[r][c] == '#');
            Rows.push_back(CluesOf(Line));
        }
        for (int c = 0; c < 5; ++c) {
            std::vector<bool> Line;
            for (int r = 0; r < 4; ++r)
                Line.push_back(Picture[r][c] == '#');
            Cols.push_back(CluesOf(Line));
        }
        TZyDefinition Puzzle;
        MakePuzzle(Puzzle, "Small", Rows, Cols);
        LoadPuzzle(*Window, Puzzle);
        Window->Parts().Status->SetPlayClock([this] { return Now; });
        Window->Parts().Status->StartPlay();
        Settle();
    }
    TBoardView& View() const { return *Window->Grid(); }
    int L() const { return View().Light(); }
    QPoint Cell(int r, int c) const { return CellCentre(View(), c + 1 + L(), r + 1 + L()); }
    QRect RowClue(int r) const { return CellInWidget(View(), 0, r + 1 + L()); }
    QRect ColumnClue(int c) const { return CellInWidget(View(), c + 1 + L(), 0); }
    // Paints cell (r, c) by presses: '#' black, '.' white, '?' gray.
    void Paint(int r, int c, char Want) {
        const TCellState Target = Want == '#' ? csBlack : Want == '.' ? csWhite : csGray;
        if (Window->Game().Cells(r, c) == Target)
            return;
        if (Window->Game().Cells(r, c) != csGray)
            Click(View(), Cell(r, c), Qt::LeftButton); // back to gray
        if (Target != csGray)
            Click(View(), Cell(r, c), Target == csBlack ? Qt::LeftButton : Qt::RightButton);
    }
    void PaintRow(int r, const std::string& Cells) {
        for (int c = 0; c < static_cast<int>(Cells.size()); ++c)
            Paint(r, c, Cells[static_cast<std::size_t>(c)]);
    }
    // Row 0 "2 1" and column 3 "2 1": the 2 of each finished (black, white after it), the 1
    // still open.
    void FinishTheTwos() {
        PaintRow(0, "##.??");
        Paint(0, 3, '#');
        Paint(1, 3, '#');
        Paint(2, 3, '.');
        Settle();
    }
    // Lets the board repaint as it does after input.
    void Settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    std::string Finished(TStripeKind Kind, int Index) const {
        const TLineProgress& P = View().LineProgress(Kind, Index);
        if (!P.Consistent)
            return "error";
        std::string Text;
        for (auto F : P.Finished)
            Text += F ? '1' : '0';
        return Text;
    }

    std::unique_ptr<TfrmDuRovaza> Window;
    long long Now = 1000000;
};

TEST_F(BoardProgress, FinishedCluesAreDimmedNumberByNumber) {
    FinishTheTwos();
    EXPECT_EQ(Window->Game().Stripes(0, skRow).Text(), "2 1");
    EXPECT_EQ(Finished(skRow, 0), "10");
    EXPECT_EQ(Window->Game().Stripes(3, skColumn).Text(), "2 1");
    EXPECT_EQ(Finished(skColumn, 3), "10");
    EXPECT_EQ(Finished(skRow, 3), "0");

    const QImage Image = GrabGrid(View());
    // The row clue shows one dimmed number and one in black.
    const QRect Row0 = RowClue(0);
    const TInk Ink0 = InkIn(Image, Row0);
    EXPECT_GT(Ink0.Dimmed, 5);
    EXPECT_GT(Ink0.Dark, 5);
    // A row with nothing finished has no dimmed ink.
    const TInk Ink3 = InkIn(Image, RowClue(3));
    EXPECT_EQ(Ink3.Dimmed, 0);
    EXPECT_GT(Ink3.Dark, 5);
    // The column clue: "2" (upper, finished) dimmed, "1" (lower) dark.
    const QRect Col3 = ColumnClue(3);
    const int Font = Window->Grid()->Options().FontHeight;
    const QRect Upper(Col3.left(), Col3.bottom() + 1 - 2 * Font, Col3.width(), Font);
    const QRect Lower(Col3.left(), Col3.bottom() + 1 - Font, Col3.width(), Font);
    EXPECT_GT(InkIn(Image, Upper).Dimmed, 5);
    EXPECT_EQ(InkIn(Image, Upper).Dark, 0);
    EXPECT_EQ(InkIn(Image, Lower).Dimmed, 0);
    EXPECT_GT(InkIn(Image, Lower).Dark, 5);

    // Taking the white cell back makes the 2 unfinished again.
    Paint(0, 2, '?');
    Settle();
    EXPECT_EQ(Finished(skRow, 0), "00");
    EXPECT_EQ(InkIn(GrabGrid(View()), Row0).Dimmed, 0);
}

// The contrast of two colours as WCAG 2 defines it: from 1 (the same) to 21 (black on white).
double Contrast(const QColor& A, const QColor& B) {
    const auto Luminance = [](const QColor& C) {
        const auto Linear = [](int Channel) {
            const double V = Channel / 255.0;
            return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * Linear(C.red()) + 0.7152 * Linear(C.green()) + 0.0722 * Linear(C.blue());
    };
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// The pixel of Box that stands out most from Background on the given side (lighter or
// darker): the core of a glyph drawn in that colour.
QColor Extreme(const QImage& Image, const QRect& Box, const QColor& Background, bool Lighter) {
    QColor Best = Background;
    for (int y = Box.top(); y <= Box.bottom(); ++y)
        for (int x = Box.left(); x <= Box.right(); ++x) {
            const QColor C = PixelAt(Image, QPoint(x, y));
            if ((C.lightness() > Background.lightness()) == Lighter &&
                Contrast(C, Background) > Contrast(Best, Background))
                Best = C;
        }
    return Best;
}

// Finished numbers (light), open ones (black) and those of a line in error (a dark red), on the
// clue gray and on the highlight, as painted.
TEST_F(BoardProgress, ClueNumbersStayReadableOnThePlainAndTheHighlightedBackground) {
    FinishTheTwos();
    PaintRow(1, "#.#"); // row 1 "3" and column 0 "1 2" contradicted
    Window->mnuGameFlagerrorsClick();
    Settle();
    ASSERT_EQ(Finished(skRow, 0), "10");
    ASSERT_EQ(Finished(skColumn, 3), "10");
    ASSERT_EQ(Finished(skRow, 1), "error");
    ASSERT_EQ(Finished(skColumn, 0), "error");

    const int Font = Window->Grid()->Options().FontHeight;
    // The lowest two numbers of a column clue.
    const auto LowerTwo = [&](int c) {
        const QRect Clue = ColumnClue(c);
        return QRect(Clue.left(), Clue.bottom() + 1 - 2 * Font, Clue.width(), 2 * Font);
    };
    const struct {
        const char* Name;
        bool Error;   // the numbers in the error colour, else a finished and an open one
        int Row, Col; // the highlight that lies on the clue
        QRect Box;
    } Cases[] = {
        {"row clue", false, 0, -1, RowClue(0)},
        {"column clue", false, -1, 3, LowerTwo(3)},
        {"row clue in error", true, 1, -1, RowClue(1)},
        {"column clue in error", true, -1, 0, LowerTwo(0)},
    };
    // The desktop's theme as it comes, and a dark one with light text: the board takes the
    // dark set of its colours there, whose numbers lie on the other sides of the gray (open
    // ones lighter, finished ones darker) with the same contrasts.
    QPalette Dark = View().palette();
    Dark.setColor(QPalette::Window, QColor(40, 40, 40));
    Dark.setColor(QPalette::WindowText, QColor(250, 250, 250));
    Dark.setColor(QPalette::Text, QColor(250, 250, 250));
    for (const bool DarkTheme : {false, true}) {
        if (DarkTheme)
            View().setPalette(Dark);
        const TBoardColorSet& Set = DarkTheme ? DarkBoardColors() : LightBoardColors();
        ASSERT_EQ(&BoardColorsFor(View().palette()), &Set);
        // Open and error numbers on one side of the background, finished ones on the other.
        const bool InkLighter = DarkTheme;
        for (const auto& Case : Cases)
            for (const bool Highlighted : {false, true}) {
                SCOPED_TRACE(std::string(DarkTheme ? "dark theme, " : "") + Case.Name +
                             (Highlighted ? ", highlighted" : ", plain"));
                View().SetHighlight(Highlighted ? Case.Row : -1, Highlighted ? Case.Col : -1);
                Settle();
                const QImage Image = GrabGrid(View());
                const QColor Background = PixelAt(Image, Case.Box.topLeft() + QPoint(1, 1));
                EXPECT_EQ(Background, Highlighted ? Set.ClueHighlight : Set.Gray);
                const QColor Ink = Extreme(Image, Case.Box, Background, InkLighter);
                const QColor Dim = Extreme(Image, Case.Box, Background, !InkLighter);
                const auto Name = [](const QColor& C) { return C.name().toStdString(); };
                if (Case.Error) {
                    EXPECT_EQ(Ink, Set.ClueError);
                    EXPECT_EQ(Dim, Background) << "no number on the other side: " << Name(Dim);
                    // Readable, a red, and unlike both the finished and the open numbers.
                    EXPECT_GE(Contrast(Ink, Background), 3.5)
                        << Name(Ink) << " on " << Name(Background);
                    EXPECT_GE(Ink.red() - std::max(Ink.green(), Ink.blue()), 80);
                    EXPECT_GE(Contrast(Ink, Set.ClueDone), 3.0);
                    continue;
                }
                EXPECT_EQ(Dim, Set.ClueDone);
                EXPECT_EQ(Ink, Set.ClueText);
                // Dimmed numbers are readable, open ones well readable, and the two tell apart.
                EXPECT_GE(Contrast(Dim, Background), 3.0)
                    << Name(Dim) << " on " << Name(Background);
                EXPECT_GE(Contrast(Ink, Background), 4.5);
                EXPECT_GE(Contrast(Dim, Ink), 3.0);
            }
    }
}

// Both sets: open cells tell apart from black and white ones, and grid lines show on them.
TEST(BoardColorSets, OpenCellsAndGridLinesShowInBothSets) {
    for (const TBoardColorSet* Set : {&LightBoardColors(), &DarkBoardColors()}) {
        SCOPED_TRACE(Set == &DarkBoardColors() ? "dark" : "light");
        EXPECT_GE(Contrast(Set->Gray, BoardColors::Black), 3.0);
        EXPECT_GE(Contrast(Set->Gray, BoardColors::White), 3.0);
        EXPECT_GE(Contrast(Set->Grid, Set->Gray), 2.0);
    }
    QPalette Palette;
    Palette.setColor(QPalette::Window, QColor(239, 239, 239));
    EXPECT_FALSE(IsDarkPalette(Palette));
    Palette.setColor(QPalette::Window, QColor(49, 54, 59)); // a dark desktop theme's window
    EXPECT_TRUE(IsDarkPalette(Palette));
}

TEST_F(BoardProgress, ContradictedCluesShowTheErrorColourAndACrossWithFlagErrors) {
    PaintRow(1, "#.#.."); // row 1 is "3": contradicted
    Settle();
    EXPECT_EQ(Finished(skRow, 1), "error");
    // Without Flag errors the clue is drawn as usual.
    TInk Ink = InkIn(GrabGrid(View()), RowClue(1));
    EXPECT_EQ(Ink.Error, 0);
    EXPECT_GT(Ink.Dark, 5);

    Window->mnuGameFlagerrorsClick();
    Settle();
    const QImage Image = GrabGrid(View());
    Ink = InkIn(Image, RowClue(1));
    EXPECT_GT(Ink.Error, 5);
    EXPECT_EQ(Ink.Dark, 0);
    // A row that agrees keeps its colour.
    EXPECT_EQ(InkIn(Image, RowClue(0)).Error, 0);
    // Its light is maroon with a cross; the green light of a good row has none.
    const QRect Light1 = CellInWidget(View(), 1, 1 + 1 + L());
    const QRect Light0 = CellInWidget(View(), 1, 0 + 1 + L());
    EXPECT_GT(InkIn(Image, Light1).Cross, 2);
    EXPECT_EQ(InkIn(Image, Light0).Cross, 0);
    EXPECT_EQ(PixelAt(Image, QPoint(Light1.left() + Light1.width() / 4,
                                    Light1.top() + Light1.height() / 2)),
              BoardColors::Maroon);
}

TEST_F(BoardProgress, TheRowAndColumnUnderTheMouseStandOutAndShowInTheStatusBar) {
    QLabel* Position = Window->Parts().Status->PositionLabel();
    QTest::mouseMove(&View(), Cell(2, 3));
    Settle();
    EXPECT_EQ(View().HighlightRow(), 2);
    EXPECT_EQ(View().HighlightCol(), 3);
    EXPECT_EQ(Position->text(), "Row 3, column 4");
    const QImage Image = GrabGrid(View());
    const auto Background = [&](const QRect& Box) {
        return PixelAt(Image, Box.topLeft() + QPoint(1, 1));
    };
    EXPECT_EQ(Background(RowClue(2)), BoardColors::ClueHighlight);
    EXPECT_EQ(Background(ColumnClue(3)), BoardColors::ClueHighlight);
    EXPECT_EQ(Background(RowClue(1)), BoardColors::Gray);
    EXPECT_EQ(Background(ColumnClue(2)), BoardColors::Gray);

    // Over a row's clue only the row; the keyboard's owner sets the highlight the same way.
    QTest::mouseMove(&View(), RowClue(0).center());
    Settle();
    EXPECT_EQ(View().HighlightRow(), 0);
    EXPECT_EQ(View().HighlightCol(), -1);
    View().SetHighlight(-1, 4);
    EXPECT_EQ(View().HighlightCol(), 4);
    EXPECT_EQ(PixelAt(GrabGrid(View()), ColumnClue(4).topLeft() + QPoint(1, 1)),
              BoardColors::ClueHighlight);
}

TEST_F(BoardProgress, TheSolvedNoticeComesOncePerSolve) {
    QStatusBar* Bar = Window->Parts().Status->Bar();
    Window->resize(600, Window->height()); // room for the whole notice
    for (int r = 0; r < 4; ++r)
        PaintRow(r, std::string(Picture[r]).substr(0, 4) + "?");
    Settle();
    EXPECT_FALSE(View().Solved());
    EXPECT_EQ(Bar->currentMessage(), "");

    Now += 3 * 60 * 1000 + 7 * 1000; // 3:07 later
    PaintRow(0, Picture[0]);
    PaintRow(1, Picture[1]);
    PaintRow(2, Picture[2]);
    PaintRow(3, Picture[3]);
    Settle();
    EXPECT_TRUE(View().Solved());
    // The timer ran from the first painted cell on: the whole time here.
    EXPECT_EQ(Bar->currentMessage(), "Solved! 3:07 since the puzzle was opened; your time 3:07");

    // Presses that leave it solved (a middle press changes nothing) bring no new notice.
    Bar->clearMessage();
    Click(View(), Cell(0, 0), Qt::MiddleButton);
    Settle();
    EXPECT_EQ(Bar->currentMessage(), "");

    // A board solved by hand takes no paint until a step makes it unsolved again.
    Paint(3, 4, '?');
    Settle();
    EXPECT_TRUE(View().Solved());
    // Unsolved and solved again: a new notice with the time so far.
    Window->mnuEditUndoClick();
    Settle();
    EXPECT_FALSE(View().Solved());
    Now += 60 * 60 * 1000; // an hour later
    Paint(3, 4, '#');
    Settle();
    EXPECT_TRUE(Bar->currentMessage().startsWith(
        "Solved! 1:03:07 since the puzzle was opened; your time 1:03:07"))
        << Bar->currentMessage().toStdString();

    // A puzzle that comes up solved is not announced.
    Bar->clearMessage();
    TZyGame Copy;
    Copy.Assign(&Window->Game());
    Window->Parts().Host->Assign(&Copy);
    Window->Parts().Status->StartPlay();
    Settle();
    EXPECT_TRUE(View().Solved());
    EXPECT_EQ(Bar->currentMessage(), "");
}

// The position beside a message: both where the bar is wide enough, else the message alone
// until it goes.
TEST_F(BoardProgress, ThePositionGivesWayToAMessageThatNeedsItsRoom) {
    QStatusBar* Bar = Window->Parts().Status->Bar();
    QLabel* Position = Window->Parts().Status->PositionLabel();
    Window->resize(600, Window->height());
    for (int r = 0; r < 4; ++r)
        PaintRow(r, Picture[r]);
    QTest::mouseMove(&View(), Cell(1, 1));
    Settle();
    const QString Notice = Bar->currentMessage();
    ASSERT_TRUE(Notice.startsWith("Solved!"));
    ASSERT_EQ(Position->text(), "Row 2, column 2");
    const int Text = Bar->fontMetrics().horizontalAdvance(Notice);
    // The bar draws a message from 6 pixels in up to 2 before its first permanent widget, or
    // up to 12 before its right edge.
    const auto MessageShowsWhole = [&] {
        const int Right = Position->isVisible() ? Position->x() - 2 : Bar->width() - 12;
        return 6 + Text <= Right;
    };

    // Every width from one that leaves no room for the position to one with room to spare.
    const int Narrow = Text + 30;
    const int Wide = Text + 3 * Position->sizeHint().width();
    ASSERT_GE(Narrow, Window->minimumWidth());
    for (int Width = Narrow; Width <= Wide; ++Width) {
        Window->resize(Width, Window->height());
        Settle();
        ASSERT_EQ(Window->width(), Width);
        ASSERT_EQ(Bar->currentMessage(), Notice);
        EXPECT_TRUE(MessageShowsWhole()) << "at width " << Width;
    }
    // The position came back with the room; it goes again without it, and comes back when
    // the message goes.
    EXPECT_TRUE(Position->isVisible());
    Window->resize(Narrow, Window->height());
    Settle();
    EXPECT_FALSE(Position->isVisible());
    Bar->clearMessage();
    Settle();
    EXPECT_TRUE(Position->isVisible());
    EXPECT_EQ(Position->text(), "Row 2, column 2");
}

// Where the window is too narrow for the whole notice, it says only that and when; with the
// room back it says all again. A hint meanwhile is not touched.
TEST_F(BoardProgress, TheSolvedNoticeShortensInANarrowWindow) {
    QStatusBar* Bar = Window->Parts().Status->Bar();
    const int Wide = 600;
    Window->resize(Wide, Window->height());
    Now += 65 * 1000;
    for (int r = 0; r < 4; ++r)
        PaintRow(r, Picture[r]);
    Settle();
    // The timer started with the first cell: no time went by on it.
    const QString Whole = "Solved! 1:05 since the puzzle was opened; your time 0:00";
    ASSERT_EQ(Bar->currentMessage().toStdString(), Whole.toStdString());
    const auto Shows = [&](const QString& Text) {
        return 6 + Bar->fontMetrics().horizontalAdvance(Text) <= Bar->width() - 12;
    };
    ASSERT_TRUE(Shows(Whole));
    Window->resize(Window->minimumWidth(), Window->height());
    Settle();
    ASSERT_FALSE(Shows(Whole)) << "the narrowest window is wide enough already";
    EXPECT_EQ(Bar->currentMessage().toStdString(), "Solved! 1:05");
    EXPECT_TRUE(Shows(Bar->currentMessage()));
    Window->resize(Wide, Window->height());
    Settle();
    EXPECT_EQ(Bar->currentMessage().toStdString(), Whole.toStdString());
    // Another message is left as it is.
    Bar->showMessage(Whole + " and more");
    Window->resize(Window->minimumWidth(), Window->height());
    Settle();
    EXPECT_EQ(Bar->currentMessage().toStdString(), (Whole + " and more").toStdString());
}

TEST_F(BoardProgress, DrawingShowsNeitherProgressNorNotice) {
    Window->Parts().Drawing->StartDrawing(2, 2, {1, 0, 0, 1}, "Picture", true);
    Settle();
    EXPECT_FALSE(View().Solved());
    EXPECT_EQ(Window->Parts().Status->Bar()->currentMessage(), "");
    const TInk Ink = InkIn(GrabGrid(View()), RowClue(0));
    EXPECT_EQ(Ink.Dimmed, 0);
    EXPECT_GT(Ink.Dark, 3);
}

// Zoom by the wheel with Ctrl, by the keys, and back: the font and the cells change together;
// the default size keeps every figure it had.
TEST(BoardZoom, StepsChangeFontAndCellsTogether) {
    auto Window = ShowMainWindow();
    TBoardView& View = *Window->Grid();
    const int Height = Window->Grid()->Options().FontHeight;
    const int RowClue = View.RowClueWidth();
    const int MinW = View.MinCellWidth();
    const int MinH = View.MinCellHeight();
    const QSize Size = Window->size();
    ASSERT_EQ(Height, 12);

    const auto Wheel = [&](int Delta, Qt::KeyboardModifiers Modifiers) {
        const QPointF At = CellCentre(View, 5, 5);
        QWheelEvent Event(At, View.mapToGlobal(At), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View, &Event);
    };
    Wheel(120, Qt::ControlModifier);
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 15);
    EXPECT_GT(View.MinCellHeight(), MinH);
    EXPECT_GT(View.DefaultRowHeight(), MinH);
    EXPECT_GT(Window->width(), Size.width());

    QTest::keyClick(Window.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 18);
    QTest::keyClick(Window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(Window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(Window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 10);
    // Half a notch does nothing yet; the second half makes a step.
    Wheel(-60, Qt::ControlModifier);
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 10);
    Wheel(-60, Qt::ControlModifier);
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 8);
    Wheel(-240, Qt::ControlModifier); // at the smallest step already
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 8);
    EXPECT_LT(View.MinCellHeight(), MinH);
    // The wheel without Ctrl does not zoom.
    Wheel(120, Qt::NoModifier);
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 8);

    for (std::size_t i = 0; i < TBoardLayout::ZoomSteps().size() + 2; ++i)
        Window->mnuViewZoominClick();
    EXPECT_EQ(Window->Grid()->Options().FontHeight, TBoardLayout::ZoomSteps().back());

    Window->findChild<QAction*>(QStringLiteral("mnuViewZoomreset"))->trigger();
    EXPECT_EQ(Window->Grid()->Options().FontHeight, 12);
    EXPECT_EQ(View.RowClueWidth(), RowClue);
    EXPECT_EQ(View.MinCellWidth(), MinW);
    EXPECT_EQ(View.MinCellHeight(), MinH);
    EXPECT_EQ(Window->size(), Size);
}

// The Demo's title stays whole at every zoom step: the row clue column's least width grows
// with the font beyond the board's own heights.
TEST(BoardZoom, TheDemoTitleStaysWhole) {
    auto Window = ShowMainWindow();
    TBoardView& View = *Window->Grid();
    for (std::size_t i = 0; i < TBoardLayout::ZoomSteps().size(); ++i)
        Window->mnuViewZoomoutClick();
    for (std::size_t i = 0; i < TBoardLayout::ZoomSteps().size(); ++i) {
        SCOPED_TRACE(Window->Grid()->Options().FontHeight);
        const QFontMetrics Metrics(View.CanvasFont());
        EXPECT_EQ(LayoutTitle(Metrics, QStringLiteral("Demo"), View.CellRect(0, 0).width())
                      .join(QLatin1Char('|'))
                      .toStdString(),
                  "Demo");
        if (Window->Grid()->Options().FontHeight <= 15) {
            EXPECT_EQ(View.RowClueWidth(), 32 + 12) << "the Demo's clues are narrower";
        }
        Window->mnuViewZoominClick();
    }
}

// Numbers of two digits in neighbouring columns keep a gap that grows with the font, and the
// default size keeps the 2 pixels of its own rule.
TEST(BoardZoom, NeighbouringNumbersStayApart) {
    auto Window = ShowMainWindow();
    std::vector<std::string> Rows(40, "2"), Cols(40, "");
    Cols[0] = "37";
    Cols[1] = "36";
    TZyDefinition Puzzle;
    MakePuzzle(Puzzle, "Wide", Rows, Cols);
    LoadPuzzle(*Window, Puzzle);
    TBoardView& View = *Window->Grid();
    const auto Gap = [&] {
        return View.MinCellWidth() - QFontMetrics(View.CanvasFont()).horizontalAdvance("37");
    };
    EXPECT_EQ(Gap(), 2);
    for (std::size_t i = 0; i < TBoardLayout::ZoomSteps().size(); ++i) {
        Window->mnuViewZoominClick();
        const int Digit = QFontMetrics(View.CanvasFont()).horizontalAdvance("0");
        if (Window->Grid()->Options().FontHeight > 15) {
            EXPECT_GE(Gap() * 3, Digit - 2) << Window->Grid()->Options().FontHeight;
        }
        EXPECT_GE(Gap(), 2);
    }
}

} // namespace
