/*
 * Looks up actions by object name, nested children of the window included.
 */
#include "ui/window/menu_items.h"

#include <QAction>
#include <QWidget>

QAction* MenuItem(const QWidget& Window, const char* Name) {
    return Window.findChild<QAction*>(QString::fromUtf8(Name));
}
