// Names that are not plain documents: devices, folders, FIFOs, terminals, files that vanish.
// None may crash or hang the loader; each ends with the model's message or the I/O error, and
// the game that was loading stays untouched.
#include "tests/hardening/file_outcome.h"
#include "tests/hardening/guarded_game.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zytest::ReadBytes;
using zytest::TTempFolder;
using zytest::WriteBytes;

const TFileOutcome HeaderMessage = ModelError("\"Fileheader\" is missing or incorrect");

class BadFileNameTest : public GuardedGameTest {
protected:
    // Loads FileName on a thread of its own. When the load has not ended after a generous wait
    // the test fails, and Unblock must make the blocked call return so that the test can end.
    TFileOutcome LoadWithoutHanging(const std::string& FileName,
                                    const std::function<void()>& Unblock) {
        auto Load = std::async(std::launch::async,
                               [&] { return LoadOutcome(Game, FileName, SilenceLimit); });
        if (Load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the load of " << FileName << " blocks";
            Unblock();
        }
        return Load.get();
    }

    // Short, so that a silent stream fails well within the wait above.
    static constexpr std::chrono::milliseconds SilenceLimit{500};
    TTempFolder Folder;
};

// A stream that stays silent for the whole limit.
const TFileOutcome SilenceError = InOutError(110, "I/O error 110");

TEST_F(BadFileNameTest, DevicesFoldersAndMissingFiles) {
    const std::string Tiny = std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd";
    const struct {
        const char* Name;
        std::function<std::string(TTempFolder&)> FileName;
        TFileOutcome Expected;
    } Cases[] = {
        {"/dev/null: no text at all", [](TTempFolder&) { return "/dev/null"; }, HeaderMessage},
        // Endless zeros: the header line is refused after its 68th byte.
        {"/dev/zero: endless zero bytes", [](TTempFolder&) { return "/dev/zero"; }, HeaderMessage},
        {"/dev/urandom: endless noise", [](TTempFolder&) { return "/dev/urandom"; }, HeaderMessage},
        {"a folder", [](TTempFolder& F) { return F.Path(); }, InOutError(5, "File access denied")},
        {"a file that vanished before the load",
         [&](TTempFolder& F) {
             const std::string Name = F.File("gone.zyd");
             WriteBytes(Name, ReadBytes(Tiny));
             std::remove(Name.c_str());
             return Name;
         },
         InOutError(2, "File not found")},
        {"a name in a folder that does not exist",
         [](TTempFolder& F) { return F.File("missing/puzzle.zyd"); },
         InOutError(3, "Invalid filename")},
        {"a name whose folder is a file",
         [&](TTempFolder& F) {
             WriteBytes(F.File("file"), "x");
             return F.File("file/puzzle.zyd");
         },
         InOutError(3, "Invalid filename")},
        {"an empty name", [](TTempFolder&) { return ""; }, InOutError(2, "File not found")},
        {"a link to nowhere",
         [](TTempFolder& F) {
             EXPECT_EQ(::symlink("nowhere.zyd", (F.File("link.zyd")).c_str()), 0);
             return F.File("link.zyd");
         },
         InOutError(2, "File not found")},
        {"a link to a document",
         [&](TTempFolder& F) {
             EXPECT_EQ(::symlink(Tiny.c_str(), (F.File("tiny-link.zyd")).c_str()), 0);
             return F.File("tiny-link.zyd");
         },
         Succeeded()},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const TFileOutcome Outcome = LoadOutcome(Game, Case.FileName(Folder));
        EXPECT_EQ(Outcome, Case.Expected);
        if (Outcome.Kind == "succeeded") {
            EXPECT_EQ(Game.Title(), "Tiny");
            Restore();
        } else {
            ExpectUntouched();
        }
    }
}

TEST_F(BadFileNameTest, FifoWithoutAWriterDoesNotHang) {
    // Opening a FIFO for reading waits for a writer unless it is opened non-blocking; reading
    // then waits for one as long as the silence limit allows.
    const std::string Fifo = Folder.File("fifo.zyd");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    const TFileOutcome Outcome = LoadWithoutHanging(Fifo, [&] {
        const int Writer = ::open(Fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (Writer >= 0)
            ::close(Writer);
    });
    EXPECT_EQ(Outcome, SilenceError);
    ExpectUntouched();
}

TEST_F(BadFileNameTest, FifoWithASilentWriterDoesNotHang) {
    // The writer is there but sends nothing: reading gives up after the limit, and never takes
    // the silence for the end of the text.
    const std::string Fifo = Folder.File("fifo.zyd");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    int Writer = ::open(Fifo.c_str(), O_RDWR); // keeps a writer present, never writes
    ASSERT_GE(Writer, 0);
    const TFileOutcome Outcome = LoadWithoutHanging(Fifo, [&] {
        ::close(Writer);
        Writer = -1;
    });
    EXPECT_EQ(Outcome, SilenceError);
    ExpectUntouched();
    if (Writer >= 0)
        ::close(Writer);
}

TEST_F(BadFileNameTest, FifoHoldingAWholeDocumentLoadsIt) {
    // A complete document is read without waiting for the writer to close: the reader stops
    // after the last line of cells.
    const std::string Fifo = Folder.File("fifo.zyd");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    const int Writer = ::open(Fifo.c_str(), O_RDWR);
    ASSERT_GE(Writer, 0);
    const std::string Text = ReadBytes(std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd");
    ASSERT_EQ(::write(Writer, Text.data(), Text.size()), static_cast<ssize_t>(Text.size()));
    EXPECT_EQ(LoadWithoutHanging(Fifo, [] {}), Succeeded());
    ::close(Writer);
    EXPECT_EQ(Game.Title(), "Tiny");
    EXPECT_EQ(Game.Cells(1, 0), csBlack);
}

TEST_F(BadFileNameTest, SilentTerminalDoesNotHang) {
    // A terminal that nobody types into: a blocking read would wait forever.
    int Master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (Master < 0)
        GTEST_SKIP() << "no pseudo-terminals on this machine";
    ASSERT_EQ(::grantpt(Master), 0);
    ASSERT_EQ(::unlockpt(Master), 0);
    const std::string Terminal = ::ptsname(Master);
    // Hanging up the terminal ends a blocked read.
    const TFileOutcome Outcome = LoadWithoutHanging(Terminal, [&] {
        ::close(Master);
        Master = -1;
    });
    EXPECT_EQ(Outcome, SilenceError);
    ExpectUntouched();
    if (Master >= 0)
        ::close(Master);
}

} // namespace
