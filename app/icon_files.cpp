// durovaza_icons: writes the program's icons in the layout of the hicolor icon theme; the build
// runs it.
//   durovaza_icons OUTDIR NAME SIZE...
// writes OUTDIR/hicolor/SIZExSIZE/apps/NAME.png for every SIZE and
// OUTDIR/hicolor/scalable/apps/NAME.svg.
#include "ui/dialogs/zy_logo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

bool WriteFile(const QString& FileName, const QByteArray& Bytes) {
    QFile File(FileName);
    return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size() && File.flush();
}

int CannotWrite(const QString& FileName) {
    std::fprintf(stderr, "durovaza_icons: cannot write %s\n", qPrintable(FileName));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: durovaza_icons OUTDIR NAME SIZE...\n", stderr);
        return 2;
    }
    const QDir Out(QString::fromLocal8Bit(argv[1]));
    const QString Name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int Size = std::atoi(argv[i]);
        if (Size < 16 || Size > 1024) {
            std::fprintf(stderr, "durovaza_icons: not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString Folder = QStringLiteral("hicolor/%1x%1/apps").arg(Size);
        const QString File = Out.filePath(Folder + QLatin1Char('/') + Name + ".png");
        if (!Out.mkpath(Folder) || !ZyIconImage(Size).save(File, "PNG"))
            return CannotWrite(File);
    }
    const QString Folder = QStringLiteral("hicolor/scalable/apps");
    const QString File = Out.filePath(Folder + QLatin1Char('/') + Name + ".svg");
    if (!Out.mkpath(Folder) || !WriteFile(File, ZyIconSvg()))
        return CannotWrite(File);
    return 0;
}
