// The open and save dialogs of puzzle files: Qt's own (non-native) file dialog, so that it looks
// the same everywhere and tests can drive it, set up for documents and templates.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

// Filter entries, numbered from 1 in the order of ZyFileFilters().
inline constexpr int ZyDocumentFilter = 1;
inline constexpr int ZyTemplateFilter = 2;
inline constexpr int ZyAllFilesFilter = 3;

// "ZY document (*.zyd)", "ZY template (*.zyt)", "All (*)". The last one matches every name:
// "*.*" would hide the names without a dot.
const QStringList& ZyFileFilters();

class TZyFileDialog : public QFileDialog {
    Q_OBJECT
public:
    // An open dialog (AcceptOpen) takes the name of a file that does not exist, too; a save
    // dialog (AcceptSave) asks before it replaces a file. Both add ".zyd" to a name without an
    // extension and accept a name only in a folder that exists.
    TZyFileDialog(QWidget* Parent, AcceptMode Mode);

    // Empties the file name, chooses filter entry FilterIndex (1-based) and runs the dialog.
    // Returns whether the user chose a file, and then its full path in FileName.
    bool Execute(int FilterIndex, QString& FileName);

    // The text of the file-name field.
    QString TypedName() const;

protected:
    void accept() override;
};
