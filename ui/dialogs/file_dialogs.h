// The open and save dialogs of puzzle files, set up for documents and templates: the desktop's
// own file dialog (GTK's, KDE's, or the file chooser portal's in a sandbox) where the platform
// has one, else Qt's.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

// Filter entries, numbered from 1 in the order of ZyFileFilters().
inline constexpr int ZyDocumentFilter = 1;
inline constexpr int ZyTemplateFilter = 2;
inline constexpr int ZyAllFilesFilter = 3;

// "ZY document (*.zyd)", "ZY template (*.zyt)", "All (*)". The last one matches every name:
// "*.*" would hide the names without a dot.
QStringList ZyFileFilters();

// Whether the file dialogs are Qt's own instead of the desktop's: when the environment
// variable DUROVAZA_QT_FILE_DIALOG is set to anything but "0" or nothing. The tests drive Qt's.
bool ZyQtFileDialogs();
// Sets a dialog up as ZyQtFileDialogs says.
void ZyChooseFileDialog(QFileDialog& Dialog);

// Whether the user may write Path: an existing file, or the folder that a new file would go
// into. The default asks access(W_OK) for the real user and also refuses anything that has no
// write permission bit at all, which an administrator could write all the same.
using TWriteCheck = std::function<bool(const QString& Path)>;
bool MayWrite(const QString& Path);
// The default check.
bool AccessMayWrite(const QString& Path);
// Test seam: replaces the check; an empty function brings the default back.
void SetWriteCheck(TWriteCheck Check);

// The settings of one of the window's file dialogs. The object itself is never shown: every
// run builds a fresh dialog from these settings and destroys it when it ends, so nothing of a
// run (the typed name, the name completion's popup) is left behind for the next one or on
// the screen.
class TZyFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // An open dialog (AcceptOpen) takes the name of a file that does not exist, too; a save
    // dialog (AcceptSave) asks before it replaces a file and refuses a read-only file or a
    // folder the user may not write into (MayWrite). Both add ".zyd" to a name without an
    // extension and accept a name only in a folder that exists. Qt's dialog stays open after
    // the message about a refused name; the desktop's has closed by then, and comes again in
    // the same folder. The dialogs of other files (import, export) set their own filters, file
    // mode and suffix on these settings.
    TZyFileDialog(QWidget* Parent, AcceptMode Mode);

    // Runs a new dialog of these settings with an empty file name and filter entry FilterIndex
    // (1-based, of the settings' name filters), in the folder of the last run. Returns whether
    // the user chose a file, and then its full path in Path.
    bool Execute(int FilterIndex, QString& Path);
    // The filter entry (1-based) the last run ended with, 0 before the first.
    int ChosenFilter() const { return FChosenFilter; }

    // The text of the file-name field of these settings: always empty, runs use their own.
    QString TypedName() const;

    // The folder the next run starts in: the one the last run ended in; empty before the
    // first run, for the working folder.
    const QString& Folder() const { return FFolder; }
    void SetFolder(const QString& Folder) {
        FFolder = Folder;
        setDirectory(Folder);
    }

    // A line the runs show below the file list (the label "lblNote"); empty for none.
    const QString& Note() const { return FNote; }
    void SetNote(const QString& Note) { FNote = Note; }

signals:
    // A run ended in Folder (chosen or not).
    void folderChanged(const QString& Folder);

private:
    // The folder the last run ended in; empty before the first run.
    QString FFolder;
    QString FNote;
    int FChosenFilter = 0;
};
