// Text from a file made safe to show: control characters and bytes that are no UTF-8 become
// escapes that a terminal or a message box shows as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text with every control character written visibly: NUL as "\0" ("\x00" before a digit), tab, line
// feed and carriage return as "\t", "\n" and "\r", any other C0 control, DEL and every byte that is
// not part of a valid UTF-8 sequence as "\x" and two hex digits ("\x1b"), and a C1 control (U+0080
// to U+009F, which some terminals obey) as "\u" and four hex digits. Everything else, backslashes
// included, stays as it is.
std::string VisibleText(std::string_view Text);

// Length of the valid UTF-8 sequence at Pos of Text (strict: no overlong forms, no surrogates,
// at most U+10FFFF), or 0 when the byte there starts none.
std::size_t Utf8SequenceLength(std::string_view Text, std::size_t Pos);
