#include "byte_source.h"

#include "zy_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::size_t TMemorySource::Read(char* Buffer, std::size_t Count) {
    const std::size_t N = std::min(Count, FBytes.size() - FPos);
    std::memcpy(Buffer, FBytes.data() + FPos, N);
    FPos += N;
    return N;
}

TFileSource::TFileSource(const std::string& FileName) {
    if (FileName.empty() || FileName.find('\0') != std::string::npos)
        throw EInOutError(FileName.empty() ? 2 : 3);
    // Non-blocking open, so that a FIFO without a writer cannot hang the program.
    FHandle = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (FHandle < 0)
        throw EInOutError(EInOutError::CodeFromErrno(errno));
    struct stat Info {};
    if (::fstat(FHandle, &Info) != 0 || S_ISDIR(Info.st_mode)) {
        const int Code = S_ISDIR(Info.st_mode) ? 5 : EInOutError::CodeFromErrno(errno);
        ::close(FHandle);
        throw EInOutError(Code);
    }
    // Reads block again from here on, as usual for files.
    ::fcntl(FHandle, F_SETFL, ::fcntl(FHandle, F_GETFL) & ~O_NONBLOCK);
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
        if (errno != EINTR)
            throw EInOutError(EInOutError::CodeFromErrno(errno));
    }
}
