#include "model/zy_error.h"

#include "model/visible_text.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

EAssertionFailed::EAssertionFailed(const char* Unit, int Line)
    : std::logic_error(ZyFormat("Assertion failure (%s, line %d)", Unit, Line)), FUnit(Unit),
      FLine(Line) {}

EInOutError::EInOutError(int Code) : std::runtime_error(MessageFor(Code)), FCode(Code) {}

std::string EInOutError::MessageFor(int Code) {
    switch (Code) {
    case 2:
        return "File not found";
    case 3:
        return "Invalid filename";
    case 4:
        return "Too many open files";
    case 5:
        return "File access denied";
    case 100:
        return "Read beyond end of file";
    case 101:
        return "Disk full";
    case 106:
        return "Invalid numeric input";
    default:
        return ZyFormat("I/O error %d", Code);
    }
}

int EInOutError::CodeFromErrno(int Errno) {
    switch (Errno) {
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EEXIST:
        return 5;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 101;
    default:
        // Keep the errno value, but never let it pose as one of the named codes above
        // (EIO is 5, for instance): those get 1000 added.
        switch (Errno) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 100:
        case 101:
        case 106:
            return 1000 + Errno;
        default:
            return Errno;
        }
    }
}

std::string QuoteInput(std::string_view Text) {
    if (Text.size() <= MaxQuotedInput)
        return VisibleText(Text);
    std::size_t Cut = MaxQuotedInput;
    // Step back over UTF-8 continuation bytes to the start of the sequence that would be cut.
    while (Cut > 0 && (static_cast<unsigned char>(Text[Cut]) & 0xC0) == 0x80)
        --Cut;
    return VisibleText(Text.substr(0, Cut)) + "...";
}

void RaiseIndexError(const std::string& What, long long Index, long long Count) {
    throw EZyError(ZyFormat("%s index (%lld) out of bounds [0..%lld)", What.c_str(), Index, Count));
}

void RaisePositiveError(const std::string& What, long long Value) {
    throw EZyError(ZyFormat("%s must be positive (%lld).", What.c_str(), Value));
}

void RaiseNonNegativeError(const std::string& What, long long Value) {
    throw EZyError(ZyFormat("%s must be non-negative (%lld).", What.c_str(), Value));
}

std::string ZyFormat(const char* Fmt, ...) {
    std::va_list Args;
    va_start(Args, Fmt);
    std::va_list Again;
    va_copy(Again, Args);
    const int Size = std::vsnprintf(nullptr, 0, Fmt, Args);
    va_end(Args);
    std::string Result;
    if (Size > 0) {
        Result.resize(static_cast<std::size_t>(Size) + 1);
        std::vsnprintf(Result.data(), Result.size(), Fmt, Again);
        Result.resize(static_cast<std::size_t>(Size));
    }
    va_end(Again);
    return Result;
}
