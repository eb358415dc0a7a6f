// The user's settings, kept between runs in one file of the user's config folder
// ($XDG_CONFIG_HOME/durovaza/DU Rovaza.conf, ~/.config by default).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QCoreApplication;
class QSettings;

// The organisation and application names that the settings file and the user's folders are
// named after. The program sets them once, before anything reads a setting.
void ZySetApplicationNames(QCoreApplication& Application);

// A typed view of the settings file. Every getter checks what the file holds and answers its
// default for a value that is missing, of the wrong kind or out of range; a file that cannot
// be read or parsed (Damaged) gives the defaults throughout and is written afresh on the first
// change. Every setter writes the file at once.
class TZySettings {
public:
    // The settings file of the application's organisation and name.
    TZySettings();
    // Another file: a test's own.
    explicit TZySettings(const QString& FileName);
    ~TZySettings();
    TZySettings(const TZySettings&) = delete;
    TZySettings& operator=(const TZySettings&) = delete;

    // The file's full path.
    QString FileName() const;
    // The file could not be read or parsed when it was opened.
    bool Damaged() const { return FDamaged; }

    // The main window's geometry and state (QMainWindow::saveGeometry, saveState); empty when
    // none was kept.
    QByteArray Geometry() const;
    void SetGeometry(const QByteArray& Value);
    QByteArray WindowState() const;
    void SetWindowState(const QByteArray& Value);

    // The board font height that zoom steps through; Default when none was kept or the kept
    // one is outside [Least, Most].
    int Zoom(int Default, int Least, int Most) const;
    void SetZoom(int Value);

    // Game | Flag errors, Game | Flag fix points, and Game | Reveal fix points | Per cell
    // (false: Per row/column). Off by default.
    bool FlagErrors() const;
    void SetFlagErrors(bool Value);
    bool FlagFixes() const;
    void SetFlagFixes(bool Value);
    bool RevealPerCell() const;
    void SetRevealPerCell(bool Value);

    // The folder a file dialog (named by its object name) last ended in; empty when none was
    // kept or it is no folder any more.
    QString Folder(const QString& Dialog) const;
    void SetFolder(const QString& Dialog, const QString& Folder);

    // The recently opened files, newest first: absolute paths, each once.
    QStringList RecentFiles() const;
    void SetRecentFiles(const QStringList& Files);

private:
    // What the file holds for Key; invalid for a damaged file or a missing key.
    QVariant Read(const QString& Key) const;
    bool ReadBool(const QString& Key) const;
    void Write(const QString& Key, const QVariant& Value);

    std::unique_ptr<QSettings> FSettings;
    bool FDamaged = false;
};
