/*
 * Gives typed access to one QSettings object. The getters go through Read and check what comes
 * back; the setters go through Write, which stores the value and syncs. FDamaged is worked out
 * when the file is opened and ties the two together: while it is set Read answers nothing, and the
 * first Write empties the file and resets it. The default constructor finds its file by the
 * application's names, so ZySetApplicationNames has to run before it.
 */
#include "ui/window/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// The part before the slash is a group of the file. A key that is renamed no longer finds the
// value a user has kept under the old name.
const QString KeyGeometry = QStringLiteral("window/geometry");
const QString KeyState = QStringLiteral("window/state");
const QString KeyZoom = QStringLiteral("view/zoom");
const QString KeyFlagErrors = QStringLiteral("game/flagErrors");
const QString KeyFlagFixes = QStringLiteral("game/flagFixes");
const QString KeyRevealPerCell = QStringLiteral("game/revealPerCell");
const QString KeyRecent = QStringLiteral("files/recent");

QString FolderKey(const QString& Dialog) {
    return QStringLiteral("folders/") + Dialog;
}

// The settings file: the user's file of the organisation and application (an INI file on
// Linux), or a file of the INI format named outright.
std::unique_ptr<QSettings> OpenFile(const QString& FileName) {
    if (FileName.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QCoreApplication::organizationName(),
                                           QCoreApplication::applicationName());
    return std::make_unique<QSettings>(FileName, QSettings::IniFormat);
}

// A file that does not exist is not unreadable: its keys are simply missing, and the getters
// answer their defaults. A folder in the file's place does count.
bool Unreadable(const QString& FileName) {
    const QFileInfo Info(FileName);
    return Info.exists() && (!Info.isFile() || !Info.isReadable());
}

} // namespace

// Both names go into the path of the settings file, so a change to either makes the program look
// elsewhere and leave the kept settings behind.
void ZySetApplicationNames(QCoreApplication& Application) {
    Application.setOrganizationName(QStringLiteral("durovaza"));
    Application.setApplicationName(QStringLiteral("DU Rovaza"));
}

TZySettings::TZySettings() : FSettings(OpenFile(QString())) {
    FDamaged = FSettings->status() != QSettings::NoError || Unreadable(FSettings->fileName());
}

TZySettings::TZySettings(const QString& FileName) : FSettings(OpenFile(FileName)) {
    FDamaged = FSettings->status() != QSettings::NoError || Unreadable(FSettings->fileName());
}

// Defined here, where QSettings is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
TZySettings::~TZySettings() = default;

QString TZySettings::FileName() const {
    return FSettings->fileName();
}

QVariant TZySettings::Read(const QString& Key) const {
    if (FDamaged)
        return {};
    return FSettings->value(Key);
}

bool TZySettings::ReadBool(const QString& Key) const {
    // Only the words QSettings writes count: "1", "yes" or junk is no setting at all.
    const QVariant Value = Read(Key);
    // A value set during this run can come back as a bool, one read from INI text as a string.
    if (Value.typeId() == QMetaType::Bool)
        return Value.toBool();
    return Value.toString() == QStringLiteral("true");
}

void TZySettings::Write(const QString& Key, const QVariant& Value) {
    // The clearing has to come before setValue, or it would take the new value with it.
    if (FDamaged) {
        // What the damaged file held is dropped: the file starts again from this value.
        FSettings->clear();
        FDamaged = false;
    }
    FSettings->setValue(Key, Value);
    // Without this QSettings would hold the change back until a later turn of the event loop or
    // its destructor.
    FSettings->sync();
}

QByteArray TZySettings::Geometry() const {
    const QVariant Value = Read(KeyGeometry);
    // Plain text under this key, as after an edit by hand, is a string and gives an empty array.
    return Value.typeId() == QMetaType::QByteArray ? Value.toByteArray() : QByteArray();
}

void TZySettings::SetGeometry(const QByteArray& Value) {
    Write(KeyGeometry, Value);
}

QByteArray TZySettings::WindowState() const {
    const QVariant Value = Read(KeyState);
    return Value.typeId() == QMetaType::QByteArray ? Value.toByteArray() : QByteArray();
}

void TZySettings::SetWindowState(const QByteArray& Value) {
    Write(KeyState, Value);
}

int TZySettings::Zoom(int Default, int Least, int Most) const {
    bool Ok = false;
    // Going through text treats a number set in this run and one read from the file alike. With
    // Default 14, Least 8 and Most 40, "12" gives 12, while "50", "12pt" and a missing key give
    // 14.
    const int Value = Read(KeyZoom).toString().toInt(&Ok);
    return Ok && Value >= Least && Value <= Most ? Value : Default;
}

void TZySettings::SetZoom(int Value) {
    Write(KeyZoom, Value);
}

bool TZySettings::FlagErrors() const {
    return ReadBool(KeyFlagErrors);
}

void TZySettings::SetFlagErrors(bool Value) {
    Write(KeyFlagErrors, Value);
}

bool TZySettings::FlagFixes() const {
    return ReadBool(KeyFlagFixes);
}

void TZySettings::SetFlagFixes(bool Value) {
    Write(KeyFlagFixes, Value);
}

bool TZySettings::RevealPerCell() const {
    return ReadBool(KeyRevealPerCell);
}

void TZySettings::SetRevealPerCell(bool Value) {
    Write(KeyRevealPerCell, Value);
}

QString TZySettings::Folder(const QString& Dialog) const {
    const QString Value = Read(FolderKey(Dialog)).toString();
    // A relative path would mean another folder with each current directory, so it counts as none.
    if (Value.isEmpty() || !QDir::isAbsolutePath(Value) || !QFileInfo(Value).isDir())
        return {};
    return Value;
}

void TZySettings::SetFolder(const QString& Dialog, const QString& Folder) {
    // An empty Folder leaves the kept one in place, and an unchanged one saves a write. In a
    // damaged file Read finds nothing, so a folder that is not empty gets written.
    if (Folder.isEmpty() || Folder == Read(FolderKey(Dialog)).toString())
        return;
    Write(FolderKey(Dialog), Folder);
}

// Repeats are found by exact text, without cleaning the paths: "/a", "b", "/a", "/c" gives "/a",
// "/c". The number of files is not limited here.
QStringList TZySettings::RecentFiles() const {
    const QVariant Value = Read(KeyRecent);
    QStringList Files;
    // A single entry reads back as a string, several as a list.
    const QStringList Kept = Value.typeId() == QMetaType::QStringList ? Value.toStringList()
                             : Value.typeId() == QMetaType::QString ? QStringList{Value.toString()}
                                                                    : QStringList{};
    for (const QString& File : Kept)
        if (QDir::isAbsolutePath(File) && !Files.contains(File))
            Files << File;
    return Files;
}

void TZySettings::SetRecentFiles(const QStringList& Files) {
    Write(KeyRecent, Files);
}
