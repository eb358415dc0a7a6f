// The file dialogs of File | Import... and File | Export...: what each filter entry reads or
// writes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;

// Import filter entries, numbered from 1: puzzles and pictures together, then .non, webpbn
// XML, images, all files. What a chosen file is comes from its extension, not the entry.
QStringList ImportFilters();

// Export filter entries, numbered from 1 in this order: the format is the entry's.
enum class TExportFormat { Non = 1, Png = 2, Pdf = 3 };
QStringList ExportFilters();
// The extension of a format, with the dot: ".non", ".png", ".pdf".
QString ExportExtension(TExportFormat Format);
// What a name typed into the export dialog writes: a name whose extension is one of the
// formats' (".non", ".png", ".pdf", in any case) writes that format under that name whatever
// the chosen filter entry; any other name gets the entry's extension and format.
struct TExportTarget {
    QString FileName;
    TExportFormat Format = TExportFormat::Non;
    bool operator==(const TExportTarget&) const = default;
};
TExportTarget ExportTarget(const QString& Typed, TExportFormat Chosen);

// Puts Bytes in place as FileName through the same path as Save: a temporary file beside it
// that replaces the target only once complete, so that a failure leaves the previous file as
// it was. Raises EInOutError.
void WriteExportFile(const QString& FileName, const QByteArray& Bytes);
// An image encoded as PNG, in memory.
QByteArray PngBytes(const QImage& Image);

// Whether a file name names a puzzle (".non", ".xml") rather than an image.
bool IsPuzzleExchangeName(const QString& FileName);
