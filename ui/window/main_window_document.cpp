// The main window's document commands: Open, New based on a template, Save, Save as, the
// save-changes question, closing and File|Exit.
#include "ui/window/main_window.h"

#include "ui/window/auto_complete_run.h"
#include "ui/window/recent_files.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/zy_application.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>

#include <exception>
#include <string>

namespace {

std::string NativePath(const QString& FileName) {
    return QFile::encodeName(FileName).toStdString();
}

} // namespace

void TfrmDuRovaza::CreateDialogs() {
    dlgOpen = new TZyFileDialog(this, QFileDialog::AcceptOpen);
    dlgOpen->setObjectName(QStringLiteral("dlgOpen"));
    dlgSave = new TZyFileDialog(this, QFileDialog::AcceptSave);
    dlgSave->setObjectName(QStringLiteral("dlgSave"));
    dlgSave->setWindowTitle(QStringLiteral("Save ZY document"));
}

bool TfrmDuRovaza::IsTemplateName(const QString& Name) {
    const QString Last = ExtractFileName(Name);
    const int Dot = Last.lastIndexOf(QLatin1Char('.'));
    return Dot >= 0 && Last.mid(Dot) == QStringLiteral(".zyt");
}

bool TfrmDuRovaza::CheckSaved() {
    // A picture being drawn is not saved anywhere: leaving it takes a yes, and then the
    // puzzle from before the drawing is the one to ask about.
    if (Drawing()) {
        if (ZyConfirm(this, QString::fromUtf8(LeaveDrawingQuestion),
                      QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return false;
        CancelDrawing();
    }
    if (!FModified)
        return true;
    const auto Answer = ZyConfirm(this,
                                  QStringLiteral("Save changes to puzzle ") +
                                      ExtractFileName(FFileName) + QStringLiteral(" first?"),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (Answer == QMessageBox::Yes)
        return SaveDocument(true);
    return Answer == QMessageBox::No;
}

void TfrmDuRovaza::FormCloseQuery(bool& CanClose) {
    CanClose = CheckSaved();
}

void TfrmDuRovaza::closeEvent(QCloseEvent* Event) {
    if (FRunInterrupt) {
        // Auto complete is running: it stops after its current line, then closes the window.
        FRunInterrupt->RequestStop();
        FCloseAfterRun = true;
        Event->ignore();
        return;
    }
    bool CanClose = true;
    FormCloseQuery(CanClose);
    Event->setAccepted(CanClose);
}

bool TfrmDuRovaza::SaveDocument(bool AskTemplate) {
    if (FFileName == NoName)
        return SaveDocumentAs();
    if (AskTemplate && IsTemplateName(FFileName) &&
        ZyConfirm(this, QStringLiteral("Still save as template?"),
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::No)
        return SaveDocumentAs();
    try {
        FGame->SaveToFile(NativePath(FFileName));
    } catch (...) {
        // The file keeps what it held (the save replaces it only once the new text is written),
        // and so do the document's name and mark.
        ZyWarning(this, QStringLiteral("Error saving file ") + ExtractFileName(FFileName));
        return false;
    }
    SetModified(false);
    return true;
}

bool TfrmDuRovaza::SaveDocumentAs() {
    QString Name;
    // A document has room for the title only: the dialog says what else is lost.
    dlgSave->SetNote(FGame->Credits().Empty() ? QString() : CreditsLostNote());
    const bool Chosen = dlgSave->Execute(ZyDocumentFilter, Name);
    dlgSave->SetNote(QString());
    if (!Chosen)
        return false;
    // The document takes the new name before the write, also when the write then fails.
    SetFileName(Name);
    const bool Saved = SaveDocument(false);
    if (Saved)
        FRecent->Add(Name);
    return Saved;
}

void TfrmDuRovaza::OpenDocument(int FilterIndex) {
    if (!CheckSaved())
        return;
    QString Name;
    if (!dlgOpen->Execute(FilterIndex, Name))
        return;
    LoadDocument(Name);
}

void TfrmDuRovaza::LoadDocument(const QString& FileName) {
    // The file goes into a game of its own first: a file that cannot be read or parsed leaves
    // the open puzzle, its name and its mark as they were.
    TZyGame Loaded;
    try {
        Loaded.LoadFromFile(NativePath(FileName));
        if (Drawing())
            CancelDrawing();
        FGame->Assign(&Loaded);
        ClearUndo();
        ClearMarks();
        UpdateLayout(true);
        StartPlay();
        SetFileName(FileName);
        SetModified(false);
        FRecent->Add(FileName);
        // A template starts a new document without a name.
        if (IsTemplateName(FFileName))
            SetFileName(NoName);
    } catch (...) {
        ZyWarning(this, QStringLiteral("Error opening file ") + ExtractFileName(FileName) +
                            QLatin1Char('\n') + ZyExceptionMessage(std::current_exception()));
    }
}

void TfrmDuRovaza::mnuFileNewTemplateClick() {
    OpenDocument(ZyTemplateFilter);
}

void TfrmDuRovaza::mnuFileOpenClick() {
    OpenDocument(ZyDocumentFilter);
}

void TfrmDuRovaza::mnuFileSaveClick() {
    SaveDocument(true);
}

void TfrmDuRovaza::mnuFileSaveasClick() {
    SaveDocumentAs();
}

void TfrmDuRovaza::mnuFileExitClick() {
    // The application ends its event loop; the window goes with it, without a close event and
    // so without asking a second time.
    if (CheckSaved())
        QCoreApplication::exit(0);
}
