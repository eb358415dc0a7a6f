// The board view: a game's title, clues, cells and lights on a draw grid. It paints from a game
// it never changes and from its view options, maps pixels to cells and back, and reports
// presses as signals; its owner changes the game and lays the view out.
#pragma once

#include "model/zy_types.h"
#include "solver/game/line_progress.h"
#include "ui/board/board_colors.h"
#include "ui/board/board_grid.h"
#include "ui/board/text_cache.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <vector>

class TZyGame;

// What a mark over a board cell shows.
enum class TCellMark : std::uint8_t {
    None = 0,
    Ring = 1,      // an orange ring: a cell in which two solutions differ
    Wrong = 2,     // a red cross: a painted cell that disagrees with the solution
    HintBlack = 3, // a cell a hint forces black
    HintWhite = 4, // a cell a hint forces white
};

// What covers the board for a while instead of the play.
enum class TBoardCover {
    None,
    Paused, // the cells and clues hidden behind a plain area that says so
    Solved, // the finished picture alone, without grid or marks, the clue areas dimmed
};

// What the board shows besides the game.
struct TBoardViewOptions {
    bool FlagErrors = false; // maroon lights on lines that contradict their clues
    bool FlagFixes = false;  // olive lights on lines with forced cells
    bool MinorGrid = true;   // a line between all cells
    bool MajorGrid = true;   // a second line after every fifth cell (with the minor grid only)
    int FontHeight = 12;     // the board font's character-cell height in pixels
    bool Progress = true;    // finished clues dimmed, contradicted ones flagged, solves told
    // The board is a picture being drawn: the corner says so and there are no lights (the
    // picture's clues always agree with it), whatever the Flag items hold.
    bool Picture = false;
    bool WhiteDots = false;  // a small dot in every white cell

    // The light row and column are there when either kind of light is on, and not drawing.
    bool LightsShown() const { return !Picture && (FlagErrors || FlagFixes); }
    bool operator==(const TBoardViewOptions&) const = default;
};

class TBoardView : public TBoardGrid {
    Q_OBJECT
public:
    explicit TBoardView(QWidget* Parent = nullptr);
    ~TBoardView() override;

    // The game shown; it must outlive the view or be replaced first. Null shows nothing.
    const TZyGame* Game() const { return FGame; }
    void SetGame(const TZyGame* Game);
    const TBoardViewOptions& Options() const { return FOptions; }
    // Takes the options and the board font of their height. The grid's structure and the clue
    // figures follow with the next UpdateMetrics.
    void SetOptions(const TBoardViewOptions& Options);

    // Measures the clues in the board font and gives the grid its rows and columns for the
    // game and the options: a title and clue row and column, a light row and column when
    // lights are shown, then one per board line.
    void UpdateMetrics();
    // With Reserve, UpdateMetrics lays the clue areas and cells out for the longest clues the
    // board's size allows, not for the clues it has: clues that change (a picture being drawn)
    // then never move the grid or change its cells.
    void SetReserveClueRoom(bool Reserve) { FReserveClueRoom = Reserve; }
    bool ReserveClueRoom() const { return FReserveClueRoom; }
    // The figures UpdateMetrics measured: the width of the row clue column and the height of
    // the column clue row; the smallest cell that shows a clue number and a line of text.
    int RowClueWidth() const { return FRowClueWidth; }
    int ColClueHeight() const { return FColClueHeight; }
    int MinCellWidth() const { return FMinCellWidth; }
    int MinCellHeight() const { return FMinCellHeight; }
    // The 1 of the light row and column when shown, else 0.
    int Light() const { return FOptions.LightsShown() ? 1 : 0; }
    // The client size that holds every cell at its minimal size, clues included.
    int MinimalClientWidth() const;
    int MinimalClientHeight() const;
    // The largest width of the row clue column and height of the column clue row in a
    // direction where the board does not fit whole: clues longer than that are cut at the
    // edge away from the cells, so that cells stay in view. No limit unless set.
    QSize ClueLimit() const { return FClueLimit; }
    void SetClueLimit(QSize Limit) { FClueLimit = Limit; }
    // A clue cut for lack of room shows its numbers next to the cells, whole, from First on,
    // and an ellipsis where the rest would be (in the client's coordinates, as CellRect). A
    // clue shown whole has First 0 and an empty Ellipsis.
    struct TClueCut {
        int First = 0;
        QRect Ellipsis;
    };
    TClueCut ClueCut(TStripeKind Kind, int Index);
    // Spreads the client area over the rows and columns: all cells of one size, what does
    // not divide evenly goes to the title and clue row and column. In a direction where the
    // client area is smaller than the minimal client size, the clue area keeps to the clue
    // limit, and where the cells then still do not fit they get their minimal size and the
    // board scrolls that way, its clues (and lights) staying in view.
    void FitCells();

    // Grid rows and columns to board lines and back; a negative line is a clue or light.
    int GridToRow(int GridRow) const { return GridRow - 1 - Light(); }
    int GridToCol(int GridCol) const { return GridCol - 1 - Light(); }
    int RowToGrid(int Row) const { return Row + 1 + Light(); }
    int ColToGrid(int Col) const { return Col + 1 + Light(); }

    // What lies under a client point.
    struct THit {
        enum class TPart { Nothing, Title, Clue, Light, Cell };
        TPart Part = TPart::Nothing;
        int Row = -1;             // board row for a cell, row light or row clue
        int Col = -1;             // board column for a cell, column light or column clue
        TStripeKind Kind = skRow; // the line of a light or clue
    };
    THit HitAt(int X, int Y) const;
    // The client rectangle of board cell (Row, Col), and of the light of line Index.
    QRect BoardCellRect(int Row, int Col) const;
    QRect LightRect(TStripeKind Kind, int Index) const;

    // Marks over board cells (RowCount * ColCount entries row by row, TCellMark values; empty
    // for none): the drawing mode shows where a picture's clues leave cells open, Check my
    // cells the wrong ones, a hint the cells it forces. A hint's line (MarkedIndex -1 for
    // none) is framed with them and goes with them.
    const std::vector<std::uint8_t>& Marks() const { return FMarks; }
    void SetMarks(std::vector<std::uint8_t> Marks, TStripeKind Line = skRow, int Index = -1);
    TStripeKind MarkedLine() const { return FMarkedLine; }
    int MarkedIndex() const { return FMarkedIndex; }
    // What covers the board; None shows the play.
    TBoardCover Cover() const { return FCover; }
    void SetCover(TBoardCover Cover);
    // Cells framed as a proposal to change them (the same layout as Marks; empty for none).
    const std::vector<std::uint8_t>& Proposal() const { return FProposal; }
    void SetProposal(std::vector<std::uint8_t> Proposal);
    // The text of the drawing mode's mark in the corner.
    static QString DrawingMarkText();

    // The row and column whose clues stand out (-1 for none): the line under the mouse, which
    // the view follows itself, or a keyboard cursor's, which its owner sets.
    int HighlightRow() const { return FHighlightRow; }
    int HighlightCol() const { return FHighlightCol; }
    void SetHighlight(int Row, int Col);

    // The progress of the lines as the board paints them (with the Progress option): which
    // clue numbers show dimmed as finished, and whether a line's clues are in error. Refreshed
    // from the game before every paint, and by RefreshProgress.
    const TLineProgress& LineProgress(TStripeKind Kind, int Index);
    // Takes up the lines that changed since the last refresh; emits solvedChanged when the
    // board became solved or stopped being so.
    void RefreshProgress();
    // Every row and column painted and agreeing with its clues, as of the last refresh (never
    // without the Progress option).
    bool Solved() const { return FSolved; }
    // Repaints one board cell soon, and nothing else.
    void InvalidateCell(int Row, int Col);

    // The keyboard's cell, framed while the board has the focus. It stays on the board when
    // the game changes its size.
    int CursorRow() const { return FCursorRow; }
    int CursorCol() const { return FCursorCol; }
    void SetCursor(int Row, int Col);

    // The board as it shows the puzzle, for a picture of it: the view as it is now, without
    // what belongs to the moment (the clue highlight of the mouse's line, the cursor frame).
    QImage PuzzlePicture();

    // The keys that paint the cursor's cell: Space, X, and Backspace or Delete.
    enum class TPaintKey { Black, White, Gray };

signals:
    // A left, right or middle press (the second press of a double click too) on a board
    // cell, or on the light of a line.
    void cellPressed(int Row, int Col, Qt::MouseButton Button);
    void lightPressed(TStripeKind Kind, int Index);
    // The highlighted row and column changed (-1 for none).
    void highlightChanged(int Row, int Col);
    void solvedChanged(bool Solved);
    // SetOptions was called: lights, font height, grid lines or any other option may differ.
    void optionsChanged();
    // The wheel turned with Ctrl held: Steps notches, positive away from the user.
    void zoomRequested(int Steps);

    // While the left or right button stays down after a press on a cell: the cell the drag
    // reaches now, on the pressed cell's row or column (the first move off the cell chooses
    // which; back on the pressed cell the choice is open again). Then, as the button comes
    // up, dragFinished. Escape while the button is down ends the drag with dragCancelled
    // instead; the board's other keys do nothing until the button comes up. A drag whose
    // release cannot come any more (the board loses the focus or its window the activation,
    // the board is hidden, a mouse event tells that the button is up) ends with dragFinished
    // there, as a release would.
    void cellDragged(int Row, int Col);
    void dragFinished();
    void dragCancelled();
    // A paint key on the cursor's cell; the cursor moved from one cell to another (by an
    // arrow, 5 cells with Ctrl; Extend with Shift).
    void cellKeyed(int Row, int Col, TBoardView::TPaintKey Key);
    // The board cell under the mouse changed, buttons held or not; -1, -1 off the cells.
    void cellHovered(int Row, int Col);
    void cursorMoved(int FromRow, int FromCol, int Row, int Col, bool Extend);

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    // The cell a drag reaches with the mouse at client point (X, Y).
    QPoint DragEnd(int X, int Y);
    // A key pressed during a drag: answers whether the drag took it.
    bool DragKey(QKeyEvent* Event);
    // Ends the drag under way, if any, with dragFinished.
    void FinishDrag();
    void ScrollToCell(int Row, int Col);
    void SetHover(int Row, int Col);
    void DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) override;
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, int X, int Y) override;
    void SetGridStructure(int RowCount, int ColCount, int Fixed);
    // The colours that follow the palette, light or dark.
    const TBoardColorSet& Colors() const { return BoardColorsFor(palette()); }
    void PaintTitle(QPainter& Canvas, const QRect& Rect);
    void PaintDrawingMark(QPainter& Canvas, const QRect& Rect, int TitleLines);
    void PaintColumnClue(QPainter& Canvas, const QRect& Rect, int Col);
    void PaintRowClue(QPainter& Canvas, const QRect& Rect, int Row);
    // ClueCut for the clue painted in Rect; a row's with its clue text.
    TClueCut CutColumnClue(const QRect& Rect, int Col);
    TClueCut CutRowClue(const QRect& Rect, int Row, const QString& Clue);
    void PaintBoardCell(QPainter& Canvas, const QRect& Rect, int Row, int Col);
    void PaintLight(QPainter& Canvas, const QRect& Rect, int Index, TStripeKind Kind);
    void PaintCellMark(QPainter& Canvas, const QRect& Rect, TCellMark Mark);
    // What lies over the grid once its cells are painted: a hint's frame, the cover.
    void PaintOverlay(QPainter& Canvas);
    // The board cells' area, in client coordinates.
    QRect CellsArea() const;
    // The colour of clue number Cluster of a line: dimmed when finished, the error colour
    // when the line is in error and errors are flagged, else the text colour.
    QColor ClueColour(const TLineProgress& Progress, int Cluster) const;
    bool LineInError(const TLineProgress& Progress) const;
    void UpdateClue(TStripeKind Kind, int Index);

    const TZyGame* FGame = nullptr;
    TBoardViewOptions FOptions;
    int FRowClueWidth = 0;
    int FMinCellWidth = 0;
    int FColClueHeight = 0;
    int FMinCellHeight = 0;
    QSize FClueLimit{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    TTextCache FTexts;
    std::vector<std::uint8_t> FProposal;
    std::vector<std::uint8_t> FMarks;
    TStripeKind FMarkedLine = skRow;
    int FMarkedIndex = -1;
    TBoardCover FCover = TBoardCover::None;
    TGameProgress FProgress;
    bool FSolved = false;
    int FHighlightRow = -1;
    int FHighlightCol = -1;
    int FWheelRest = 0; // wheel turn with Ctrl not yet a whole notch
    int FCursorRow = 0;
    int FCursorCol = 0;
    int FHoverRow = -1;
    int FHoverCol = -1;
    bool FPicture = false; // painting for PuzzlePicture
    bool FReserveClueRoom = false;
    // The drag after a press on a cell: its button, cell, press point, axis and end.
    struct TDrag {
        Qt::MouseButton Button = Qt::NoButton;
        int Row = 0, Col = 0;
        QPoint Start;
        int Axis = -1; // 0 along the row, 1 along the column, -1 not chosen yet
        int EndRow = 0, EndCol = 0;
    };
    TDrag FDrag;
};
