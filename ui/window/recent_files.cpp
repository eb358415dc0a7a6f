/*
 * Keeps a list of file paths, newest first, and shows it as a menu. SetFiles, Add, Remove and
 * Clear change FFiles and emit changed only when the list differs afterwards. FillMenu builds the
 * items from the list as it stands; a click goes to Choose, which looks at the disk again and then
 * either emits fileChosen or drops the path.
 */
#include "ui/window/recent_files.h"

#include "ui/dialogs/message_box.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// Names longer than this lose their middle.
constexpr int LongestName = 48;

// One spelling for each path lets plain string comparison find repeats: in the folder /home/a,
// "b/../c.txt" becomes "/home/a/c.txt". Symbolic links are not followed.
QString Absolute(const QString& Path) {
    return QDir::cleanPath(QFileInfo(Path).absoluteFilePath());
}

} // namespace

TRecentFiles::TRecentFiles(QWidget* Window) : QObject(Window), FWindow(Window) {}

void TRecentFiles::SetFiles(const QStringList& Files) {
    QStringList Kept;
    for (const QString& File : Files)
        if (QDir::isAbsolutePath(File) && !Kept.contains(QDir::cleanPath(File)) &&
            Kept.size() < MaxCount)
            Kept << QDir::cleanPath(File);
    if (Kept == FFiles)
        return;
    FFiles = Kept;
    emit changed();
}

void TRecentFiles::Add(const QString& Path) {
    const QString File = Absolute(Path);
    QStringList Files = FFiles;
    // Taking the path out first moves a known file instead of repeating it: adding c to a, b, c
    // gives c, a, b.
    Files.removeAll(File);
    Files.prepend(File);
    while (Files.size() > MaxCount)
        Files.removeLast();
    if (Files == FFiles)
        return;
    FFiles = Files;
    emit changed();
}

void TRecentFiles::Remove(const QString& Path) {
    if (FFiles.removeAll(Absolute(Path)) > 0)
        emit changed();
}

void TRecentFiles::Clear() {
    if (FFiles.isEmpty())
        return;
    FFiles.clear();
    emit changed();
}

QString TRecentFiles::ShortName(const QString& Path) {
    const QString Name = QFileInfo(Path).fileName();
    if (Name.size() <= LongestName)
        return Name;
    // (48 - 1) / 2 is 23, so a long name becomes 23 + 1 + 23 = 47 characters, and its end keeps
    // the extension.
    const int Half = (LongestName - 1) / 2;
    return Name.left(Half) + QChar(0x2026) + Name.right(Half);
}

void TRecentFiles::FillMenu(QMenu& Menu) {
    // The menu owns the actions made by addAction, so clearing deletes them together with their
    // connections.
    Menu.clear();
    for (int i = 0; i < FFiles.size(); ++i) {
        // A copy, which the lambda below copies again: Choose may take the path out of FFiles and
        // still needs it for its message.
        const QString File = FFiles[i];
        // "&1" to "&9", then "1&0": each item has a key of its own. An ampersand of the name
        // shows as one.
        const QString Number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        QString Name = ShortName(File);
        // Done after the shortening, which could otherwise cut a doubled ampersand in two.
        Name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* Item = Menu.addAction(Number + QLatin1Char(' ') + Name);
        Item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        Item->setData(File);
        const bool Exists = QFileInfo::exists(File);
        Item->setEnabled(Exists);
        const QString Hint = Exists ? File : tr("%1 (no longer there)").arg(File);
        Item->setStatusTip(Hint);
        Item->setToolTip(Hint);
        connect(Item, &QAction::triggered, this, [this, File] { Choose(File); });
    }
    Menu.setToolTipsVisible(true);
    if (!FFiles.isEmpty())
        Menu.addSeparator();
    QAction* ClearItem = Menu.addAction(tr("&Clear list"));
    ClearItem->setObjectName(QStringLiteral("mnuFileRecentClear"));
    ClearItem->setStatusTip(tr("Forget the files opened lately"));
    ClearItem->setEnabled(!FFiles.isEmpty());
    connect(ClearItem, &QAction::triggered, this, &TRecentFiles::Clear);
}

void TRecentFiles::Choose(const QString& Path) {
    if (!QFileInfo::exists(Path)) {
        Remove(Path);
        ZyWarning(FWindow, tr("%1\nThe file no longer exists; it is taken off the list of recent "
                              "files.")
                               .arg(Path));
        return;
    }
    emit fileChosen(Path);
}
