#include "ui/exchange/puzzle_sheet.h"

#include "model/zy_error.h"
#include "model/zy_puzzle.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>

namespace {

int LongestClueList(const TZyPuzzle& Puzzle, TStripeKind Kind) {
    int Longest = 1;
    for (int i = 0; i < Puzzle.StripeCount(Kind); ++i)
        Longest = std::max(Longest, Puzzle.Stripes(i, Kind).ClusterCount());
    return Longest;
}

} // namespace

TPuzzleSheetLayout TPuzzleSheetLayout::For(const TZyPuzzle& Puzzle, const QRectF& Page,
                                           double MaxCell) {
    TPuzzleSheetLayout L;
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    L.RowClues = LongestClueList(Puzzle, skRow);
    L.ColClues = LongestClueList(Puzzle, skColumn);
    // The title takes two cells' height; the rest holds clues and grid.
    const double Across = L.RowClues + Cols;
    const double Down = 2 + L.ColClues + Rows;
    L.Cell = std::min({MaxCell, Page.width() / Across, Page.height() / Down});
    const double Width = Across * L.Cell;
    const QPointF Origin(Page.left() + (Page.width() - Width) / 2, Page.top());
    L.Title = QRectF(Origin.x(), Origin.y(), Width, 2 * L.Cell);
    L.Grid = QRectF(Origin.x() + L.RowClues * L.Cell, Origin.y() + (2 + L.ColClues) * L.Cell,
                    Cols * L.Cell, Rows * L.Cell);
    return L;
}

void PaintPuzzleSheet(QPainter& Painter, const TZyPuzzle& Puzzle, const QRectF& Page,
                      double MaxCell) {
    const TPuzzleSheetLayout L = TPuzzleSheetLayout::For(Puzzle, Page, MaxCell);
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    const double S = L.Cell;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);

    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(std::max(1, static_cast<int>(S * 0.9)));
    Font.setBold(true);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    Painter.drawText(L.Title, Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(Puzzle.Title().c_str()));

    Font.setBold(false);
    Font.setPixelSize(std::max(1, static_cast<int>(S * 0.55)));
    Painter.setFont(Font);
    for (int r = 0; r < Rows; ++r) {
        const TZyStripe& Clues = Puzzle.Stripes(r, skRow);
        const int N = Clues.ClusterCount();
        for (int k = 0; k < N; ++k) {
            const QRectF Box(L.Grid.left() - (N - k) * S, L.Grid.top() + r * S, S, S);
            Painter.drawText(Box, Qt::AlignCenter, QString::number(Clues.Clusters(k)));
        }
    }
    for (int c = 0; c < Cols; ++c) {
        const TZyStripe& Clues = Puzzle.Stripes(c, skColumn);
        const int N = Clues.ClusterCount();
        for (int k = 0; k < N; ++k) {
            const QRectF Box(L.Grid.left() + c * S, L.Grid.top() - (N - k) * S, S, S);
            Painter.drawText(Box, Qt::AlignCenter, QString::number(Clues.Clusters(k)));
        }
    }

    // Thin lines between all cells, also through the clue areas in gray; thick ones after
    // every fifth cell and around the grid.
    const double Thin = std::max(S / 25, 0.5);
    const double Thick = std::max(S / 8, 1.5);
    auto Line = [&](const QPointF& A, const QPointF& B, double Width, const QColor& Color) {
        Painter.setPen(QPen(Color, Width, Qt::SolidLine, Qt::FlatCap));
        Painter.drawLine(A, B);
    };
    const QColor Light(170, 170, 170);
    for (int r = 0; r <= Rows; ++r) {
        const double Y = L.Grid.top() + r * S;
        Line({L.Grid.left() - L.RowClues * S, Y}, {L.Grid.left(), Y}, Thin, Light);
    }
    for (int c = 0; c <= Cols; ++c) {
        const double X = L.Grid.left() + c * S;
        Line({X, L.Grid.top() - L.ColClues * S}, {X, L.Grid.top()}, Thin, Light);
    }
    for (int r = 0; r <= Rows; ++r) {
        const double Y = L.Grid.top() + r * S;
        const bool Major = r % 5 == 0 || r == Rows;
        Line({L.Grid.left() - (Major ? Thick / 2 : 0), Y},
             {L.Grid.right() + (Major ? Thick / 2 : 0), Y}, Major ? Thick : Thin, Qt::black);
    }
    for (int c = 0; c <= Cols; ++c) {
        const double X = L.Grid.left() + c * S;
        const bool Major = c % 5 == 0 || c == Cols;
        Line({X, L.Grid.top()}, {X, L.Grid.bottom()}, Major ? Thick : Thin, Qt::black);
    }
    Painter.restore();
}

QPageLayout PuzzleSheetPageLayout(const TZyPuzzle& Puzzle) {
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    const bool Wide =
        Cols + LongestClueList(Puzzle, skRow) > Rows + LongestClueList(Puzzle, skColumn) + 2;
    return QPageLayout(QPageSize(QPageSize::A4),
                       Wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void PaintPuzzleSheetPage(QPainter& Painter, QPagedPaintDevice& Device, const TZyPuzzle& Puzzle) {
    // The painter's origin is the top left of the page's printable part.
    const QRectF Page(0, 0, Device.width(), Device.height());
    PaintPuzzleSheet(Painter, Puzzle, Page, 8.0 / 25.4 * Device.logicalDpiX());
}

QByteArray PuzzlePdf(const TZyPuzzle& Puzzle) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    Writer.setPageLayout(PuzzleSheetPageLayout(Puzzle));
    Writer.setResolution(600);
    Writer.setTitle(QString::fromUtf8(Puzzle.Title().c_str()));
    Writer.setCreator(QStringLiteral("DU Rovaza"));
    QPainter Painter;
    if (!Painter.begin(&Writer))
        throw EZyError("The PDF could not be made");
    PaintPuzzleSheetPage(Painter, Writer, Puzzle);
    if (!Painter.end())
        throw EZyError("The PDF could not be made");
    return Bytes;
}
