// The board's draw grid: rows and columns of cells that the owner paints itself, with fixed
// rows and columns at the top and left and no lines of its own. When its owner asks for them
// (SetScrollBars), the other rows and columns scroll under the fixed ones, which stay in view
// like the headers of a spreadsheet.
#pragma once

#include <QFont>
#include <QFrame>
#include <QRect>

#include <vector>

class QPainter;
class QScrollBar;

class TBoardGrid : public QFrame {
    Q_OBJECT
public:
    explicit TBoardGrid(QWidget* Parent = nullptr);

    // Counts. The grid always has more rows than fixed rows and more columns than fixed
    // columns; a change that breaks this fails with EZyError and changes nothing.
    int RowCount() const { return static_cast<int>(FRowHeights.size()); }
    void SetRowCount(int Value);
    int ColCount() const { return static_cast<int>(FColWidths.size()); }
    void SetColCount(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int Value);

    // Sizes in pixels. Setting a default gives every row (column) that size; the single
    // sizes then change one row (column).
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int RowHeights(int Row) const;
    void SetRowHeights(int Row, int Value);
    int ColWidths(int Col) const;
    void SetColWidths(int Col, int Value);
    // The width of the lines between cells; this grid draws none.
    int GridLineWidth() const { return 0; }

    // The client area: the inside of the border, without the scroll bars. Cell rectangles,
    // mouse points and the client size are all in its coordinates.
    QRect ClientRect() const;
    int ClientWidth() const { return ClientRect().width(); }
    int ClientHeight() const { return ClientRect().height(); }
    // Where a cell shows now: the scrolled rows and columns moved by the scroll position (a
    // cell scrolled out of view lies partly or wholly outside the client area or under the
    // fixed cells).
    QRect CellRect(int ACol, int ARow) const;
    // The cell under a client point; -1, -1 when the point lies on no cell.
    void MouseToCell(int X, int Y, int& ACol, int& ARow) const;

    // Scrolling. SetScrollBars shows or hides the horizontal and the vertical scroll bar; a
    // bar takes its room from the client area. The range of a shown bar is what the cells
    // need beyond the client area; a hidden bar scrolls nothing. The wheel scrolls rows,
    // with Shift (or sideways) columns.
    void SetScrollBars(bool Horizontal, bool Vertical);
    int ScrollBarExtent() const;
    QScrollBar* HorizontalBar() const { return FHorzBar; }
    QScrollBar* VerticalBar() const { return FVertBar; }
    // The scroll position in pixels: how far the scrolled columns (rows) moved left (up).
    int ScrollX() const;
    int ScrollY() const;
    // The sizes of the fixed cells and of all cells together.
    int FixedWidth() const;
    int FixedHeight() const;
    int CellsWidth() const;
    int CellsHeight() const;

    // The font of the drawing surface; text measurements use it too.
    const QFont& CanvasFont() const { return FFont; }
    void SetCanvasFont(const QFont& Value);
    int TextWidth(const QString& Text) const;
    int TextHeight(const QString& Text) const;

    // Schedules a repaint of every cell / repaints every cell before returning.
    void Invalidate() { update(); }
    void Repaint() { repaint(); }

    // Paint statistics: completed paints and the time they took, for measurements.
    long long PaintCount() const { return FPaintCount; }
    long long PaintNanoseconds() const { return FPaintNanoseconds; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    // What a subclass paints and hears. DrawCell paints one cell: grid column, grid row and the
    // cell's rectangle in client coordinates (right and bottom edges exclusive). MouseDown is a
    // button press at a point of the client area, the second press of a double click too; an
    // error it raises is shown in the error box. The grid itself paints and hears nothing.
    virtual void DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);
    virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, int X, int Y);

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    void Press(QMouseEvent* Event);
    // Places the shown bars and gives them the range the cells need.
    void UpdateScrollBars();
    // The column (row) under a client position, scroll position and fixed cells considered.
    int ColAt(int X) const;
    int RowAt(int Y) const;
    // Index of the entry of Sizes whose span holds Position, or -1.
    static int IndexAt(const std::vector<int>& Sizes, int Position);
    static int Offset(const std::vector<int>& Sizes, int Index);

    std::vector<int> FRowHeights;
    std::vector<int> FColWidths;
    int FFixedRows = 1;
    int FFixedCols = 1;
    int FDefaultRowHeight = 24;
    int FDefaultColWidth = 64;
    QFont FFont;
    QScrollBar* FHorzBar = nullptr;
    QScrollBar* FVertBar = nullptr;
    long long FPaintCount = 0;
    long long FPaintNanoseconds = 0;
    QString FLastPaintError;
};
