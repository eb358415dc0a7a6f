#include "ui/dialogs/file_dialogs.h"

#include "ui/dialogs/message_box.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QLineEdit* NameEdit(const QFileDialog& Dialog) {
    return Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

TWriteCheck& WriteCheck() {
    static TWriteCheck Check;
    return Check;
}

// One run of a file dialog: checks the chosen name before the dialog may close.
class TFileDialogRun : public QFileDialog {
public:
    TFileDialogRun(QWidget* Parent, const QFileDialog& Settings) : QFileDialog(Parent) {
        setObjectName(Settings.objectName());
        setOptions(Settings.options());
        setAcceptMode(Settings.acceptMode());
        setFileMode(Settings.fileMode());
        setNameFilters(Settings.nameFilters());
        setDefaultSuffix(Settings.defaultSuffix());
        setSizeGripEnabled(Settings.isSizeGripEnabled());
        setWindowTitle(Settings.windowTitle());
        // The dialog's own guesses at its columns are too narrow for sizes in KiB, the names
        // of file types and dates with their year, and its places for their names: it comes
        // up wider, and the columns take the width of what they list once a folder is read.
        const QFontMetrics Metrics = fontMetrics();
        resize(std::max(width(), Metrics.averageCharWidth() * 132),
               std::max(height(), Metrics.height() * 28));
        FitColumns();
        if (auto* Files = findChild<QFileSystemModel*>())
            connect(Files, &QFileSystemModel::directoryLoaded, this, [this] { FitColumns(); });
    }

    // Qt's dialog is showing: the desktop's has no widgets of Qt's.
    bool QtDialog() const { return NameEdit(*this) != nullptr; }

    // A refused name keeps the dialog open, after a message that says why (over the window
    // once the dialog has gone).
    bool MayClose(const QFileInfo& Chosen) {
        QWidget* Over = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
        // A folder itself is left to the dialog, which opens it.
        if (Chosen.isDir())
            return true;
        const QString Path = Chosen.absoluteFilePath();
        // A name in a folder that does not exist is refused, so that neither a load nor a save
        // is tried there.
        if (!QFileInfo(Chosen.absolutePath()).isDir()) {
            ZyWarning(Over, Path + TZyFileDialog::tr("\nPath does not exist.\nCheck the path and "
                                                     "try again."));
            return false;
        }
        if (acceptMode() != AcceptSave)
            return true;
        if (Chosen.exists() && !MayWrite(Path)) {
            ZyWarning(Over, Path + TZyFileDialog::tr("\nThis file is set to read-only.\nTry again "
                                                     "with a different file name."));
            return false;
        }
        if (!Chosen.exists() && !MayWrite(Chosen.absolutePath())) {
            ZyWarning(Over, Path + TZyFileDialog::tr("\nYou don't have permission to save in this "
                                                     "location.\nChoose another folder."));
            return false;
        }
        return true;
    }

protected:
    void accept() override {
        // The desktop's dialog has closed itself already: a name it gave is checked once the
        // run has returned (Execute), and a refused one brings the dialog back.
        const QStringList Files = selectedFiles();
        if (QtDialog() && !Files.isEmpty() && !MayClose(QFileInfo(Files.first())))
            return;
        QFileDialog::accept();
    }

private:
    // The list's columns after the name as wide as their entries, the places as wide as
    // theirs; the name column keeps its width.
    void FitColumns() {
        auto* Tree = findChild<QTreeView*>(QStringLiteral("treeView"));
        if (Tree && Tree->model()) {
            for (int Column = 1; Column < Tree->model()->columnCount(); ++Column)
                Tree->resizeColumnToContents(Column);
            // Wider where the columns need it, as far as the screen allows.
            const int Missing = Tree->header()->length() - Tree->viewport()->width();
            const QScreen* Screen = screen();
            if (Missing > 0 && Screen && !isMaximized())
                resize(std::min(width() + Missing, Screen->availableGeometry().width()), height());
        }
        auto* Places = findChild<QListView*>(QStringLiteral("sidebar"));
        auto* Split = findChild<QSplitter*>(QStringLiteral("splitter"));
        if (!Places || !Split || Split->count() != 2)
            return;
        QList<int> Sizes = Split->sizes();
        const int Wanted = Places->sizeHintForColumn(0) + 2 * Places->frameWidth() +
                           Places->verticalScrollBar()->sizeHint().width();
        if (Sizes[0] < Wanted && Sizes[1] > Wanted - Sizes[0]) {
            Sizes[1] -= Wanted - Sizes[0];
            Sizes[0] = Wanted;
            Split->setSizes(Sizes);
        }
    }
};

} // namespace

QStringList ZyFileFilters() {
    return {TZyFileDialog::tr("ZY document (*.zyd)"), TZyFileDialog::tr("ZY template (*.zyt)"),
            TZyFileDialog::tr("All (*)")};
}

bool ZyQtFileDialogs() {
    const QByteArray Value = qgetenv("DUROVAZA_QT_FILE_DIALOG");
    return !Value.isEmpty() && Value != "0";
}

void ZyChooseFileDialog(QFileDialog& Dialog) {
    Dialog.setOption(QFileDialog::DontUseNativeDialog, ZyQtFileDialogs());
}

bool AccessMayWrite(const QString& Path) {
    const QByteArray Native = QFile::encodeName(Path);
    struct stat Info {};
    if (::stat(Native.constData(), &Info) != 0)
        return false;
    return (Info.st_mode & 0222) != 0 && ::access(Native.constData(), W_OK) == 0;
}

bool MayWrite(const QString& Path) {
    return WriteCheck() ? WriteCheck()(Path) : AccessMayWrite(Path);
}

void SetWriteCheck(TWriteCheck Check) {
    WriteCheck() = std::move(Check);
}

TZyFileDialog::TZyFileDialog(QWidget* Parent, AcceptMode Mode) : QFileDialog(Parent) {
    ZyChooseFileDialog(*this);
    setAcceptMode(Mode);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(ZyFileFilters());
    setDefaultSuffix(QStringLiteral("zyd"));
    setSizeGripEnabled(true);
}

QString TZyFileDialog::TypedName() const {
    const QLineEdit* Edit = NameEdit(*this);
    return Edit ? Edit->text() : QString();
}

bool TZyFileDialog::Execute(int FilterIndex, QString& Path) {
    QString Folder = FFolder;
    QString Filter;
    bool NoteShown = FNote.isEmpty();
    const QStringList Filters = nameFilters();
    if (FilterIndex >= 1 && FilterIndex <= Filters.size())
        Filter = Filters[FilterIndex - 1];
    bool Chosen = false;
    QString Name;
    for (;;) {
        TFileDialogRun Run(parentWidget(), *this);
        if (!Folder.isEmpty())
            Run.setDirectory(Folder);
        if (!Filter.isEmpty())
            Run.selectNameFilter(Filter);
        if (!FNote.isEmpty()) {
            // Below the dialog's own rows, across them all.
            auto* Note = new QLabel(FNote, &Run);
            Note->setObjectName(QStringLiteral("lblNote"));
            Note->setWordWrap(true);
            if (auto* Grid = qobject_cast<QGridLayout*>(Run.layout())) {
                Grid->addWidget(Note, Grid->rowCount(), 0, 1, Grid->columnCount());
                NoteShown = true;
            }
        }
        Chosen = Run.exec() == QDialog::Accepted && !Run.selectedFiles().isEmpty();
        Folder = Run.directory().absolutePath();
        if (Chosen)
            Name = Run.selectedFiles().first();
        Filter = Run.selectedNameFilter();
        // What the desktop's dialog gave is checked now; Qt's checked it before it closed.
        if (!Chosen || Run.MayClose(QFileInfo(Name)))
            break;
    }
    FChosenFilter = static_cast<int>(Filters.indexOf(Filter)) + 1;
    if (Folder != FFolder) {
        SetFolder(Folder);
        emit folderChanged(Folder);
    }
    // The desktop's dialog has no room for the note: it comes in a box of its own.
    if (Chosen && !NoteShown)
        ZyShowMessage(parentWidget(), FNote);
    if (Chosen)
        Path = Name;
    return Chosen;
}
