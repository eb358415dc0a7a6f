// The main window's exchange commands: File | Import... (.non, webpbn XML, pictures) and
// File | Export... (.non, the board as PNG, the empty puzzle as PDF).
#include "ui/window/main_window.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "solver/game/puzzle_files.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/zy_application.h"
#include "ui/exchange/exchange_files.h"
#include "ui/exchange/image_import.h"
#include "ui/exchange/puzzle_print.h"
#include "ui/exchange/puzzle_sheet.h"
#include "ui/window/recent_files.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

#include <exception>

namespace {

std::string NativePath(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

} // namespace

void TfrmDuRovaza::CreateExchangeDialogs() {
    // Each run is a dialog of its own, as for Open and Save: a dialog kept between runs kept
    // its name completion too, which showed its list over the board once the folder of a name
    // typed quickly was read.
    dlgImport = new TZyFileDialog(this, QFileDialog::AcceptOpen);
    dlgImport->setObjectName(QStringLiteral("dlgImport"));
    dlgImport->setWindowTitle(QStringLiteral("Import puzzle or picture"));
    dlgImport->setFileMode(QFileDialog::ExistingFile);
    dlgImport->setNameFilters(ImportFilters());
    dlgImport->setDefaultSuffix(QString());
    dlgExport = new TZyFileDialog(this, QFileDialog::AcceptSave);
    dlgExport->setObjectName(QStringLiteral("dlgExport"));
    dlgExport->setWindowTitle(QStringLiteral("Export puzzle"));
    dlgExport->setNameFilters(ExportFilters());
    dlgExport->setDefaultSuffix(QString());
}

void TfrmDuRovaza::mnuFileImportClick() {
    if (!CheckSaved())
        return;
    QString Name;
    if (dlgImport->Execute(1, Name))
        ImportFile(Name);
}

void TfrmDuRovaza::ImportFile(const QString& FileName) {
    const QString Shown = ExtractFileName(FileName);
    if (IsPuzzleExchangeName(FileName)) {
        TZyGame Loaded;
        try {
            LoadPuzzleFile(NativePath(FileName), Loaded);
            if (Drawing())
                CancelDrawing();
            FGame->Assign(&Loaded);
            ClearUndo();
        } catch (...) {
            ZyWarning(this, QStringLiteral("Error opening file ") + Shown + QLatin1Char('\n') +
                                ZyExceptionMessage(std::current_exception()));
            return;
        }
        UpdateLayout(true);
        StartPlay();
        // An imported puzzle is a new document: Save asks for a name, closing asks first.
        SetFileName(NoName);
        SetModified(true);
        FRecent->Add(FileName);
        return;
    }
    QImageReader Reader(FileName);
    const QImage Image = Reader.read();
    if (Image.isNull()) {
        ZyWarning(this, QStringLiteral("Error opening file ") + Shown + QLatin1Char('\n') +
                            QStringLiteral("Not a puzzle or a picture: ") + Reader.errorString());
        return;
    }
    TfrmImageImport Dialog(Image, this);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    FRecent->Add(FileName);
    ImportPicture(Dialog.Picture(), QFileInfo(FileName).completeBaseName());
}

void TfrmDuRovaza::ImportPicture(const TImagePicture& Picture, const QString& Title) {
    // The picture opens in the drawing mode, to be touched up until its clues are unique.
    if (Drawing())
        CancelDrawing();
    StartDrawing(Picture.Rows, Picture.Cols, Picture.Cells, Title.toStdString(), true);
}

void TfrmDuRovaza::mnuFileExportClick() {
    QString Name;
    if (!dlgExport->Execute(1, Name))
        return;
    const int Entry = dlgExport->ChosenFilter();
    const TExportTarget Target =
        ExportTarget(Name, static_cast<TExportFormat>(Entry >= 1 ? Entry : 1));
    ExportFile(Target.FileName, Target.Format);
}

bool TfrmDuRovaza::ExportFile(const QString& FileName, TExportFormat Format) {
    bool Written = false;
    try {
        switch (Format) {
        case TExportFormat::Non:
            SavePuzzleFile(NativePath(FileName), *FGame);
            Written = true;
            break;
        case TExportFormat::Png:
            WriteExportFile(FileName, PngBytes(grdGame->PuzzlePicture()));
            Written = true;
            break;
        case TExportFormat::Pdf:
            WriteExportFile(FileName, PuzzlePdf(*FGame));
            Written = true;
            break;
        }
    } catch (...) {
        Written = false;
    }
    // Exporting leaves the document's name and mark alone: the export is a copy.
    if (!Written)
        ZyWarning(this, QStringLiteral("Error exporting file ") + ExtractFileName(FileName));
    return Written;
}

void TfrmDuRovaza::mnuFilePrintClick() {
    PreviewPuzzleSheet(this, *FGame);
}
