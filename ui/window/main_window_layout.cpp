// The board's layout: clue sizes, grid structure, the window's minimum size, cell sizes, and
// the View menu.
#include "ui/window/main_window.h"

#include "ui/solving/live_verdict.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

namespace {

int Tag(const QAction* Item) {
    return Item->data().toInt();
}

} // namespace

void TfrmDuRovaza::ApplyChildLayout() {
    if (QLayout* Children = layout()) {
        Children->invalidate();
        Children->activate();
    }
}

int TfrmDuRovaza::WindowFrameWidth() {
    ApplyChildLayout();
    return width() - grdGame->geometry().united(barStatus->geometry()).width();
}

int TfrmDuRovaza::WindowFrameHeight() {
    ApplyChildLayout();
    return height() - grdGame->geometry().united(barStatus->geometry()).height();
}

int TfrmDuRovaza::GridFrameWidth() const {
    return grdGame->width() - grdGame->contentsRect().width();
}

int TfrmDuRovaza::GridFrameHeight() const {
    return grdGame->height() - grdGame->contentsRect().height();
}

void TfrmDuRovaza::SetAvailableSize(QSize Size) {
    FAvailableSize = Size;
}

QSize TfrmDuRovaza::AvailableSize() const {
    if (FAvailableSize.isValid())
        return FAvailableSize;
    const QScreen* Screen = screen();
    if (!Screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The window's own frame, known once it is shown, takes its part of the area.
    return Screen->availableGeometry().size() - (frameGeometry().size() - size());
}

int TfrmDuRovaza::NarrowestWindow() {
    // The menu bar shows all its menus: a narrower bar hides the last ones behind its
    // extension button.
    const int Menus = std::max(160, menuBar()->sizeHint().width());
    if (!Drawing() || lblVerdict->isHidden())
        return Menus;
    // The drawing mode's verdict shows in full, also its longest text, the one for a picture
    // whose every cell could be otherwise.
    TLiveVerdict Widest;
    Widest.Verdict = TSolveVerdict::Multiple;
    Widest.Ambiguous.assign(FGame->Board().size(), 1);
    lblVerdict->setMinimumWidth(lblVerdict->fontMetrics().horizontalAdvance(VerdictText(Widest)) +
                                2 * (lblVerdict->margin() + lblVerdict->frameWidth()));
    // The status bar lays its parts out on a posted request; the measure needs it done.
    QCoreApplication::sendPostedEvents(barStatus, QEvent::LayoutRequest);
    return std::max(Menus, barStatus->minimumSizeHint().width());
}

void TfrmDuRovaza::UpdateLayout(bool Reset) {
    grdGame->UpdateMetrics();
    const int FrameWidth = GridFrameWidth() + WindowFrameWidth();
    // The status bar's height belongs in the sum too: without it the minimum leaves the cell
    // rows that much short, which squeezes a puzzle of one or two rows to nothing.
    const int FrameHeight =
        GridFrameHeight() + WindowFrameHeight() + barStatus->sizeHint().height();
    const int Narrowest = NarrowestWindow();
    FMinimalCellsSize = QSize(std::max(Narrowest, grdGame->MinimalClientWidth() + FrameWidth),
                              grdGame->MinimalClientHeight() + FrameHeight);
    // A board whose minimal cells do not fit the available area scrolls that way: the window
    // may then get as small as its clues, a few cells and a scroll bar. Its clue areas take at
    // most half of the room the area leaves the board, so cells stay in view beside clues
    // longer than the screen.
    const QSize Available = AvailableSize();
    grdGame->SetClueLimit(QSize(std::max(0, Available.width() - FrameWidth) / 2,
                                std::max(0, Available.height() - FrameHeight) / 2));
    const int L = grdGame->Light();
    const int Bar = grdGame->ScrollBarExtent();
    const int MinWidth =
        FMinimalCellsSize.width() <= Available.width()
            ? FMinimalCellsSize.width()
            : std::max(Narrowest, std::min(grdGame->RowClueWidth(), grdGame->ClueLimit().width()) +
                                      (L + 3) * grdGame->MinCellWidth() + Bar + FrameWidth);
    const int MinHeight = FMinimalCellsSize.height() <= Available.height()
                              ? FMinimalCellsSize.height()
                              : std::min(grdGame->ColClueHeight(), grdGame->ClueLimit().height()) +
                                    (L + 3) * grdGame->MinCellHeight() + Bar + FrameHeight;
    // Clues alone wider or higher than the area do not push the window beyond it either.
    setMinimumSize(std::min({MinWidth, FMinimalCellsSize.width(), Available.width()}),
                   std::min({MinHeight, FMinimalCellsSize.height(), Available.height()}));

    if (Reset) {
        MinimalCells();
        SquareCells();
    } else {
        // Never beyond the available area.
        if (width() > Available.width() || height() > Available.height())
            ResizeWindow(std::max(minimumWidth(), std::min(width(), Available.width())),
                         std::max(minimumHeight(), std::min(height(), Available.height())));
        FormResize();
    }
    grdGame->Invalidate();
}

void TfrmDuRovaza::ResizeWindow(int Width, int Height) {
    const QSize Available = AvailableSize();
    resize(std::max(minimumWidth(), std::min(Width, Available.width())),
           std::max(minimumHeight(), std::min(Height, Available.height())));
    KeepOnScreen();
    // A shown window has run FormResize from its resize event; a hidden one gets none.
    FormResize();
}

void TfrmDuRovaza::KeepOnScreen() {
    const QScreen* Screen = screen();
    if (!isVisible() || !Screen || isMaximized() || isFullScreen())
        return;
    // A window placed for a smaller board grows to the right and down from where it stood.
    const QRect Area = Screen->availableGeometry();
    const QRect Frame = frameGeometry();
    const QPoint Wanted(
        std::max(Area.left(), std::min(Frame.left(), Area.right() - Frame.width() + 1)),
        std::max(Area.top(), std::min(Frame.top(), Area.bottom() - Frame.height() + 1)));
    if (Wanted != Frame.topLeft())
        move(Wanted);
}

void TfrmDuRovaza::MinimalCells() {
    ResizeWindow(FMinimalCellsSize.width(), height());
    ResizeWindow(width(), FMinimalCellsSize.height());
}

void TfrmDuRovaza::SquareCells() {
    const int L = grdGame->Light();
    const int Line = grdGame->GridLineWidth();
    const int w = grdGame->DefaultColWidth();
    const int h = grdGame->DefaultRowHeight();
    if (w < h)
        ResizeWindow((FGame->StripeCount(skColumn) + L) * (h + Line) + grdGame->RowClueWidth() +
                         GridFrameWidth() + WindowFrameWidth(),
                     height());
    else
        ResizeWindow(width(), (FGame->StripeCount(skRow) + L) * (w + Line) +
                                  grdGame->ColClueHeight() + GridFrameHeight() +
                                  WindowFrameHeight());
}

void TfrmDuRovaza::FormResize() {
    if (!FGame)
        return;
    ApplyChildLayout();
    grdGame->FitCells();
}

// View menu.

void TfrmDuRovaza::mnuViewNormalClick() {
    TBoardViewOptions Options = grdGame->Options();
    Options.MinorGrid = true;
    Options.MajorGrid = true;
    Options.FontHeight = Tag(MenuItem("mnuViewFontMedium"));
    SetOptions(Options);
    UpdateLayout(true);
}

void TfrmDuRovaza::mnuViewTinyClick() {
    TBoardViewOptions Options = grdGame->Options();
    Options.MinorGrid = false;
    Options.FontHeight = Tag(MenuItem("mnuViewFontSmall"));
    SetOptions(Options);
    UpdateLayout(true);
}

void TfrmDuRovaza::mnuViewMinimalSquareClick() {
    MinimalCells();
    SquareCells();
}

void TfrmDuRovaza::mnuViewCellMinimalClick() {
    MinimalCells();
}

void TfrmDuRovaza::mnuViewCellSquareClick() {
    SquareCells();
}

void TfrmDuRovaza::mnuViewFontClick() {
    for (const char* Name : {"mnuViewFontSmall", "mnuViewFontMedium", "mnuViewFontLarge"}) {
        QAction* Item = MenuItem(Name);
        Item->setChecked(BoardFontHeight() == Tag(Item));
    }
}

void TfrmDuRovaza::mnuViewFontSMLClick(QAction* Sender) {
    TBoardViewOptions Options = grdGame->Options();
    Options.FontHeight = Tag(Sender);
    SetOptions(Options);
    UpdateLayout(true);
}

void TfrmDuRovaza::mnuViewGridClick() {
    MenuItem("mnuViewGridMinor")->setChecked(MinorGrid());
    MenuItem("mnuViewGridMajor")->setEnabled(MinorGrid());
    MenuItem("mnuViewGridMajor")->setChecked(MajorGrid());
}

void TfrmDuRovaza::mnuViewGridMinorClick() {
    TBoardViewOptions Options = grdGame->Options();
    Options.MinorGrid = !Options.MinorGrid;
    SetOptions(Options);
}

void TfrmDuRovaza::mnuViewGridMajorClick() {
    TBoardViewOptions Options = grdGame->Options();
    Options.MajorGrid = !Options.MajorGrid;
    SetOptions(Options);
}
