#include "ui/dialogs/zy_logo.h"

#include "ui/dialogs/anchor_layout.h"

#include <QWidget>
#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Classic 16-colour palette entries the artwork uses.
const QColor clBlack(0x00, 0x00, 0x00);
const QColor clGray(0x80, 0x80, 0x80);
const QColor clSilver(0xC0, 0xC0, 0xC0);
const QColor clWhite(0xFF, 0xFF, 0xFF);
const QColor clRed(0xFF, 0x00, 0x00);

constexpr int GridSize = 5;

// The solved puzzle: a heart. '#' black, '.' white.
constexpr std::array<const char*, GridSize> Solution = {
    ".#.#.", //
    "#####", //
    "#####", //
    ".###.", //
    "..#..", //
};

// Digits of 3 x 5 pixels, enough for the clues of a 5 x 5 puzzle.
constexpr std::array<std::array<const char*, 5>, 10> Digits = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", ".#."},
    {"##.", "..#", ".#.", "#..", "###"},
    {"##.", "..#", ".#.", "..#", "##."},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "##.", "..#", "##."},
    {".##", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "##."},
}};
constexpr int DigitWidth = 3;
constexpr int DigitHeight = 5;

// The clue lists of the solution: the run lengths of black cells in one row or column.
std::vector<int> Runs(bool Row, int Index) {
    std::vector<int> Result;
    int Run = 0;
    for (int i = 0; i < GridSize; ++i) {
        const bool Black = Row ? Solution[Index][i] == '#' : Solution[i][Index] == '#';
        if (Black) {
            ++Run;
        } else if (Run > 0) {
            Result.push_back(Run);
            Run = 0;
        }
    }
    if (Run > 0)
        Result.push_back(Run);
    return Result;
}

void DrawDigit(QImage& Image, int Digit, int Left, int Top, const QColor& Colour) {
    for (int y = 0; y < DigitHeight; ++y)
        for (int x = 0; x < DigitWidth; ++x)
            if (Digits[Digit][y][x] == '#')
                Image.setPixelColor(Left + x, Top + y, Colour);
}

struct TArea {
    QRect Rect;
    QColor Colour;
};

// The grid with its top left corner at (Left, Top): cells Pitch pixels apart, with lines Line
// pixels wide between them. A black frame, filled with the gray of the inner lines, and the
// cells over it, black or white, in paint order.
std::vector<TArea> GridAreas(int Left, int Top, int Pitch, int Line) {
    const int Extent = GridSize * Pitch + Line;
    std::vector<TArea> Areas;
    Areas.push_back({QRect(Left, Top, Extent, Extent), clBlack});
    Areas.push_back({QRect(Left + Line, Top + Line, Extent - 2 * Line, Extent - 2 * Line), clGray});
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c)
            Areas.push_back(
                {QRect(Left + c * Pitch + Line, Top + r * Pitch + Line, Pitch - Line, Pitch - Line),
                 Solution[r][c] == '#' ? clBlack : clWhite});
    return Areas;
}

void Fill(QImage& Image, const std::vector<TArea>& Areas) {
    for (const TArea& Area : Areas)
        for (int y = Area.Rect.top(); y <= Area.Rect.bottom(); ++y)
            for (int x = Area.Rect.left(); x <= Area.Rect.right(); ++x)
                Image.setPixelColor(x, y, Area.Colour);
}

// The icon at Size pixels: the grid as large as fits, centred, its lines one pixel wide up to
// 32 pixels and wider above (2 at 48 and 64, 8 at 256).
std::vector<TArea> IconAreas(int Size) {
    const int Line = std::max(1, (Size + 16) / 32);
    const int IconPitch = (Size - Line) / GridSize;
    const int Offset = (Size - (GridSize * IconPitch + Line)) / 2;
    return GridAreas(Offset, Offset, IconPitch, Line);
}

// Logo geometry: the grid fills the lower right corner, the row clues stand to its left and the
// column clues above it.
constexpr int Pitch = 7;
constexpr int GridLeft = ZyLogoWidth - 1 - GridSize * Pitch; // 9
constexpr int GridTop = ZyLogoHeight - 1 - GridSize * Pitch; // 12

void DrawClues(QImage& Image, const QColor& RowColour, const QColor& ColumnColour) {
    for (int r = 0; r < GridSize; ++r) {
        // Right-aligned, one blank pixel column between two numbers and before the grid.
        std::vector<int> Clues = Runs(true, r);
        int Right = GridLeft - 2;
        for (auto It = Clues.rbegin(); It != Clues.rend(); ++It) {
            DrawDigit(Image, *It, Right - DigitWidth + 1, GridTop + r * Pitch + 1, RowColour);
            Right -= DigitWidth + 1;
        }
    }
    for (int c = 0; c < GridSize; ++c) {
        // Bottom-aligned, one blank pixel row between two numbers and above the grid.
        std::vector<int> Clues = Runs(false, c);
        int Bottom = GridTop - 2;
        for (auto It = Clues.rbegin(); It != Clues.rend(); ++It) {
            DrawDigit(Image, *It, GridLeft + c * Pitch + 2, Bottom - DigitHeight + 1, ColumnColour);
            Bottom -= DigitHeight + 1;
        }
    }
}

void FillRect(QImage& Image, int Left, int Top, int Width, int Height, const QColor& Colour) {
    for (int y = Top; y < Top + Height; ++y)
        for (int x = Left; x < Left + Width; ++x)
            if (x >= 0 && y >= 0 && x < Image.width() && y < Image.height())
                Image.setPixelColor(x, y, Colour);
}

// A double arrow two pixels thick, with arrow heads of Head pixels, from one end to the other.
void DrawHorizontalDoubleArrow(QImage& Image, int Left, int Right, int Y, int Head) {
    FillRect(Image, Left, Y, Right - Left + 1, 2, clRed);
    for (int i = 1; i <= Head; ++i) {
        FillRect(Image, Left + i, Y - i, 1, 2 + 2 * i, clRed);
        FillRect(Image, Right - i, Y - i, 1, 2 + 2 * i, clRed);
    }
}

void DrawVerticalDoubleArrow(QImage& Image, int Top, int Bottom, int X, int Head) {
    FillRect(Image, X, Top, 2, Bottom - Top + 1, clRed);
    for (int i = 1; i <= Head; ++i) {
        FillRect(Image, X - i, Top + i, 2 + 2 * i, 1, clRed);
        FillRect(Image, X - i, Bottom - i, 2 + 2 * i, 1, clRed);
    }
}

void DrawQuestionMark(QImage& Image) {
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // The hook: an arc over the top, down to the middle; then the stem and the dot.
    QPainterPath Hook;
    Hook.moveTo(18, 22);
    Hook.cubicTo(18, 12, 36, 12, 36, 21);
    Hook.cubicTo(36, 27, 27, 27, 27, 34);
    QPen Outline(clWhite, 9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    QPen Stroke(clRed, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    Painter.strokePath(Hook, Outline);
    Painter.fillRect(QRect(23, 36, 9, 9), clWhite);
    Painter.strokePath(Hook, Stroke);
    Painter.fillRect(QRect(25, 38, 5, 5), clRed);
}

} // namespace

QImage ZyLogo(TZyLogoKind Kind) {
    QImage Image(ZyLogoWidth, ZyLogoHeight, QImage::Format_RGB32);
    Image.fill(clSilver);
    Fill(Image, GridAreas(GridLeft, GridTop, Pitch, 1));
    DrawClues(Image, Kind == TZyLogoKind::RowClues ? clRed : clBlack,
              Kind == TZyLogoKind::ColumnClues ? clRed : clBlack);
    const int MidX = GridLeft + GridSize * Pitch / 2;
    const int MidY = GridTop + GridSize * Pitch / 2;
    switch (Kind) {
    case TZyLogoKind::SizeArrows:
        DrawHorizontalDoubleArrow(Image, GridLeft + 2, GridLeft + GridSize * Pitch - 2, MidY, 4);
        DrawVerticalDoubleArrow(Image, GridTop + 2, GridTop + GridSize * Pitch - 2, MidX, 4);
        break;
    case TZyLogoKind::Question:
        DrawQuestionMark(Image);
        break;
    default:
        break;
    }
    return Image;
}

QImage ZyIconImage(int Size) {
    QImage Image(Size, Size, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    Fill(Image, IconAreas(Size));
    return Image;
}

QByteArray ZyIconSvg() {
    constexpr int Size = 256;
    QByteArray Text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 256 256\" shape-rendering=\"crispEdges\">\n"
                      "  <title>DU Rovaza</title>\n";
    for (const TArea& Area : IconAreas(Size))
        Text +=
            QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                .arg(Area.Rect.x())
                .arg(Area.Rect.y())
                .arg(Area.Rect.width())
                .arg(Area.Rect.height())
                .arg(Area.Colour.name())
                .toUtf8();
    Text += "</svg>\n";
    return Text;
}

QIcon ZyProgramIcon() {
    QIcon Icon;
    Icon.addPixmap(QPixmap::fromImage(ZyIconImage(16)));
    Icon.addPixmap(QPixmap::fromImage(ZyIconImage(32)));
    return Icon;
}

QPixmap ZyLogoPixmap(TZyLogoKind Kind, const QWidget& W) {
    const double Scale = ZyDialogScale(W);
    const QImage Logo = ZyLogo(Kind);
    const int Factor = std::max(1, static_cast<int>(std::ceil(W.devicePixelRatioF() * Scale)));
    QPixmap Pixmap = QPixmap::fromImage(
        Logo.scaled(Logo.size() * Factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    Pixmap.setDevicePixelRatio(Factor / Scale);
    return Pixmap;
}
