#include "model/byte_source.h"

#include "model/zy_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace

std::size_t TMemorySource::Read(char* Buffer, std::size_t Count) {
    const std::size_t N = std::min(Count, FBytes.size() - FPos);
    std::memcpy(Buffer, FBytes.data() + FPos, N);
    FPos += N;
    return N;
}

TFileSource::TFileSource(const std::string& FileName) {
    if (FileName.empty() || FileName.find('\0') != std::string::npos)
        throw EInOutError(FileName.empty() ? 2 : 3);
    // Non-blocking, so that a FIFO without a writer cannot hang the open, and no device
    // becomes the program's controlling terminal.
    FHandle = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (FHandle < 0) {
        const int Error = errno;
        throw EInOutError(Error == ENOENT ? MissingFileCode(FileName)
                                          : EInOutError::CodeFromErrno(Error));
    }
    struct stat Info {};
    if (::fstat(FHandle, &Info) != 0 || S_ISDIR(Info.st_mode)) {
        const int Code = S_ISDIR(Info.st_mode) ? 5 : EInOutError::CodeFromErrno(errno);
        ::close(FHandle);
        throw EInOutError(Code);
    }
    // Anything but a plain file (a FIFO, a terminal, another device) stays non-blocking: its
    // text ends where the data that is there already ends, so a silent writer cannot hang the
    // program either.
    FNonBlocking = !S_ISREG(Info.st_mode);
}

std::unique_ptr<TFileSource> TFileSource::FromDescriptor(int Handle) {
    std::unique_ptr<TFileSource> Source(new TFileSource);
    Source->FHandle = ::fcntl(Handle, F_DUPFD_CLOEXEC, 0);
    if (Source->FHandle < 0)
        throw EInOutError(EInOutError::CodeFromErrno(errno));
    return Source;
}

TFileSource::~TFileSource() {
    if (FHandle >= 0)
        ::close(FHandle);
}

std::size_t TFileSource::Read(char* Buffer, std::size_t Count) {
    for (;;) {
        const ssize_t N = ::read(FHandle, Buffer, Count);
        if (N >= 0)
            return static_cast<std::size_t>(N);
        if (FNonBlocking && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        if (errno != EINTR)
            throw EInOutError(EInOutError::CodeFromErrno(errno));
    }
}
