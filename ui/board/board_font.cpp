#include "ui/board/board_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

namespace {

const QString BoardFontFamily = QStringLiteral("Tahoma");
const QString OutlineFontFamily = QStringLiteral("DejaVu Sans");

const char* const BoardFontFiles[] = {
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/wine/fonts/tahoma.ttf",
};

bool HasFamily(const QString& Family) {
    return QFontDatabase::families().contains(Family, Qt::CaseInsensitive);
}

} // namespace

void LoadBoardFonts() {
    static const bool Loaded = [] {
        for (const char* File : BoardFontFiles)
            QFontDatabase::addApplicationFont(QString::fromLatin1(File));
        return true;
    }();
    Q_UNUSED(Loaded);
}

bool BoardFontAvailable() {
    return HasFamily(BoardFontFamily);
}

QFont MakeBoardFont(int Height, qreal PixelRatio) {
    // Tahoma's bold bitmaps exist for small sizes only, and a scaled display asks for more
    // device pixels than the height: there its outline would draw, no bolder than regular.
    const bool Bitmaps =
        BoardFontAvailable() && Height <= BoardBitmapMaxHeight && PixelRatio <= 1.0;
    QFont Font;
    if (Bitmaps)
        Font = QFont(BoardFontFamily);
    else if (HasFamily(OutlineFontFamily))
        Font = QFont(OutlineFontFamily);
    else if (BoardFontAvailable())
        Font = QFont(BoardFontFamily);
    else
        Font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    Font.setBold(true);
    // The bitmaps are drawn as they are, crisp; an outline is smoothed.
    Font.setStyleStrategy(Bitmaps ? QFont::NoAntialias : QFont::PreferAntialias);
    // The height is the character cell's (ascent plus descent), not the em size: take the
    // largest pixel size whose cell fits. For Tahoma both are the same.
    for (int Size = Height; Size > 1; --Size) {
        Font.setPixelSize(Size);
        if (QFontMetrics(Font).height() <= Height)
            return Font;
    }
    Font.setPixelSize(1);
    return Font;
}

QFont MakeBoardFont(int Height) {
    return MakeBoardFont(Height, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}
