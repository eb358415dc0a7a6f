// File | Import (.non, webpbn XML, pictures) and File | Export (.non, the board as PNG, the
// empty puzzle as PDF).
#pragma once

#include "ui/exchange/exchange_files.h"

#include <QObject>
#include <QString>

class TZyFileDialog;
struct TImagePicture;
struct TWindowParts;

class TExchangeCommands : public QObject {
    Q_OBJECT
public:
    // Makes the import and export dialogs.
    explicit TExchangeCommands(TWindowParts& Parts);

    // The menu commands: the dialog, then ImportFile or ExportFile with the chosen file.
    void Import();
    void Export();
    // ImportFile reads a .non or webpbn .xml puzzle, or a picture (after the dialog that
    // chooses its width and threshold), as a new unnamed, modified document; a file that
    // cannot be read is reported and changes nothing. ImportPicture makes the puzzle of a
    // picture. ExportFile writes the puzzle as .non, the board as PNG or the empty puzzle as
    // PDF, reports a failure and answers whether it wrote; the document's name and mark stay.
    void ImportFile(const QString& FileName);
    void ImportPicture(const TImagePicture& Picture, const QString& Title);
    bool ExportFile(const QString& FileName, TExportFormat Format);
    // File | Print: the empty puzzle sheet, in a print preview.
    void Print();

private:
    TWindowParts& FParts;
    TZyFileDialog* dlgImport = nullptr;
    TZyFileDialog* dlgExport = nullptr;
};
