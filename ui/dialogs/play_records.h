// The record of solved puzzles: per puzzle the best time and when it was made, with the
// solved picture for the puzzle browser. A puzzle is known by its clues, so a renamed or
// copied file keeps its record. The file is JSON in the user's data folder, read once at
// start and written whole, atomically, after every new record.
#pragma once

#include <QDateTime>
#include <QString>

#include "model/zy_types.h"

#include <map>
#include <optional>
#include <vector>

class TZyPuzzle;

struct TPlayRecord {
    long long BestMilliseconds = 0;
    QDateTime When;  // when the best time was made
    int Hints = 0;   // hints used on the way to it
    QString Picture; // the solution, rows of '#' and '-' joined by '/'
};

class TPlayRecords {
public:
    // Keeps its records in FileName; nothing is read until Load.
    explicit TPlayRecords(QString FileName);
    // records.json in QStandardPaths::AppDataLocation, or the file set here (empty: that one
    // again); the test programs keep theirs apart.
    static QString DefaultFileName();
    static void SetDefaultFileName(const QString& FileName);
    // The key of a puzzle: a digest of its size and every clue list.
    static QString KeyOf(const TZyPuzzle& Puzzle);
    // The solution of a board of RowCount x ColCount cells as the record keeps it.
    static QString PictureText(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Board);

    const QString& FileName() const { return FFileName; }
    // Reads the file; a missing one is an empty record. A file that cannot be read as a record
    // is renamed out of the way (its name with ".damaged", and a number where that is taken)
    // and the record starts empty: the answer is the message that says so, empty when all
    // went well.
    QString Load();
    std::optional<TPlayRecord> Find(const QString& Key) const;
    // Takes Record for Key when Key has none or a slower one, and writes the file; answers
    // whether it was taken. A failure to write raises the writer's EInOutError, and the record
    // in memory keeps the new entry.
    bool Add(const QString& Key, const TPlayRecord& Record);
    int Count() const { return static_cast<int>(FRecords.size()); }

private:
    void Save() const;

    QString FFileName;
    std::map<QString, TPlayRecord> FRecords;
};
