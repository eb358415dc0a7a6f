// The settings between runs: a window with its settings, closed, and a new one that reads
// them back from a config folder of the test's own.
#include "tests/ui/document_fixture.h"
#include "ui/board/board_view.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/window/board_layout.h"
#include "ui/window/game_host.h"
#include "ui/window/play_runs.h"
#include "ui/window/recent_files.h"
#include "ui/window/settings.h"
#include "ui/window/window_settings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

namespace {

// Each test gets a config folder of its own, and each TRun stands for one run of the program. A
// test changes something in one run, lets it go out of scope and starts the next, so whatever the
// second window shows must have come from the file. Some tests write that file themselves, or put
// something unusable in its place.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Config.isValid());
        ASSERT_TRUE(Work.isValid());
        // The names decide where the file lies: on Unix, QSettings puts native settings into
        // organization/application.conf below the config folder. SettingsFile spells out the same
        // path.
        ZySetApplicationNames(*qApp);
        // What XDG_CONFIG_HOME does for the program: the user's config folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Config.path());
    }
    void TearDown() override {
        // The path set in SetUp holds for the whole process and QSettings offers no way to read
        // the old one back. It is therefore pointed at the folder of Qt's test mode, away from the
        // temporary one that is about to be deleted.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir::home().filePath(QStringLiteral(".qttest/config")));
    }

    // One run of the program: its settings, and its window, shown.
    struct TRun {
        // The order of the three members matters: Kept is built from the window and the settings,
        // so both must exist before it. Destruction runs backwards, so Kept goes first, while they
        // are still there.
        TZySettings Settings;
        std::unique_ptr<TfrmDuRovaza> Window = ShowMainWindow();
        TWindowSettings Kept{*Window, Settings};
    };

    QString SettingsFile() const {
        return Config.filePath(QStringLiteral("durovaza/DU Rovaza.conf"));
    }
    void WriteSettingsFile(const QByteArray& Bytes) {
        ASSERT_TRUE(QDir().mkpath(Config.filePath(QStringLiteral("durovaza"))));
        QFile File(SettingsFile());
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        ASSERT_EQ(File.write(Bytes), Bytes.size());
    }
    // The window as it comes up without any settings.
    static void ExpectDefaults(TfrmDuRovaza& Window) {
        // A window with no TWindowSettings beside it, so its font height is the default to compare
        // with.
        const TfrmDuRovaza Fresh;
        EXPECT_EQ(Window.Grid()->Options().FontHeight, Fresh.Grid()->Options().FontHeight);
        EXPECT_FALSE(Window.Grid()->Options().FlagErrors);
        EXPECT_FALSE(Window.Grid()->Options().FlagFixes);
        EXPECT_FALSE(Window.Parts().Runs->RevealPerCell());
        EXPECT_TRUE(Window.Parts().Recent->Files().isEmpty());
    }

    // Config holds the settings and Work the files the tests open; both folders are deleted with
    // the fixture.
    QTemporaryDir Config;
    QTemporaryDir Work;
};

TEST_F(SettingsTest, SurviveARestart) {
    const QString Puzzle = Work.filePath(QStringLiteral("small.zyd"));
    {
        // Saved by a game of its own before the first run, so that the window has a real file to
        // open.
        TZyDefinition Definition;
        MakePuzzle(Definition, "Small", {"2", "1"}, {"1", "1", "1"});
        TZyGame Game;
        Game.Assign(&Definition);
        Game.SaveToFile(QFile::encodeName(Puzzle).toStdString());
    }
    {
        TRun First;
        TfrmDuRovaza& Window = *First.Window;
        // Two steps up from the default. The second run expects step 4 of the list, so the default
        // is step 2.
        Window.Parts().Layout->ZoomBy(2);
        Window.findChild<QAction*>(QStringLiteral("mnuGameFlagerrors"))->trigger();
        Window.findChild<QAction*>(QStringLiteral("mnuGameFlagfixes"))->trigger();
        Window.findChild<QAction*>(QStringLiteral("mnuGameRevealPercell"))->trigger();
        {
            TModalScript Script;
            Script.File(Choose(Puzzle));
            Window.findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
            ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
        }
        // The file was opened and not edited, so nothing asks about changes and the close goes
        // through.
        ASSERT_TRUE(Window.close());
    }
    // Where the program's file is.
    ASSERT_TRUE(QFileInfo::exists(SettingsFile()));

    // The first run has been destroyed by now, window and settings both, so these values can only
    // come from the file.
    TRun Second;
    TfrmDuRovaza& Window = *Second.Window;
    EXPECT_EQ(Window.Grid()->Options().FontHeight, TBoardLayout::ZoomSteps()[4]);
    EXPECT_TRUE(Window.Grid()->Options().FlagErrors);
    EXPECT_TRUE(Window.Grid()->Options().FlagFixes);
    EXPECT_TRUE(Window.Parts().Runs->RevealPerCell());
    EXPECT_EQ(Window.Parts().Recent->Files(), QStringList{Puzzle});
    // The dialog starts in the folder of the file picked in the first run.
    EXPECT_EQ(Window.findChild<TZyFileDialog*>(QStringLiteral("dlgOpen"))->Folder(), Work.path());
}

TEST_F(SettingsTest, TheWindowComesBackWhereItWas) {
    QRect Frame;
    {
        TRun First;
        First.Window->Parts().Layout->ZoomBy(1);
        // Moves the window by 31 and 17 and makes it 97 wider and 53 higher: the left edge moves
        // by 31 and the right one by 128, a difference of 97.
        First.Window->setGeometry(First.Window->geometry().adjusted(31, 17, 31 + 97, 17 + 53));
        // Lets the window system's answer to the change arrive before the geometry is read.
        QCoreApplication::processEvents();
        Frame = First.Window->geometry();
        // Closed through File | Exit: the loop ends without a close event.
        First.Kept.SaveGeometry();
    }
    TRun Second;
    // Within a pixel: the offscreen platform rounds the frame it keeps.
    const QRect Back = Second.Window->geometry();
    EXPECT_NEAR(Back.x(), Frame.x(), 1);
    EXPECT_NEAR(Back.y(), Frame.y(), 1);
    EXPECT_NEAR(Back.width(), Frame.width(), 1);
    EXPECT_NEAR(Back.height(), Frame.height(), 1);
    // A window without settings shows the default size. The clear difference in width proves that
    // the geometry was restored, and did not merely match because both runs came up alike.
    const QRect Default = ShowMainWindow()->geometry();
    EXPECT_GT(std::abs(Back.width() - Default.width()), 50);
}

TEST_F(SettingsTest, ChangesAreWrittenAsTheyHappen) {
    TRun Run;
    Run.Window->Parts().Layout->ZoomBy(-1);
    Run.Window->findChild<QAction*>(QStringLiteral("mnuGameFlagfixes"))->trigger();
    // A second look at the file, while the window is still open.
    const TZySettings Reader;
    const auto Steps = TBoardLayout::ZoomSteps();
    EXPECT_EQ(Reader.Zoom(0, Steps.front(), Steps.back()),
              Run.Window->Grid()->Options().FontHeight);
    EXPECT_TRUE(Reader.FlagFixes());
    EXPECT_FALSE(Reader.FlagErrors());
    // Triggering again switches the flag off, and that has to reach the file as well.
    Run.Window->findChild<QAction*>(QStringLiteral("mnuGameFlagfixes"))->trigger();
    EXPECT_FALSE(TZySettings().FlagFixes());
}

// Settings files that a run cannot use: every value is its default, nothing crashes, and the
// next change writes a good file.
TEST_F(SettingsTest, DamagedFilesGiveTheDefaults) {
    struct TCase {
        const char* What;
        QByteArray Bytes;
    };
    // The junk has zero bytes in it and so needs its length given; a plain char pointer would end
    // at the first one. The flags expected off also show that "1" does not count as true, and that
    // in the last case even the well-formed [game] section behind the broken one is not used.
    const TCase Cases[] = {
        {"binary junk", QByteArray("\x00\xff\xfe[\x01\x02=\x7f\n\x00zz", 13)},
        {"values of the wrong kind",
         "[window]\ngeometry=not a geometry\nstate=@ByteArray(\\x1)\n[view]\nzoom=huge\n"
         "[game]\nflagErrors=1\nflagFixes=maybe\nrevealPerCell=\n[files]\nrecent=relative.zyd\n"
         "[folders]\ndlgOpen=/no/such/folder\n"},
        {"zoom out of range", "[view]\nzoom=400\n"},
        {"zoom between the steps", "[view]\nzoom=13\n"},
        {"a section without its end", "[view\nzoom=15\n[game]\nflagErrors=true\n"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // Opening for writing empties the file, so nothing the case before has stored carries
        // over. It must happen before the run is made, which reads the file.
        WriteSettingsFile(Case.Bytes);
        TRun Run;
        ExpectDefaults(*Run.Window);
        // A stored folder that does not exist is not handed to the dialog.
        EXPECT_TRUE(
            Run.Window->findChild<TZyFileDialog*>(QStringLiteral("dlgOpen"))->Folder().isEmpty());
        Run.Window->findChild<QAction*>(QStringLiteral("mnuGameFlagerrors"))->trigger();
        // A new reader finds the flag, so the damaged file has been replaced by one that can be
        // read.
        EXPECT_TRUE(TZySettings().FlagErrors());
    }
}

TEST_F(SettingsTest, AnUnreadableFileGivesTheDefaults) {
    // A folder where the file should be: neither readable nor writable as a file.
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    // QSettings can neither read nor write here, yet the window must come up as usual.
    TRun Run;
    EXPECT_TRUE(Run.Settings.Damaged());
    ExpectDefaults(*Run.Window);
    Run.Window->findChild<QAction*>(QStringLiteral("mnuGameFlagerrors"))->trigger();
    // The flag works for this run even though it cannot be kept.
    EXPECT_TRUE(Run.Window->Grid()->Options().FlagErrors);
    // The folder in the way is left alone, not removed to make room for a file.
    EXPECT_TRUE(QFileInfo(SettingsFile()).isDir());
}

TEST_F(SettingsTest, RecentFilesAreKept) {
    QStringList Files;
    for (int i = 0; i < TRecentFiles::MaxCount; ++i)
        Files << Work.filePath(QStringLiteral("p%1.non").arg(i));
    {
        TRun Run;
        // Add puts each file in front, so they go in backwards: p9 first and p0 last gives p0 to
        // p9, the order of Files. None of them exists on disk, and the list is still kept whole.
        for (auto File = Files.rbegin(); File != Files.rend(); ++File)
            Run.Window->Parts().Recent->Add(*File);
    }
    {
        TRun Run;
        EXPECT_EQ(Run.Window->Parts().Recent->Files(), Files);
        // The empty list must be stored too, or the third run would find the ten files again.
        Run.Window->Parts().Recent->Clear();
    }
    TRun Run;
    EXPECT_TRUE(Run.Window->Parts().Recent->Files().isEmpty());
}

TEST_F(SettingsTest, EveryFileDialogKeepsItsFolder) {
    const QString Sub = Work.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(Sub));
    {
        TRun Run;
        TModalScript Script;
        // The user changes to another folder and then cancels; the folder is kept although no file
        // was chosen.
        Script.File([Sub](QFileDialog& Dialog) {
            Dialog.setDirectory(Sub);
            Dialog.reject();
        });
        Run.Window->findChild<QAction*>(QStringLiteral("mnuFileImport"))->trigger();
        ASSERT_TRUE(Script.Done()) << Script.Describe().toStdString();
    }
    TRun Run;
    EXPECT_EQ(Run.Window->findChild<QFileDialog*>(QStringLiteral("dlgImport"))->directory(),
              QDir(Sub));
    // Each dialog has its own entry, so the export dialog, which was not opened, has none.
    EXPECT_EQ(TZySettings().Folder(QStringLiteral("dlgExport")), QString());
}

// A geometry saved on a larger screen (or with the window off this one) comes back inside
// the screen's available area.
TEST_F(SettingsTest, AGeometryFromALargerScreenFitsThisOne) {
    QByteArray Large;
    {
        TRun Run;
        const QRect Area = Run.Window->screen()->availableGeometry();
        Run.Window->setMinimumSize(0, 0);
        // The corner lies 100 pixels inside the bottom right, and the size exceeds the screen. On
        // an area 800 wide starting at 0, x is 699 and the width 1300, so the window reaches far
        // past the edge.
        Run.Window->setGeometry(Area.right() - 100, Area.bottom() - 100, Area.width() + 500,
                                Area.height() + 400);
        Large = Run.Window->saveGeometry();
    }
    // Stored only after that run has ended, so nothing it writes can replace this value.
    TZySettings().SetGeometry(Large);
    TRun Run;
    QApplication::processEvents();
    const QRect Area = Run.Window->screen()->availableGeometry();
    // Measured with the frame, so the title bar and borders must be inside the area too, not just
    // the contents.
    EXPECT_TRUE(Area.contains(Run.Window->frameGeometry()))
        << Run.Window->frameGeometry().x() << "," << Run.Window->frameGeometry().y() << " "
        << Run.Window->frameGeometry().width() << "x" << Run.Window->frameGeometry().height();
}

} // namespace
