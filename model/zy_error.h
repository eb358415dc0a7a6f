// Exceptions of the puzzle model and the message formatting they share.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// The general exception of the model: every violated precondition raises it with a
// formatted, user-readable message.
class EZyError : public std::runtime_error {
public:
    explicit EZyError(const std::string& Message) : std::runtime_error(Message) {}
};

// An internal consistency check failed. The message names the unit and the line.
class EAssertionFailed : public std::logic_error {
public:
    EAssertionFailed(const char* Unit, int Line);
    const std::string& Unit() const { return FUnit; }
    int Line() const { return FLine; }

private:
    std::string FUnit;
    int FLine;
};

// A file could not be opened, created, read or written. The code follows the classic
// DOS/Windows error numbers (2 file not found, 5 access denied, 101 disk full, ...).
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int Code);
    int ErrorCode() const { return FCode; }
    static std::string MessageFor(int Code);
    // Maps a POSIX errno value onto the code above; other errno values keep their number
    // (plus 1000 where it would collide with a named code).
    static int CodeFromErrno(int Errno);

private:
    int FCode;
};

// A text that should have been an integer was not.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& Message) : std::runtime_error(Message) {}
};

// printf-style formatting into a std::string; the compiler checks the arguments against Fmt.
std::string ZyFormat(const char* Fmt, ...) __attribute__((format(printf, 1, 2)));

// A piece of the user's input for quoting in a message: up to MaxQuotedInput bytes of it (never
// cutting a UTF-8 sequence), followed by "..." when there was more, with control characters
// shown as escapes (VisibleText: "\0", "\x1b"). A token of megabytes from a damaged file thus
// still gives a message of normal size, and one of NUL or escape bytes a message that shows
// them instead of being cut short or steering the terminal.
inline constexpr std::size_t MaxQuotedInput = 100;
std::string QuoteInput(std::string_view Text);

// "%s index (%d) out of bounds [0..%d)"
[[noreturn]] void RaiseIndexError(const std::string& What, long long Index, long long Count);
// "%s must be positive (%d)."
[[noreturn]] void RaisePositiveError(const std::string& What, long long Value);
// "%s must be non-negative (%d)."
[[noreturn]] void RaiseNonNegativeError(const std::string& What, long long Value);

// Stops the operation with EAssertionFailed naming the unit and line when Condition is false.
inline void ZyAssert(bool Condition, int Line) {
    if (!Condition)
        throw EAssertionFailed("UZyCommon", Line);
}
