// Saving onto disks that fail. Whatever goes wrong, the previous file stays byte for byte as it
// was, no temporary file is left behind, and the error says what happened. Saves that work keep
// symbolic links and the previous file's permission bits.
#include "model/atomic_file.h"
#include "model/demo_puzzle.h"
#include "model/zy_definition.h"
#include "solver/game/zy_game.h"
#include "tests/hardening/file_outcome.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using zytest::ReadBytes;
using zytest::TTempFolder;
using zytest::WriteBytes;

using TNames = std::vector<std::string>;

mode_t ModeOf(const std::string& FileName) {
    struct stat Info {};
    EXPECT_EQ(::stat(FileName.c_str(), &Info), 0) << FileName;
    return Info.st_mode & 07777;
}

bool IsLink(const std::string& FileName) {
    struct stat Info {};
    return ::lstat(FileName.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode);
}

// A folder holding the previous version of the document, puzzle.zyd.
struct TScene {
    explicit TScene(const std::string& Previous) { WriteBytes(Target, Previous); }
    TTempFolder Folder;
    const std::string Target = Folder.File("puzzle.zyd");
};

class FailingSaveTest : public ::testing::Test {
protected:
    FailingSaveTest() {
        // The file on disk holds the tiny example; the game to save is the demo, painted.
        Previous = ReadBytes(std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd");
        TZyDefinition Demo;
        BuildDemoPuzzle(Demo);
        Game.Assign(&Demo);
        Game.SetCells(2, 3, csBlack);
        Game.SetCells(4, 5, csWhite);
        NewText = Game.FileText();
    }
    ~FailingSaveTest() override { SetSaveFaultHook({}); }

    // The previous file as it was, and nothing else in the folder but Others.
    void ExpectPreviousKept(const TScene& Scene, const TNames& Others = {}) {
        EXPECT_TRUE(ReadBytes(Scene.Target) == Previous) << "the previous file changed";
        TNames Expected = Others;
        Expected.push_back("puzzle.zyd");
        std::sort(Expected.begin(), Expected.end());
        EXPECT_EQ(Scene.Folder.Names(), Expected);
    }

    std::string Previous;
    TZyGame Game;
    std::string NewText;
};

// A failure injected at one step of the save, as errno.
struct TFault {
    TSaveStep Step;
    int Errno;
};

TEST_F(FailingSaveTest, FailuresKeepThePreviousFile) {
    const struct {
        const char* Name;
        // Prepares the folder and answers the name to save to.
        std::function<std::string(TTempFolder&)> Prepare;
        std::optional<TFault> Fault;
        TFileOutcome Expected;
        TNames Others; // what the preparation added to the folder
    } Cases[] = {
        {"a folder that does not exist",
         [](TTempFolder& F) { return F.File("missing/puzzle.zyd"); },
         std::nullopt,
         InOutError(3, "Invalid filename"),
         {}},
        {"a folder that is a file",
         [](TTempFolder& F) { return F.File("puzzle.zyd/puzzle.zyd"); },
         std::nullopt,
         InOutError(3, "Invalid filename"),
         {}},
        {"onto a folder",
         [](TTempFolder& F) {
             EXPECT_EQ(::mkdir((F.File("folder.zyd")).c_str(), 0755), 0);
             return F.File("folder.zyd");
         },
         std::nullopt,
         InOutError(5, "File access denied"),
         {"folder.zyd"}},
        // Permission bits do not stop an administrator; the saver refuses the file itself.
        {"onto a read-only file",
         [](TTempFolder& F) {
             EXPECT_EQ(::chmod((F.File("puzzle.zyd")).c_str(), 0444), 0);
             return F.File("puzzle.zyd");
         },
         std::nullopt,
         InOutError(5, "File access denied"),
         {}},
        {"onto a read-only file through a link",
         [](TTempFolder& F) {
             EXPECT_EQ(::chmod((F.File("puzzle.zyd")).c_str(), 0444), 0);
             EXPECT_EQ(::symlink("puzzle.zyd", (F.File("link.zyd")).c_str()), 0);
             return F.File("link.zyd");
         },
         std::nullopt,
         InOutError(5, "File access denied"),
         {"link.zyd"}},
        {"onto a device",
         [](TTempFolder&) { return "/dev/null"; },
         std::nullopt,
         InOutError(5, "File access denied"),
         {}},
        {"a link that points to itself",
         [](TTempFolder& F) {
             EXPECT_EQ(::symlink("loop.zyd", (F.File("loop.zyd")).c_str()), 0);
             return F.File("loop.zyd");
         },
         std::nullopt,
         InOutError(3, "Invalid filename"),
         {"loop.zyd"}},
        // What the system cannot be made to do here is injected at the step it would fail.
        {"a read-only folder",
         [](TTempFolder& F) { return F.File("puzzle.zyd"); },
         TFault{TSaveStep::Create, EACCES},
         InOutError(5, "File access denied"),
         {}},
        {"a read-only file system",
         [](TTempFolder& F) { return F.File("puzzle.zyd"); },
         TFault{TSaveStep::Create, EROFS},
         InOutError(5, "File access denied"),
         {}},
        {"a full disk while writing",
         [](TTempFolder& F) { return F.File("puzzle.zyd"); },
         TFault{TSaveStep::Write, ENOSPC},
         InOutError(101, "Disk full"),
         {}},
        {"a full quota while writing",
         [](TTempFolder& F) { return F.File("puzzle.zyd"); },
         TFault{TSaveStep::Write, EDQUOT},
         InOutError(101, "Disk full"),
         {}},
        {"a full disk when flushing",
         [](TTempFolder& F) { return F.File("puzzle.zyd"); },
         TFault{TSaveStep::Sync, ENOSPC},
         InOutError(101, "Disk full"),
         {}},
        {"a disk error between writing and renaming",
         [](TTempFolder& F) { return F.File("puzzle.zyd"); },
         TFault{TSaveStep::Rename, EIO},
         InOutError(1005, "I/O error 1005"),
         {}},
        {"a full disk, saving through a link",
         [](TTempFolder& F) {
             EXPECT_EQ(::symlink("puzzle.zyd", (F.File("link.zyd")).c_str()), 0);
             return F.File("link.zyd");
         },
         TFault{TSaveStep::Write, ENOSPC},
         InOutError(101, "Disk full"),
         {"link.zyd"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TScene Scene(Previous);
        const std::string FileName = Case.Prepare(Scene.Folder);
        const mode_t Mode = ModeOf(Scene.Target);
        SetSaveFaultHook([&](TSaveStep Step) {
            return Case.Fault && Case.Fault->Step == Step ? Case.Fault->Errno : 0;
        });
        EXPECT_EQ(SaveOutcome(Game, FileName), Case.Expected);
        SetSaveFaultHook({});
        ExpectPreviousKept(Scene, Case.Others);
        EXPECT_EQ(ModeOf(Scene.Target), Mode);
    }
}

TEST_F(FailingSaveTest, CrashBetweenWriteAndRenameKeepsThePreviousFile) {
    // The process dies after the new text is complete on disk but before it replaces the
    // document: the document is the previous version, and the new text waits complete in the
    // hidden temporary file (which a real crash cannot remove).
    TScene Scene(Previous);
    EXPECT_EXIT(
        {
            SetSaveFaultHook([](TSaveStep Step) {
                if (Step == TSaveStep::Rename)
                    ::_exit(9);
                return 0;
            });
            Game.SaveToFile(Scene.Target);
            ::_exit(0);
        },
        ::testing::ExitedWithCode(9), "");
    EXPECT_TRUE(ReadBytes(Scene.Target) == Previous) << "the previous file changed";
    const TNames Names = Scene.Folder.Names();
    ASSERT_EQ(Names.size(), 2u);
    // Named for what it is and whose: the target, the program, the process that died.
    EXPECT_TRUE(
        std::regex_match(Names[0], std::regex(R"(\.puzzle\.zyd\.durovaza-save-[0-9]+\.\w{6})")))
        << Names[0];
    EXPECT_EQ(Names[0].find("-" + std::to_string(::getpid()) + "."), std::string::npos)
        << "named for this process, not the one that saved";
    EXPECT_TRUE(ReadBytes(Scene.Folder.File(Names[0])) == NewText);
}

TEST_F(FailingSaveTest, SavesKeepLinksAndPermissions) {
    const struct {
        const char* Name;
        std::function<std::string(TTempFolder&)> Prepare; // answers the name to save to
        TNames Links;                                     // must still be links afterwards
        std::string Written;                              // the file that receives the text
        mode_t Mode;                                      // its permission bits afterwards
    } Cases[] = {
        {"through a link",
         [](TTempFolder& F) {
             EXPECT_EQ(::symlink("puzzle.zyd", (F.File("link.zyd")).c_str()), 0);
             return F.File("link.zyd");
         },
         {"link.zyd"},
         "puzzle.zyd",
         0644},
        {"through a chain of links, one of them absolute",
         [](TTempFolder& F) {
             EXPECT_EQ(::symlink((F.File("puzzle.zyd")).c_str(), (F.File("inner.zyd")).c_str()), 0);
             EXPECT_EQ(::symlink("inner.zyd", (F.File("outer.zyd")).c_str()), 0);
             return F.File("outer.zyd");
         },
         {"inner.zyd", "outer.zyd"},
         "puzzle.zyd",
         0644},
        {"through a link to a file that does not exist yet",
         [](TTempFolder& F) {
             EXPECT_EQ(::symlink("new.zyd", (F.File("link.zyd")).c_str()), 0);
             return F.File("link.zyd");
         },
         {"link.zyd"},
         "new.zyd",
         0644},
        {"onto a private file",
         [](TTempFolder& F) {
             EXPECT_EQ(::chmod((F.File("puzzle.zyd")).c_str(), 0600), 0);
             return F.File("puzzle.zyd");
         },
         {},
         "puzzle.zyd",
         0600},
        {"onto a file shared with the group",
         [](TTempFolder& F) {
             EXPECT_EQ(::chmod((F.File("puzzle.zyd")).c_str(), 0664), 0);
             return F.File("puzzle.zyd");
         },
         {},
         "puzzle.zyd",
         0664},
        {"onto an executable file through a link",
         [](TTempFolder& F) {
             EXPECT_EQ(::chmod((F.File("puzzle.zyd")).c_str(), 0751), 0);
             EXPECT_EQ(::symlink("puzzle.zyd", (F.File("link.zyd")).c_str()), 0);
             return F.File("link.zyd");
         },
         {"link.zyd"},
         "puzzle.zyd",
         0751},
        {"a new file with the longest name the folder allows",
         [](TTempFolder& F) { return F.File(std::string(251, 'n')) + ".zyd"; },
         {},
         std::string(251, 'n') + ".zyd",
         0644},
    };
    const mode_t OldMask = ::umask(022);
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TScene Scene(Previous);
        ASSERT_EQ(::chmod(Scene.Target.c_str(), 0644), 0);
        const std::string FileName = Case.Prepare(Scene.Folder);
        EXPECT_EQ(SaveOutcome(Game, FileName), Succeeded());
        const std::string Written = Scene.Folder.File(Case.Written);
        EXPECT_FALSE(IsLink(Written));
        EXPECT_TRUE(ReadBytes(Written) == NewText) << "the new text is not in " << Case.Written;
        EXPECT_EQ(ModeOf(Written), Case.Mode);
        for (const std::string& Link : Case.Links)
            EXPECT_TRUE(IsLink(Scene.Folder.File(Link))) << Link << " is no longer a link";
        // Nothing else appeared: no temporary file is left behind.
        TNames Expected = Case.Links;
        Expected.push_back(Case.Written);
        if (Case.Written != "puzzle.zyd")
            Expected.push_back("puzzle.zyd");
        std::sort(Expected.begin(), Expected.end());
        EXPECT_EQ(Scene.Folder.Names(), Expected);
        // What was saved loads back as the same game.
        TZyGame Loaded;
        Loaded.LoadFromFile(FileName);
        EXPECT_TRUE(Loaded.FileText() == NewText);
    }
    ::umask(OldMask);
}

} // namespace
