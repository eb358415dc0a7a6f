// The board font looks bold at every height the View menu offers and on scaled displays:
// measured in pixels, by the width of a digit's stem, not by what the font says its weight is.
#include "ui/board/board_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Draws "1" in Font on a display of PixelRatio and answers the width of its stem in pixels of
// the board (device pixels divided by the ratio): the ink of a row through the middle of the
// stem, the median over the middle half of the digit's rows.
double StemWidth(const QFont& Font, qreal PixelRatio) {
    const QFontMetrics Metrics(Font);
    const int Side = Metrics.height() * 2;
    QImage Image(QSize(Side, Side) * PixelRatio, QImage::Format_Grayscale8);
    Image.setDevicePixelRatio(PixelRatio);
    Image.fill(Qt::white);
    {
        QPainter Painter(&Image);
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        Painter.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, QStringLiteral("1"));
    }
    std::vector<double> Rows;
    int Top = Image.height(), Bottom = -1;
    for (int y = 0; y < Image.height(); ++y) {
        double Ink = 0;
        for (int x = 0; x < Image.width(); ++x)
            Ink += (255 - qGray(Image.pixel(x, y))) / 255.0;
        Rows.push_back(Ink);
        if (Ink > 0.5) {
            Top = std::min(Top, y);
            Bottom = y;
        }
    }
    if (Bottom < Top)
        return 0;
    // The middle half of the digit: the stem alone, no flag and no foot.
    const int Height = Bottom - Top + 1;
    std::vector<double> Middle(Rows.begin() + Top + Height / 4,
                               Rows.begin() + Top + Height * 3 / 4);
    std::nth_element(Middle.begin(), Middle.begin() + Middle.size() / 2, Middle.end());
    return Middle[Middle.size() / 2] / PixelRatio;
}

TEST(BoardFont, BoldAtEveryHeightAndScale) {
    LoadBoardFonts();
    if (!BoardFontAvailable())
        GTEST_SKIP() << "Tahoma (fonts-wine) is not installed";
    // Tahoma's bold bitmap at 12 pixels: a stem of two pixels.
    const double Bitmap = StemWidth(MakeBoardFont(12, 1.0), 1.0);
    EXPECT_GE(Bitmap, 2.0);
    struct TCase {
        int Height;
        qreal Ratio;
    };
    for (const TCase Case : {TCase{10, 1.0}, TCase{15, 1.0}, TCase{12, 1.5}, TCase{15, 1.5},
                             TCase{10, 2.0}, TCase{12, 2.0}, TCase{15, 2.0}}) {
        SCOPED_TRACE(testing::Message() << Case.Height << " px at " << Case.Ratio);
        const QFont Font = MakeBoardFont(Case.Height, Case.Ratio);
        EXPECT_LE(QFontMetrics(Font).height(), Case.Height);
        // Nearly as heavy as the bitmaps, for its size, and clearly heavier than Tahoma's own
        // bold outline, which draws at regular weight.
        QFont Outline(QStringLiteral("Tahoma"));
        Outline.setBold(true);
        Outline.setStyleStrategy(QFont::PreferAntialias);
        Outline.setPixelSize(Font.pixelSize());
        const double Stem = StemWidth(Font, Case.Ratio);
        const double Thin = StemWidth(Outline, Case.Ratio);
        EXPECT_GE(Stem / Case.Height, 0.85 * Bitmap / 12) << Stem;
        EXPECT_GE(Stem, 1.25 * Thin) << Stem << " against " << Thin;
    }
}

TEST(BoardFont, BitmapsOnlyWhereTheyApplyAndSmoothedElsewhere) {
    LoadBoardFonts();
    if (!BoardFontAvailable())
        GTEST_SKIP() << "Tahoma (fonts-wine) is not installed";
    for (const int Height : {10, 12}) {
        const QFont Font = MakeBoardFont(Height, 1.0);
        EXPECT_EQ(QFontInfo(Font).family(), "Tahoma") << Height;
        EXPECT_EQ(Font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias) << Height;
    }
    for (const auto& [Height, Ratio] :
         {std::pair{15, 1.0}, std::pair{12, 1.5}, std::pair{12, 2.0}}) {
        const QFont Font = MakeBoardFont(Height, Ratio);
        EXPECT_NE(QFontInfo(Font).family(), "Tahoma") << Height << " at " << Ratio;
        EXPECT_EQ(Font.styleStrategy() & QFont::NoAntialias, 0) << Height << " at " << Ratio;
        EXPECT_TRUE(Font.bold());
    }
}

} // namespace
