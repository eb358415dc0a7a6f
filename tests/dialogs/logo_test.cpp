// The artwork: sizes, and red only where each variant puts it.
#include "ui/dialogs/zy_logo.h"

#include <QColor>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Red pixels inside the rectangle, and outside it.
std::pair<int, int> RedInsideOutside(const QImage& Image, QRect Area) {
    int Inside = 0, Outside = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (Image.pixelColor(x, y) == QColor(Qt::red))
                ++(Area.contains(x, y) ? Inside : Outside);
    return {Inside, Outside};
}

// The logo's parts: the row clues left of the grid, the column clues above it.
const QRect RowClues(0, 12, 9, 36);
const QRect ColumnClues(9, 0, 36, 12);
const QRect Grid(9, 12, 36, 36);

TEST(Logo, SizeAndVariants) {
    struct {
        TZyLogoKind Kind;
        QRect RedArea; // empty: no red at all
    } Cases[] = {
        {TZyLogoKind::Plain, QRect()},
        {TZyLogoKind::RowClues, RowClues},
        {TZyLogoKind::ColumnClues, ColumnClues},
        {TZyLogoKind::SizeArrows, Grid},
    };
    for (const auto& C : Cases) {
        const QImage Image = ZyLogo(C.Kind);
        EXPECT_EQ(Image.size(), QSize(45, 48));
        auto [Inside, Outside] = RedInsideOutside(Image, C.RedArea);
        EXPECT_EQ(Outside, 0) << int(C.Kind);
        EXPECT_EQ(Inside > 0, !C.RedArea.isEmpty()) << int(C.Kind);
    }
    // The question mark is large: it covers a good part of the picture.
    auto [Red, Rest] = RedInsideOutside(ZyLogo(TZyLogoKind::Question), Grid);
    EXPECT_GT(Red + Rest, 45 * 48 / 10);
}

TEST(Logo, ProgramIconSizes) {
    EXPECT_EQ(ZyIconImage(16).size(), QSize(16, 16));
    EXPECT_EQ(ZyIconImage(32).size(), QSize(32, 32));
    const QList<QSize> Sizes = ZyProgramIcon().availableSizes();
    EXPECT_TRUE(Sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(Sizes.contains(QSize(32, 32)));
    // The same heart in both: the top row of the 16-pixel grid has two black cells.
    const QImage Small = ZyIconImage(16);
    EXPECT_EQ(Small.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(Small.pixelColor(4, 1), QColor(Qt::black));
}

// The heart, row by row, as the 16-pixel icon shows it: cell (r, c) has its top left pixel at
// (3c + 1, 3r + 1).
std::vector<std::string> HeartOf16() {
    const QImage Small = ZyIconImage(16);
    std::vector<std::string> Rows;
    for (int r = 0; r < 5; ++r) {
        std::string Row;
        for (int c = 0; c < 5; ++c)
            Row += Small.pixelColor(3 * c + 1, 3 * r + 1) == QColor(Qt::black) ? '#' : '.';
        Rows.push_back(Row);
    }
    return Rows;
}

TEST(Logo, DesktopIconSizesShowTheSameHeartCentred) {
    const std::vector<std::string> Heart = HeartOf16();
    EXPECT_EQ(Heart, (std::vector<std::string>{".#.#.", "#####", "#####", ".###.", "..#.."}));
    for (int Size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(Size);
        const QImage Image = ZyIconImage(Size);
        ASSERT_EQ(Image.size(), QSize(Size, Size));
        // The grid: the square of opaque pixels, black on its edges, nearly as large as the
        // picture and centred in it.
        QRect Square;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                if (Image.pixelColor(x, y).alpha() != 0)
                    Square |= QRect(x, y, 1, 1);
        EXPECT_EQ(Square.width(), Square.height());
        EXPECT_GE(Square.width(), Size * 85 / 100);
        EXPECT_LE(std::abs(Square.left() - (Size - 1 - Square.right())), 1);
        for (const QPoint Corner :
             {Square.topLeft(), Square.topRight(), Square.bottomLeft(), Square.bottomRight(),
              QPoint(Square.center().x(), Square.top())})
            EXPECT_EQ(Image.pixelColor(Corner), QColor(Qt::black));
        // Each cell's centre, in fifths of the grid, has the heart's colour.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const QPoint Centre(Square.left() + (2 * c + 1) * Square.width() / 10,
                                    Square.top() + (2 * r + 1) * Square.height() / 10);
                EXPECT_EQ(Image.pixelColor(Centre),
                          Heart[r][c] == '#' ? QColor(Qt::black) : QColor(Qt::white))
                    << "cell " << r << ", " << c;
            }
    }
}

TEST(Logo, ScalableIconDrawsThe256PixelIcon) {
    // Every rectangle of the SVG, painted in order, gives the 256-pixel icon exactly.
    QImage Painted(256, 256, QImage::Format_ARGB32);
    Painted.fill(Qt::transparent);
    QXmlStreamReader Svg(ZyIconSvg());
    int Rects = 0;
    bool SawRoot = false;
    while (!Svg.atEnd()) {
        if (Svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (Svg.name() == QLatin1String("svg")) {
            SawRoot = true;
            EXPECT_EQ(Svg.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
            EXPECT_EQ(Svg.attributes().value("viewBox"), QLatin1String("0 0 256 256"));
        } else if (Svg.name() == QLatin1String("rect")) {
            const QXmlStreamAttributes A = Svg.attributes();
            const QRect Rect(A.value("x").toInt(), A.value("y").toInt(), A.value("width").toInt(),
                             A.value("height").toInt());
            const QColor Fill(A.value("fill").toString());
            ASSERT_TRUE(Fill.isValid()) << A.value("fill").toString().toStdString();
            ASSERT_TRUE(QRect(0, 0, 256, 256).contains(Rect));
            for (int y = Rect.top(); y <= Rect.bottom(); ++y)
                for (int x = Rect.left(); x <= Rect.right(); ++x)
                    Painted.setPixelColor(x, y, Fill);
            ++Rects;
        }
    }
    ASSERT_FALSE(Svg.hasError()) << Svg.errorString().toStdString();
    EXPECT_TRUE(SawRoot);
    EXPECT_GT(Rects, 0);
    EXPECT_EQ(Painted, ZyIconImage(256));
}

} // namespace
