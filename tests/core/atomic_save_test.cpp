// Saving never destroys the previous file: the text goes to a temporary file beside it, which
// replaces the target only when complete. A failed save leaves the old file and no temporary
// file, and reports the I/O error.
#include "model/atomic_file.h"
#include "model/zy_error.h"
#include "solver/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using zytest::MessageOf;
using zytest::ReadBytes;
using zytest::TTempFolder;
using zytest::WriteBytes;

namespace {

class AtomicSave : public testing::Test {
protected:
    void SetUp() override {
        Game.LoadFromFile(std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd");
        Target = Dir.File("puzzle.zyd");
    }
    // The hook is process-wide: never let it outlive a test.
    void TearDown() override { SetSaveFaultHook({}); }

    TTempFolder Dir;
    TZyGame Game;
    std::string Target;
};

TEST_F(AtomicSave, SuccessfulSaveRunsEveryStepAndLeavesOnlyTheTarget) {
    std::vector<TSaveStep> Steps;
    SetSaveFaultHook([&](TSaveStep Step) {
        Steps.push_back(Step);
        return 0;
    });
    WriteBytes(Target, "old contents");
    Game.SaveToFile(Target);
    EXPECT_EQ(ReadBytes(Target), Game.FileText());
    EXPECT_EQ(Dir.Names(), std::vector<std::string>{"puzzle.zyd"});
    ASSERT_GE(Steps.size(), 4u);
    EXPECT_EQ(Steps.front(), TSaveStep::Create);
    EXPECT_EQ(Steps[1], TSaveStep::Write);
    EXPECT_EQ(Steps[Steps.size() - 2], TSaveStep::Sync);
    EXPECT_EQ(Steps.back(), TSaveStep::Rename);
}

TEST_F(AtomicSave, InjectedFailureKeepsPreviousFileAndLeavesNoTemporary) {
    struct TCase {
        TSaveStep Step;
        int Errno;
        std::string Message;
    };
    const std::vector<TCase> Cases = {
        {TSaveStep::Create, EACCES, "File access denied"},
        {TSaveStep::Create, EMFILE, "Too many open files"},
        {TSaveStep::Write, ENOSPC, "Disk full"},
        {TSaveStep::Write, EIO, "I/O error 1005"},
        {TSaveStep::Sync, EDQUOT, "Disk full"},
        {TSaveStep::Rename, EXDEV, "I/O error " + std::to_string(EXDEV)},
        {TSaveStep::Rename, EROFS, "File access denied"},
    };
    for (const TCase& Case : Cases) {
        WriteBytes(Target, "previous version");
        SetSaveFaultHook([&](TSaveStep Step) { return Step == Case.Step ? Case.Errno : 0; });
        EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Target); }), Case.Message)
            << static_cast<int>(Case.Step) << "/" << Case.Errno;
        SetSaveFaultHook({});
        EXPECT_EQ(ReadBytes(Target), "previous version");
        EXPECT_EQ(Dir.Names(), std::vector<std::string>{"puzzle.zyd"});
    }
}

TEST_F(AtomicSave, FailedSaveOfANewFileLeavesNothing) {
    SetSaveFaultHook([](TSaveStep Step) { return Step == TSaveStep::Rename ? ENOSPC : 0; });
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Target); }), "Disk full");
    EXPECT_TRUE(Dir.Names().empty());
}

TEST_F(AtomicSave, TargetThatIsAFolderIsRefused) {
    ASSERT_EQ(::mkdir(Target.c_str(), 0755), 0);
    WriteBytes(Target + "/inside", "kept");
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Target); }), "File access denied");
    EXPECT_EQ(Dir.Names(), std::vector<std::string>{"puzzle.zyd"});
    EXPECT_EQ(ReadBytes(Target + "/inside"), "kept");
}

TEST_F(AtomicSave, TargetsThatCannotBeWritten) {
    // A file without any write bit (the administrator, who ignores permission bits, included).
    WriteBytes(Target, "read-only");
    ASSERT_EQ(::chmod(Target.c_str(), 0444), 0);
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Target); }), "File access denied");
    EXPECT_EQ(ReadBytes(Target), "read-only");

    // Not a regular file.
    const std::string Fifo = Dir.File("pipe");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0644), 0);
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Fifo); }), "File access denied");

    // Bad names and folders that are not there.
    WriteBytes(Dir.File("plain"), "a file, not a folder");
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Dir.File("plain/x.zyd")); }),
              "Invalid filename");
    // A folder that is not there makes the path wrong, as on the original platform (code 3).
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Dir.File("none/x.zyd")); }),
              "Invalid filename");
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(""); }), "File not found");
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Dir.Path() + "/"); }),
              "Invalid filename");

    EXPECT_EQ(Dir.Names(), (std::vector<std::string>{"pipe", "plain", "puzzle.zyd"}));
}

TEST_F(AtomicSave, ReplacedFileKeepsItsPermissions) {
    WriteBytes(Target, "old");
    ASSERT_EQ(::chmod(Target.c_str(), 0640), 0);
    Game.SaveToFile(Target);
    struct stat Info {};
    ASSERT_EQ(::stat(Target.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(Target), Game.FileText());
}

TEST_F(AtomicSave, NewFileGetsTheUsualPermissions) {
    const mode_t Old = ::umask(022);
    Game.SaveToFile(Target);
    ::umask(Old);
    struct stat Info {};
    ASSERT_EQ(::stat(Target.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0644u);
}

TEST_F(AtomicSave, SaveThroughASymbolicLinkKeepsTheLink) {
    const std::string Real = Dir.File("real.zyd");
    WriteBytes(Real, "old");
    ASSERT_EQ(::symlink("real.zyd", Target.c_str()), 0);
    Game.SaveToFile(Target);
    struct stat Info {};
    ASSERT_EQ(::lstat(Target.c_str(), &Info), 0);
    EXPECT_TRUE(S_ISLNK(Info.st_mode));
    EXPECT_EQ(ReadBytes(Real), Game.FileText());
}

TEST_F(AtomicSave, WriteFileAtomicallyWritesExactBytes) {
    const std::string Bytes("a\0b\r\n\x1a end", 10);
    WriteFileAtomically(Target, Bytes);
    EXPECT_EQ(ReadBytes(Target), Bytes);
    WriteFileAtomically(Target, "");
    EXPECT_EQ(ReadBytes(Target), "");
}

} // namespace
