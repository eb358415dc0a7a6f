// The board's layout: clue sizes, grid structure, the window's minimum size, cell sizes, and
// the View menu.
#include "ui/main_window.h"

#include <QAction>
#include <QLayout>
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
    return grdGame->width() - grdGame->ClientWidth();
}

int TfrmDuRovaza::GridFrameHeight() const {
    return grdGame->height() - grdGame->ClientHeight();
}

void TfrmDuRovaza::UpdateLayout(bool Reset) {
    grdGame->UpdateMetrics();
    const int MinWidth =
        std::max(160, grdGame->MinimalClientWidth() + GridFrameWidth() + WindowFrameWidth());
    // The status bar's height belongs in the sum too: without it the minimum leaves the cell
    // rows that much short, which squeezes a puzzle of one or two rows to nothing.
    const int MinHeight = grdGame->MinimalClientHeight() + GridFrameHeight() + WindowFrameHeight() +
                          barStatus->sizeHint().height();
    setMinimumSize(MinWidth, MinHeight);

    if (Reset) {
        MinimalCells();
        SquareCells();
    } else {
        FormResize();
    }
    grdGame->Invalidate();
}

void TfrmDuRovaza::ResizeWindow(int Width, int Height) {
    resize(Width, Height);
    // A shown window has run FormResize from its resize event; a hidden one gets none.
    FormResize();
}

void TfrmDuRovaza::MinimalCells() {
    ResizeWindow(minimumWidth(), height());
    ResizeWindow(width(), minimumHeight());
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
