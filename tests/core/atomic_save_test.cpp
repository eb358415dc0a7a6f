// Saving never destroys the previous file: the text goes to a temporary file beside it, which
// replaces the target only when complete. A failed save leaves the old file and no temporary
// file, and reports the I/O error.
#include "model/atomic_file.h"
#include "model/zy_error.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

// The temporary file of a save says what it is and whose: the target's name, the program,
// and the process that writes it. One that a killed save leaves behind is recognisable.
TEST_F(AtomicSave, TemporaryFileNameSaysWhatAndWhose) {
    const std::string Pid = std::to_string(::getpid());
    const std::string LongName = std::string(150, 'n') + ".zyd";
    // A name cut at 100 bytes never ends inside a UTF-8 sequence.
    const std::string Utf8Name = std::string(99, 'u') + "\xc3\xa9.zyd";
    const struct {
        std::string Target;
        std::string Prefix;
    } Cases[] = {
        {"puzzle.zyd", ".puzzle.zyd.durovaza-save-" + Pid + "."},
        {LongName, "." + std::string(100, 'n') + ".durovaza-save-" + Pid + "."},
        {Utf8Name, "." + std::string(99, 'u') + ".durovaza-save-" + Pid + "."},
    };
    for (const auto& Case : Cases) {
        std::vector<std::string> During;
        SetSaveFaultHook([&](TSaveStep Step) {
            if (Step == TSaveStep::Rename)
                During = Dir.Names();
            return 0;
        });
        Game.SaveToFile(Dir.File(Case.Target));
        ASSERT_EQ(During.size(), 1u) << Case.Target;
        const std::string& Name = During[0];
        EXPECT_EQ(Name.substr(0, Case.Prefix.size()), Case.Prefix);
        EXPECT_EQ(Name.size(), Case.Prefix.size() + 6) << Name;
        EXPECT_EQ(TempNamePrefix(Case.Target) + Pid + ".", Case.Prefix);
        EXPECT_EQ(Dir.Names(), std::vector<std::string>{Case.Target});
        std::remove(Dir.File(Case.Target).c_str());
    }
}

// A name that leads to one of this process's open descriptors is written into it as a stream:
// an appending descriptor appends, the file behind it keeps its inode, nothing is renamed.
TEST_F(AtomicSave, DescriptorTargetsAreWrittenAsStreams) {
    const std::string Log = Dir.File("log");
    WriteBytes(Log, "earlier\n");
    const int Handle = ::open(Log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(Handle, 0);
    struct stat Before {};
    ASSERT_EQ(::stat(Log.c_str(), &Before), 0);
    const std::string N = std::to_string(Handle);
    ASSERT_EQ(::symlink(("/proc/self/fd/" + N).c_str(), Dir.File("link").c_str()), 0);
    const std::vector<std::string> Names = {"/dev/fd/" + N, "/proc/self/fd/" + N,
                                            "/proc/" + std::to_string(::getpid()) + "/fd/" + N,
                                            Dir.File("link")};
    std::string Expected = "earlier\n";
    for (const std::string& Name : Names) {
        EXPECT_EQ(StreamTargetDescriptor(Name), Handle) << Name;
        Game.SaveToFile(Name);
        Expected += Game.FileText();
        EXPECT_EQ(ReadBytes(Log), Expected) << Name;
        struct stat After {};
        ASSERT_EQ(::stat(Log.c_str(), &After), 0);
        EXPECT_EQ(After.st_ino, Before.st_ino) << Name;
        EXPECT_EQ(Dir.Names(), (std::vector<std::string>{"link", "log"})) << Name;
    }
    // A failing write is reported and leaves what was written before.
    SetSaveFaultHook([](TSaveStep Step) { return Step == TSaveStep::Write ? ENOSPC : 0; });
    EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Names[0]); }), "Disk full");
    SetSaveFaultHook({});
    EXPECT_EQ(ReadBytes(Log), Expected);
    ::close(Handle);

    // Descriptors that cannot take the text are refused, never followed to a file.
    const int ReadOnly = ::open(Log.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(ReadOnly, 0);
    for (const std::string& Name :
         {"/dev/fd/" + std::to_string(ReadOnly), std::string("/proc/self/fd/999999"),
          std::string("/proc/self/status")}) {
        EXPECT_EQ(StreamTargetDescriptor(Name), -1) << Name;
        EXPECT_EQ(MessageOf<EInOutError>([&] { Game.SaveToFile(Name); }), "File access denied")
            << Name;
    }
    ::close(ReadOnly);
    EXPECT_EQ(ReadBytes(Log), Expected);
    EXPECT_EQ(StreamTargetDescriptor(Target), -1);
}

} // namespace
