/*
 * Keeps a position within a range and moves it by arrow clicks or the Up and Down keys. Clicks and
 * keys both end in Step, the one place that emits signals, while the setters change the state
 * silently. Each setter finishes with a clamp, so the position stays within the limits.
 */
#include "ui/dialogs/up_down.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolButton>

#include <algorithm>

TZyUpDown::TZyUpDown(QWidget* Parent)
    : QWidget(Parent), FUp(new QToolButton(this)), FDown(new QToolButton(this)) {
    // The control takes the focus by Tab; a click on an arrow leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    for (QToolButton* Button : {FUp, FDown}) {
        Button->setFocusPolicy(Qt::NoFocus);
        Button->setAutoRepeat(true);
        Button->setAutoRaise(false);
    }
    FUp->setObjectName(QStringLiteral("btnUp"));
    FDown->setObjectName(QStringLiteral("btnDown"));
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    connect(FUp, &QToolButton::clicked, this, [this] { StepUp(); });
    connect(FDown, &QToolButton::clicked, this, [this] { StepDown(); });
    resize(sizeHint());
}

void TZyUpDown::SetMin(int Value) {
    FMin = Value;
    // The other limit gives way before the clamp, because std::clamp needs a low bound no higher
    // than the high one: from 0..0, SetMin(5) gives 5..5 and position 5.
    FMax = std::max(FMax, FMin);
    FPosition = std::clamp(FPosition, FMin, FMax);
}

void TZyUpDown::SetMax(int Value) {
    FMax = Value;
    FMin = std::min(FMin, FMax);
    FPosition = std::clamp(FPosition, FMin, FMax);
}

void TZyUpDown::SetPosition(int Value) {
    FPosition = std::clamp(Value, FMin, FMax);
}

void TZyUpDown::Step(int Delta) {
    // Added in 64 bits, so a step near the int limits cannot overflow before it is clamped. With
    // maximum 10, position 8 and Delta 5 give 13, then 10.
    const long long Wanted = static_cast<long long>(FPosition) + Delta;
    const int NewPosition = static_cast<int>(std::clamp<long long>(Wanted, FMin, FMax));
    if (NewPosition == FPosition)
        return;
    // A position set by a directly connected slot here is lost, as the next line overwrites it.
    emit Changing(NewPosition);
    FPosition = NewPosition;
    emit Changed(FPosition);
}

void TZyUpDown::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Up:
        StepUp();
        break;
    case Qt::Key_Down:
        StepDown();
        break;
    default:
        QWidget::keyPressEvent(Event);
    }
}

void TZyUpDown::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // A one-pixel margin shows the focus frame around the arrows.
    const QRect Inner = rect().adjusted(1, 1, -1, -1);
    // With an odd height the lower arrow gets the spare pixel: 41 high leaves 39 inside, split
    // into 19 and 20.
    const int UpHeight = Inner.height() / 2;
    FUp->setGeometry(Inner.left(), Inner.top(), Inner.width(), UpHeight);
    FDown->setGeometry(Inner.left(), Inner.top() + UpHeight, Inner.width(),
                       Inner.height() - UpHeight);
}

void TZyUpDown::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter Painter(this);
    QStyleOptionFocusRect Option;
    Option.initFrom(this);
    Option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, this);
}
