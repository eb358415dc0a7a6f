// The main window: its parts built and wired, the Demo as the first puzzle, and the window's
// own events (menu hints, resizing, closing).
#include "ui/window/main_window.h"

#include "model/demo_puzzle.h"
#include "model/zy_definition.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/zy_logo.h"
#include "ui/window/auto_complete_command.h"
#include "ui/window/board_layout.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/exchange_commands.h"
#include "ui/window/file_drop.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/play_session.h"
#include "ui/window/recent_files.h"
#include "ui/window/solve_commands.h"
#include "ui/window/standard_keys.h"
#include "ui/window/status_messages.h"

#include <QCloseEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

TWindowParts::TWindowParts() = default;
TWindowParts::~TWindowParts() = default;

TfrmDuRovaza::TfrmDuRovaza(QWidget* Parent) : QMainWindow(Parent) {
    setObjectName(QStringLiteral("frmDuRovaza"));
    setWindowIcon(ZyProgramIcon());
    TWindowParts& P = FParts;
    P.Window = this;
    P.Host = std::make_unique<TGameHost>();
    P.View = new TBoardView(this);
    P.View->setObjectName(QStringLiteral("grdGame"));
    setCentralWidget(P.View);
    P.View->setFocus();
    P.Status = std::make_unique<TStatusMessages>(P);
    P.Runs = std::make_unique<TPlayRuns>(P);
    P.AutoComplete = std::make_unique<TAutoCompleteCommand>(P);
    CreateMenus(*this);
    P.Document = std::make_unique<TDocumentCommands>(P);
    P.Exchange = std::make_unique<TExchangeCommands>(P);
    P.Drawing = std::make_unique<TDrawingMode>(P);
    P.Layout = std::make_unique<TBoardLayout>(P);
    P.Solving = std::make_unique<TSolveCommands>(P);
    ApplyStandardKeys(*this);
    P.Recent = new TRecentFiles(this);
    P.Drop = new TFileDrop(this);
    P.Session = std::make_unique<TPlaySession>(P);

    // Presses, drags and keys on the board are play.
    TBoardView* View = P.View;
    TPlayRuns* Play = P.Runs.get();
    connect(View, &TBoardView::cellPressed, Play, &TPlayRuns::CellPressed);
    connect(View, &TBoardView::lightPressed, Play, &TPlayRuns::LightPressed);
    connect(View, &TBoardView::cellDragged, Play, &TPlayRuns::CellDragged);
    connect(View, &TBoardView::dragFinished, Play, &TPlayRuns::DragFinished);
    connect(View, &TBoardView::dragCancelled, Play, &TPlayRuns::DragCancelled);
    connect(View, &TBoardView::cellKeyed, Play, &TPlayRuns::CellKeyed);
    connect(View, &TBoardView::cursorMoved, Play, &TPlayRuns::CursorMoved);
    connect(View, &TBoardView::cellHovered, Play, &TPlayRuns::CellHovered);
    connect(View, &TBoardView::solvedChanged, P.Status.get(), &TStatusMessages::SolvedChanged);
    connect(View, &TBoardView::zoomRequested, P.Layout.get(), &TBoardLayout::ZoomBy);
    connect(P.Recent, &TRecentFiles::fileChosen, P.Document.get(),
            &TDocumentCommands::OpenAskedFile);
    connect(P.Drop, &TFileDrop::fileDropped, P.Document.get(), &TDocumentCommands::OpenAskedFile);
    // The board repaints from what the game's owner announces.
    connect(P.Host.get(), &TGameHost::cellChanged, View, &TBoardView::InvalidateCell);
    connect(P.Host.get(), &TGameHost::boardChanged, View, [View] { View->Invalidate(); });
    connect(P.Host.get(), &TGameHost::puzzleChanged, View, [View] { View->Invalidate(); });
    // The Demo comes up first.
    TZyDefinition Demo;
    BuildDemoPuzzle(Demo);
    P.Host->Assign(&Demo);
    View->SetGame(&P.Host->Game());
    P.Runs->ClearUndo();
    P.Document->SetFileName(TDocumentCommands::NoName);
    P.Document->SetModified(false);
    P.Layout->SetOptions(TBoardViewOptions{});
    P.Runs->SetRevealPerCell(false);
    P.Layout->UpdateLayout(true);
    P.Status->StartPlay();
    // A message belongs to the board that made it: the next change of the board takes it.
    // From here on: what the start said (a damaged record set aside) stays for the Demo.
    QStatusBar* Bar = P.Status->Bar();
    for (auto Signal : {&TGameHost::boardChanged, &TGameHost::puzzleChanged})
        connect(P.Host.get(), Signal, Bar, &QStatusBar::clearMessage);
    connect(P.Host.get(), &TGameHost::cellChanged, Bar, &QStatusBar::clearMessage);
}

TfrmDuRovaza::~TfrmDuRovaza() {
    // The board hears no more from here on: hidden with the window as it goes, it would end a
    // drag under way into a window that is no more.
    // The parts go in the reverse order of their making, and their connections with them; the
    // steps, which write into the game, go with the play part before the game.
    disconnect(FParts.View, nullptr, FParts.Runs.get(), nullptr);
    FParts.Session.reset();
    FParts.Solving.reset();
    FParts.Layout.reset();
    FParts.Drawing.reset();
    FParts.Exchange.reset();
    FParts.Document.reset();
    FParts.AutoComplete.reset();
    FParts.Runs.reset();
    FParts.Status.reset();
    // The board outlives this part of the window; it must not show the game any more.
    FParts.View->SetGame(nullptr);
    FParts.Host.reset();
}

const TZyGame& TfrmDuRovaza::Game() const {
    return FParts.Host->Game();
}

void TfrmDuRovaza::resizeEvent(QResizeEvent* Event) {
    QMainWindow::resizeEvent(Event);
    if (FParts.Layout)
        FParts.Layout->FormResize();
    if (FParts.Status)
        FParts.Status->FitPosition();
}
