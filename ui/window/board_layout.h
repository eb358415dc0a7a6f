// The window around the board: the clue areas and cells laid out for the window's size, the
// window's least size, the cell size commands, the board font with its zoom steps and the View
// menu's looks.
#pragma once

#include <QObject>
#include <QSize>

#include <span>

class QAction;
struct TBoardViewOptions;
struct TWindowParts;

class TBoardLayout : public QObject {
    Q_OBJECT
public:
    explicit TBoardLayout(TWindowParts& Parts) : FParts(Parts) {}

    // UpdateLayout measures the clues again and sets the window's minimum size; with Reset it
    // then gives the board minimal, squared cells, else it keeps the window's size.
    void UpdateLayout(bool Reset);
    void MinimalCells();
    void SquareCells();
    // The window was resized: the cells fill the board again.
    void FormResize();
    // A size and place given from outside (a geometry saved on a larger screen) brought inside
    // the available area of the window's screen.
    void FitToScreen();
    // The size the window may take at most: the available area of its screen without the
    // window's frame, or the size set here (an invalid size for the screen's again).
    QSize AvailableSize() const;
    void SetAvailableSize(QSize Size) { FAvailableSize = Size; }
    // Frame sizes: the window's outer size minus its client area (below the menu bar; the
    // status bar is part of the client area), and the grid's outer size minus its client area.
    int WindowFrameWidth();
    int WindowFrameHeight();
    int GridFrameWidth() const;
    int GridFrameHeight() const;

    // The board's looks, laid out again where they change its size.
    void SetOptions(const TBoardViewOptions& Options);
    // Zoom: the board font height steps through ZoomSteps (the default height among them)
    // and the cells follow it, as with the Font size items; Steps > 0 zooms in. Ctrl with the
    // wheel, plus and minus zooms, Default zoom goes back to the default.
    static std::span<const int> ZoomSteps();
    void ZoomBy(int Steps);
    void ZoomReset();
    // View | Zoom to fit: the largest step at which the board's minimal cells fit the
    // available area (the smallest step when none does: the board then scrolls).
    void ZoomToFit();
    // View | Normal and View | Tiny; a Font size item (its tag is the height).
    void NormalView();
    void TinyView();
    void SetFontHeight(const QAction* Item);
    // The lights and grid lines switched on or off.
    void ToggleFlagErrors();
    void ToggleFlagFixes();
    void ToggleMinorGrid();
    void ToggleMajorGrid();
    // The Font size and Grid menus as they open: their checks follow the board.
    void FontMenuShowing();
    void GridMenuShowing();

private:
    // Lays the window's children out for its current size, so that frame and client sizes
    // are the real ones also before the window is shown.
    void ApplyChildLayout();
    void ResizeWindow(int Width, int Height);
    // Moves a shown window that a resize pushed over an edge of its screen's available area
    // back inside it: a window placed for a smaller board grows to the right and down.
    void KeepOnScreen();
    // Moves the window, shown or not, inside its screen's available area; a maximized or full
    // screen window stays where it is.
    void MoveIntoScreen();
    // The least width of the window: 160 pixels or as much more as the menu bar needs to show
    // every menu, in the drawing mode as much more as the status bar needs to show the verdict
    // in full.
    int NarrowestWindow();
    void SetFont(int Height);

    TWindowParts& FParts;
    QSize FAvailableSize;
    QSize FMinimalCellsSize; // the window's size with minimal cells, scrolling or not
};
