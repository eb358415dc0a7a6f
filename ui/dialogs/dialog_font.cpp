/*
 * Hands out Qt's application-wide font, as it is when called.
 */
#include "ui/dialogs/dialog_font.h"

#include <QApplication>

QFont ZyDialogFont() {
    return QApplication::font();
}
