// The main window on the desktop: its standard shortcuts, File | Open recent, files dropped
// on the window and the command line's file.
#include "ui/window/main_window.h"

#include "ui/exchange/exchange_files.h"
#include "ui/window/file_drop.h"
#include "ui/window/recent_files.h"
#include "ui/window/standard_keys.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMenu>

void TfrmDuRovaza::CreateDesktopParts() {
    ApplyStandardKeys(*this);
    FRecent = new TRecentFiles(this);
    connect(FRecent, &TRecentFiles::fileChosen, this, &TfrmDuRovaza::OpenAskedFile);
    FDrop = new TFileDrop(this);
    connect(FDrop, &TFileDrop::fileDropped, this, &TfrmDuRovaza::OpenAskedFile);
}

void TfrmDuRovaza::mnuFileRecentClick() {
    if (auto* Menu = findChild<QMenu*>(QStringLiteral("mnuFileRecent")))
        FRecent->FillMenu(*Menu);
}

void TfrmDuRovaza::OpenPuzzleFile(const QString& FileName) {
    const QString Path = QFileInfo(FileName).absoluteFilePath();
    // A puzzle of another program or a picture is imported; everything else, whatever its
    // name, is read as a document, whose error box then says what was wrong with it.
    const bool Picture = !IsTemplateName(Path) && !Path.endsWith(QStringLiteral(".zyd")) &&
                         !QImageReader::imageFormat(Path).isEmpty();
    if (IsPuzzleExchangeName(Path) || Picture)
        ImportFile(Path);
    else
        LoadDocument(Path);
}

void TfrmDuRovaza::OpenAskedFile(const QString& FileName) {
    if (CheckSaved())
        OpenPuzzleFile(FileName);
}
