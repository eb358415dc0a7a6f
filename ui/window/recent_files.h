// File | Open recent: the documents and imports opened lately, newest first.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

class TRecentFiles : public QObject {
    Q_OBJECT
public:
    // The list keeps this many files; an older one drops off its end.
    static constexpr int MaxCount = 10;

    // Window is where the message about a vanished file shows.
    explicit TRecentFiles(QWidget* Window);

    // Absolute paths, newest first, each once.
    const QStringList& Files() const { return FFiles; }
    // Takes a kept list: relative paths and repeats are dropped, the newest MaxCount kept.
    void SetFiles(const QStringList& Files);
    // Path (made absolute) goes to the front of the list.
    void Add(const QString& Path);
    void Remove(const QString& Path);
    void Clear();

    // Fills Menu with one item per file (the file name, shortened; the full path as its hint
    // and tooltip; greyed out when the file no longer exists), a separator and "Clear list",
    // which alone shows when the list is empty.
    void FillMenu(QMenu& Menu);
    // An item of the menu was chosen: fileChosen for a file that exists; for one that
    // vanished since, a message says so and the file leaves the list.
    void Choose(const QString& Path);

    // How a path shows in the menu: its file name, the middle of a long one left out.
    static QString ShortName(const QString& Path);

signals:
    void changed();
    void fileChosen(const QString& Path);

private:
    QWidget* FWindow;
    QStringList FFiles;
};
