#include "ui/window/status_messages.h"

#include "ui/board/board_view.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/eliding_status_bar.h"
#include "ui/window/play_session.h"
#include "ui/window/window_parts.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <chrono>

TStatusMessages::TStatusMessages(TWindowParts& Parts) : FParts(Parts) {
    // A message longer than the bar shows cut with "…", and whole as its tool tip.
    FBar = new TElidingStatusBar(Parts.Window);
    FBar->setObjectName(QStringLiteral("barStatus"));
    FBar->setSizeGripEnabled(false);
    Parts.Window->setStatusBar(FBar);
    FPosition = new QLabel(FBar);
    FPosition->setObjectName(QStringLiteral("lblPosition"));
    FPosition->setMinimumWidth(1); // the board's minimal size decides the window's
    FBar->addPermanentWidget(FPosition);
    connect(FBar, &QStatusBar::messageChanged, this, &TStatusMessages::FitPosition);
    Parts.Window->installEventFilter(this);
}

bool TStatusMessages::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != FParts.Window || Event->type() != QEvent::StatusTip)
        return false;
    QString Hint = static_cast<QStatusTipEvent*>(Event)->tip();
    if (Hint.isEmpty()) {
        // A submenu that closes clears the hint after its parent menu showed the hint of the
        // item now highlighted there: keep showing that item's hint.
        const auto Menus = FParts.Window->findChildren<QMenu*>();
        for (QMenu* Menu : Menus) {
            QAction* Item = Menu->activeAction();
            if (Menu->isVisible() && Item && !(Item->menu() && Item->menu()->isVisible()))
                Hint = Item->statusTip();
        }
    }
    ShowHint(Hint);
    return true;
}

void TStatusMessages::SetPosition(const QString& Text) {
    FPosition->setText(Text);
    FitPosition();
}

void TStatusMessages::ShowHint(const QString& Hint) {
    const int Bar = Hint.indexOf(QLatin1Char('|'));
    FBar->showMessage(Bar >= 0 ? Hint.mid(Bar + 1) : Hint);
}

void TStatusMessages::FitPosition() {
    // The bar draws a message 6 pixels from its left edge, and ends it 2 pixels before its
    // first permanent widget or 12 before its right edge.
    constexpr int Indent = 6, BeforeWidget = 2, BeforeEdge = 12;
    const QString Message = FBar->currentMessage();
    const QFontMetrics Metrics = FBar->fontMetrics();
    // The solved notice in full where it shows whole, else only what and when.
    if (!Message.isEmpty() && (Message == FSolvedNotice || Message == FSolvedShort)) {
        const QString& Fitting =
            Metrics.horizontalAdvance(FSolvedNotice) + Indent + BeforeEdge <= FBar->width()
                ? FSolvedNotice
                : FSolvedShort;
        if (Message != Fitting) {
            // Comes back here with the message changed.
            FBar->showMessage(Fitting);
            return;
        }
    }
    // The label takes its text and the layout's spacing; the timer beside it goes with it.
    QLabel* Timer = FParts.Session ? FParts.Session->TimerLabel() : nullptr;
    const int TimerWidth = Timer ? Timer->sizeHint().width() + BeforeWidget + 4 : 0;
    const int Needed = Metrics.horizontalAdvance(Message) + Indent + BeforeWidget +
                       FPosition->sizeHint().width() + TimerWidth + BeforeEdge;
    // Shown whole or not at all: "Row 5, c" tells nothing.
    const int Label =
        Indent + BeforeWidget + FPosition->sizeHint().width() + TimerWidth + BeforeEdge;
    const bool Room = (Message.isEmpty() || Needed <= FBar->width()) && Label <= FBar->width();
    FPosition->setVisible(Room || FPosition->text().isEmpty());
    if (Timer)
        Timer->setVisible(Room && !FParts.Drawing->Active());
}

QString TStatusMessages::SolvedText(long long Milliseconds) {
    return tr("Solved! %1 since the puzzle was opened").arg(TPlaySession::TimeText(Milliseconds));
}

QString TStatusMessages::ShortSolvedText(long long Milliseconds) {
    return tr("Solved! %1").arg(TPlaySession::TimeText(Milliseconds));
}

long long TStatusMessages::PlayClockNow() const {
    if (FPlayClock)
        return FPlayClock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TStatusMessages::StartPlay() {
    FPlayStart = PlayClockNow();
    FParts.Session->Restart();
    // The board as it comes up is taken as it is, solved or not, without a notice.
    const QSignalBlocker Quiet(FParts.View);
    FParts.View->RefreshProgress();
}

void TStatusMessages::SolvedChanged(bool Solved) {
    if (!Solved) {
        FParts.Session->BoardUnsolved();
        return;
    }
    const long long Time = PlayClockNow() - FPlayStart;
    FSolvedNotice = SolvedText(Time) + FParts.Session->BoardSolved();
    FSolvedShort = ShortSolvedText(Time);
    FBar->showMessage(FSolvedNotice);
}

void TStatusMessages::SetProgressShown(bool Shown) {
    TBoardViewOptions Options = FParts.View->Options();
    Options.Progress = Shown;
    FParts.View->SetOptions(Options);
}
