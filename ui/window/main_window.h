// The main window: the board of the one puzzle of the run, its menus and its status bar. The
// work is done by the window's parts (window_parts.h), each a class with the state it alone
// uses; the window builds and wires them, and its menu handlers forward to them.
#pragma once

#include "solver/game/zy_game.h"
#include "ui/window/window_parts.h"

#include <QMainWindow>

#include <span>

class QAction;
class QStatusBar;
class TBoardView;
class TPlaySession;
class TRecentFiles;

class TfrmDuRovaza : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmDuRovaza(QWidget* Parent = nullptr);
    ~TfrmDuRovaza() override;

    // The parts: the game's owner, the board, the status bar and the features.
    TWindowParts& Parts() { return FParts; }
    // Read access for the windows and tests that work with this one: the one game of the run
    // (owned by the window and never replaced; its writes go through Parts().Host) and the
    // board. The status bar, the recent files and the play session are parts too.
    const TZyGame& Game() const;
    TBoardView* Grid() const { return FParts.View; }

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

    // Menu handlers, run by the items of MenuTable; tests call them directly. Each forwards to
    // the part that does the work.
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
    void mnuViewZoomfitClick();
    void mnuViewPauseClick();
    void mnuViewDotsClick();

    // Help menu.
    void mnuHelpPuzzleClick();
    void mnuHelpDurovazaClick();
    void mnuHelpAboutClick();

protected:
    // The cells fill the board again; the status bar's position label fits anew. Menu hints
    // and the close question are the status bar's and the document's (event filters).
    void resizeEvent(QResizeEvent* Event) override;

private:
    TWindowParts FParts;
};

// Builds the window's menu bar from TfrmDuRovaza::MenuTable.
void CreateMenus(TfrmDuRovaza& Window);
