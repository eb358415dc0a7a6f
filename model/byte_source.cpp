#include "model/byte_source.h"

#include "model/zy_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name that does not exist: "File not found" when its folder is there, "Invalid filename"
// (the path is wrong) when the folder itself is missing.
int MissingFileCode(const std::string& FileName) {
    const std::size_t Slash = FileName.find_last_of('/');
    if (Slash == std::string::npos)
        return 2;
    const std::string Folder = Slash == 0 ? "/" : FileName.substr(0, Slash);
    struct stat Info {};
    return ::stat(Folder.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode) ? 2 : 3;
}

[[noreturn]] void Fail(int Errno) {
    throw EInOutError(EInOutError::CodeFromErrno(Errno));
}

} // namespace

std::size_t TMemorySource::Read(char* Buffer, std::size_t Count) {
    const std::size_t N = std::min(Count, FBytes.size() - FPos);
    std::memcpy(Buffer, FBytes.data() + FPos, N);
    FPos += N;
    return N;
}

TFileSource::TFileSource(const std::string& FileName, std::chrono::milliseconds SilenceLimit)
    : FSilenceLimit(SilenceLimit) {
    if (FileName.empty() || FileName.find('\0') != std::string::npos)
        throw EInOutError(FileName.empty() ? 2 : 3);
    // Non-blocking, so that a FIFO without a writer cannot hang the open, and no device
    // becomes the program's controlling terminal. Reading waits with poll instead.
    const int Handle = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (Handle < 0) {
        const int Error = errno;
        throw EInOutError(Error == ENOENT ? MissingFileCode(FileName)
                                          : EInOutError::CodeFromErrno(Error));
    }
    Adopt(Handle);
}

std::unique_ptr<TFileSource> TFileSource::FromDescriptor(int Handle,
                                                         std::chrono::milliseconds SilenceLimit) {
    std::unique_ptr<TFileSource> Source(new TFileSource(SilenceLimit));
    const int Copy = ::fcntl(Handle, F_DUPFD_CLOEXEC, 0);
    if (Copy < 0)
        Fail(errno);
    Source->Adopt(Copy);
    return Source;
}

void TFileSource::Adopt(int Handle) {
    FHandle = Handle;
    struct stat Info {};
    if (::fstat(FHandle, &Info) != 0 || S_ISDIR(Info.st_mode)) {
        const int Code = S_ISDIR(Info.st_mode) ? 5 : EInOutError::CodeFromErrno(errno);
        ::close(FHandle);
        FHandle = -1;
        throw EInOutError(Code);
    }
    FStream = !S_ISREG(Info.st_mode);
}

TFileSource::~TFileSource() {
    if (FHandle >= 0)
        ::close(FHandle);
}

std::size_t TFileSource::Read(char* Buffer, std::size_t Count) {
    if (FStream)
        return ReadStream(Buffer, Count);
    for (;;) {
        const ssize_t N = ::read(FHandle, Buffer, Count);
        if (N >= 0)
            return static_cast<std::size_t>(N);
        if (errno != EINTR)
            Fail(errno);
    }
}

// Waits for data with poll and only then reads, so the descriptor's blocking mode does not
// matter. A FIFO opened before its writer reports neither data nor a hang-up until a writer
// has come (a read would say "end" at once); every other stream reports its end as readable.
std::size_t TFileSource::ReadStream(char* Buffer, std::size_t Count) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point Deadline = Clock::now() + FSilenceLimit;
    for (;;) {
        const auto Left = std::chrono::ceil<std::chrono::milliseconds>(Deadline - Clock::now());
        pollfd Wait{FHandle, POLLIN, 0};
        const int Ready = ::poll(&Wait, 1, static_cast<int>(std::max<long long>(Left.count(), 0)));
        if (Ready < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        if (Ready == 0) {
            if (Clock::now() < Deadline) // woken a little early
                continue;
            Fail(ETIMEDOUT);
        }
        if (Wait.revents & POLLNVAL)
            Fail(EBADF);
        const ssize_t N = ::read(FHandle, Buffer, Count);
        if (N >= 0)
            return static_cast<std::size_t>(N);
        // A terminal that was hung up answers EIO: its input has ended.
        if (errno == EIO && (Wait.revents & POLLHUP))
            return 0;
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            Fail(errno);
    }
}
