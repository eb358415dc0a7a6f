/*
 * Keeps the best time per puzzle in a map and mirrors that map in a JSON file. Load must run first
 * to bring in earlier records, since Save writes the whole map and knows nothing of entries that
 * were not loaded. Callers get a puzzle's key from KeyOf, look it up with Find and offer a new
 * time to Add, which saves when it takes it.
 */
#include "ui/dialogs/play_records.h"

#include "model/atomic_file.h"
#include "model/zy_puzzle.h"
#include "model/zy_stripe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

// Load accepts exactly this number. Raising it makes files written before count as unreadable, so
// they would be set aside.
constexpr int FileVersion = 1;

// TPlayRecords has no tr() of its own, so the context is passed by hand; it must match the one in
// the QT_TRANSLATE_NOOP marks.
QString Tr(const char* Text) {
    return QCoreApplication::translate("TPlayRecords", Text);
}

// The record of one entry of the file, or nothing when it is not one.
std::optional<std::pair<QString, TPlayRecord>> ReadEntry(const QJsonValue& Value) {
    if (!Value.isObject())
        return std::nullopt;
    const QJsonObject Entry = Value.toObject();
    const QString Key = Entry.value(QStringLiteral("clues")).toString();
    const QJsonValue Best = Entry.value(QStringLiteral("best_ms"));
    TPlayRecord Record;
    // A missing or non-numeric time turns into -1, which the check below refuses. Hints and
    // picture are optional and fall back to 0 and an empty text.
    Record.BestMilliseconds = static_cast<long long>(Best.toDouble(-1));
    Record.When =
        QDateTime::fromString(Entry.value(QStringLiteral("date")).toString(), Qt::ISODate);
    Record.Hints = Entry.value(QStringLiteral("hints")).toInt(0);
    Record.Picture = Entry.value(QStringLiteral("picture")).toString();
    if (Key.isEmpty() || !Best.isDouble() || Record.BestMilliseconds < 0 || !Record.When.isValid())
        return std::nullopt;
    return std::make_pair(Key, Record);
}

} // namespace

TPlayRecords::TPlayRecords(QString FileName) : FFileName(std::move(FileName)) {}

namespace {

QString& DefaultOverride() {
    static QString Name;
    return Name;
}

} // namespace

void TPlayRecords::SetDefaultFileName(const QString& FileName) {
    DefaultOverride() = FileName;
}

QString TPlayRecords::DefaultFileName() {
    if (!DefaultOverride().isEmpty())
        return DefaultOverride();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("records.json"));
}

// The digest covers the size, then the rows, then the columns. The slash after each stripe keeps
// clue lists apart: without it, the texts 1 and 11 would join to the same as 11 and 1. Any change
// to this text gives every puzzle a new key, and the stored records would no longer be found.
QString TPlayRecords::KeyOf(const TZyPuzzle& Puzzle) {
    std::string Text = std::to_string(Puzzle.StripeCount(skRow)) + "x" +
                       std::to_string(Puzzle.StripeCount(skColumn));
    for (const TStripeKind Kind : {skRow, skColumn}) {
        Text += '\n';
        for (int i = 0; i < Puzzle.StripeCount(Kind); ++i)
            Text += Puzzle.Stripes(i, Kind).Text() + '/';
    }
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(Text), QCryptographicHash::Sha256)
            .toHex());
}

// Board must hold Rows x Cols cells, row after row: with 3 columns, row 1, column 2 is at index 5.
// A cell in any state but black becomes '-'.
QString TPlayRecords::PictureText(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Board) {
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    QString Text;
    for (int r = 0; r < Rows; ++r) {
        if (r > 0)
            Text += QLatin1Char('/');
        for (int c = 0; c < Cols; ++c)
            Text += Board[static_cast<std::size_t>(r) * Cols + c] == csBlack ? QLatin1Char('#')
                                                                             : QLatin1Char('-');
    }
    return Text;
}

QString TPlayRecords::Load() {
    FRecords.clear();
    QFile File(FFileName);
    if (!File.exists())
        return {};
    bool Good = File.open(QIODevice::ReadOnly);
    // Entries gather here first and reach FRecords when the whole file has proved good, so one bad
    // entry leaves the record empty and not half filled.
    std::map<QString, TPlayRecord> Read;
    if (Good) {
        QJsonParseError Error;
        const QJsonDocument Document = QJsonDocument::fromJson(File.readAll(), &Error);
        File.close();
        const QJsonObject Root = Document.object();
        Good = Error.error == QJsonParseError::NoError && Document.isObject() &&
               Root.value(QStringLiteral("version")).toInt() == FileVersion &&
               Root.value(QStringLiteral("records")).isArray();
        if (Good) {
            for (const QJsonValue& Value : Root.value(QStringLiteral("records")).toArray()) {
                const auto Entry = ReadEntry(Value);
                if (!Entry) {
                    Good = false;
                    break;
                }
                // Of two entries with the same key the later one stays, whatever their times.
                Read[Entry->first] = Entry->second;
            }
        }
    }
    if (Good) {
        FRecords = std::move(Read);
        return {};
    }
    // Kept for whoever wants to look at it, out of the way of the next save.
    QString Aside = FFileName + QStringLiteral(".damaged");
    // QFile::rename does not replace an existing file, so a free name is needed: after .damaged
    // come .damaged-2, .damaged-3 and so on.
    for (int i = 2; QFileInfo::exists(Aside); ++i)
        Aside = FFileName + QStringLiteral(".damaged-%1").arg(i);
    if (!QFile::rename(FFileName, Aside))
        return Tr(QT_TRANSLATE_NOOP("TPlayRecords",
                                    "The record of solved puzzles %1 could not be read, nor set "
                                    "aside; it is left as it is and a new record starts."))
            .arg(QDir::toNativeSeparators(FFileName));
    return Tr(QT_TRANSLATE_NOOP("TPlayRecords",
                                "The record of solved puzzles could not be read: it was set aside "
                                "as %1 and a new record starts."))
        .arg(QDir::toNativeSeparators(Aside));
}

std::optional<TPlayRecord> TPlayRecords::Find(const QString& Key) const {
    const auto Found = FRecords.find(Key);
    if (Found == FRecords.end())
        return std::nullopt;
    return Found->second;
}

bool TPlayRecords::Add(const QString& Key, const TPlayRecord& Record) {
    const auto Found = FRecords.find(Key);
    // An equal time is not a new record: the earlier date and hints stay, and nothing is written.
    if (Found != FRecords.end() && Found->second.BestMilliseconds <= Record.BestMilliseconds)
        return false;
    FRecords[Key] = Record;
    Save();
    return true;
}

void TPlayRecords::Save() const {
    QJsonArray Entries;
    for (const auto& [Key, Record] : FRecords) {
        QJsonObject Entry;
        Entry.insert(QStringLiteral("clues"), Key);
        // JSON numbers are doubles, which hold whole milliseconds exactly up to 2^53.
        Entry.insert(QStringLiteral("best_ms"), static_cast<double>(Record.BestMilliseconds));
        Entry.insert(QStringLiteral("date"), Record.When.toString(Qt::ISODateWithMs));
        Entry.insert(QStringLiteral("hints"), Record.Hints);
        Entry.insert(QStringLiteral("picture"), Record.Picture);
        Entries.append(Entry);
    }
    QJsonObject Root;
    Root.insert(QStringLiteral("version"), FileVersion);
    Root.insert(QStringLiteral("records"), Entries);
    // The data folder may not exist before the first record is saved.
    QDir().mkpath(QFileInfo(FFileName).absolutePath());
    WriteFileAtomically(QFile::encodeName(FFileName).toStdString(),
                        QJsonDocument(Root).toJson().toStdString());
}
