// The window's menu items by name, for the parts that enable and check them.
#pragma once

class QAction;
class QWidget;

// The item of that object name among Window's children; null when there is none.
QAction* MenuItem(const QWidget& Window, const char* Name);
