/*
 * Turns the choices made in the import and export dialogs into names, formats and bytes.
 * ExportTarget settles the file name and format together, using ExportExtension both to recognise
 * a typed ending and to append a lacking one. WriteExportFile then stores finished bytes, such as
 * those PngBytes encodes in memory. No state is kept between calls.
 */
#include "ui/exchange/exchange_files.h"

#include "model/atomic_file.h"
#include "model/zy_error.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup finds
// nothing and returns the English text.
QString Translated(const char* Text) {
    return QCoreApplication::translate("TExchangeCommands", Text);
}

} // namespace

QStringList ImportFilters() {
    return {Translated(QT_TRANSLATE_NOOP(
                "TExchangeCommands",
                "Puzzles and pictures (*.non *.xml *.png *.jpg *.jpeg *.bmp *.pbm)")),
            Translated(QT_TRANSLATE_NOOP("TExchangeCommands", "Nonogram text (*.non)")),
            Translated(QT_TRANSLATE_NOOP("TExchangeCommands", "webpbn puzzle (*.xml)")),
            Translated(QT_TRANSLATE_NOOP("TExchangeCommands",
                                         "Pictures (*.png *.jpg *.jpeg *.bmp *.pbm)")),
            Translated(QT_TRANSLATE_NOOP("TExchangeCommands", "All (*)"))};
}

QStringList ExportFilters() {
    return {Translated(QT_TRANSLATE_NOOP("TExchangeCommands", "Nonogram text (*.non)")),
            Translated(QT_TRANSLATE_NOOP("TExchangeCommands", "Board as PNG picture (*.png)")),
            Translated(QT_TRANSLATE_NOOP("TExchangeCommands",
                                         "Empty puzzle as PDF for printing (*.pdf)"))};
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

TExportTarget ExportTarget(const QString& Typed, TExportFormat Chosen) {
    // "board.PNG" with Pdf chosen stays as typed and gives Png, while "board.v2" with Non chosen
    // becomes "board.v2.non".
    for (TExportFormat Format : {TExportFormat::Non, TExportFormat::Png, TExportFormat::Pdf})
        if (Typed.endsWith(ExportExtension(Format), Qt::CaseInsensitive))
            return {Typed, Format};
    return {Typed + ExportExtension(Chosen), Chosen};
}

void WriteExportFile(const QString& FileName, const QByteArray& Bytes) {
    WriteFileAtomically(QFile::encodeName(FileName).toStdString(), Bytes.toStdString());
}

QByteArray PngBytes(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    // A null image or a failed encoding raises, so the caller never gets partial bytes.
    if (Image.isNull() || !Image.save(&Buffer, "PNG"))
        throw EZyError("The board could not be encoded as PNG");
    return Bytes;
}

bool IsPuzzleExchangeName(const QString& FileName) {
    // Only the part after the last dot counts, so "a.non.png" is an image; lower-casing lets
    // "A.NON" match.
    const QString Suffix = QFileInfo(FileName).suffix().toLower();
    return Suffix == QStringLiteral("non") || Suffix == QStringLiteral("xml");
}
