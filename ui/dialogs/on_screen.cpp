/*
 * Shrinks a resizable window to its screen's free area, then shifts it inside.
 */
#include "ui/dialogs/on_screen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void ZyKeepOnScreen(QWidget& W) {
    const QScreen* Screen = QGuiApplication::screenAt(W.geometry().center());
    if (!Screen)
        Screen = W.screen();
    if (!Screen)
        return;
    const QRect Free = Screen->availableGeometry();
    // The frame's edges are not known before the window is shown; leave room for a title bar.
    const QRect Frame = W.frameGeometry();
    const int Extra = std::max(Frame.height() - W.height(), 0);
    const int Room = std::max(Free.height() - Extra, 0);
    const bool Fixed = W.minimumSize() == W.maximumSize();
    if (!Fixed && (W.width() > Free.width() || W.height() > Room))
        W.resize(std::max(std::min(W.width(), Free.width()), W.minimumWidth()),
                 std::max(std::min(W.height(), Room), W.minimumHeight()));
    // The + 1 is there because right() is the last pixel inside: in an area 0 to 1919, a 400 wide
    // window at 1700 moves to 1520. The outer max wins for a window that is too large, which keeps
    // its top left corner in view.
    const int Left = std::max(std::min(W.x(), Free.right() + 1 - W.width()), Free.left());
    const int Top = std::max(std::min(W.y(), Free.bottom() + 1 - Extra - W.height()), Free.top());
    W.move(Left, Top);
}
