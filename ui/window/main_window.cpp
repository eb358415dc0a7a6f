// The main window: creation, document state and caption, status-bar hints.
#include "ui/window/main_window.h"

#include "model/demo_puzzle.h"
#include "model/zy_definition.h"
#include "ui/window/cell_step.h"
#include "ui/window/play_session.h"
#include "ui/dialogs/zy_logo.h"

#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QUndoStack>

const QString TfrmDuRovaza::NoName = QStringLiteral("<no name>");

TfrmDuRovaza::TfrmDuRovaza(QWidget* Parent) : QMainWindow(Parent) {
    setObjectName(QStringLiteral("frmDuRovaza"));
    setWindowIcon(ZyProgramIcon());

    grdGame = new TBoardView(this);
    grdGame->setObjectName(QStringLiteral("grdGame"));
    connect(grdGame, &TBoardView::cellPressed, this, &TfrmDuRovaza::grdGameCellPressed);
    connect(grdGame, &TBoardView::lightPressed, this, &TfrmDuRovaza::grdGameLightPressed);
    connect(grdGame, &TBoardView::cellDragged, this, &TfrmDuRovaza::grdGameCellDragged);
    connect(grdGame, &TBoardView::dragFinished, this, &TfrmDuRovaza::grdGameDragFinished);
    connect(grdGame, &TBoardView::dragCancelled, this, &TfrmDuRovaza::grdGameDragCancelled);
    connect(grdGame, &TBoardView::cellKeyed, this, &TfrmDuRovaza::grdGameCellKeyed);
    connect(grdGame, &TBoardView::cursorMoved, this, &TfrmDuRovaza::grdGameCursorMoved);
    connect(grdGame, &TBoardView::cellHovered, this, &TfrmDuRovaza::grdGameCellHovered);
    setCentralWidget(grdGame);
    grdGame->setFocus();

    FUndo = new QUndoStack(this);
    connect(FUndo, &QUndoStack::indexChanged, this, &TfrmDuRovaza::UndoStackChanged);
    connect(FUndo, &QUndoStack::cleanChanged, this, &TfrmDuRovaza::UpdateModified);

    barStatus = new QStatusBar(this);
    barStatus->setObjectName(QStringLiteral("barStatus"));
    barStatus->setSizeGripEnabled(false);
    setStatusBar(barStatus);
    lblPosition = new QLabel(barStatus);
    lblPosition->setObjectName(QStringLiteral("lblPosition"));
    lblPosition->setMinimumWidth(1); // the board's minimal size decides the window's
    barStatus->addPermanentWidget(lblPosition);

    CreateMenus();
    CreateDialogs();
    CreateExchangeDialogs();
    CreateDrawingParts();
    CreateStatusParts();
    CreateDesktopParts();
    FPlay = new TPlaySession(*this);
    FormCreate();
}

TfrmDuRovaza::~TfrmDuRovaza() {
    // The board hears no more from here on: hidden with the window as it goes, it would end a
    // drag under way into a window that is no more.
    disconnect(grdGame, nullptr, this, nullptr);
    // The steps write into the game: they go first.
    FRun.reset();
    disconnect(FUndo, nullptr, this, nullptr);
    FUndo->clear();
    // The board outlives this part of the window; it must not show the game any more.
    grdGame->SetGame(nullptr);
    FGame.reset();
}

void TfrmDuRovaza::FormCreate() {
    auto Game = std::make_unique<TZyGame>();
    {
        TZyDefinition Demo;
        BuildDemoPuzzle(Demo);
        Game->Assign(&Demo);
    }
    FGame = std::move(Game);
    grdGame->SetGame(FGame.get());
    ClearUndo();
    SetFileName(NoName);
    SetModified(false);
    SetOptions(TBoardViewOptions{});
    FRevealPerCell = false;
    UpdateLayout(true);
    StartPlay();
}

void TfrmDuRovaza::SetOptions(const TBoardViewOptions& Options) {
    grdGame->SetOptions(Options);
}

QString TfrmDuRovaza::ExtractFileName(const QString& Path) {
    return Path.mid(Path.lastIndexOf(QLatin1Char('/')) + 1);
}

void TfrmDuRovaza::SetFileName(const QString& Name) {
    FFileName = Name;
    UpdateCaption();
}

void TfrmDuRovaza::SetModified(bool Value) {
    FModifiedApart = Value;
    if (!Value)
        FUndo->setClean();
    UpdateModified();
}

void TfrmDuRovaza::UpdateCaption() {
    setWindowTitle(QStringLiteral("Du Rovaza %1 %2")
                       .arg(FModified ? QStringLiteral("+") : QStringLiteral("-"),
                            ExtractFileName(FFileName)));
}

void TfrmDuRovaza::AppHint(const QString& Hint) {
    // The long part of a hint follows its first "|".
    const int Bar = Hint.indexOf(QLatin1Char('|'));
    barStatus->showMessage(Bar >= 0 ? Hint.mid(Bar + 1) : Hint);
}

bool TfrmDuRovaza::event(QEvent* Event) {
    if (Event->type() == QEvent::StatusTip) {
        QString Hint = static_cast<QStatusTipEvent*>(Event)->tip();
        if (Hint.isEmpty()) {
            // A submenu that closes clears the hint after its parent menu showed the hint of
            // the item now highlighted there: keep showing that item's hint.
            const auto Menus = findChildren<QMenu*>();
            for (QMenu* Menu : Menus) {
                QAction* Item = Menu->activeAction();
                if (Menu->isVisible() && Item && !(Item->menu() && Item->menu()->isVisible()))
                    Hint = Item->statusTip();
            }
        }
        AppHint(Hint);
        return true;
    }
    return QMainWindow::event(Event);
}

void TfrmDuRovaza::resizeEvent(QResizeEvent* Event) {
    QMainWindow::resizeEvent(Event);
    FormResize();
    FitPosition();
}
