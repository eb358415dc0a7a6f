// Reading a document from a stream: a pipe or FIFO is read to its real end however slowly its
// writer sends, and a stream that stays silent fails after the silence limit instead of being
// taken as complete or waited for forever.
#include "model/byte_source.h"
#include "model/zy_error.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using zytest::BoardText;
using zytest::MessageOf;
using zytest::ReadBytes;
using zytest::TTempFolder;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string Tiny = ReadBytes(std::string(ZY_SOURCE_DIR) + "/examples/tiny.zyd");

void WriteAll(int Handle, const std::string& Bytes) {
    ASSERT_EQ(::write(Handle, Bytes.data(), Bytes.size()), static_cast<ssize_t>(Bytes.size()));
}

// A pipe that this test writes into; its reading end is reached by name.
class TPipe {
public:
    TPipe() {
        if (::pipe(FEnds) != 0)
            throw std::runtime_error("pipe");
    }
    ~TPipe() {
        CloseWriter();
        ::close(FEnds[0]);
    }
    std::string ReaderName() const { return "/proc/self/fd/" + std::to_string(FEnds[0]); }
    int Writer() const { return FEnds[1]; }
    void CloseWriter() {
        if (FEnds[1] >= 0)
            ::close(FEnds[1]);
        FEnds[1] = -1;
    }

private:
    int FEnds[2] = {-1, -1};
};

TEST(StreamSource, PipeWithPausesIsReadToItsEnd) {
    // The text arrives in three parts with pauses between them; reading what happens to be
    // there would cut it in the middle of the clue lines.
    TPipe Pipe;
    std::thread Writer([&] {
        WriteAll(Pipe.Writer(), Tiny.substr(0, 40));
        std::this_thread::sleep_for(300ms);
        WriteAll(Pipe.Writer(), Tiny.substr(40, 60));
        std::this_thread::sleep_for(300ms);
        WriteAll(Pipe.Writer(), Tiny.substr(100));
        Pipe.CloseWriter();
    });
    TZyGame Game;
    const std::string Message = MessageOf<EZyError>([&] { Game.LoadFromFile(Pipe.ReaderName()); });
    Writer.join();
    EXPECT_EQ(Message, "<no exception>");
    EXPECT_EQ(Game.Title(), "Tiny");
    EXPECT_EQ(BoardText(Game), "###\n#-?\n");
}

TEST(StreamSource, SilentStreamsFailAfterTheLimit) {
    TTempFolder Dir;
    const std::string Fifo = Dir.File("fifo");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    TPipe Pipe;
    WriteAll(Pipe.Writer(), Tiny.substr(0, 50)); // then nothing more, the writer stays
    const struct {
        const char* Name;
        std::string FileName;
    } Cases[] = {
        {"a FIFO that no writer opens", Fifo},
        {"a pipe whose writer stops in the middle", Pipe.ReaderName()},
    };
    for (const auto& Case : Cases) {
        const Clock::time_point Start = Clock::now();
        TFileSource Source(Case.FileName, 300ms);
        TZyGame Game;
        EXPECT_EQ(MessageOf<EInOutError>([&] { Game.LoadFromSource(Source); }), "I/O error 110")
            << Case.Name;
        const auto Waited = Clock::now() - Start;
        EXPECT_GE(Waited, 300ms) << Case.Name;
        EXPECT_LT(Waited, 10s) << Case.Name;
    }
}

TEST(StreamSource, FifoWaitsForItsWriter) {
    TTempFolder Dir;
    const std::string Fifo = Dir.File("fifo");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    // The reader opens first; a read at once would find no writer and take that for the end.
    TFileSource Source(Fifo, 20s);
    std::thread Writer([&] {
        std::this_thread::sleep_for(300ms);
        const int Handle = ::open(Fifo.c_str(), O_WRONLY);
        WriteAll(Handle, Tiny.substr(0, 70));
        std::this_thread::sleep_for(200ms);
        WriteAll(Handle, Tiny.substr(70));
        ::close(Handle);
    });
    TZyGame Game;
    const std::string Message = MessageOf<EZyError>([&] { Game.LoadFromSource(Source); });
    Writer.join();
    EXPECT_EQ(Message, "<no exception>");
    EXPECT_EQ(BoardText(Game), "###\n#-?\n");

    // A writer that comes and goes without a word: the text is empty, at once.
    TFileSource Empty(Fifo, 20s);
    const int Handle = ::open(Fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(Handle, 0);
    ::close(Handle);
    const Clock::time_point Start = Clock::now();
    EXPECT_EQ(MessageOf<EZyError>([&] { Game.LoadFromSource(Empty); }),
              "\"Fileheader\" is missing or incorrect");
    EXPECT_LT(Clock::now() - Start, 5s);
}

TEST(StreamSource, StandardInputIsReadThroughACopy) {
    TPipe Pipe;
    WriteAll(Pipe.Writer(), Tiny);
    Pipe.CloseWriter();
    const int Saved = ::dup(STDIN_FILENO);
    ASSERT_GE(Saved, 0);
    // The pipe's reading end becomes standard input for a moment.
    ASSERT_EQ(::dup2(::open(Pipe.ReaderName().c_str(), O_RDONLY), STDIN_FILENO), STDIN_FILENO);
    TZyGame Game;
    {
        const auto Source = TFileSource::FromDescriptor(STDIN_FILENO);
        Game.LoadFromSource(*Source);
    }
    // The copy was closed, standard input was not.
    EXPECT_NE(::fcntl(STDIN_FILENO, F_GETFD), -1);
    ::dup2(Saved, STDIN_FILENO);
    ::close(Saved);
    EXPECT_EQ(Game.Title(), "Tiny");
}

} // namespace
