// The record of solved puzzles: written, read back, kept by the clues, and a damaged file set
// aside without stopping anything.
#include "ui/board/board_view.h"
#include "ui/window/game_host.h"
#include "model/zy_definition.h"
#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/play_records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The date is fixed down to its 250 milliseconds, so two entries made here have equal times and a
// test can see whether the fraction survives the file. Only the solving time and the picture vary.
TPlayRecord Record(long long Milliseconds, const QString& Picture = QStringLiteral("#-/-#")) {
    TPlayRecord Entry;
    Entry.BestMilliseconds = Milliseconds;
    Entry.When = QDateTime(QDate(2026, 12, 24), QTime(18, 30, 5, 250));
    Entry.Hints = 2;
    Entry.Picture = Picture;
    return Entry;
}

// ASSERT_TRUE returns from the function it stands in, so a failed open ends this helper and not
// the calling test. WriteOnly replaces earlier content, and the destructor closes the file, so the
// bytes are written out before the caller goes on to Load.
void WriteFile(const QString& Name, const QByteArray& Bytes) {
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
}

TEST(PlayRecords, WrittenAndReadBack) {
    QTemporaryDir Folder;
    // The folder of the file is made as it is written.
    const QString Name = QDir(Folder.path()).filePath(QStringLiteral("sub/records.json"));
    {
        // The inner scope ends this object before the second one is made, so what Again finds can
        // only come from the file.
        TPlayRecords Records(Name);
        EXPECT_EQ(Records.Load(), QString()); // no file yet: an empty record
        EXPECT_EQ(Records.Count(), 0);
        EXPECT_TRUE(Records.Add(QStringLiteral("a"), Record(65000)));
        EXPECT_TRUE(Records.Add(QStringLiteral("b"), Record(1000, QStringLiteral("###"))));
        // Only a faster time replaces the best.
        EXPECT_FALSE(Records.Add(QStringLiteral("a"), Record(70000)));
        // An equal time is refused too: 65000 against a best of 65000 leaves the entry as it was,
        // and Add returns false.
        EXPECT_FALSE(Records.Add(QStringLiteral("a"), Record(65000)));
        // 999 beats 1000, and the new entry takes the old one's place whole: its picture changes
        // from ### to ##- as well.
        EXPECT_TRUE(Records.Add(QStringLiteral("b"), Record(999, QStringLiteral("##-"))));
    }
    TPlayRecords Again(Name);
    EXPECT_EQ(Again.Load(), QString());
    // Five calls of Add leave two entries: three were accepted, but the third of these replaced
    // the best of b.
    EXPECT_EQ(Again.Count(), 2);
    const std::optional<TPlayRecord> A = Again.Find(QStringLiteral("a"));
    ASSERT_TRUE(A.has_value());
    EXPECT_EQ(A->BestMilliseconds, 65000);
    // The whole date and time is compared, so a format that dropped the milliseconds would fail
    // here.
    EXPECT_EQ(A->When, Record(0).When);
    EXPECT_EQ(A->Hints, 2);
    EXPECT_EQ(A->Picture, "#-/-#");
    const std::optional<TPlayRecord> B = Again.Find(QStringLiteral("b"));
    ASSERT_TRUE(B.has_value());
    EXPECT_EQ(B->BestMilliseconds, 999);
    EXPECT_EQ(B->Picture, "##-");
    EXPECT_FALSE(Again.Find(QStringLiteral("c")).has_value());
    // Written whole through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(QDir(QFileInfo(Name).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("records.json")});
}

// Load reports damage by a message, not by failing: the bad file is moved to a new name with its
// bytes unchanged, the record starts empty, and later additions go to the old name.
TEST(PlayRecords, ADamagedFileIsSetAside) {
    struct TCase {
        const char* Name;
        // A QByteArray carries its own length. The binary case starts with a zero byte, at which a
        // plain C string would end, so its length of 4 is given.
        QByteArray Bytes;
    };
    // The cases go from bytes that don't parse, over valid JSON of the wrong shape or version, to
    // a single bad entry. One bad entry is enough to set the whole file aside.
    const TCase Cases[] = {
        {"not JSON", "{\"version\": 1, \"records\": [ {"},
        {"binary noise", QByteArray("\x00\xff\x13\x37", 4)},
        {"a JSON array", "[1, 2]"},
        {"another version", "{\"version\": 9, \"records\": []}"},
        {"an entry without time", "{\"version\": 1, \"records\": [{\"clues\": \"a\", \"date\": "
                                  "\"2026-12-24T18:30:05\"}]}"},
        {"an entry with a bad date",
         "{\"version\": 1, \"records\": [{\"clues\": \"a\", \"best_ms\": 5, \"date\": "
         "\"yesterday\"}]}"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Each case has a folder of its own, so the .damaged name is free again and the expected
        // message is the same for all.
        QTemporaryDir Folder;
        const QString Name = QDir(Folder.path()).filePath(QStringLiteral("records.json"));
        WriteFile(Name, Case.Bytes);
        TPlayRecords Records(Name);
        const QString Message = Records.Load();
        EXPECT_TRUE(Message.contains(QStringLiteral("set aside as"))) << Message.toStdString();
        EXPECT_TRUE(Message.contains(Name + QStringLiteral(".damaged"))) << Message.toStdString();
        EXPECT_EQ(Records.Count(), 0);
        EXPECT_FALSE(QFile::exists(Name));
        QFile Aside(Name + QStringLiteral(".damaged"));
        ASSERT_TRUE(Aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(Aside.readAll(), Case.Bytes);
        // The record goes on in a new file.
        EXPECT_TRUE(Records.Add(QStringLiteral("a"), Record(5)));
        // A second object shows that the new file is valid on disk, not just that the entry is
        // held in memory.
        TPlayRecords Again(Name);
        EXPECT_EQ(Again.Load(), QString());
        EXPECT_EQ(Again.Count(), 1);
    }
}

TEST(PlayRecords, ASecondDamagedFileTakesAnotherName) {
    QTemporaryDir Folder;
    const QString Name = QDir(Folder.path()).filePath(QStringLiteral("records.json"));
    WriteFile(Name, "first");
    TPlayRecords Records(Name);
    EXPECT_FALSE(Records.Load().isEmpty());
    // The first Load moved the file away, so this makes a new one under the old name, and the same
    // object then loads it.
    WriteFile(Name, "second");
    const QString Message = Records.Load();
    EXPECT_TRUE(Message.contains(Name + QStringLiteral(".damaged-2"))) << Message.toStdString();
    // The earlier copy must keep its content: the second damaged file goes beside it and doesn't
    // overwrite it.
    QFile First(Name + QStringLiteral(".damaged"));
    ASSERT_TRUE(First.open(QIODevice::ReadOnly));
    EXPECT_EQ(First.readAll(), "first");
    QFile Second(Name + QStringLiteral(".damaged-2"));
    ASSERT_TRUE(Second.open(QIODevice::ReadOnly));
    EXPECT_EQ(Second.readAll(), "second");
}

TEST(PlayRecords, APuzzleIsKnownByItsClues) {
    // Renamed differs from Puzzle only in its name, Other only in the middle column, where 2
    // becomes 1 1. The key must ignore the first difference and see the second.
    TZyDefinition Puzzle, Renamed, Other, Turned;
    MakePuzzle(Puzzle, "House", {"1", "3", "1 1"}, {"2", "2", "2"});
    MakePuzzle(Renamed, "Another name", {"1", "3", "1 1"}, {"2", "2", "2"});
    MakePuzzle(Other, "House", {"1", "3", "1 1"}, {"2", "1 1", "2"});
    // The same clue lists as rows and as columns are another puzzle.
    MakePuzzle(Turned, "House", {"2", "2", "2"}, {"1", "3", "1 1"});
    EXPECT_EQ(TPlayRecords::KeyOf(Puzzle), TPlayRecords::KeyOf(Renamed));
    EXPECT_NE(TPlayRecords::KeyOf(Puzzle), TPlayRecords::KeyOf(Other));
    EXPECT_NE(TPlayRecords::KeyOf(Puzzle), TPlayRecords::KeyOf(Turned));
    // The nine cells are read row by row, with - for white, # for black and / between rows: white,
    // black, white gives -#-. The picture fits the clues of Puzzle, two black cells in each
    // column.
    EXPECT_EQ(TPlayRecords::PictureText(Puzzle, {csWhite, csBlack, csWhite, csBlack, csBlack,
                                                 csBlack, csBlack, csWhite, csBlack}),
              "-#-/###/#-#");
}

} // namespace
