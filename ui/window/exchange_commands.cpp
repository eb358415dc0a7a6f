/*
 * Brings puzzles and pictures in from other file formats, writes the open puzzle out to them and
 * opens the print preview. An import is sorted by file name: a puzzle is loaded and handed to the
 * document, while an image passes through a dialog into the drawing mode. An export settles file
 * name and format first, then writes from the current game or the board view. A failed read or
 * write ends in a warning box.
 */
#include "ui/window/exchange_commands.h"

#include "model/zy_definition.h"
#include "solver/game/puzzle_files.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/zy_application.h"
#include "ui/exchange/image_import.h"
#include "ui/exchange/puzzle_print.h"
#include "ui/exchange/puzzle_sheet.h"
#include "ui/window/document_commands.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/game_host.h"
#include "ui/window/recent_files.h"
#include "ui/window/window_parts.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMainWindow>

#include <exception>

namespace {

// The puzzle loader and saver take a byte string, so the name is encoded the way Qt encodes file
// names on this platform.
std::string NativePath(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

} // namespace

TExchangeCommands::TExchangeCommands(TWindowParts& Parts) : FParts(Parts) {
    // Each run is a dialog of its own, as for Open and Save: a dialog kept between runs kept
    // its name completion too, which showed its list over the board once the folder of a name
    // typed quickly was read.
    dlgImport = new TZyFileDialog(Parts.Window, QFileDialog::AcceptOpen);
    dlgImport->setObjectName(QStringLiteral("dlgImport"));
    dlgImport->setWindowTitle(tr("Import puzzle or picture"));
    dlgImport->setFileMode(QFileDialog::ExistingFile);
    dlgImport->setNameFilters(ImportFilters());
    dlgImport->setDefaultSuffix(QString());
    dlgExport = new TZyFileDialog(Parts.Window, QFileDialog::AcceptSave);
    dlgExport->setObjectName(QStringLiteral("dlgExport"));
    dlgExport->setWindowTitle(tr("Export puzzle"));
    dlgExport->setNameFilters(ExportFilters());
    dlgExport->setDefaultSuffix(QString());
}

void TExchangeCommands::Import() {
    // Asked before the dialog opens, so a refusal costs no file choice. ImportFile does not ask
    // this itself; a caller that goes straight to it must do so first.
    if (!FParts.Document->CheckSaved())
        return;
    QString Name;
    if (dlgImport->Execute(1, Name))
        ImportFile(Name);
}

void TExchangeCommands::ImportFile(const QString& FileName) {
    const QString Shown = TDocumentCommands::ExtractFileName(FileName);
    if (IsPuzzleExchangeName(FileName)) {
        // Loading fills a separate game, so a file that fails halfway leaves the open puzzle
        // untouched.
        TZyGame Loaded;
        try {
            LoadPuzzleFile(NativePath(FileName), Loaded);
        } catch (...) {
            // The exception's text can only be fetched here, inside the handler, while the
            // exception is still current.
            ZyWarning(FParts.Window, tr("Error opening file %1").arg(Shown) + QLatin1Char('\n') +
                                         ZyExceptionMessage(std::current_exception()));
            return;
        }
        // An imported puzzle is a new document.
        FParts.Document->TakeNewPuzzle(Loaded);
        // Reached only after a successful load, so an unreadable file does not enter the recent
        // list.
        FParts.Recent->Add(FileName);
        return;
    }
    QImageReader Reader(FileName);
    const QImage Image = Reader.read();
    // A null image is how the reader signals failure; its errorString then gives the reason.
    if (Image.isNull()) {
        ZyWarning(FParts.Window, tr("Error opening file %1").arg(Shown) + QLatin1Char('\n') +
                                     tr("Not a puzzle or a picture: ") + Reader.errorString());
        return;
    }
    TfrmImageImport Dialog(Image, FParts.Window);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    FParts.Recent->Add(FileName);
    // The title is the name up to its last dot: "cat.v2.png" gives "cat.v2".
    ImportPicture(Dialog.Picture(), QFileInfo(FileName).completeBaseName());
}

// A running drawing is cancelled first because StartDrawing backs up whatever the host holds. That
// way the backup is the puzzle from before the old drawing, and cancelling the new one returns to
// it.
void TExchangeCommands::ImportPicture(const TImagePicture& Picture, const QString& Title) {
    // The picture opens in the drawing mode, to be touched up until its clues are unique.
    if (FParts.Drawing->Active())
        FParts.Drawing->CancelDrawing();
    FParts.Drawing->StartDrawing(Picture.Rows, Picture.Cols, Picture.Cells, Title.toStdString(),
                                 true);
}

void TExchangeCommands::Export() {
    QString Name;
    if (!dlgExport->Execute(1, Name))
        return;
    const int Entry = dlgExport->ChosenFilter();
    // An entry below 1 counts as 1, so 0 becomes 1 and 3 stays 3. Name and format are then both
    // taken from the result, not from the dialog.
    const TExportTarget Target =
        ExportTarget(Name, static_cast<TExportFormat>(Entry >= 1 ? Entry : 1));
    ExportFile(Target.FileName, Target.Format);
}

bool TExchangeCommands::ExportFile(const QString& FileName, TExportFormat Format) {
    // Turns true only after a writer has returned. An exception, or a format outside the three
    // cases, therefore leads to the warning and a false result.
    bool Written = false;
    const TZyGame& Game = FParts.Host->Game();
    try {
        switch (Format) {
        case TExportFormat::Non:
            SavePuzzleFile(NativePath(FileName), Game);
            Written = true;
            break;
        case TExportFormat::Png:
            WriteExportFile(FileName, PngBytes(FParts.View->PuzzlePicture()));
            Written = true;
            break;
        case TExportFormat::Pdf:
            WriteExportFile(FileName, PuzzlePdf(Game));
            Written = true;
            break;
        }
    } catch (...) {
        Written = false;
    }
    // Exporting leaves the document's name and mark alone: the export is a copy.
    if (!Written)
        ZyWarning(FParts.Window,
                  tr("Error exporting file %1").arg(TDocumentCommands::ExtractFileName(FileName)));
    return Written;
}

void TExchangeCommands::Print() {
    PreviewPuzzleSheet(FParts.Window, FParts.Host->Game());
}
