#include "ui/board/board_view.h"

#include "solver/game/zy_game.h"
#include "ui/board/board_colors.h"
#include "ui/board/board_font.h"
#include "ui/board/title_layout.h"

#include "ui/dialogs/zy_application.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <string>

namespace {

// Rectangles here follow the grid's convention: Right and Bottom are exclusive.
struct TCellBox {
    explicit TCellBox(const QRect& R)
        : Left(R.left()), Top(R.top()), Right(R.left() + R.width()), Bottom(R.top() + R.height()) {}
    int Left, Top, Right, Bottom;
};

// A one-pixel line along a row or column of pixels, from First to Last inclusive.
void HorizontalLine(QPainter& Canvas, int Y, int First, int Last, const QColor& Colour) {
    if (Last >= First)
        Canvas.fillRect(QRect(First, Y, Last - First + 1, 1), Colour);
}

void VerticalLine(QPainter& Canvas, int X, int First, int Last, const QColor& Colour) {
    if (Last >= First)
        Canvas.fillRect(QRect(X, First, 1, Last - First + 1), Colour);
}

// A cross over the middle half of a light: an error light tells its state by shape as well
// as by colour. Drawn crisp, so that even a small light shows it clearly.
void PaintErrorCross(QPainter& Canvas, const QRect& Light) {
    const int Side = std::min(Light.width(), Light.height());
    const int Arm = std::max(2, Side / 4);
    const QPoint Centre = Light.center();
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    Canvas.setPen(QPen(BoardColors::ErrorCross, std::max(1, Side / 8), Qt::SolidLine, Qt::FlatCap));
    Canvas.drawLine(Centre + QPoint(-Arm, -Arm), Centre + QPoint(Arm, Arm));
    Canvas.drawLine(Centre + QPoint(-Arm, Arm), Centre + QPoint(Arm, -Arm));
    Canvas.restore();
}

// Where a clue is cut, in place of the numbers left out.
const QString Ellipsis = QStringLiteral("\u2026");

// The ellipsis over a cut column clue: three dots of the font's ellipsis, one above the other
// and centred between Left and Right on the digits of a number slot from SlotTop, so that it
// stands whole in the narrowest column and tells its own column from the next. The box holds
// the dots exactly.
QRect ColumnEllipsis(const QFontMetrics& Metrics, int Left, int Right, int SlotTop) {
    const QRect Ink = Metrics.tightBoundingRect(Ellipsis);
    const QRect Digit = Metrics.tightBoundingRect(QStringLiteral("0"));
    const int Room = std::max(3, Digit.height());
    int Dot = std::max(1, Ink.height());
    int Gap = std::max(1, (Ink.width() - 3 * Dot) / 2);
    if (3 * Dot + 2 * Gap > Room)
        Gap = std::max(1, (Room - 3 * Dot) / 2);
    if (3 * Dot + 2 * Gap > Room)
        Dot = std::max(1, (Room - 2 * Gap) / 3);
    const int Height = 3 * Dot + 2 * Gap;
    return QRect(Left + (Right - Left + 1 - Dot) / 2,
                 SlotTop + Metrics.ascent() + Digit.top() + (Digit.height() - Height) / 2, Dot,
                 Height);
}

void PaintColumnEllipsis(QPainter& Canvas, const QRect& Box, const QColor& Colour) {
    const int Dot = Box.width();
    const int Gap = (Box.height() - 3 * Dot) / 2;
    for (int i = 0; i < 3; ++i)
        Canvas.fillRect(QRect(Box.left(), Box.top() + i * (Dot + Gap), Dot, Dot), Colour);
}

} // namespace

TBoardView::TBoardView(QWidget* Parent) : TBoardGrid(Parent) {
    LoadBoardFonts();
    SetCanvasFont(MakeBoardFont(FOptions.FontHeight));
    // Hover events tell where the mouse is without taking the mouse moves from anyone.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

TBoardView::~TBoardView() = default;

void TBoardView::SetGame(const TZyGame* Game) {
    FGame = Game;
    FTexts.Clear();
    Invalidate();
}

void TBoardView::SetOptions(const TBoardViewOptions& Options) {
    const bool NewFont = Options.FontHeight != FOptions.FontHeight;
    FOptions = Options;
    if (NewFont)
        SetCanvasFont(MakeBoardFont(FOptions.FontHeight));
    Invalidate();
    emit optionsChanged();
}

void TBoardView::RefreshProgress() {
    if (!FGame)
        return;
    FProgress.Refresh(*FGame);
    const bool Solved = FOptions.Progress && FProgress.Solved();
    if (Solved != FSolved) {
        FSolved = Solved;
        emit solvedChanged(Solved);
    }
}

const TLineProgress& TBoardView::LineProgress(TStripeKind Kind, int Index) {
    return FProgress.Progress(Kind, Index);
}

void TBoardView::paintEvent(QPaintEvent* Event) {
    RefreshProgress();
    TBoardGrid::paintEvent(Event);
    if (!FGame || (FCover == TBoardCover::None && FMarkedIndex < 0))
        return;
    QPainter Canvas(this);
    Canvas.setClipRect(ClientRect().intersected(Event->rect()));
    Canvas.translate(ClientRect().topLeft());
    PaintOverlay(Canvas);
}

void TBoardView::UpdateClue(TStripeKind Kind, int Index) {
    if (!FGame || Index < 0 || Index >= FGame->StripeCount(Kind))
        return;
    const QRect Rect =
        Kind == skRow ? CellRect(0, RowToGrid(Index)) : CellRect(ColToGrid(Index), 0);
    update(Rect.translated(ClientRect().topLeft()));
}

void TBoardView::SetHighlight(int Row, int Col) {
    if (Row == FHighlightRow && Col == FHighlightCol)
        return;
    UpdateClue(skRow, FHighlightRow);
    UpdateClue(skColumn, FHighlightCol);
    FHighlightRow = Row;
    FHighlightCol = Col;
    UpdateClue(skRow, FHighlightRow);
    UpdateClue(skColumn, FHighlightCol);
    emit highlightChanged(Row, Col);
}

bool TBoardView::event(QEvent* Event) {
    switch (Event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QPoint Point =
            static_cast<QHoverEvent*>(Event)->position().toPoint() - ClientRect().topLeft();
        const THit Hit = HitAt(Point.x(), Point.y());
        const bool OnRow = Hit.Part == THit::TPart::Cell ||
                           (Hit.Part != THit::TPart::Nothing && Hit.Kind == skRow && Hit.Row >= 0);
        const bool OnCol = Hit.Part == THit::TPart::Cell || (Hit.Part != THit::TPart::Nothing &&
                                                             Hit.Kind == skColumn && Hit.Col >= 0);
        SetHighlight(OnRow ? Hit.Row : -1, OnCol ? Hit.Col : -1);
        break;
    }
    case QEvent::HoverLeave:
        SetHighlight(-1, -1);
        break;
    default:
        break;
    }
    return TBoardGrid::event(Event);
}

void TBoardView::wheelEvent(QWheelEvent* Event) {
    if (!(Event->modifiers() & Qt::ControlModifier)) {
        TBoardGrid::wheelEvent(Event);
        return;
    }
    // One step per notch; a fine-grained wheel adds up its parts.
    FWheelRest += Event->angleDelta().y();
    const int Steps = FWheelRest / 120;
    FWheelRest -= Steps * 120;
    if (Steps != 0)
        emit zoomRequested(Steps);
    Event->accept();
}

void TBoardView::SetGridStructure(int RowCount, int ColCount, int Fixed) {
    // The grid must have more rows than fixed rows at every step: lower the fixed count before
    // the total when the new fixed count is below the current total, else raise the total first.
    if (Fixed < this->RowCount()) {
        SetFixedRows(Fixed);
        SetRowCount(RowCount);
    } else {
        SetRowCount(RowCount);
        SetFixedRows(Fixed);
    }
    if (Fixed < this->ColCount()) {
        SetFixedCols(Fixed);
        SetColCount(ColCount);
    } else {
        SetColCount(ColCount);
        SetFixedCols(Fixed);
    }
}

void TBoardView::UpdateMetrics() {
    if (!FGame)
        return;
    const int L = Light();
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);

    // A huge board has thousands of clue lines and millions of cluster numbers, but few
    // distinct numbers: each is measured once, and a line is the sum of its parts.
    const QFontMetrics Metrics(CanvasFont());
    TClueMeasure LineMeasure(ClueLineFont(CanvasFont()));
    // The column is 32 pixels wide at least, room for a short title; beyond the board's own
    // font heights that grows with the font.
    int Width = FOptions.FontHeight <= 15 ? 32 : 32 * FOptions.FontHeight / 12;
    for (int r = 0; r < Rows; ++r)
        Width = std::max(Width, LineMeasure.Width(FGame->Stripes(r, skRow).ClusterList()));
    if (FReserveClueRoom && Cols > 0) {
        // The longest row clues: ones with one cell between them, or the whole line as one.
        Width = std::max({Width,
                          LineMeasure.Width(std::vector<std::int32_t>(
                              static_cast<std::size_t>((Cols + 1) / 2), 1)),
                          LineMeasure.Width({Cols})});
    }
    FRowClueWidth = Width + 12;

    // Numbers of neighbouring columns stand a gap apart: 2 pixels at the board's own font
    // heights, beyond them a third of a digit, so that "37" beside "36" never reads "3736".
    const int Gap = FOptions.FontHeight <= 15
                        ? 2
                        : std::max(2, Metrics.horizontalAdvance(QStringLiteral("0")) / 3);
    Width = Metrics.horizontalAdvance(QStringLiteral("1"));
    int MostClusters = 0;
    std::vector<bool> Numbers;
    for (int c = 0; c < Cols; ++c) {
        const TZyStripe& Stripe = FGame->Stripes(c, skColumn);
        MostClusters = std::max(MostClusters, Stripe.ClusterCount());
        for (int k = 0; k < Stripe.ClusterCount(); ++k) {
            const auto Number = static_cast<std::size_t>(Stripe.Clusters(k));
            if (Number >= Numbers.size())
                Numbers.resize(Number + 1);
            Numbers[Number] = true;
        }
    }
    if (FReserveClueRoom && Rows > 0) {
        // The most numbers a column can have, and every number up to its length.
        MostClusters = std::max(MostClusters, (Rows + 1) / 2);
        if (Numbers.size() < static_cast<std::size_t>(Rows) + 1)
            Numbers.resize(static_cast<std::size_t>(Rows) + 1);
        std::fill(Numbers.begin() + 1, Numbers.end(), true);
    }
    for (std::size_t Number = 0; Number < Numbers.size(); ++Number)
        if (Numbers[Number])
            Width = std::max(Width, Metrics.horizontalAdvance(QString::number(Number)) + Gap);
    FMinCellWidth = Width;
    FColClueHeight = std::max(20, MostClusters * FOptions.FontHeight);
    FMinCellHeight = Metrics.height();

    SetGridStructure(Rows + 1 + L, Cols + 1 + L, 1 + L);
    FCursorRow = std::clamp(FCursorRow, 0, std::max(0, Rows - 1));
    FCursorCol = std::clamp(FCursorCol, 0, std::max(0, Cols - 1));
    // A drag goes on over new clues (the drawing mode's), not onto a board of another size.
    if (FDrag.Row >= Rows || FDrag.Col >= Cols)
        FDrag.Button = Qt::NoButton;
    FTexts.Clear();
    Invalidate();
}

int TBoardView::MinimalClientWidth() const {
    const int Cols = FGame ? FGame->StripeCount(skColumn) : 0;
    return (Cols + Light()) * (GridLineWidth() + FMinCellWidth) + FRowClueWidth;
}

int TBoardView::MinimalClientHeight() const {
    const int Rows = FGame ? FGame->StripeCount(skRow) : 0;
    return (Rows + Light()) * (GridLineWidth() + FMinCellHeight) + FColClueHeight;
}

void TBoardView::FitCells() {
    if (!FGame)
        return;
    const int L = Light();
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);
    const int Line = GridLineWidth();

    // Cells smaller than their minimum do not happen: where the client area is too small for
    // them the board scrolls, in that direction only. A bar takes room from the other
    // direction, which may then need its bar too. Where the board does not fit whole, its
    // clue area keeps to the limit.
    const QRect Inside = contentsRect();
    const int Extent = ScrollBarExtent();
    const int CellsWidth = (Cols + L) * (Line + FMinCellWidth);
    const int CellsHeight = (Rows + L) * (Line + FMinCellHeight);
    const int ClueWidth = CellsWidth + FRowClueWidth > Inside.width()
                              ? std::min(FRowClueWidth, FClueLimit.width())
                              : FRowClueWidth;
    const int ClueHeight = CellsHeight + FColClueHeight > Inside.height()
                               ? std::min(FColClueHeight, FClueLimit.height())
                               : FColClueHeight;
    bool Horizontal = CellsWidth + ClueWidth > Inside.width();
    const bool Vertical = CellsHeight + ClueHeight > Inside.height() - (Horizontal ? Extent : 0);
    Horizontal = CellsWidth + ClueWidth > Inside.width() - (Vertical ? Extent : 0);
    SetScrollBars(Horizontal, Vertical);

    if (Vertical) {
        SetDefaultRowHeight(FMinCellHeight);
        SetRowHeights(0, ClueHeight);
    } else {
        const int H = (ClientHeight() - ClueHeight) / (Rows + L);
        SetDefaultRowHeight(H - Line);
        SetRowHeights(0, ClientHeight() - H * (Rows + L));
    }
    if (Horizontal) {
        SetDefaultColWidth(FMinCellWidth);
        SetColWidths(0, ClueWidth);
    } else {
        const int V = (ClientWidth() - ClueWidth) / (Cols + L);
        SetDefaultColWidth(V - Line);
        SetColWidths(0, ClientWidth() - V * (Cols + L));
    }
}

TBoardView::THit TBoardView::HitAt(int X, int Y) const {
    THit Hit;
    int ACol = -1;
    int ARow = -1;
    MouseToCell(X, Y, ACol, ARow);
    if (ACol < 0 || ARow < 0)
        return Hit;
    const int L = Light();
    if (ACol == 0 && ARow == 0) {
        Hit.Part = THit::TPart::Title;
    } else if (L && ARow == 1 && ACol > 1) {
        Hit.Part = THit::TPart::Light;
        Hit.Kind = skColumn;
        Hit.Col = GridToCol(ACol);
    } else if (L && ACol == 1 && ARow > 1) {
        Hit.Part = THit::TPart::Light;
        Hit.Kind = skRow;
        Hit.Row = GridToRow(ARow);
    } else if (ARow == 0 && ACol > L) {
        Hit.Part = THit::TPart::Clue;
        Hit.Kind = skColumn;
        Hit.Col = GridToCol(ACol);
    } else if (ACol == 0 && ARow > L) {
        Hit.Part = THit::TPart::Clue;
        Hit.Kind = skRow;
        Hit.Row = GridToRow(ARow);
    } else if (ARow > L && ACol > L) {
        Hit.Part = THit::TPart::Cell;
        Hit.Row = GridToRow(ARow);
        Hit.Col = GridToCol(ACol);
    }
    return Hit;
}

QRect TBoardView::BoardCellRect(int Row, int Col) const {
    return CellRect(ColToGrid(Col), RowToGrid(Row));
}

QRect TBoardView::LightRect(TStripeKind Kind, int Index) const {
    return Kind == skRow ? CellRect(1, RowToGrid(Index)) : CellRect(ColToGrid(Index), 1);
}

void TBoardView::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
    if (Button != Qt::LeftButton && Button != Qt::RightButton && Button != Qt::MiddleButton)
        return;
    const THit Hit = HitAt(X, Y);
    // A second button pressed during a drag: the drag is over, the press goes its own way.
    FinishDrag();
    if (Hit.Part == THit::TPart::Cell) {
        if (Button != Qt::MiddleButton)
            FDrag = {Button, Hit.Row, Hit.Col, QPoint(X, Y), -1, Hit.Row, Hit.Col};
        emit cellPressed(Hit.Row, Hit.Col, Button);
    } else if (Hit.Part == THit::TPart::Light)
        emit lightPressed(Hit.Kind, Hit.Kind == skRow ? Hit.Row : Hit.Col);
}

QPoint TBoardView::DragEnd(int X, int Y) {
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);
    const QRect Origin = BoardCellRect(FDrag.Row, FDrag.Col);
    if (Origin.contains(X, Y)) {
        FDrag.Axis = -1;
        return QPoint(FDrag.Col, FDrag.Row);
    }
    // The line under the point, on the pressed cell's row (column); past the board's last
    // cell the last one, before its first the first.
    const auto ColumnAt = [&] {
        int ACol = -1;
        int ARow = -1;
        MouseToCell(X, Origin.center().y(), ACol, ARow);
        if (ACol < 0)
            return X < Origin.left() ? 0 : Cols - 1;
        return std::clamp(GridToCol(ACol), 0, Cols - 1);
    };
    const auto RowAt = [&] {
        int ACol = -1;
        int ARow = -1;
        MouseToCell(Origin.center().x(), Y, ACol, ARow);
        if (ARow < 0)
            return Y < Origin.top() ? 0 : Rows - 1;
        return std::clamp(GridToRow(ARow), 0, Rows - 1);
    };
    // Off the pressed cell the axis is the direction the point went furthest, in cells.
    const auto Choose = [&] {
        const double DX = std::abs(X - Origin.center().x()) / std::max(1.0, 1.0 * Origin.width());
        const double DY = std::abs(Y - Origin.center().y()) / std::max(1.0, 1.0 * Origin.height());
        return DX >= DY ? 0 : 1;
    };
    for (int Try = 0; Try < 2; ++Try) {
        if (FDrag.Axis < 0)
            FDrag.Axis = Choose();
        const QPoint End =
            FDrag.Axis == 0 ? QPoint(ColumnAt(), FDrag.Row) : QPoint(FDrag.Col, RowAt());
        if (End != QPoint(FDrag.Col, FDrag.Row))
            return End;
        // Back on the pressed cell's line across: the choice is open again.
        FDrag.Axis = -1;
    }
    return QPoint(FDrag.Col, FDrag.Row);
}

void TBoardView::mouseMoveEvent(QMouseEvent* Event) {
    TBoardGrid::mouseMoveEvent(Event);
    if (!FGame)
        return;
    const QPoint Point = Event->position().toPoint() - ClientRect().topLeft();
    const THit Hit = HitAt(Point.x(), Point.y());
    if (Hit.Part == THit::TPart::Cell)
        SetHover(Hit.Row, Hit.Col);
    else
        SetHover(-1, -1);
    if (FDrag.Button == Qt::NoButton)
        return;
    if (!(Event->buttons() & FDrag.Button)) {
        // The release went elsewhere.
        FinishDrag();
        return;
    }
    ZyGuarded([&] {
        const QPoint End = DragEnd(Point.x(), Point.y());
        if (End.y() == FDrag.EndRow && End.x() == FDrag.EndCol)
            return;
        FDrag.EndRow = End.y();
        FDrag.EndCol = End.x();
        emit cellDragged(FDrag.EndRow, FDrag.EndCol);
    });
}

void TBoardView::mouseReleaseEvent(QMouseEvent* Event) {
    TBoardGrid::mouseReleaseEvent(Event);
    if (Event->button() == FDrag.Button || !(Event->buttons() & FDrag.Button))
        FinishDrag();
}

void TBoardView::FinishDrag() {
    if (FDrag.Button == Qt::NoButton)
        return;
    FDrag.Button = Qt::NoButton;
    ZyGuarded([&] { emit dragFinished(); });
}

QImage TBoardView::PuzzlePicture() {
    // The highlight is put back as it was, unannounced: to the view's owner it never changed.
    struct TPlain {
        TBoardView& View;
        int Row = View.FHighlightRow;
        int Col = View.FHighlightCol;
        explicit TPlain(TBoardView& V) : View(V) {
            View.FHighlightRow = View.FHighlightCol = -1;
            View.FPicture = true;
        }
        ~TPlain() {
            View.FHighlightRow = Row;
            View.FHighlightCol = Col;
            View.FPicture = false;
        }
    } Unlit(*this);
    return grab().toImage();
}

void TBoardView::SetHover(int Row, int Col) {
    if (Row == FHoverRow && Col == FHoverCol)
        return;
    FHoverRow = Row;
    FHoverCol = Col;
    ZyGuarded([&] { emit cellHovered(Row, Col); });
}

void TBoardView::leaveEvent(QEvent* Event) {
    TBoardGrid::leaveEvent(Event);
    SetHover(-1, -1);
}

void TBoardView::SetCursor(int Row, int Col) {
    if (Row == FCursorRow && Col == FCursorCol)
        return;
    InvalidateCell(FCursorRow, FCursorCol);
    FCursorRow = Row;
    FCursorCol = Col;
    InvalidateCell(FCursorRow, FCursorCol);
    ScrollToCell(Row, Col);
}

void TBoardView::ScrollToCell(int Row, int Col) {
    const QRect Cell = BoardCellRect(Row, Col);
    QScrollBar* Horizontal = HorizontalBar();
    QScrollBar* Vertical = VerticalBar();
    if (!Horizontal->isHidden()) {
        if (Cell.left() < FixedWidth())
            Horizontal->setValue(Horizontal->value() - (FixedWidth() - Cell.left()));
        else if (Cell.left() + Cell.width() > ClientWidth())
            Horizontal->setValue(Horizontal->value() + Cell.left() + Cell.width() - ClientWidth());
    }
    if (!Vertical->isHidden()) {
        if (Cell.top() < FixedHeight())
            Vertical->setValue(Vertical->value() - (FixedHeight() - Cell.top()));
        else if (Cell.top() + Cell.height() > ClientHeight())
            Vertical->setValue(Vertical->value() + Cell.top() + Cell.height() - ClientHeight());
    }
}

void TBoardView::keyPressEvent(QKeyEvent* Event) {
    if (FDrag.Button != Qt::NoButton && DragKey(Event))
        return;
    const Qt::KeyboardModifiers Modifiers = Event->modifiers();
    if (!FGame || (Modifiers & (Qt::AltModifier | Qt::MetaModifier))) {
        TBoardGrid::keyPressEvent(Event);
        return;
    }
    const bool Control = Modifiers & Qt::ControlModifier;
    int DRow = 0;
    int DCol = 0;
    switch (Event->key()) {
    case Qt::Key_Left:
        DCol = -1;
        break;
    case Qt::Key_Right:
        DCol = 1;
        break;
    case Qt::Key_Up:
        DRow = -1;
        break;
    case Qt::Key_Down:
        DRow = 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_X:
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        if (Control) {
            TBoardGrid::keyPressEvent(Event);
            return;
        }
        const TPaintKey Key = Event->key() == Qt::Key_Space ? TPaintKey::Black
                              : Event->key() == Qt::Key_X   ? TPaintKey::White
                                                            : TPaintKey::Gray;
        ZyGuarded([&] { emit cellKeyed(FCursorRow, FCursorCol, Key); });
        Event->accept();
        return;
    }
    default:
        TBoardGrid::keyPressEvent(Event);
        return;
    }
    Event->accept();
    const int Step = Control ? 5 : 1;
    const int Row = std::clamp(FCursorRow + DRow * Step, 0, FGame->StripeCount(skRow) - 1);
    const int Col = std::clamp(FCursorCol + DCol * Step, 0, FGame->StripeCount(skColumn) - 1);
    if (Row == FCursorRow && Col == FCursorCol)
        return;
    const int FromRow = FCursorRow;
    const int FromCol = FCursorCol;
    SetCursor(Row, Col);
    const bool Extend = Modifiers & Qt::ShiftModifier;
    ZyGuarded([&] { emit cursorMoved(FromRow, FromCol, Row, Col, Extend); });
}

bool TBoardView::DragKey(QKeyEvent* Event) {
    if (!(QGuiApplication::mouseButtons() & FDrag.Button)) {
        // The button came up where the board did not hear it.
        FinishDrag();
        return false;
    }
    switch (Event->key()) {
    case Qt::Key_Escape:
        // The rest of the drag, up to the button's release, paints nothing.
        FDrag.Button = Qt::NoButton;
        Event->accept();
        ZyGuarded([&] { emit dragCancelled(); });
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_X:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // The board's own keys would start a run of their own in the middle of the drag's:
        // they wait for the button to come up.
        Event->accept();
        return true;
    default:
        // Modifiers and the window's shortcuts go their usual way.
        return false;
    }
}

void TBoardView::focusInEvent(QFocusEvent* Event) {
    TBoardGrid::focusInEvent(Event);
    InvalidateCell(FCursorRow, FCursorCol);
}

void TBoardView::focusOutEvent(QFocusEvent* Event) {
    TBoardGrid::focusOutEvent(Event);
    InvalidateCell(FCursorRow, FCursorCol);
    // Another window, a popup or another widget has the keys now, and mostly the mouse too.
    FinishDrag();
}

void TBoardView::hideEvent(QHideEvent* Event) {
    TBoardGrid::hideEvent(Event);
    FinishDrag();
}

void TBoardView::changeEvent(QEvent* Event) {
    TBoardGrid::changeEvent(Event);
    // A modal window blocks this one, or another application comes to the front: the
    // release goes there.
    if (Event->type() == QEvent::ActivationChange && !isActiveWindow())
        FinishDrag();
}

void TBoardView::InvalidateCell(int Row, int Col) {
    if (FGame)
        update(BoardCellRect(Row, Col).translated(ClientRect().topLeft()));
}

void TBoardView::DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
    if (!FGame)
        return;
    FTexts.Use(CanvasFont());
    const bool Lights = FOptions.LightsShown();
    if (ACol == 0 && ARow == 0)
        PaintTitle(Canvas, Rect);
    else if (Lights && ARow == 1 && ACol > 1)
        PaintLight(Canvas, Rect, GridToCol(ACol), skColumn);
    else if (Lights && ACol == 1 && ARow > 1)
        PaintLight(Canvas, Rect, GridToRow(ARow), skRow);
    else if (Lights && ACol <= 1 && ARow <= 1)
        Canvas.fillRect(Rect, Colors().Gray);
    else if (ARow == 0)
        PaintColumnClue(Canvas, Rect, GridToCol(ACol));
    else if (ACol != 0)
        PaintBoardCell(Canvas, Rect, GridToRow(ARow), GridToCol(ACol));
    else
        PaintRowClue(Canvas, Rect, GridToRow(ARow));
}

QString TBoardView::DrawingMarkText() {
    return tr("Drawing");
}

void TBoardView::PaintTitle(QPainter& Canvas, const QRect& Rect) {
    // While drawing, the corner is in a colour of its own, the title white on it, and says so.
    const bool Drawing = FOptions.Picture && !FPicture;
    Canvas.fillRect(Rect, Drawing ? BoardColors::DrawingMark : Colors().Gray);
    const QFontMetrics Metrics(Canvas.font());
    // The lines end a blank's width before the column clues, which start at the cell's right
    // edge, so that the title's last word never runs into the first column's numbers.
    const int Gap = std::min(Metrics.horizontalAdvance(QLatin1Char(' ')), Rect.width() / 4);
    const QStringList Lines = FitTitle(Metrics, QString::fromStdString(FGame->Title()),
                                       Rect.width() - Gap, Rect.height());
    if (Drawing)
        PaintDrawingMark(Canvas, Rect, static_cast<int>(Lines.size()));
    if (Lines.isEmpty())
        return;
    const TCellBox Area(Rect);
    Canvas.save();
    Canvas.setClipRect(Rect, Qt::IntersectClip);
    Canvas.setPen(Drawing ? BoardColors::White : Colors().ClueText);
    int Top = Area.Top;
    for (const QString& Line : Lines) {
        if (Top >= Area.Bottom)
            break;
        Canvas.drawText(Area.Right - Gap - Metrics.horizontalAdvance(Line), Top + Metrics.ascent(),
                        Line);
        Top += Metrics.height();
    }
    Canvas.restore();
}

void TBoardView::PaintDrawingMark(QPainter& Canvas, const QRect& Rect, int TitleLines) {
    // The word at the corner's bottom left below the title's lines, in the board font or as
    // much smaller as a narrow corner needs (down to 7 pixels); a corner too small even for
    // that keeps its colour alone.
    constexpr int Margin = 2;
    constexpr int SmallestPixels = 7;
    const QString Text = DrawingMarkText();
    const int Free = Rect.height() - QFontMetrics(Canvas.font()).height() * TitleLines - Margin;
    QFont Font = Canvas.font();
    int Pixels = Font.pixelSize() > 0 ? Font.pixelSize() : QFontMetrics(Font).height();
    for (; Pixels >= SmallestPixels; --Pixels) {
        Font.setPixelSize(Pixels);
        const QFontMetrics Metrics(Font);
        if (Metrics.horizontalAdvance(Text) + 2 * Margin <= Rect.width() &&
            Metrics.height() <= Free)
            break;
    }
    if (Pixels < SmallestPixels)
        return;
    const QFontMetrics Metrics(Font);
    Canvas.save();
    Canvas.setFont(Font);
    Canvas.setPen(BoardColors::White);
    Canvas.drawText(Rect.left() + Margin, Rect.top() + Rect.height() - Margin - Metrics.descent(),
                    Text);
    Canvas.restore();
}

bool TBoardView::LineInError(const TLineProgress& Progress) const {
    return FOptions.Progress && FOptions.FlagErrors && !Progress.Consistent;
}

QColor TBoardView::ClueColour(const TLineProgress& Progress, int Cluster) const {
    if (LineInError(Progress))
        return Colors().ClueError;
    if (FOptions.Progress && static_cast<std::size_t>(Cluster) < Progress.Finished.size() &&
        Progress.Finished[static_cast<std::size_t>(Cluster)])
        return Colors().ClueDone;
    return Colors().ClueText;
}

TBoardView::TClueCut TBoardView::ClueCut(TStripeKind Kind, int Index) {
    if (!FGame || Index < 0 || Index >= FGame->StripeCount(Kind))
        return {};
    FTexts.Use(CanvasFont());
    return Kind == skRow ? CutRowClue(CellRect(0, RowToGrid(Index)), Index,
                                      QString::fromStdString(FGame->Stripes(Index, skRow).Text()))
                         : CutColumnClue(CellRect(ColToGrid(Index), 0), Index);
}

TBoardView::TClueCut TBoardView::CutColumnClue(const QRect& Rect, int Col) {
    const int Count = FGame->Stripes(Col, skColumn).ClusterCount();
    const TCellBox Area(Rect);
    const int FontHeight = std::max(1, FOptions.FontHeight);
    const int Slots = (Area.Bottom - Area.Top) / FontHeight;
    if (Count <= Slots)
        return {};
    // The slot above the numbers shown holds the ellipsis.
    TClueCut Cut;
    const int Shown = std::max(0, Slots - 1);
    Cut.First = Count - Shown;
    if (Slots > 0)
        Cut.Ellipsis = ColumnEllipsis(FTexts.Metrics(), Area.Left, Area.Right - 1,
                                      Area.Bottom - (Shown + 1) * FontHeight)
                           .intersected(Rect);
    return Cut;
}

TBoardView::TClueCut TBoardView::CutRowClue(const QRect& Rect, int Row, const QString& Clue) {
    const TZyStripe& Stripe = FGame->Stripes(Row, skRow);
    const TCellBox Area(Rect);
    const TClueMeasure::TLayout& Layout = FTexts.LineLayout(Clue, Stripe.ClusterList());
    const int X = Area.Right - Layout.Width - 2;
    if (Clue.isEmpty() || X >= Area.Left)
        return {};
    // The ellipsis stands a space before the first number that leaves it room.
    const std::vector<int>& Offsets = Layout.Offsets;
    const int Count = std::min(Stripe.ClusterCount(), static_cast<int>(Offsets.size()));
    const int Width = FTexts.Text(Ellipsis).Width;
    const int Space = FTexts.Blank();
    TClueCut Cut;
    Cut.First = Count;
    int Left = Area.Right - 2 - Width;
    for (int i = 0; i < Count; ++i) {
        const int At = X + Offsets[static_cast<std::size_t>(i)] - Space - Width;
        if (At >= Area.Left) {
            Cut.First = i;
            Left = At;
            break;
        }
    }
    const int Y = Area.Top + (Area.Bottom - Area.Top + 1 - FTexts.Metrics().height()) / 2;
    Cut.Ellipsis = QRect(Left, Y, Width, FTexts.Metrics().height());
    return Cut;
}

void TBoardView::PaintColumnClue(QPainter& Canvas, const QRect& Rect, int Col) {
    Canvas.fillRect(Rect, Col == FHighlightCol ? Colors().ClueHighlight : Colors().Gray);
    const TZyStripe& Stripe = FGame->Stripes(Col, skColumn);
    const int Count = Stripe.ClusterCount();
    if (Count == 0)
        return;
    const TLineProgress& Progress = FProgress.Progress(skColumn, Col);
    const TCellBox Area(Rect);
    const TClueCut Cut = CutColumnClue(Rect, Col);
    if (!Cut.Ellipsis.isEmpty())
        PaintColumnEllipsis(Canvas, Cut.Ellipsis, Colors().ClueText);
    for (int i = Cut.First; i < Count; ++i) {
        const TTextCache::TEntry& Text = FTexts.Number(Stripe.Clusters(i));
        const int X = Area.Left + (Area.Right - Area.Left + 1 - Text.Width) / 2;
        const int Y = Area.Bottom - (Count - i) * FOptions.FontHeight;
        Canvas.setPen(ClueColour(Progress, i));
        Canvas.drawStaticText(X, Y, Text.Text);
    }
}

void TBoardView::PaintRowClue(QPainter& Canvas, const QRect& Rect, int Row) {
    Canvas.fillRect(Rect, Row == FHighlightRow ? Colors().ClueHighlight : Colors().Gray);
    const TZyStripe& Stripe = FGame->Stripes(Row, skRow);
    const QString Clue = QString::fromStdString(Stripe.Text());
    if (Clue.isEmpty())
        return;
    const TCellBox Area(Rect);
    const TClueMeasure::TLayout& Layout = FTexts.LineLayout(Clue, Stripe.ClusterList());
    const int X = Area.Right - Layout.Width - 2;
    const int Y = Area.Top + (Area.Bottom - Area.Top + 1 - FTexts.Metrics().height()) / 2;
    const TLineProgress& Progress = FProgress.Progress(skRow, Row);
    const bool PlainText =
        !FOptions.Progress ||
        (!LineInError(Progress) && std::none_of(Progress.Finished.begin(), Progress.Finished.end(),
                                                [](std::uint8_t F) { return F != 0; }));
    const TClueCut Cut = CutRowClue(Rect, Row, Clue);
    const QColor TextColour = Colors().ClueText;
    if (PlainText && Cut.Ellipsis.isEmpty()) {
        Canvas.setPen(TextColour);
        Canvas.setFont(FTexts.LineFont());
        Canvas.drawStaticText(X, Y, FTexts.Line(Clue).Text);
        Canvas.setFont(CanvasFont());
        return;
    }
    if (!Cut.Ellipsis.isEmpty()) {
        Canvas.setPen(TextColour);
        Canvas.drawStaticText(Cut.Ellipsis.topLeft(), FTexts.Text(Ellipsis).Text);
    }
    // Number by number, each in its own colour, where the whole line would put it.
    const std::vector<int>& Offsets = Layout.Offsets;
    const int Count = std::min(Stripe.ClusterCount(), static_cast<int>(Offsets.size()));
    for (int i = Cut.First; i < Count; ++i) {
        Canvas.setPen(PlainText ? TextColour : ClueColour(Progress, i));
        Canvas.drawStaticText(X + Offsets[static_cast<std::size_t>(i)], Y,
                              FTexts.Number(Stripe.Clusters(i)).Text);
    }
}

void TBoardView::PaintBoardCell(QPainter& Canvas, const QRect& Rect, int Row, int Col) {
    switch (FGame->Cells(Row, Col)) {
    case csWhite:
        Canvas.fillRect(Rect, BoardColors::White);
        if (FOptions.WhiteDots) {
            const int Side = std::min(Rect.width(), Rect.height());
            const int D = std::max(2, Side / 5);
            Canvas.save();
            Canvas.setRenderHint(QPainter::Antialiasing, true);
            Canvas.setPen(Qt::NoPen);
            Canvas.setBrush(BoardColors::WhiteDot);
            Canvas.drawEllipse(QRectF(Rect.x() + (Rect.width() - D) / 2.0,
                                      Rect.y() + (Rect.height() - D) / 2.0, D, D));
            Canvas.restore();
        }
        break;
    case csBlack:
        Canvas.fillRect(Rect, BoardColors::Black);
        break;
    default:
        Canvas.fillRect(Rect, Colors().Gray);
        break;
    }
    const std::size_t Index =
        static_cast<std::size_t>(Row) * static_cast<std::size_t>(FGame->StripeCount(skColumn)) +
        static_cast<std::size_t>(Col);
    if (Index < FMarks.size() && FMarks[Index])
        PaintCellMark(Canvas, Rect, static_cast<TCellMark>(FMarks[Index]));
    if (Index < FProposal.size() && FProposal[Index] && !FPicture) {
        // A thick frame inside the cell, with a thin black edge within it.
        const int Side = std::min(Rect.width(), Rect.height());
        const int Width = std::max(2, Side / 6);
        const QRect Frame = Rect.adjusted(1, 1, 0, 0);
        Canvas.save();
        Canvas.setPen(Qt::NoPen);
        Canvas.setBrush(Qt::NoBrush);
        const auto Ring = [&Canvas](const QRect& R, int W, const QColor& Colour) {
            Canvas.fillRect(QRect(R.left(), R.top(), R.width(), W), Colour);
            Canvas.fillRect(QRect(R.left(), R.bottom() - W + 1, R.width(), W), Colour);
            Canvas.fillRect(QRect(R.left(), R.top(), W, R.height()), Colour);
            Canvas.fillRect(QRect(R.right() - W + 1, R.top(), W, R.height()), Colour);
        };
        Ring(Frame, Width, BoardColors::Proposal);
        if (Frame.width() > 2 * Width + 2 && Frame.height() > 2 * Width + 2)
            Ring(Frame.adjusted(Width, Width, -Width, -Width), 1, BoardColors::Black);
        Canvas.restore();
    }
    if (Row == FCursorRow && Col == FCursorCol && hasFocus() && !FPicture) {
        // Two pixels inside the cell, clear of its grid lines.
        const int Width = std::max(1, std::min(Rect.width(), Rect.height()) / 8);
        const QRect Frame = Rect.adjusted(2, 2, -1, -1);
        Canvas.fillRect(QRect(Frame.left(), Frame.top(), Frame.width(), Width),
                        BoardColors::Cursor);
        Canvas.fillRect(QRect(Frame.left(), Frame.bottom() - Width + 1, Frame.width(), Width),
                        BoardColors::Cursor);
        Canvas.fillRect(QRect(Frame.left(), Frame.top(), Width, Frame.height()),
                        BoardColors::Cursor);
        Canvas.fillRect(QRect(Frame.right() - Width + 1, Frame.top(), Width, Frame.height()),
                        BoardColors::Cursor);
    }
    if (!FOptions.MinorGrid)
        return;
    // Lines run from their start point up to, not including, their end point; what would
    // fall on the next row's top edge is painted over by that row.
    const TCellBox Area(Rect);
    const QColor& Line = Colors().Grid;
    VerticalLine(Canvas, Area.Left, Area.Top, Area.Bottom - 1, Line);
    HorizontalLine(Canvas, Area.Top, Area.Left, Area.Right - 1, Line);
    if (FOptions.MajorGrid && Col % 5 == 0)
        VerticalLine(Canvas, Area.Left + 1, Area.Top + 1, Area.Bottom - 1, Line);
    if (FOptions.MajorGrid && Row % 5 == 0)
        HorizontalLine(Canvas, Area.Top + 1, Area.Left, Area.Right - 1, Line);
}

void TBoardView::PaintLight(QPainter& Canvas, const QRect& Rect, int Index, TStripeKind Kind) {
    Canvas.fillRect(Rect, Colors().Gray);
    const TZyFixes Fixes = FGame->GetFixes(Index, Kind);
    QColor Colour = BoardColors::Green;
    if (!Fixes.Empty()) {
        if (FOptions.FlagFixes && FirstFix(Fixes) >= 0)
            Colour = BoardColors::Olive;
    } else if (FOptions.FlagErrors) {
        Colour = BoardColors::Maroon;
    }
    // The ellipse fills (Left + 1, Top + 1) to (Right - 1, Bottom - 1), right and bottom
    // exclusive; a painter's outline covers one pixel beyond a rectangle's width and height.
    const TCellBox Area(Rect);
    const int Width = Area.Right - 1 - (Area.Left + 1);
    const int Height = Area.Bottom - 1 - (Area.Top + 1);
    if (Width <= 0 || Height <= 0)
        return;
    Canvas.setPen(QPen(LightOutline(Colour), 1));
    Canvas.setBrush(Colour);
    Canvas.drawEllipse(QRect(Area.Left + 1, Area.Top + 1, Width - 1, Height - 1));
    if (Colour == BoardColors::Maroon && FOptions.Progress)
        PaintErrorCross(Canvas, QRect(Area.Left + 1, Area.Top + 1, Width, Height));
}

void TBoardView::SetProposal(std::vector<std::uint8_t> Proposal) {
    if (Proposal == FProposal)
        return;
    FProposal = std::move(Proposal);
    update();
}

void TBoardView::PaintCellMark(QPainter& Canvas, const QRect& Rect, TCellMark Mark) {
    const int Side = std::min(Rect.width(), Rect.height());
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing, true);
    switch (Mark) {
    case TCellMark::Wrong: {
        // A cross from corner to corner, seen on black and on white.
        const int Arm = std::max(2, Side * 3 / 10);
        const QPointF Centre = QRectF(Rect).center();
        Canvas.setPen(
            QPen(BoardColors::WrongCross, std::max(2, Side / 6), Qt::SolidLine, Qt::RoundCap));
        Canvas.drawLine(Centre + QPointF(-Arm, -Arm), Centre + QPointF(Arm, Arm));
        Canvas.drawLine(Centre + QPointF(-Arm, Arm), Centre + QPointF(Arm, -Arm));
        break;
    }
    case TCellMark::HintBlack:
    case TCellMark::HintWhite: {
        // The state the hint forces, as a square in the middle of the gray cell.
        const int D = std::max(3, Side / 2);
        Canvas.setPen(QPen(BoardColors::HintFrame, std::clamp(Side / 10, 2, 4)));
        Canvas.setBrush(Mark == TCellMark::HintBlack ? BoardColors::Black : BoardColors::White);
        Canvas.drawRect(QRectF(Rect.x() + (Rect.width() - D) / 2.0,
                               Rect.y() + (Rect.height() - D) / 2.0, D, D));
        break;
    }
    default: {
        // A ring in a colour of its own, seen on black and on white.
        const int D = std::max(3, Side / 2);
        Canvas.setPen(QPen(BoardColors::Mark, std::max(2, Side / 8)));
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawEllipse(Rect.center(), D / 2, D / 2);
        break;
    }
    }
    Canvas.restore();
}

QRect TBoardView::CellsArea() const {
    const int Rows = FGame->StripeCount(skRow);
    const int Cols = FGame->StripeCount(skColumn);
    if (Rows == 0 || Cols == 0)
        return {};
    return BoardCellRect(0, 0).united(BoardCellRect(Rows - 1, Cols - 1));
}

void TBoardView::PaintOverlay(QPainter& Canvas) {
    const QRect Client(0, 0, ClientWidth(), ClientHeight());
    const QRect Cells = CellsArea();
    if (FCover == TBoardCover::Paused) {
        Canvas.fillRect(Client, BoardColors::Gray);
        QFont Font = CanvasFont();
        Font.setBold(true);
        Font.setPixelSize(std::clamp(Client.height() / 10, 12, 48));
        Canvas.setFont(Font);
        Canvas.setPen(BoardColors::White);
        Canvas.drawText(Client, Qt::AlignCenter | Qt::TextWordWrap, tr("Paused\nP goes on"));
        Canvas.setFont(CanvasFont());
        return;
    }
    if (FCover == TBoardCover::Solved) {
        // The clue areas (and lights) dimmed, the picture painted again without grid or marks.
        const QRegion Outside = QRegion(Client).subtracted(QRegion(Cells));
        for (const QRect& Part : Outside)
            Canvas.fillRect(Part, BoardColors::SolvedVeil);
        for (int Row = 0; Row < FGame->StripeCount(skRow); ++Row)
            for (int Col = 0; Col < FGame->StripeCount(skColumn); ++Col)
                Canvas.fillRect(BoardCellRect(Row, Col), FGame->Cells(Row, Col) == csBlack
                                                             ? BoardColors::Black
                                                             : BoardColors::White);
        const int Width = std::max(3, std::min(Cells.width(), Cells.height()) / 40);
        Canvas.setPen(
            QPen(BoardColors::SolvedFrame, Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        Canvas.setBrush(Qt::NoBrush);
        // Inside the picture's edge: the board may end at the window's edge.
        Canvas.drawRect(
            QRectF(Cells).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
        // "Solved!" large in the title's corner, where the clues no longer count.
        const QRect Title = CellRect(0, 0);
        Canvas.fillRect(Title, BoardColors::SolvedTitle);
        QFont Font = CanvasFont();
        Font.setBold(true);
        Font.setPixelSize(std::max(10, std::min(Title.height() / 2, Title.width() / 5)));
        Canvas.setFont(Font);
        Canvas.setPen(BoardColors::White);
        Canvas.drawText(Title, Qt::AlignCenter, tr("Solved!"));
        Canvas.setFont(CanvasFont());
        return;
    }
    if (FMarkedIndex >= 0 && FMarkedIndex < FGame->StripeCount(FMarkedLine)) {
        const int Last = FGame->StripeCount(FMarkedLine == skRow ? skColumn : skRow) - 1;
        const QRect Line =
            FMarkedLine == skRow
                ? BoardCellRect(FMarkedIndex, 0).united(BoardCellRect(FMarkedIndex, Last))
                : BoardCellRect(0, FMarkedIndex).united(BoardCellRect(Last, FMarkedIndex));
        const int Side = FMarkedLine == skRow ? Line.height() : Line.width();
        const int Width = std::clamp(Side / 10, 2, 5);
        Canvas.setPen(
            QPen(BoardColors::HintFrame, Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        Canvas.setBrush(Qt::NoBrush);
        Canvas.drawRect(
            QRectF(Line).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
    }
}

void TBoardView::SetCover(TBoardCover Cover) {
    if (Cover == FCover)
        return;
    FCover = Cover;
    update();
}

void TBoardView::SetMarks(std::vector<std::uint8_t> Marks, TStripeKind Line, int Index) {
    if (Marks == FMarks && Line == FMarkedLine && Index == FMarkedIndex)
        return;
    FMarks = std::move(Marks);
    FMarkedLine = Line;
    FMarkedIndex = Index;
    update();
}
