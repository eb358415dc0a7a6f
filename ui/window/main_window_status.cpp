// The solved notice, the status bar's message when the board becomes solved; the board's
// signals for it and for zoom.
#include "ui/window/main_window.h"

#include "ui/window/play_session.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalBlocker>
#include <QStatusBar>

#include <chrono>

void TfrmDuRovaza::CreateStatusParts() {
    connect(grdGame, &TBoardView::solvedChanged, this, &TfrmDuRovaza::grdGameSolvedChanged);
    connect(grdGame, &TBoardView::zoomRequested, this, &TfrmDuRovaza::ZoomBy);
    connect(barStatus, &QStatusBar::messageChanged, this, &TfrmDuRovaza::FitPosition);
}

void TfrmDuRovaza::FitPosition() {
    // The bar draws a message 6 pixels from its left edge, and ends it 2 pixels before its
    // first permanent widget or 12 before its right edge.
    constexpr int Indent = 6, BeforeWidget = 2, BeforeEdge = 12;
    const QString Message = barStatus->currentMessage();
    const QFontMetrics Metrics = barStatus->fontMetrics();
    // The solved notice in full where it shows whole, else only what and when.
    if (!Message.isEmpty() && (Message == FSolvedNotice || Message == FSolvedShort)) {
        const QString& Fitting =
            Metrics.horizontalAdvance(FSolvedNotice) + Indent + BeforeEdge <= barStatus->width()
                ? FSolvedNotice
                : FSolvedShort;
        if (Message != Fitting) {
            // Comes back here with the message changed.
            barStatus->showMessage(Fitting);
            return;
        }
    }
    // The label takes its text and the layout's spacing; the timer beside it goes with it.
    QLabel* Timer = FPlay ? FPlay->TimerLabel() : nullptr;
    const int TimerWidth = Timer ? Timer->sizeHint().width() + BeforeWidget + 4 : 0;
    const int Needed = Metrics.horizontalAdvance(Message) + Indent + BeforeWidget +
                       lblPosition->sizeHint().width() + TimerWidth + BeforeEdge;
    const bool Room = Message.isEmpty() || Needed <= barStatus->width();
    lblPosition->setVisible(Room || lblPosition->text().isEmpty());
    if (Timer)
        Timer->setVisible(Room && !Drawing());
}

namespace {

// The time of the solved notice: minutes and seconds, hours first when there are any.
QString SolvedTime(long long Milliseconds) {
    const long long Seconds = Milliseconds / 1000;
    const long long Hours = Seconds / 3600;
    return Hours > 0 ? QStringLiteral("%1:%2:%3")
                           .arg(Hours)
                           .arg(Seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                           .arg(Seconds % 60, 2, 10, QLatin1Char('0'))
                     : QStringLiteral("%1:%2")
                           .arg(Seconds / 60)
                           .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString TfrmDuRovaza::SolvedText(long long Milliseconds) {
    return QStringLiteral("Solved! %1 since the puzzle was opened").arg(SolvedTime(Milliseconds));
}

QString TfrmDuRovaza::ShortSolvedText(long long Milliseconds) {
    return QStringLiteral("Solved! %1").arg(SolvedTime(Milliseconds));
}

long long TfrmDuRovaza::PlayClockNow() const {
    if (FPlayClock)
        return FPlayClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TfrmDuRovaza::StartPlay() {
    FPlayStart = PlayClockNow();
    FPlay->Restart();
    // The board as it comes up is taken as it is, solved or not, without a notice.
    const QSignalBlocker Quiet(grdGame);
    grdGame->RefreshProgress();
}

void TfrmDuRovaza::grdGameSolvedChanged(bool Solved) {
    if (!Solved) {
        FPlay->BoardUnsolved();
        return;
    }
    const long long Time = PlayClockNow() - FPlayStart;
    FSolvedNotice = SolvedText(Time) + FPlay->BoardSolved();
    FSolvedShort = ShortSolvedText(Time);
    barStatus->showMessage(FSolvedNotice);
}

void TfrmDuRovaza::SetProgressShown(bool Shown) {
    TBoardViewOptions Options = grdGame->Options();
    Options.Progress = Shown;
    SetOptions(Options);
}
