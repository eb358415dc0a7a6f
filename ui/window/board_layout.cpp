#include "ui/window/board_layout.h"

#include "ui/board/board_view.h"
#include "ui/solving/live_verdict.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/menu_items.h"
#include "ui/window/status_messages.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <iterator>

namespace {

// Board font heights; 12 is the default, 10 and 15 are the Font size items' heights.
constexpr int ZoomHeights[] = {8, 10, 12, 15, 18, 22, 27, 33};
constexpr int DefaultZoomHeight = 12;

int Tag(const QAction* Item) {
    return Item->data().toInt();
}

} // namespace

void TBoardLayout::ApplyChildLayout() {
    if (QLayout* Children = FParts.Window->layout()) {
        Children->invalidate();
        Children->activate();
    }
}

int TBoardLayout::WindowFrameWidth() {
    ApplyChildLayout();
    return FParts.Window->width() -
           FParts.View->geometry().united(FParts.Status->Bar()->geometry()).width();
}

int TBoardLayout::WindowFrameHeight() {
    ApplyChildLayout();
    return FParts.Window->height() -
           FParts.View->geometry().united(FParts.Status->Bar()->geometry()).height();
}

int TBoardLayout::GridFrameWidth() const {
    return FParts.View->width() - FParts.View->contentsRect().width();
}

int TBoardLayout::GridFrameHeight() const {
    return FParts.View->height() - FParts.View->contentsRect().height();
}

QSize TBoardLayout::AvailableSize() const {
    if (FAvailableSize.isValid())
        return FAvailableSize;
    const QMainWindow& Window = *FParts.Window;
    const QScreen* Screen = Window.screen();
    if (!Screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The window's own frame, known once it is shown, takes its part of the area.
    return Screen->availableGeometry().size() - (Window.frameGeometry().size() - Window.size());
}

int TBoardLayout::NarrowestWindow() {
    // The menu bar shows all its menus: a narrower bar hides the last ones behind its
    // extension button.
    const int Menus = std::max(160, FParts.Window->menuBar()->sizeHint().width());
    QLabel* Verdict = FParts.Drawing->VerdictLabel();
    if (!FParts.Drawing->Active() || Verdict->isHidden())
        return Menus;
    // The drawing mode's verdict shows in full, also its longest text, the one for a picture
    // whose every cell could be otherwise.
    TLiveVerdict Widest;
    Widest.Verdict = TSolveVerdict::Multiple;
    Widest.Ambiguous.assign(FParts.Host->Game().Board().size(), 1);
    Verdict->setMinimumWidth(Verdict->fontMetrics().horizontalAdvance(VerdictText(Widest)) +
                             2 * (Verdict->margin() + Verdict->frameWidth()));
    // The status bar lays its parts out on a posted request; the measure needs it done.
    QStatusBar* Bar = FParts.Status->Bar();
    QCoreApplication::sendPostedEvents(Bar, QEvent::LayoutRequest);
    return std::max(Menus, Bar->minimumSizeHint().width());
}

void TBoardLayout::UpdateLayout(bool Reset) {
    TBoardView& View = *FParts.View;
    QMainWindow& Window = *FParts.Window;
    View.UpdateMetrics();
    const int FrameWidth = GridFrameWidth() + WindowFrameWidth();
    // The status bar's height belongs in the sum too: without it the minimum leaves the cell
    // rows that much short, which squeezes a puzzle of one or two rows to nothing.
    const int FrameHeight =
        GridFrameHeight() + WindowFrameHeight() + FParts.Status->Bar()->sizeHint().height();
    const int Narrowest = NarrowestWindow();
    FMinimalCellsSize = QSize(std::max(Narrowest, View.MinimalClientWidth() + FrameWidth),
                              View.MinimalClientHeight() + FrameHeight);
    // A board whose minimal cells do not fit the available area scrolls that way: the window
    // may then get as small as its clues, a few cells and a scroll bar. Its clue areas take at
    // most half of the room the area leaves the board, so cells stay in view beside clues
    // longer than the screen.
    const QSize Available = AvailableSize();
    View.SetClueLimit(QSize(std::max(0, Available.width() - FrameWidth) / 2,
                            std::max(0, Available.height() - FrameHeight) / 2));
    const int L = View.Light();
    const int Bar = View.ScrollBarExtent();
    const int MinWidth =
        FMinimalCellsSize.width() <= Available.width()
            ? FMinimalCellsSize.width()
            : std::max(Narrowest, std::min(View.RowClueWidth(), View.ClueLimit().width()) +
                                      (L + 3) * View.MinCellWidth() + Bar + FrameWidth);
    const int MinHeight = FMinimalCellsSize.height() <= Available.height()
                              ? FMinimalCellsSize.height()
                              : std::min(View.ColClueHeight(), View.ClueLimit().height()) +
                                    (L + 3) * View.MinCellHeight() + Bar + FrameHeight;
    // Clues alone wider or higher than the area do not push the window beyond it either.
    Window.setMinimumSize(std::min({MinWidth, FMinimalCellsSize.width(), Available.width()}),
                          std::min({MinHeight, FMinimalCellsSize.height(), Available.height()}));

    if (Reset) {
        MinimalCells();
        SquareCells();
    } else {
        // Never beyond the available area.
        if (Window.width() > Available.width() || Window.height() > Available.height())
            ResizeWindow(
                std::max(Window.minimumWidth(), std::min(Window.width(), Available.width())),
                std::max(Window.minimumHeight(), std::min(Window.height(), Available.height())));
        FormResize();
    }
    View.Invalidate();
}

void TBoardLayout::ResizeWindow(int Width, int Height) {
    QMainWindow& Window = *FParts.Window;
    const QSize Available = AvailableSize();
    Window.resize(std::max(Window.minimumWidth(), std::min(Width, Available.width())),
                  std::max(Window.minimumHeight(), std::min(Height, Available.height())));
    KeepOnScreen();
    // A shown window has run FormResize from its resize event; a hidden one gets none.
    FormResize();
}

void TBoardLayout::FitToScreen() {
    QMainWindow& Window = *FParts.Window;
    const QSize Available = AvailableSize();
    if (Window.width() > Available.width() || Window.height() > Available.height())
        ResizeWindow(std::min(Window.width(), Available.width()),
                     std::min(Window.height(), Available.height()));
    MoveIntoScreen();
}

void TBoardLayout::KeepOnScreen() {
    if (FParts.Window->isVisible())
        MoveIntoScreen();
}

void TBoardLayout::MoveIntoScreen() {
    QMainWindow& Window = *FParts.Window;
    const QScreen* Screen = Window.screen();
    if (!Screen || Window.isMaximized() || Window.isFullScreen())
        return;
    const QRect Area = Screen->availableGeometry();
    const QRect Frame = Window.frameGeometry();
    const QPoint Wanted(
        std::max(Area.left(), std::min(Frame.left(), Area.right() - Frame.width() + 1)),
        std::max(Area.top(), std::min(Frame.top(), Area.bottom() - Frame.height() + 1)));
    if (Wanted != Frame.topLeft())
        Window.move(Wanted);
}

void TBoardLayout::MinimalCells() {
    ResizeWindow(FMinimalCellsSize.width(), FParts.Window->height());
    ResizeWindow(FParts.Window->width(), FMinimalCellsSize.height());
}

void TBoardLayout::SquareCells() {
    const TBoardView& View = *FParts.View;
    const TZyGame& Game = FParts.Host->Game();
    const int L = View.Light();
    const int Line = View.GridLineWidth();
    const int w = View.DefaultColWidth();
    const int h = View.DefaultRowHeight();
    if (w < h)
        ResizeWindow((Game.StripeCount(skColumn) + L) * (h + Line) + View.RowClueWidth() +
                         GridFrameWidth() + WindowFrameWidth(),
                     FParts.Window->height());
    else
        ResizeWindow(FParts.Window->width(), (Game.StripeCount(skRow) + L) * (w + Line) +
                                                 View.ColClueHeight() + GridFrameHeight() +
                                                 WindowFrameHeight());
}

void TBoardLayout::FormResize() {
    ApplyChildLayout();
    FParts.View->FitCells();
}

void TBoardLayout::SetOptions(const TBoardViewOptions& Options) {
    FParts.View->SetOptions(Options);
}

std::span<const int> TBoardLayout::ZoomSteps() {
    return ZoomHeights;
}

void TBoardLayout::SetFont(int Height) {
    TBoardViewOptions Options = FParts.View->Options();
    Options.FontHeight = Height;
    SetOptions(Options);
    UpdateLayout(true);
}

void TBoardLayout::ZoomBy(int Steps) {
    // From a height between two steps (none is), the first step in the direction asked for.
    const int Height = FParts.View->Options().FontHeight;
    const auto* Next = std::upper_bound(std::begin(ZoomHeights), std::end(ZoomHeights), Height);
    const auto* Current = std::lower_bound(std::begin(ZoomHeights), std::end(ZoomHeights), Height);
    std::ptrdiff_t Index;
    if (Steps > 0)
        Index = (Next - std::begin(ZoomHeights)) + Steps - 1;
    else
        Index = (Current - std::begin(ZoomHeights)) + Steps;
    Index = std::clamp<std::ptrdiff_t>(Index, 0, std::size(ZoomHeights) - 1);
    const int New = ZoomHeights[Index];
    if (New == Height)
        return;
    SetFont(New);
}

void TBoardLayout::ZoomReset() {
    if (FParts.View->Options().FontHeight != DefaultZoomHeight)
        SetFont(DefaultZoomHeight);
}

void TBoardLayout::ZoomToFit() {
    TBoardView& View = *FParts.View;
    const QSize Available = AvailableSize();
    const int FrameWidth = GridFrameWidth() + WindowFrameWidth();
    const int FrameHeight =
        GridFrameHeight() + WindowFrameHeight() + FParts.Status->Bar()->sizeHint().height();
    const int Narrowest = NarrowestWindow();
    TBoardViewOptions Options = View.Options();
    // From the largest step down, the first whose minimal cells fit.
    int Height = ZoomHeights[0];
    for (auto Step = std::rbegin(ZoomHeights); Step != std::rend(ZoomHeights); ++Step) {
        Options.FontHeight = *Step;
        View.SetOptions(Options);
        View.UpdateMetrics();
        if (std::max(Narrowest, View.MinimalClientWidth() + FrameWidth) <= Available.width() &&
            View.MinimalClientHeight() + FrameHeight <= Available.height()) {
            Height = *Step;
            break;
        }
    }
    SetFont(Height);
}

void TBoardLayout::NormalView() {
    TBoardViewOptions Options = FParts.View->Options();
    Options.MinorGrid = true;
    Options.MajorGrid = true;
    Options.FontHeight = Tag(MenuItem(*FParts.Window, "mnuViewFontMedium"));
    SetOptions(Options);
    UpdateLayout(true);
}

void TBoardLayout::TinyView() {
    TBoardViewOptions Options = FParts.View->Options();
    Options.MinorGrid = false;
    Options.FontHeight = Tag(MenuItem(*FParts.Window, "mnuViewFontSmall"));
    SetOptions(Options);
    UpdateLayout(true);
}

void TBoardLayout::SetFontHeight(const QAction* Item) {
    SetFont(Tag(Item));
}

void TBoardLayout::ToggleFlagErrors() {
    TBoardViewOptions Options = FParts.View->Options();
    Options.FlagErrors = !Options.FlagErrors;
    SetOptions(Options);
    UpdateLayout(false);
}

void TBoardLayout::ToggleFlagFixes() {
    TBoardViewOptions Options = FParts.View->Options();
    Options.FlagFixes = !Options.FlagFixes;
    SetOptions(Options);
    UpdateLayout(false);
}

void TBoardLayout::ToggleMinorGrid() {
    TBoardViewOptions Options = FParts.View->Options();
    Options.MinorGrid = !Options.MinorGrid;
    SetOptions(Options);
}

void TBoardLayout::ToggleMajorGrid() {
    TBoardViewOptions Options = FParts.View->Options();
    Options.MajorGrid = !Options.MajorGrid;
    SetOptions(Options);
}

void TBoardLayout::FontMenuShowing() {
    for (const char* Name : {"mnuViewFontSmall", "mnuViewFontMedium", "mnuViewFontLarge"}) {
        QAction* Item = MenuItem(*FParts.Window, Name);
        Item->setChecked(FParts.View->Options().FontHeight == Tag(Item));
    }
}

void TBoardLayout::GridMenuShowing() {
    const TBoardViewOptions& Options = FParts.View->Options();
    MenuItem(*FParts.Window, "mnuViewGridMinor")->setChecked(Options.MinorGrid);
    MenuItem(*FParts.Window, "mnuViewGridMajor")->setEnabled(Options.MinorGrid);
    MenuItem(*FParts.Window, "mnuViewGridMajor")->setChecked(Options.MajorGrid);
}
