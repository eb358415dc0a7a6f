// The file dialogs of File | Import... and File | Export...: what each filter entry reads or
// writes.
#pragma once

#include <QString>
#include <QStringList>

// Import filter entries, numbered from 1: puzzles and pictures together, then .non, webpbn
// XML, images, all files. What a chosen file is comes from its extension, not the entry.
const QStringList& ImportFilters();

// Export filter entries, numbered from 1 in this order: the format is the entry's.
enum class TExportFormat { Non = 1, Png = 2, Pdf = 3 };
const QStringList& ExportFilters();
// The extension of a format, with the dot: ".non", ".png", ".pdf".
QString ExportExtension(TExportFormat Format);
// FileName with the format's extension added when its name does not end in it already
// (compared without regard to case).
QString WithExportExtension(const QString& FileName, TExportFormat Format);

// Whether a file name names a puzzle (".non", ".xml") rather than an image.
bool IsPuzzleExchangeName(const QString& FileName);
