#include "model/visible_text.h"

namespace {

const char HexDigits[] = "0123456789abcdef";

void AppendHexByte(std::string& Out, unsigned char Byte) {
    Out += "\\x";
    Out += HexDigits[Byte >> 4];
    Out += HexDigits[Byte & 15];
}

} // namespace

std::string VisibleText(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const auto B = static_cast<unsigned char>(Text[Pos]);
        if (B >= 0x20 && B < 0x7F) {
            Out += static_cast<char>(B);
            ++Pos;
            continue;
        }
        switch (B) {
        case 0:
            // "\0" reads as an octal escape when a digit follows: "\x00" then.
            ++Pos;
            Out += Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '7' ? "\\x00" : "\\0";
            continue;
        case '\t':
            Out += "\\t";
            ++Pos;
            continue;
        case '\n':
            Out += "\\n";
            ++Pos;
            continue;
        case '\r':
            Out += "\\r";
            ++Pos;
            continue;
        default:
            break;
        }
        const std::size_t Length = B < 0x80 ? 0 : Utf8SequenceLength(Text, Pos);
        if (Length == 0) { // a control character or a byte that starts no UTF-8 sequence
            AppendHexByte(Out, B);
            ++Pos;
        } else if (Length == 2 && B == 0xC2 && static_cast<unsigned char>(Text[Pos + 1]) < 0xA0) {
            Out += "\\u00";
            const auto Low = static_cast<unsigned char>(Text[Pos + 1]);
            Out += HexDigits[Low >> 4];
            Out += HexDigits[Low & 15];
            Pos += 2;
        } else {
            Out.append(Text.substr(Pos, Length));
            Pos += Length;
        }
    }
    return Out;
}

std::size_t Utf8SequenceLength(std::string_view Text, std::size_t Pos) {
    const auto B0 = static_cast<unsigned char>(Text[Pos]);
    std::size_t Length;
    char32_t C;
    char32_t Min;
    if (B0 < 0x80)
        return 1;
    if ((B0 & 0xE0) == 0xC0)
        Length = 2, C = B0 & 0x1F, Min = 0x80;
    else if ((B0 & 0xF0) == 0xE0)
        Length = 3, C = B0 & 0x0F, Min = 0x800;
    else if ((B0 & 0xF8) == 0xF0)
        Length = 4, C = B0 & 0x07, Min = 0x10000;
    else
        return 0;
    if (Pos + Length > Text.size())
        return 0;
    for (std::size_t i = 1; i < Length; ++i) {
        const auto B = static_cast<unsigned char>(Text[Pos + i]);
        if ((B & 0xC0) != 0x80)
            return 0;
        C = (C << 6) | (B & 0x3F);
    }
    if (C < Min || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF))
        return 0;
    return Length;
}
