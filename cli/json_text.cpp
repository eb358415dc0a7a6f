/*
 * Builds a quoted JSON string by walking the text from one UTF-8 sequence to the next, escaping
 * what JSON does not allow and bytes that do not decode.
 */
#include "cli/json_text.h"

#include "model/visible_text.h"

#include <cstdio>

std::string JsonString(std::string_view Text) {
    std::string Out = "\"";
    Out.reserve(Text.size() + 2);
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const auto C = static_cast<unsigned char>(Text[Pos]);
        char Escape[8];
        switch (C) {
        case '"':
            Out += "\\\"";
            break;
        case '\\':
            Out += "\\\\";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        case '\t':
            Out += "\\t";
            break;
        default:
            if (C < 0x20) {
                std::snprintf(Escape, sizeof Escape, "\\u%04x", C);
                Out += Escape;
            } else if (C >= 0x80) {
                const std::size_t Length = Utf8SequenceLength(Text, Pos);
                if (Length == 0) {
                    std::snprintf(Escape, sizeof Escape, "\\udc%02x", C);
                    Out += Escape;
                } else {
                    Out.append(Text.substr(Pos, Length));
                    // Moves past the whole sequence, so continue must skip the single step below.
                    Pos += Length;
                    continue;
                }
            } else {
                Out += static_cast<char>(C);
            }
        }
        ++Pos;
    }
    return Out + "\"";
}
