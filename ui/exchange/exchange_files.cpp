#include "ui/exchange/exchange_files.h"

#include <QFileInfo>

const QStringList& ImportFilters() {
    static const QStringList Filters = {
        QStringLiteral("Puzzles and pictures (*.non *.xml *.png *.jpg *.jpeg *.bmp *.pbm)"),
        QStringLiteral("Nonogram text (*.non)"), QStringLiteral("webpbn puzzle (*.xml)"),
        QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.pbm)"), QStringLiteral("All (*)")};
    return Filters;
}

const QStringList& ExportFilters() {
    static const QStringList Filters = {QStringLiteral("Nonogram text (*.non)"),
                                        QStringLiteral("Board as PNG picture (*.png)"),
                                        QStringLiteral("Empty puzzle as PDF for printing (*.pdf)")};
    return Filters;
}

QString ExportExtension(TExportFormat Format) {
    switch (Format) {
    case TExportFormat::Non:
        return QStringLiteral(".non");
    case TExportFormat::Png:
        return QStringLiteral(".png");
    case TExportFormat::Pdf:
        break;
    }
    return QStringLiteral(".pdf");
}

QString WithExportExtension(const QString& FileName, TExportFormat Format) {
    const QString Ext = ExportExtension(Format);
    if (FileName.endsWith(Ext, Qt::CaseInsensitive))
        return FileName;
    return FileName + Ext;
}

bool IsPuzzleExchangeName(const QString& FileName) {
    const QString Suffix = QFileInfo(FileName).suffix().toLower();
    return Suffix == QStringLiteral("non") || Suffix == QStringLiteral("xml");
}
