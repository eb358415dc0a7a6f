#include "ui/dialogs/dialog_font.h"

#include <QFile>
#include <QFontDatabase>

namespace {

const char* const DialogFamily = "MS Sans Serif";
const char* const WineDialogFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

void RegisterDialogFamily() {
    static const bool Registered = [] {
        if (QFontDatabase::hasFamily(QString::fromLatin1(DialogFamily)))
            return true;
        if (!QFile::exists(QString::fromLatin1(WineDialogFontFile)))
            return false;
        return QFontDatabase::addApplicationFont(QString::fromLatin1(WineDialogFontFile)) >= 0;
    }();
    (void)Registered;
}

} // namespace

QFont ZyDialogFont() {
    RegisterDialogFamily();
    QFont Font(QString::fromLatin1(DialogFamily));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(11);
    return Font;
}
