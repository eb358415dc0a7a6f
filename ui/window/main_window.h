// The main window: the board of the one puzzle of the run, its menus and its status bar.
#pragma once

#include "solver/game/auto_complete.h"
#include "solver/full_solver.h"
#include "solver/game/zy_game.h"
#include "ui/board/board_view.h"
#include "ui/exchange/exchange_files.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QStatusBar;
class QUndoStack;
class TCellStep;
class TDrawingHistory;
class TMakeUniqueProposal;
class TFileDrop;
class TRecentFiles;
class TRunInterrupt;
class TZyFileDialog;
struct TImagePicture;
struct TLiveVerdict;
class TLiveVerdictRunner;
class TPlaySession;

class TfrmDuRovaza : public QMainWindow {
    Q_OBJECT
    // Play against the clock, hints, the check of the cells and the puzzle commands.
    friend class TPlaySession;

public:
    explicit TfrmDuRovaza(QWidget* Parent = nullptr);
    ~TfrmDuRovaza() override;

    // The document: its file's full path (or "<no name>") and whether it changed since it was
    // created, loaded or saved. Both show in the caption.
    static const QString NoName;
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Name);
    // Every change of the board is a step on the undo stack (UndoStack). The mark follows the
    // stack: undoing back to the state last saved or loaded shows it unmodified again. A change
    // that is no step (a middle press, a new design, an import) marks the document modified
    // until it is saved. SetModified(false) takes the stack's current state as the saved one.
    bool Modified() const { return FModified; }
    void SetModified(bool Value);
    QUndoStack* UndoStack() const { return FUndo; }
    // Pushes a step whose cells are written already; an empty step is dropped.
    void PushStep(std::unique_ptr<TCellStep> Step);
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
    // What the Save as dialog says when the puzzle has credits, which a document cannot hold.
    static QString CreditsLostNote();
    void OpenDocument(int FilterIndex);
    // Loads the puzzle file FileName (a full path) into the game, as Open does with the chosen
    // file: a template becomes a new document without a name; a file that cannot be read or
    // parsed is reported in a warning box and leaves the open puzzle as it was. Asks nothing
    // about unsaved changes.
    void LoadDocument(const QString& FileName);
    // Opens the file FileName as File | Open (documents, templates, a name of no other kind)
    // or File | Import (.non, webpbn .xml, pictures) would, without asking about unsaved
    // changes: the command line, the recent files and drops on the window come here, the last
    // two after CheckSaved.
    void OpenPuzzleFile(const QString& FileName);
    // File | Open recent: the files opened, imported or saved under a new name lately.
    TRecentFiles& RecentFiles() const { return *FRecent; }

    // The exchange commands. ImportFile reads a .non or webpbn .xml puzzle, or a picture (after
    // the dialog that chooses its width and threshold), as a new unnamed, modified document;
    // a file that cannot be read is reported and changes nothing. ImportPicture makes the
    // puzzle of a picture. ExportFile writes the puzzle as .non, the board as PNG or the empty
    // puzzle as PDF, reports a failure and answers whether it wrote; the document's name and
    // mark stay.
    void ImportFile(const QString& FileName);
    void ImportPicture(const TImagePicture& Picture, const QString& Title);
    bool ExportFile(const QString& FileName, TExportFormat Format);

    // The drawing mode. StartDrawing shows a picture of Rows x Cols cells (entries row by row,
    // nonzero black) as the board, its clues in the clue areas; NewDocument makes the puzzle
    // it becomes unnamed. While Drawing, presses paint black (left; again for white) and
    // white (right), the clues follow every stroke, and the full solver judges them in the
    // background: lblVerdict tells the verdict, the board rings the cells in which two
    // solutions differ. UsePicture keeps the clues, clears the board to gray and marks the
    // document modified: for the open puzzle (Edit picture) one step that Undo takes back to
    // the puzzle of before, for a new one (a new or imported picture) a new unnamed document
    // without steps. CancelDrawing restores the puzzle, name and mark of before.
    bool Drawing() const { return FDrawing != nullptr; }
    void StartDrawing(int Rows, int Cols, const std::vector<std::uint8_t>& Picture,
                      const std::string& Title, bool NewDocument);
    void InvertPicture();
    // Moves the picture by whole cells; what leaves at one edge is lost, the other edge is
    // white.
    void ShiftPicture(int DRow, int DCol);
    // Grows or shrinks the picture at its edges: a positive count adds that many white lines
    // at its edge, a negative one removes that many lines there. The picture keeps 1 to
    // MaxStripeCount rows and columns; a change that would leave that range does nothing.
    // Answers whether the picture changed.
    bool ResizePicture(int Top, int Bottom, int Left, int Right);
    void UsePicture();
    void CancelDrawing();
    // What CheckSaved asks before a command leaves the drawing for another puzzle. Save,
    // Save as, Redesign, Clear, Auto complete, Solve and Check puzzle are off while drawing.
    static constexpr const char* LeaveDrawingQuestion =
        "Leave the drawing? The picture is lost unless you use it as the puzzle first.";
    // The board's black cells as a picture.
    std::vector<std::uint8_t> Picture() const;
    QLabel* VerdictLabel() const { return lblVerdict; }
    // Where the mouse or the keyboard's cursor is on the board, and during a drag the length of
    // its run: at the right of the status bar, apart from its messages.
    QLabel* PositionLabel() const { return lblPosition; }
    TLiveVerdictRunner* VerdictRunner() const { return FVerdict; }
    // Game | Picture | Make unique: the changes it proposes, shown until Apply or Cancel.
    TMakeUniqueProposal* MakeUniqueProposal() const { return FMakeUnique; }

    // The one game of the run; owned by the window and never replaced.
    TZyGame& Game() { return *FGame; }

    // Board layout: the window around the board view. UpdateLayout measures the clues again
    // and sets the window's minimum size; with Reset it then gives the board minimal, squared
    // cells, else it keeps the window's size.
    void UpdateLayout(bool Reset);
    void MinimalCells();
    void SquareCells();
    bool LightsShown() const { return Options().LightsShown(); }
    // The size the window may take at most: the available area of its screen without the
    // window's frame, or the size set here (an invalid size for the screen's again).
    QSize AvailableSize() const;
    void SetAvailableSize(QSize Size);

    // Auto complete: the run behind mnuGameAutoClick, with what it did. Escape, or closing the
    // window, stops it after the line it is working on; the cells written so far stay.
    TAutoCompleteResult AutoCompleteBoard();
    // The clock Auto complete reads, in nanoseconds from any fixed point; empty (the default)
    // for the system's monotonic clock.
    void SetAutoCompleteClock(std::function<long long()> Clock) {
        FAutoCompleteClock = std::move(Clock);
    }

    // Game|Solve and Game|Check puzzle: the full solver run behind them, with its result. Solve
    // takes the painted cells as givens and fills in the solution (when several, the cells
    // they share, marking those where two differ); Check judges the clues alone and says what
    // it found in a box (marking the cells where two solutions differ). Neither works in the
    // drawing mode, whose own verdict and rings judge the picture as it is drawn and whose
    // board is the picture: both items are disabled there, and both calls return a result
    // Stopped for the reason "drawing" without touching the board or its marks.
    TFullSolveResult SolveBoard();
    TFullSolveResult CheckPuzzle();
    // The texts Check shows for a result.
    static QString CheckText(const TFullSolveResult& Result);

    // Zoom: the board font height steps through ZoomSteps (the default height among them)
    // and the cells follow it, as with the Font size items; Steps > 0 zooms in. Ctrl with the
    // wheel, plus and minus zooms, Ctrl+0 goes back to the default.
    static std::span<const int> ZoomSteps();
    void ZoomBy(int Steps);
    // The solved notice: when the board becomes solved the status bar says so with the time
    // since the puzzle came up; after it was unsolved it says so again when solved once more.
    static QString SolvedText(long long Milliseconds);
    // The notice where the status bar is too narrow for the whole one: "Solved!" and the time.
    static QString ShortSolvedText(long long Milliseconds);
    // The clock of the solved notice, in milliseconds from any fixed point; empty (the
    // default) for the system's monotonic clock.
    void SetPlayClock(std::function<long long()> Clock) { FPlayClock = std::move(Clock); }
    // A new puzzle came up (the window's own commands call it): the solved notice's clock
    // starts again, and a board that is solved already is not announced.
    void StartPlay();

    // The timer, the record, hints and Check my cells: what the window's play has beyond the
    // board.
    TPlaySession& Play() const { return *FPlay; }

    // Read access for the windows and tests that work with this one.
    TBoardView* Grid() const { return grdGame; }
    QStatusBar* StatusBar() const { return barStatus; }
    const TBoardViewOptions& Options() const { return grdGame->Options(); }
    int BoardFontHeight() const { return Options().FontHeight; }
    bool FlagErrors() const { return Options().FlagErrors; }
    bool FlagFixes() const { return Options().FlagFixes; }
    bool RevealPerCell() const { return FRevealPerCell; }
    bool MinorGrid() const { return Options().MinorGrid; }
    bool MajorGrid() const { return Options().MajorGrid; }
    // Frame sizes: the window's outer size minus its client area (below the menu bar; the
    // status bar is part of the client area), and the grid's outer size minus its client area.
    int WindowFrameWidth();
    int WindowFrameHeight();
    int GridFrameWidth() const;
    int GridFrameHeight() const;

    // The menu tree as a table: each entry a submenu, an item, a check item or a separator,
    // after its parent ("mnuMain" for the menu bar) and in menu order. Click runs on a click
    // of an item and as a submenu opens; SenderClick, for items that share a handler, gets
    // the item.
    struct TMenuEntry {
        enum class TType { Menu, Item, CheckItem, Separator };
        TType Type;
        const char* Name;
        const char* Parent;
        const char* Caption = "";
        const char* Hint = "";
        int Tag = 0;
        void (TfrmDuRovaza::*Click)() = nullptr;
        void (TfrmDuRovaza::*SenderClick)(QAction*) = nullptr;
        // Shortcut keys, "; " between two (the items of the program's own menus have none);
        // and, for a menu of the menu bar, the menu it is shown before.
        const char* Shortcut = nullptr;
        const char* Before = nullptr;
    };
    static std::span<const TMenuEntry> MenuTable();

    // Menu handlers, run by the items of MenuTable; tests call them directly.
    // File menu.
    void mnuFileNewTemplateClick();
    void mnuFileNewWizardClick();
    void mnuFileOpenClick();
    void mnuFileRecentClick();
    void mnuFileRedesignClick();
    void mnuFileSaveClick();
    void mnuFileSaveasClick();
    void mnuFileExitClick();
    void mnuFileImportClick();
    void mnuFileNewDrawClick();
    void mnuFileExportClick();
    void mnuFilePrintClick();
    void mnuFileNewRandomClick();
    void mnuFilePuzzlesClick();

    // Edit menu.
    void mnuEditUndoClick();
    void mnuEditRedoClick();

    // Game menu.
    void mnuGameClick();
    void mnuGameClearClick();
    void mnuGameFlagerrorsClick();
    void mnuGameFlagfixesClick();
    void mnuGameRevealClick();
    void mnuGameRevealPercellClick();
    void mnuGameRevealPerstripeClick();
    void mnuGameAutoClick();
    void mnuGameSolveClick();
    void mnuGameCheckClick();
    void mnuGamePictureClick();
    void mnuGamePictureEditClick();
    void mnuGamePictureUseClick();
    void mnuGamePictureCancelClick();
    void mnuGamePictureInvertClick();
    void mnuGamePictureLeftClick();
    void mnuGamePictureRightClick();
    void mnuGamePictureUpClick();
    void mnuGamePictureDownClick();
    void mnuGamePictureAddClick(QAction* Sender);
    void mnuGamePictureRemoveClick(QAction* Sender);
    void mnuGamePictureUniqueClick();
    void mnuGamePicturePropertiesClick();
    void mnuGameHintClick();
    void mnuGameCheckcellsClick();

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
    void mnuViewZoominClick();
    void mnuViewZoomoutClick();
    void mnuViewZoomresetClick();
    void mnuViewPauseClick();
    void mnuViewDotsClick();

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
    void CreateDesktopParts();
    // A recent file was chosen or a file dropped: it opens once unsaved changes are seen to.
    void OpenAskedFile(const QString& FileName);
    void FormResize();
    void FormCloseQuery(bool& CanClose);
    void AppHint(const QString& Hint);
    void CreateMenus();
    QAction* MenuItem(const char* Name) const;
    void CreateDialogs();
    void CreateExchangeDialogs();
    void CreateDrawingParts();
    void PictureChanged();
    void SetPicture(const std::vector<std::uint8_t>& Picture);
    // Turns the items that do not apply to a picture off while drawing, on again after.
    void EnableDrawingItems();
    // Makes the board a picture of Rows x Cols cells with its clues.
    void ShowPicture(int Rows, int Cols, const std::vector<std::uint8_t>& Picture,
                     const std::string& Title);
    void ShowVerdict(const TLiveVerdict& Verdict);
    // Undo or Redo in the drawing mode brought back another picture.
    void DrawingRestored(bool Resized);
    // Apply of the make-unique proposal: the picture takes its changes as one step.
    void ApplyProposal();
    // After Undo or Redo of Use as puzzle brought back a whole other puzzle.
    void PuzzleReplaced(bool Resized);
    void UpdateCaption();
    void SetOptions(const TBoardViewOptions& Options);
    // Lays the window's children out for its current size, so that frame and client sizes
    // are the real ones also before the window is shown.
    void ApplyChildLayout();
    void ResizeWindow(int Width, int Height);
    // The least width of the window: 160 pixels or as much more as the menu bar needs to show
    // every menu, in the drawing mode as much more as the status bar needs to show the verdict
    // in full.
    int NarrowestWindow();
    // The board's signals.
    void grdGameCellPressed(int Row, int Col, Qt::MouseButton Button);
    void grdGameLightPressed(TStripeKind Kind, int Index);
    void grdGameCellDragged(int Row, int Col);
    void grdGameDragFinished();
    // Escape during a drag: its cells get their states of before, and it leaves no step.
    void grdGameDragCancelled();
    void grdGameCellKeyed(int Row, int Col, TBoardView::TPaintKey Key);
    void grdGameCursorMoved(int FromRow, int FromCol, int Row, int Col, bool Extend);
    void grdGameCellHovered(int Row, int Col);
    // A run: the cells one press and the drag after it paint, or one key and the Shift+arrows
    // after it. It paints Value from its first cell along one line, to an end that may move
    // out and back: cells passed again on the way back get their state before the run. In
    // play the run's step is the top of the undo stack and grows there; in the drawing mode
    // its step only remembers what to take back.
    void StartRun(int Row, int Col, TCellState Value, bool Mouse);
    void SetRunEnd(int Row, int Col);
    void EndRun();
    TCellStep* RunStep() const;
    void ShowPosition(int Row, int Col);
    // The undo stack changed its state: board, marks, mark and Edit items follow.
    void UndoStackChanged();
    void UpdateModified();
    void UpdateEditItems();
    // Forgets every step: the board no longer is the one the steps were made on.
    void ClearUndo();
    void RevealLine(int Index, TStripeKind Kind);
    // The marks of the last Solve or Check go with the next change of the board.
    void ClearMarks();
    void grdGameSolvedChanged(bool Solved);
    long long PlayClockNow() const;
    void CreateStatusParts();
    // The position label gives way to a message that needs its room in the status bar, and
    // comes back with the room: when the message goes, the window widens or the position's
    // text gets shorter.
    void FitPosition();
    // Finished clues, errors in the clues and the solved notice: off while drawing.
    void SetProgressShown(bool Shown);
    // The board's mark of the drawing mode, which also keeps the lights off while it is on.
    void ShowDrawingMark(bool Shown);
    void MarkDifferences(const TFullSolveResult& Result);
    // Solve and Check are enabled outside the drawing mode only.
    void UpdateSolveItems();

    bool FRevealPerCell = false;
    QSize FAvailableSize;
    QSize FMinimalCellsSize; // the window's size with minimal cells, scrolling or not
    bool FModified = false;
    bool FModifiedApart = false; // changed by something that is no step, since the last save
    QString FFileName;
    QUndoStack* FUndo = nullptr;
    struct TRun {
        TCellStep* Step = nullptr;               // play: the stack's top step
        std::unique_ptr<TCellStep> DrawingSteps; // drawing mode: the changes alone
        int Row = 0, Col = 0;                    // the first cell
        TCellState Value = csGray;
        bool Mouse = false;       // a drag (else a key run)
        TStripeKind Axis = skRow; // the line it runs along, once it has left
        int Extent = 0;           // how far it reaches: signed, along Axis
    };
    std::unique_ptr<TRun> FRun;
    bool FKeyPainted = false;      // a key painted since the puzzle came
    TCellState FKeyValue = csGray; // what it produced
    std::unique_ptr<TZyGame> FGame;
    std::function<long long()> FAutoCompleteClock;
    TRunInterrupt* FRunInterrupt = nullptr; // while Auto complete runs
    bool FCloseAfterRun = false;

    // Components.
    TBoardView* grdGame = nullptr;
    QStatusBar* barStatus = nullptr;
    TZyFileDialog* dlgOpen = nullptr;
    TZyFileDialog* dlgSave = nullptr;
    TZyFileDialog* dlgImport = nullptr;
    TZyFileDialog* dlgExport = nullptr;
    TRecentFiles* FRecent = nullptr;
    TFileDrop* FDrop = nullptr;

    // The drawing mode: what to go back to, while it lasts.
    struct TDrawingState {
        TZyGame Backup;
        QString FileName;
        bool Modified = false;
        bool NewDocument = false;
    };
    std::unique_ptr<TDrawingState> FDrawing;
    TLiveVerdictRunner* FVerdict = nullptr;
    TDrawingHistory* FDrawingHistory = nullptr; // the drawing's own steps, from the first
    TMakeUniqueProposal* FMakeUnique = nullptr;
    QLabel* lblVerdict = nullptr;
    QLabel* lblPosition = nullptr;
    std::function<long long()> FPlayClock;
    long long FPlayStart = 0;
    // The last solved notice, whole and short: the one that fits is shown.
    QString FSolvedNotice;
    QString FSolvedShort;
    TPlaySession* FPlay = nullptr;
};
