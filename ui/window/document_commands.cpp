#include "ui/window/document_commands.h"

#include "model/zy_definition.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/zy_application.h"
#include "ui/dialogs/zy_wizard.h"
#include "ui/exchange/exchange_files.h"
#include "ui/window/auto_complete_command.h"
#include "ui/window/board_layout.h"
#include "ui/window/drawing_mode.h"
#include "ui/window/exchange_commands.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/recent_files.h"
#include "ui/window/status_messages.h"
#include "ui/window/window_parts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMainWindow>
#include <QUndoStack>

#include <exception>
#include <string>

const QString TDocumentCommands::NoName = QStringLiteral("<no name>");

namespace {

// The name the window shows for a file; a document without a file has none.
QString ShownName(const QString& FileName) {
    return FileName == TDocumentCommands::NoName ? TDocumentCommands::tr("<no name>")
                                                 : TDocumentCommands::ExtractFileName(FileName);
}

} // namespace

namespace {

std::string NativePath(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

} // namespace

TDocumentCommands::TDocumentCommands(TWindowParts& Parts) : FParts(Parts) {
    dlgOpen = new TZyFileDialog(Parts.Window, QFileDialog::AcceptOpen);
    dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
    dlgSave = new TZyFileDialog(Parts.Window, QFileDialog::AcceptSave);
    dlgSave->setObjectName(QStringLiteral("dlgSave"));
    dlgSave->setWindowTitle(tr("Save ZY document"));
    connect(Parts.Runs.get(), &TPlayRuns::stepsModifyChanged, this,
            &TDocumentCommands::UpdateModified);
    Parts.Window->installEventFilter(this);
}

bool TDocumentCommands::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != FParts.Window || Event->type() != QEvent::Close)
        return false;
    // Auto complete is running: it stops after its current line, then closes the window.
    if (FParts.AutoComplete->StopAndCloseAfter())
        Event->ignore();
    else
        Event->setAccepted(CheckSaved());
    return true;
}

QString TDocumentCommands::ExtractFileName(const QString& Path) {
    return Path.mid(Path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool TDocumentCommands::IsTemplateName(const QString& Name) {
    const QString Last = ExtractFileName(Name);
    const int Dot = Last.lastIndexOf(QLatin1Char('.'));
    return Dot >= 0 && Last.mid(Dot) == QStringLiteral(".zyt");
}

void TDocumentCommands::SetFileName(const QString& Name) {
    FFileName = Name;
    UpdateCaption();
}

void TDocumentCommands::SetModified(bool Value) {
    FModifiedApart = Value;
    if (!Value)
        FParts.Runs->UndoStack()->setClean();
    UpdateModified();
}

void TDocumentCommands::UpdateModified() {
    // Modified when something apart from the stack changed the document since it was saved, or
    // when a step that changes it lies between the saved state and the current one.
    FModified = FModifiedApart || FParts.Runs->StepsModify();
    UpdateCaption();
}

void TDocumentCommands::UpdateCaption() {
    // The caption names what is on the board: a new or imported picture is an unnamed, new
    // document from its start, though the puzzle from before keeps its name to come back to.
    const bool NewPicture =
        FParts.Drawing && FParts.Drawing->Active() && FParts.Drawing->NewDocument();
    FParts.Window->setWindowTitle(
        tr("Du Rovaza %1 %2")
            .arg(FModified || NewPicture ? QStringLiteral("+") : QStringLiteral("-"),
                 ShownName(NewPicture ? NoName : FFileName)));
}

bool TDocumentCommands::CheckSaved() {
    // A picture being drawn is not saved anywhere: leaving it takes a yes, and then the
    // puzzle from before the drawing is the one to ask about.
    if (FParts.Drawing->Active()) {
        if (ZyConfirm(FParts.Window, TDrawingMode::tr(TDrawingMode::LeaveDrawingQuestion),
                      QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return false;
        // A new or imported picture hid a puzzle that was asked about as the picture began:
        // the picture was all there was to lose.
        const bool NewPicture = FParts.Drawing->NewDocument();
        FParts.Drawing->CancelDrawing();
        if (NewPicture)
            return true;
    }
    if (!FModified)
        return true;
    const auto Answer =
        ZyConfirm(FParts.Window, tr("Save changes to puzzle %1 first?").arg(ShownName(FFileName)),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (Answer == QMessageBox::Yes)
        return SaveDocument(true);
    return Answer == QMessageBox::No;
}

bool TDocumentCommands::SaveDocument(bool AskTemplate) {
    if (FFileName == NoName)
        return SaveDocumentAs();
    if (AskTemplate && IsTemplateName(FFileName) &&
        ZyConfirm(FParts.Window, tr("Still save as template?"),
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return SaveDocumentAs();
    try {
        FParts.Host->Game().SaveToFile(NativePath(FFileName));
    } catch (...) {
        // The file keeps what it held (the save replaces it only once the new text is written),
        // and so do the document's name and mark.
        ZyWarning(FParts.Window, tr("Error saving file %1").arg(ShownName(FFileName)));
        return false;
    }
    SetModified(false);
    return true;
}

QString TDocumentCommands::CreditsLostNote() {
    return tr("A ZY document keeps the title only: the author, copyright and catalogue entry are "
              "lost. Export as .non to keep them.");
}

bool TDocumentCommands::SaveDocumentAs() {
    QString Name;
    // A document has room for the title only: the dialog says what else is lost.
    dlgSave->SetNote(FParts.Host->Game().Credits().Empty() ? QString() : CreditsLostNote());
    const bool Chosen = dlgSave->Execute(ZyDocumentFilter, Name);
    dlgSave->SetNote(QString());
    if (!Chosen)
        return false;
    // The document takes the new name before the write, also when the write then fails.
    SetFileName(Name);
    const bool Saved = SaveDocument(false);
    if (Saved)
        FParts.Recent->Add(Name);
    return Saved;
}

void TDocumentCommands::OpenDocument(int FilterIndex) {
    if (!CheckSaved())
        return;
    QString Name;
    if (!dlgOpen->Execute(FilterIndex, Name))
        return;
    LoadDocument(Name);
}

void TDocumentCommands::PuzzleArrived() {
    FParts.Runs->ClearUndo();
    FParts.View->SetMarks({});
    FParts.Layout->UpdateLayout(true);
    FParts.Status->StartPlay();
}

void TDocumentCommands::LoadDocument(const QString& FileName) {
    // The file goes into a game of its own first: a file that cannot be read or parsed leaves
    // the open puzzle, its name and its mark as they were.
    TZyGame Loaded;
    try {
        Loaded.LoadFromFile(NativePath(FileName));
        if (FParts.Drawing->Active())
            FParts.Drawing->CancelDrawing();
        FParts.Host->Assign(&Loaded);
        PuzzleArrived();
        SetFileName(FileName);
        SetModified(false);
        FParts.Recent->Add(FileName);
        // A template starts a new document without a name.
        if (IsTemplateName(FFileName))
            SetFileName(NoName);
    } catch (...) {
        ZyWarning(FParts.Window, tr("Error opening file %1").arg(ExtractFileName(FileName)) +
                                     QLatin1Char('\n') +
                                     ZyExceptionMessage(std::current_exception()));
    }
}

void TDocumentCommands::OpenPuzzleFile(const QString& FileName) {
    const QString Path = QFileInfo(FileName).absoluteFilePath();
    // A puzzle of another program or a picture is imported; everything else, whatever its
    // name, is read as a document, whose error box then says what was wrong with it.
    const bool Picture = !IsTemplateName(Path) && !Path.endsWith(QStringLiteral(".zyd")) &&
                         !QImageReader::imageFormat(Path).isEmpty();
    if (IsPuzzleExchangeName(Path) || Picture)
        FParts.Exchange->ImportFile(Path);
    else
        LoadDocument(Path);
}

void TDocumentCommands::OpenAskedFile(const QString& FileName) {
    if (CheckSaved())
        OpenPuzzleFile(FileName);
}

void TDocumentCommands::TakeNewPuzzle(const TZyPuzzle& Puzzle) {
    if (FParts.Drawing->Active())
        FParts.Drawing->CancelDrawing();
    FParts.Host->Assign(&Puzzle);
    PuzzleArrived();
    SetFileName(NoName);
    SetModified(true);
}

void TDocumentCommands::DesignNew() {
    if (!CheckSaved())
        return;
    TZyDefinition Design;
    if (RunDesignWizard(FParts.Window, TfrmZyWizard::tr(ZyNewDesignTask), nullptr, Design))
        TakeNewPuzzle(Design);
}

void TDocumentCommands::Redesign() {
    if (!CheckSaved())
        return;
    TZyDefinition Design;
    if (RunDesignWizard(FParts.Window, TfrmZyWizard::tr(ZyRedesignTask), &FParts.Host->Game(),
                        Design))
        TakeNewPuzzle(Design);
}

void TDocumentCommands::Exit() {
    // The application ends its event loop; the window goes with it, without a close event and
    // so without asking a second time.
    if (CheckSaved())
        QCoreApplication::exit(0);
}
