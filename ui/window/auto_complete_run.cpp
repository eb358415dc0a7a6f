#include "ui/window/auto_complete_run.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>

TPaintThrottle::TPaintThrottle(std::function<long long()> NowMs, std::function<void()> Paint,
                               long long IntervalMs)
    : FNowMs(std::move(NowMs)), FPaint(std::move(Paint)), FIntervalMs(IntervalMs) {}

void TPaintThrottle::Tick() {
    const long long Now = FNowMs();
    if (Now - FLastPaint > FIntervalMs) {
        FLastPaint = Now;
        ++FPaints;
        FPaint();
    }
}

QString LocalSeconds(double Seconds) {
    QLocale Locale;
    Locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return Locale.toString(Seconds, 'f', 3);
}

QString FormatRunTime(double Seconds) {
    return QCoreApplication::translate("TAutoCompleteCommand", "%1 seconds")
        .arg(LocalSeconds(Seconds));
}

TRunInterrupt::TRunInterrupt(TRunInterrupt** Current) : FCurrent(Current) {
    QCoreApplication::instance()->installEventFilter(this);
    if (FCurrent)
        *FCurrent = this;
}

TRunInterrupt::~TRunInterrupt() {
    if (FCurrent)
        *FCurrent = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TRunInterrupt::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape)
            FStop = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return QObject::eventFilter(Watched, Event);
    }
}

QString FormatStopped(int Passes) {
    if (Passes == 1)
        return QCoreApplication::translate("TAutoCompleteCommand", "Stopped after 1 pass");
    return QCoreApplication::translate("TAutoCompleteCommand", "Stopped after %1 passes")
        .arg(Passes);
}
