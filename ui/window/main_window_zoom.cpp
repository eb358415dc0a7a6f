// Zoom: the board font and the cells together, in steps.
#include "ui/window/main_window.h"

#include <QStatusBar>

#include <algorithm>
#include <iterator>

namespace {

// Board font heights; 12 is the default, 10 and 15 are the Font size items' heights.
constexpr int ZoomHeights[] = {8, 10, 12, 15, 18, 22, 27, 33};
constexpr int DefaultZoomHeight = 12;

} // namespace

std::span<const int> TfrmDuRovaza::ZoomSteps() {
    return ZoomHeights;
}

void TfrmDuRovaza::ZoomBy(int Steps) {
    // From a height between two steps (none is), the first step in the direction asked for.
    const int Height = BoardFontHeight();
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
    TBoardViewOptions Options = grdGame->Options();
    Options.FontHeight = New;
    SetOptions(Options);
    UpdateLayout(true);
}

void TfrmDuRovaza::mnuViewZoominClick() {
    ZoomBy(1);
}

void TfrmDuRovaza::mnuViewZoomoutClick() {
    ZoomBy(-1);
}

void TfrmDuRovaza::mnuViewZoomresetClick() {
    if (BoardFontHeight() == DefaultZoomHeight)
        return;
    TBoardViewOptions Options = grdGame->Options();
    Options.FontHeight = DefaultZoomHeight;
    SetOptions(Options);
    UpdateLayout(true);
}

void TfrmDuRovaza::mnuViewZoomfitClick() {
    const QSize Available = AvailableSize();
    const int FrameWidth = GridFrameWidth() + WindowFrameWidth();
    const int FrameHeight =
        GridFrameHeight() + WindowFrameHeight() + barStatus->sizeHint().height();
    const int Narrowest = NarrowestWindow();
    TBoardViewOptions Options = grdGame->Options();
    // From the largest step down, the first whose minimal cells fit.
    int Height = ZoomHeights[0];
    for (auto Step = std::rbegin(ZoomHeights); Step != std::rend(ZoomHeights); ++Step) {
        Options.FontHeight = *Step;
        grdGame->SetOptions(Options);
        grdGame->UpdateMetrics();
        if (std::max(Narrowest, grdGame->MinimalClientWidth() + FrameWidth) <= Available.width() &&
            grdGame->MinimalClientHeight() + FrameHeight <= Available.height()) {
            Height = *Step;
            break;
        }
    }
    Options.FontHeight = Height;
    SetOptions(Options);
    UpdateLayout(true);
}
