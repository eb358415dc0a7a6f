#include "ui/board/board_grid.h"

#include "model/zy_error.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/zy_application.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int DesignRowCount = 5;
constexpr int DesignColCount = 5;

void CheckCount(int Count, int Fixed, const char* Kind) {
    if (Fixed < 0)
        throw EZyError(ZyFormat("Fixed %s count must be non-negative (%d).", Kind, Fixed));
    if (Count <= Fixed)
        throw EZyError(ZyFormat("Fixed %s count must be less than %s count", Kind, Kind));
}

} // namespace

TBoardGrid::TBoardGrid(QWidget* Parent)
    : QFrame(Parent), FRowHeights(DesignRowCount, 24), FColWidths(DesignColCount, 64) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    FFont = font();
    FHorzBar = new QScrollBar(Qt::Horizontal, this);
    FVertBar = new QScrollBar(Qt::Vertical, this);
    FHorzBar->setObjectName(QStringLiteral("barHorizontal"));
    FVertBar->setObjectName(QStringLiteral("barVertical"));
    for (QScrollBar* Bar : {FHorzBar, FVertBar}) {
        Bar->hide();
        Bar->setRange(0, 0);
        connect(Bar, &QScrollBar::valueChanged, this, [this] { update(); });
    }
}

void TBoardGrid::SetRowCount(int Value) {
    CheckCount(Value, FFixedRows, "row");
    FRowHeights.resize(static_cast<std::size_t>(Value), FDefaultRowHeight);
    UpdateScrollBars();
    update();
}

void TBoardGrid::SetColCount(int Value) {
    CheckCount(Value, FFixedCols, "column");
    FColWidths.resize(static_cast<std::size_t>(Value), FDefaultColWidth);
    UpdateScrollBars();
    update();
}

void TBoardGrid::SetFixedRows(int Value) {
    CheckCount(RowCount(), Value, "row");
    FFixedRows = Value;
    UpdateScrollBars();
    update();
}

void TBoardGrid::SetFixedCols(int Value) {
    CheckCount(ColCount(), Value, "column");
    FFixedCols = Value;
    UpdateScrollBars();
    update();
}

void TBoardGrid::SetDefaultRowHeight(int Value) {
    FDefaultRowHeight = std::max(0, Value);
    std::fill(FRowHeights.begin(), FRowHeights.end(), FDefaultRowHeight);
    UpdateScrollBars();
    update();
}

void TBoardGrid::SetDefaultColWidth(int Value) {
    FDefaultColWidth = std::max(0, Value);
    std::fill(FColWidths.begin(), FColWidths.end(), FDefaultColWidth);
    UpdateScrollBars();
    update();
}

int TBoardGrid::RowHeights(int Row) const {
    if (Row < 0 || Row >= RowCount())
        RaiseIndexError("Grid row", Row, RowCount());
    return FRowHeights[static_cast<std::size_t>(Row)];
}

void TBoardGrid::SetRowHeights(int Row, int Value) {
    if (Row < 0 || Row >= RowCount())
        RaiseIndexError("Grid row", Row, RowCount());
    FRowHeights[static_cast<std::size_t>(Row)] = std::max(0, Value);
    UpdateScrollBars();
    update();
}

int TBoardGrid::ColWidths(int Col) const {
    if (Col < 0 || Col >= ColCount())
        RaiseIndexError("Grid column", Col, ColCount());
    return FColWidths[static_cast<std::size_t>(Col)];
}

void TBoardGrid::SetColWidths(int Col, int Value) {
    if (Col < 0 || Col >= ColCount())
        RaiseIndexError("Grid column", Col, ColCount());
    FColWidths[static_cast<std::size_t>(Col)] = std::max(0, Value);
    UpdateScrollBars();
    update();
}

int TBoardGrid::Offset(const std::vector<int>& Sizes, int Index) {
    int Position = 0;
    for (int i = 0; i < Index; ++i)
        Position += Sizes[static_cast<std::size_t>(i)];
    return Position;
}

int TBoardGrid::IndexAt(const std::vector<int>& Sizes, int Position) {
    if (Position < 0)
        return -1;
    int Start = 0;
    for (std::size_t i = 0; i < Sizes.size(); ++i) {
        Start += Sizes[i];
        if (Position < Start)
            return static_cast<int>(i);
    }
    return -1;
}

QRect TBoardGrid::CellRect(int ACol, int ARow) const {
    const int Left = Offset(FColWidths, ACol) - (ACol >= FFixedCols ? ScrollX() : 0);
    const int Top = Offset(FRowHeights, ARow) - (ARow >= FFixedRows ? ScrollY() : 0);
    return QRect(Left, Top, ColWidths(ACol), RowHeights(ARow));
}

int TBoardGrid::ColAt(int X) const {
    if (X < 0 || X >= ClientWidth())
        return -1;
    const int Fixed = FixedWidth();
    const int Col = IndexAt(FColWidths, X < Fixed ? X : X + ScrollX());
    return X < Fixed || Col >= FFixedCols ? Col : -1;
}

int TBoardGrid::RowAt(int Y) const {
    if (Y < 0 || Y >= ClientHeight())
        return -1;
    const int Fixed = FixedHeight();
    const int Row = IndexAt(FRowHeights, Y < Fixed ? Y : Y + ScrollY());
    return Y < Fixed || Row >= FFixedRows ? Row : -1;
}

void TBoardGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = ColAt(X);
    ARow = RowAt(Y);
    if (ACol < 0 || ARow < 0) {
        ACol = -1;
        ARow = -1;
    }
}

int TBoardGrid::ScrollX() const {
    return FHorzBar->isHidden() ? 0 : FHorzBar->value();
}

int TBoardGrid::ScrollY() const {
    return FVertBar->isHidden() ? 0 : FVertBar->value();
}

int TBoardGrid::FixedWidth() const {
    return Offset(FColWidths, FFixedCols);
}

int TBoardGrid::FixedHeight() const {
    return Offset(FRowHeights, FFixedRows);
}

int TBoardGrid::CellsWidth() const {
    return Offset(FColWidths, ColCount());
}

int TBoardGrid::CellsHeight() const {
    return Offset(FRowHeights, RowCount());
}

int TBoardGrid::ScrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QRect TBoardGrid::ClientRect() const {
    const int Extent = ScrollBarExtent();
    return contentsRect().adjusted(0, 0, FVertBar->isHidden() ? 0 : -Extent,
                                   FHorzBar->isHidden() ? 0 : -Extent);
}

void TBoardGrid::SetScrollBars(bool Horizontal, bool Vertical) {
    if (Horizontal == !FHorzBar->isHidden() && Vertical == !FVertBar->isHidden())
        return;
    FHorzBar->setVisible(Horizontal);
    FVertBar->setVisible(Vertical);
    UpdateScrollBars();
    update();
}

void TBoardGrid::UpdateScrollBars() {
    const QRect Client = ClientRect();
    const int Extent = ScrollBarExtent();
    if (!FHorzBar->isHidden()) {
        FHorzBar->setGeometry(Client.left(), Client.bottom() + 1, Client.width(), Extent);
        const int Page = std::max(1, Client.width() - FixedWidth());
        FHorzBar->setRange(0, std::max(0, CellsWidth() - Client.width()));
        FHorzBar->setPageStep(Page);
        FHorzBar->setSingleStep(std::max(1, FDefaultColWidth));
    }
    if (!FVertBar->isHidden()) {
        FVertBar->setGeometry(Client.right() + 1, Client.top(), Extent, Client.height());
        const int Page = std::max(1, Client.height() - FixedHeight());
        FVertBar->setRange(0, std::max(0, CellsHeight() - Client.height()));
        FVertBar->setPageStep(Page);
        FVertBar->setSingleStep(std::max(1, FDefaultRowHeight));
    }
}

void TBoardGrid::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    UpdateScrollBars();
}

void TBoardGrid::wheelEvent(QWheelEvent* Event) {
    const QPoint Delta = Event->angleDelta();
    // Shift turns the wheel sideways, as in most programs; a sideways wheel is sideways.
    const bool Sideways = (Event->modifiers() & Qt::ShiftModifier) || Delta.y() == 0;
    const int Steps = (Sideways && Delta.x() != 0 ? Delta.x() : Delta.y()) / 40; // 3 per notch
    QScrollBar* Bar = Sideways ? FHorzBar : FVertBar;
    if (Bar->isHidden() || Steps == 0) {
        Event->ignore();
        return;
    }
    Bar->setValue(Bar->value() - Steps * Bar->singleStep());
    Event->accept();
}

void TBoardGrid::SetCanvasFont(const QFont& Value) {
    FFont = Value;
    update();
}

int TBoardGrid::TextWidth(const QString& Text) const {
    return QFontMetrics(FFont).horizontalAdvance(Text);
}

int TBoardGrid::TextHeight(const QString& Text) const {
    // The height of the font's character cell, whatever the text.
    Q_UNUSED(Text);
    return QFontMetrics(FFont).height();
}

QSize TBoardGrid::sizeHint() const {
    // The border and the shown scroll bars around the cells.
    const QMargins Frame = contentsMargins();
    const QRect Inside = contentsRect();
    return QSize(CellsWidth() + Frame.left() + Frame.right() + Inside.width() - ClientWidth(),
                 CellsHeight() + Frame.top() + Frame.bottom() + Inside.height() - ClientHeight());
}

void TBoardGrid::paintEvent(QPaintEvent* Event) {
    QElapsedTimer Clock;
    Clock.start();
    QFrame::paintEvent(Event); // the border
    const QRect Client = ClientRect();
    QPainter Painter(this);
    if (!FHorzBar->isHidden() && !FVertBar->isHidden()) {
        // The corner between the two bars.
        const int Extent = ScrollBarExtent();
        Painter.fillRect(QRect(Client.right() + 1, Client.bottom() + 1, Extent, Extent),
                         palette().color(QPalette::Window));
    }
    Painter.setClipRect(Client.intersected(Event->rect()));
    Painter.translate(Client.topLeft());
    const QRect Dirty = Event->rect()
                            .translated(-Client.topLeft())
                            .intersected(QRect(0, 0, Client.width(), Client.height()));
    const int SX = ScrollX();
    const int SY = ScrollY();

    // What the cells leave uncovered shows the window colour.
    const int CellsRight = CellsWidth() - SX;
    const int CellsBottom = CellsHeight() - SY;
    const QColor Background = palette().color(QPalette::Base);
    if (CellsRight < Client.width())
        Painter.fillRect(QRect(CellsRight, 0, Client.width() - CellsRight, Client.height()),
                         Background);
    if (CellsBottom < Client.height())
        Painter.fillRect(QRect(0, CellsBottom, Client.width(), Client.height() - CellsBottom),
                         Background);

    // With a scroll bar shown, the scrolled cells are clipped to the area beside (below) the
    // fixed ones; without, every cell paints as the grid lays it out.
    const bool ClipCols = !FHorzBar->isHidden();
    const bool ClipRows = !FVertBar->isHidden();
    const int FixedLeft = ClipCols ? FixedWidth() : 0;
    const int FixedTop = ClipRows ? FixedHeight() : 0;
    int ClipKind = -1; // which of the four areas the painter is clipped to
    const auto ClipTo = [&](bool ColScrolled, bool RowScrolled) {
        const int Kind = (ColScrolled && ClipCols ? 1 : 0) + (RowScrolled && ClipRows ? 2 : 0);
        if (!(ClipCols || ClipRows) || Kind == ClipKind)
            return;
        ClipKind = Kind;
        const int Left = Kind & 1 ? FixedLeft : 0;
        const int Top = Kind & 2 ? FixedTop : 0;
        Painter.setClipRect(
            QRect(Left, Top, Client.width() - Left, Client.height() - Top).intersected(Dirty));
    };

    try {
        Painter.setFont(FFont);
        Painter.setPen(palette().color(QPalette::WindowText));
        int Top = 0; // where the row lies unscrolled
        for (int Row = 0; Row < RowCount(); ++Row) {
            const int Height = FRowHeights[static_cast<std::size_t>(Row)];
            const bool RowScrolled = Row >= FFixedRows;
            const int Y = Top - (RowScrolled ? SY : 0);
            Top += Height;
            if (Y > Dirty.bottom()) {
                if (RowScrolled)
                    break;
                continue;
            }
            if (Height <= 0 || Y + Height <= Dirty.top() || (RowScrolled && Y + Height <= FixedTop))
                continue;
            int Left = 0;
            for (int Col = 0; Col < ColCount(); ++Col) {
                const int Width = FColWidths[static_cast<std::size_t>(Col)];
                const bool ColScrolled = Col >= FFixedCols;
                const int X = Left - (ColScrolled ? SX : 0);
                Left += Width;
                if (X > Dirty.right()) {
                    if (ColScrolled)
                        break;
                    continue;
                }
                if (Width <= 0 || X + Width <= Dirty.left() ||
                    (ColScrolled && X + Width <= FixedLeft))
                    continue;
                ClipTo(ColScrolled, RowScrolled);
                DrawCell(Painter, Col, Row, QRect(X, Y, Width, Height));
            }
        }
        FLastPaintError.clear();
    } catch (...) {
        // Painting cannot show a box: report after this paint. A failure that repeats on every
        // paint is reported once, until a paint succeeds again.
        const QString Message = ZyExceptionMessage(std::current_exception());
        if (Message != FLastPaintError) {
            FLastPaintError = Message;
            QTimer::singleShot(0, this, [this, Message] { ZyShowError(window(), Message); });
        }
    }
    ++FPaintCount;
    FPaintNanoseconds += Clock.nsecsElapsed();
}

void TBoardGrid::DrawCell(QPainter&, int, int, const QRect&) {}

void TBoardGrid::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

void TBoardGrid::Press(QMouseEvent* Event) {
    const QPoint Point = Event->position().toPoint() - ClientRect().topLeft();
    ZyGuarded([&] { MouseDown(Event->button(), Event->modifiers(), Point.x(), Point.y()); });
    Event->accept();
}

void TBoardGrid::mousePressEvent(QMouseEvent* Event) {
    Press(Event);
}

void TBoardGrid::mouseDoubleClickEvent(QMouseEvent* Event) {
    Press(Event);
}
