// The main window: the board of the one puzzle of the run, its menus and its status bar.
#pragma once

#include "solver/auto_complete.h"
#include "solver/zy_game.h"
#include "ui/text_cache.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPainter;
class QStatusBar;
class TBoardGrid;
class TZyFileDialog;

class TfrmDuRovaza : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmDuRovaza(QWidget* Parent = nullptr);
    ~TfrmDuRovaza() override;

    // The document: its file's full path (or "<no name>") and whether it changed since it was
    // created, loaded or saved. Both show in the caption.
    static const QString NoName;
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Name);
    bool Modified() const { return FModified; }
    void SetModified(bool Value);
    // The part of a path after its last delimiter.
    static QString ExtractFileName(const QString& Path);
    // Whether a file name is a template's: the extension of its last path component (from the
    // last "." on) is exactly ".zyt"; "x.ZYT" is a document.
    static bool IsTemplateName(const QString& Name);

    // The document commands. CheckSaved asks whether to save a modified document first and
    // answers whether the caller may go on and discard or replace it. SaveDocument and
    // SaveDocumentAs answer whether the document was saved. OpenDocument runs the open dialog
    // with filter entry FilterIndex (1 documents, 2 templates) and loads the chosen file with
    // LoadDocument.
    bool CheckSaved();
    bool SaveDocument(bool AskTemplate);
    bool SaveDocumentAs();
    void OpenDocument(int FilterIndex);
    // Loads the puzzle file FileName (a full path) into the game, as Open does with the chosen
    // file: a template becomes a new document without a name; a file that cannot be read or
    // parsed is reported in a warning box and leaves the open puzzle as it was. Asks nothing
    // about unsaved changes.
    void LoadDocument(const QString& FileName);

    // The one game of the run; owned by the window and never replaced.
    TZyGame& Game() { return *FGame; }

    // Board layout.
    void UpdateLayout(bool Reset);
    void MinimalCells();
    void SquareCells();
    int GridToRow(int GridRow) const;
    int GridToCol(int GridCol) const;
    bool LightsShown() const { return FFlagErrors || FFlagFixes; }

    // Auto complete: the run behind mnuGameAutoClick, with what it did.
    TAutoCompleteResult AutoCompleteBoard();
    // The clock Auto complete reads, in nanoseconds from any fixed point; empty (the default)
    // for the system's monotonic clock.
    void SetAutoCompleteClock(std::function<long long()> Clock) {
        FAutoCompleteClock = std::move(Clock);
    }

    // Read access for the windows and tests that work with this one.
    TBoardGrid* Grid() const { return grdGame; }
    QStatusBar* StatusBar() const { return barStatus; }
    int BoardFontHeight() const { return FBoardFontHeight; }
    int RowClueWidth() const { return FRowClueWidth; }
    int MinCellWidth() const { return FMinCellWidth; }
    int ColClueHeight() const { return FColClueHeight; }
    int MinCellHeight() const { return FMinCellHeight; }
    bool FlagErrors() const { return FFlagErrors; }
    bool FlagFixes() const { return FFlagFixes; }
    bool RevealPerCell() const { return FRevealPerCell; }
    bool MinorGrid() const { return FMinorGrid; }
    bool MajorGrid() const { return FMajorGrid; }
    // Frame sizes: the window's outer size minus its client area (below the menu bar; the
    // status bar is part of the client area), and the grid's outer size minus its client area.
    int WindowFrameWidth();
    int WindowFrameHeight();
    int GridFrameWidth() const;
    int GridFrameHeight() const;

public slots:
    // Board.
    void grdGameDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect);
    void grdGameMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // File menu.
    void mnuFileNewTemplateClick();
    void mnuFileNewWizardClick();
    void mnuFileOpenClick();
    void mnuFileRedesignClick();
    void mnuFileSaveClick();
    void mnuFileSaveasClick();
    void mnuFileExitClick();

    // Game menu.
    void mnuGameClick();
    void mnuGameClearClick();
    void mnuGameFlagerrorsClick();
    void mnuGameFlagfixesClick();
    void mnuGameRevealClick();
    void mnuGameRevealPercellClick();
    void mnuGameRevealPerstripeClick();
    void mnuGameAutoClick();

    // View menu.
    void mnuViewNormalClick();
    void mnuViewTinyClick();
    void mnuViewMinimalSquareClick();
    void mnuViewCellMinimalClick();
    void mnuViewCellSquareClick();
    void mnuViewFontClick();
    void mnuViewFontSMLClick(QAction* Sender);
    void mnuViewGridClick();
    void mnuViewGridMinorClick();
    void mnuViewGridMajorClick();

    // Help menu.
    void mnuHelpPuzzleClick();
    void mnuHelpDurovazaClick();
    void mnuHelpAboutClick();

protected:
    bool event(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void FormCreate();
    void FormResize();
    void FormCloseQuery(bool& CanClose);
    void AppHint(const QString& Hint);
    void CreateMenus();
    void CreateDialogs();
    void UpdateCaption();
    void SetBoardFontHeight(int Height);
    // Lays the window's children out for its current size, so that frame and client sizes
    // are the real ones also before the window is shown.
    void ApplyChildLayout();
    void ResizeWindow(int Width, int Height);
    void SetGridStructure(int RowCount, int ColCount, int Fixed);
    void RevealLine(int Index, TStripeKind Kind);
    void PaintTitle(QPainter& Canvas, const QRect& Rect);
    void PaintColumnClue(QPainter& Canvas, const QRect& Rect, int Col);
    void PaintRowClue(QPainter& Canvas, const QRect& Rect, int Row);
    void PaintBoardCell(QPainter& Canvas, const QRect& Rect, int Row, int Col);
    void PaintLight(QPainter& Canvas, const QRect& Rect, int Index, TStripeKind Kind);
    int Light() const { return LightsShown() ? 1 : 0; }

    bool FFlagErrors = false;
    bool FFlagFixes = false;
    bool FRevealPerCell = false;
    bool FMinorGrid = true;
    bool FMajorGrid = true;
    int FRowClueWidth = 0;
    int FMinCellWidth = 0;
    int FColClueHeight = 0;
    int FMinCellHeight = 0;
    bool FModified = false;
    QString FFileName;
    std::unique_ptr<TZyGame> FGame;
    int FBoardFontHeight = 12;
    TTextCache FTexts;
    std::function<long long()> FAutoCompleteClock;

    // Components.
    TBoardGrid* grdGame = nullptr;
    QStatusBar* barStatus = nullptr;
    TZyFileDialog* dlgOpen = nullptr;
    TZyFileDialog* dlgSave = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuFileNew = nullptr;
    QAction* mnuFileNewTemplate = nullptr;
    QAction* mnuFileNewWizard = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSep1 = nullptr;
    QAction* mnuFileRedesign = nullptr;
    QAction* mnuFileSep2 = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveas = nullptr;
    QAction* mnuFileSep3 = nullptr;
    QAction* mnuFileExit = nullptr;

    QMenu* mnuGame = nullptr;
    QAction* mnuGameClear = nullptr;
    QAction* mnuGameSep1 = nullptr;
    QAction* mnuGameFlagerrors = nullptr;
    QAction* mnuGameFlagfixes = nullptr;
    QMenu* mnuGameReveal = nullptr;
    QAction* mnuGameRevealPercell = nullptr;
    QAction* mnuGameRevealPerstripe = nullptr;
    QAction* mnuGameSep2 = nullptr;
    QAction* mnuGameAuto = nullptr;

    QMenu* mnuView = nullptr;
    QAction* mnuViewNormal = nullptr;
    QAction* mnuViewTiny = nullptr;
    QAction* mnuViewSep1 = nullptr;
    QMenu* mnuViewCell = nullptr;
    QAction* mnuViewCellMinimalsquare = nullptr;
    QAction* mnuViewCellMinimal = nullptr;
    QAction* mnuViewCellSquare = nullptr;
    QMenu* mnuViewFont = nullptr;
    QAction* mnuViewFontSmall = nullptr;
    QAction* mnuViewFontMedium = nullptr;
    QAction* mnuViewFontLarge = nullptr;
    QMenu* mnuViewGrid = nullptr;
    QAction* mnuViewGridMinor = nullptr;
    QAction* mnuViewGridMajor = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpPuzzle = nullptr;
    QAction* mnuHelpDurovaza = nullptr;
    QAction* mnuHelpSep1 = nullptr;
    QAction* mnuHelpAbout = nullptr;
};
