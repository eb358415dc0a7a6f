#include "model/clue_separators.h"

#include <array>

namespace {

// The separators of more than one byte, in UTF-8.
constexpr std::array<std::string_view, 5> WideSeparators = {
    "\xC2\xA0",     // no-break space
    "\xE3\x80\x81", // ideographic comma
    "\xE3\x80\x80", // ideographic space
    "\xEF\xBC\x8C", // full-width comma
    "\xEF\xBC\x9B", // full-width semicolon
};

bool IsSeparator(char C) {
    switch (C) {
    case ',':
    case ';':
    case ':':
    case '/':
    case '|':
        return true;
    default:
        return static_cast<unsigned char>(C) <= 32 || C == '\x7f';
    }
}

} // namespace

std::string NormaliseClueSeparators(std::string_view Text) {
    std::string Result;
    Result.reserve(Text.size());
    bool PendingSpace = false;
    for (std::size_t i = 0; i < Text.size();) {
        std::size_t Length = 0;
        if (IsSeparator(Text[i]))
            Length = 1;
        else
            for (std::string_view Wide : WideSeparators)
                if (Text.substr(i, Wide.size()) == Wide)
                    Length = Wide.size();
        if (Length > 0) {
            PendingSpace = !Result.empty();
            i += Length;
            continue;
        }
        if (PendingSpace)
            Result += ' ';
        PendingSpace = false;
        Result += Text[i];
        ++i;
    }
    return Result;
}
