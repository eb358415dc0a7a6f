// I/O errors: the message of every code, the mapping of system errors onto the codes, and the
// errors that opening a document for reading really produces.
#include "model/zy_error.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using zytest::MessageOf;
using zytest::TTempFolder;
using zytest::WriteBytes;

namespace {

TEST(InOutError, MessageOfEveryCode) {
    const std::vector<std::pair<int, const char*>> Cases = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {1, "I/O error 1"},
        {32, "I/O error 32"},
        {1005, "I/O error 1005"},
    };
    for (const auto& [Code, Message] : Cases) {
        EInOutError Error(Code);
        EXPECT_STREQ(Error.what(), Message) << Code;
        EXPECT_EQ(Error.ErrorCode(), Code);
    }
}

TEST(InOutError, CodeFromErrno) {
    const std::vector<std::pair<int, int>> Cases = {
        {ENOENT, 2},
        {ENOTDIR, 3},
        {ENAMETOOLONG, 3},
        {ELOOP, 3},
        {EMFILE, 4},
        {ENFILE, 4},
        {EACCES, 5},
        {EPERM, 5},
        {EISDIR, 5},
        {EROFS, 5},
        {ENOSPC, 101},
        {EDQUOT, 101},
        // Other system errors keep their number, moved out of the way of the named codes.
        {EIO, 1005},
        {EBUSY, EBUSY},
        {EXDEV, EXDEV},
    };
    for (const auto& [Errno, Code] : Cases)
        EXPECT_EQ(EInOutError::CodeFromErrno(Errno), Code) << "errno " << Errno;
}

// Opening for reading: the load reports the platform's error and leaves the game alone.
TEST(InOutError, LoadFromFileFailures) {
    TTempFolder Dir;
    WriteBytes(Dir.File("plain.txt"), "not a folder");
    const std::vector<std::pair<std::string, const char*>> Cases = {
        {Dir.File("missing.zyd"), "File not found"},
        {"", "File not found"},
        {Dir.File("no such folder/x.zyd"), "Invalid filename"},
        {Dir.File("plain.txt/x.zyd"), "Invalid filename"},
        {Dir.Path(), "File access denied"},
        {Dir.Path() + "/" + std::string(5000, 'n'), "Invalid filename"},
    };
    for (const auto& [Name, Message] : Cases) {
        TZyGame Game;
        EXPECT_EQ(MessageOf<EInOutError>([&] { Game.LoadFromFile(Name); }), Message) << Name;
        EXPECT_EQ(Game.StripeCount(skRow), 0);
    }
}

// Restores the open-file limit when it goes.
class TFileLimit {
public:
    TFileLimit() { ::getrlimit(RLIMIT_NOFILE, &FSaved); }
    ~TFileLimit() { ::setrlimit(RLIMIT_NOFILE, &FSaved); }
    // Lowers the limit so that no further file can be opened.
    bool Exhaust() {
        // open gives the lowest free descriptor: every one below it is in use.
        const int Lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (Lowest < 0)
            return false;
        ::close(Lowest);
        rlimit Limit = FSaved;
        Limit.rlim_cur = static_cast<rlim_t>(Lowest);
        return ::setrlimit(RLIMIT_NOFILE, &Limit) == 0;
    }

private:
    rlimit FSaved{};
};

TEST(InOutError, LoadWithTooManyOpenFiles) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' own checks need file handles of their own while the limit is exhausted.
    GTEST_SKIP() << "not meaningful under the sanitizers";
#endif
    const std::string Tiny = std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd";
    TZyGame Game;
    std::string Message;
    {
        TFileLimit Limit;
        ASSERT_TRUE(Limit.Exhaust());
        Message = MessageOf<EInOutError>([&] { Game.LoadFromFile(Tiny); });
    }
    EXPECT_EQ(Message, "Too many open files");
    Game.LoadFromFile(Tiny); // the limit is back
    EXPECT_EQ(Game.Title(), "Tiny");
}

} // namespace
