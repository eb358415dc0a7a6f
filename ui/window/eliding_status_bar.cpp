#include "ui/window/eliding_status_bar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

TElidingStatusBar::TElidingStatusBar(QWidget* Parent) : QStatusBar(Parent) {
    connect(this, &QStatusBar::messageChanged, this, &TElidingStatusBar::UpdateToolTip);
}

QRect TElidingStatusBar::MessageRect() const {
    // Where QStatusBar itself draws a message: from 6 pixels after the bar's start to 2 before
    // its first permanent widget that shows, or to 12 before its end. All the widgets this
    // window puts on the bar are permanent ones.
    const bool Mirrored = layoutDirection() == Qt::RightToLeft;
    int Left = 6;
    int Right = width() - 12;
    for (const QWidget* Item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!Item->isVisible() || Item->isWindow())
            continue;
        if (Mirrored)
            Left = std::max(Left, Item->geometry().right() + 1 + 2);
        else
            Right = std::min(Right, Item->x() - 2);
    }
    return QRect(Left, 0, std::max(0, Right - Left), height());
}

QString TElidingStatusBar::ShownMessage() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, MessageRect().width());
}

void TElidingStatusBar::UpdateToolTip() {
    const QString Message = currentMessage();
    setToolTip(ShownMessage() != Message ? Message : QString());
}

void TElidingStatusBar::resizeEvent(QResizeEvent* Event) {
    QStatusBar::resizeEvent(Event);
    UpdateToolTip();
}

void TElidingStatusBar::paintEvent(QPaintEvent* Event) {
    const QString Message = currentMessage();
    if (Message.isEmpty()) {
        QStatusBar::paintEvent(Event);
        return;
    }
    // The widgets beside the message may have come or gone since it was set.
    UpdateToolTip();
    // As QStatusBar paints, with the message cut at a letter where it is too long.
    QPainter Painter(this);
    QStyleOption Panel;
    Panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &Panel, &Painter, this);
    for (QWidget* Item : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!Item->isVisible() || Item->isWindow())
            continue;
        const QRect Frame = Item->geometry().adjusted(-2, -1, 2, 1);
        if (!Event->rect().intersects(Frame))
            continue;
        QStyleOption Option(0);
        Option.rect = Frame;
        Option.palette = palette();
        Option.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &Option, &Painter, Item);
    }
    Painter.setPen(palette().windowText().color());
    Painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     ShownMessage());
}
