// Clue texts as designers type them: "1,1", "3; 4", "2/2", "5 | 1", tabs and the full-width
// comma of an East Asian keyboard, made into the clue list's own form of numbers between single
// spaces.
#pragma once

#include <string>
#include <string_view>

// Text with every separator a designer may type between clue numbers (comma, semicolon,
// colon, slash, vertical bar, a control character such as a tab, the no-break space and the
// ideographic and full-width commas and space) made a space, runs of spaces made one and the
// ends trimmed. Signs and the prefixes of hexadecimal numbers ("+5", "$A", "0x10") and
// anything else stay as they are, for the clue list's parser to judge.
std::string NormaliseClueSeparators(std::string_view Text);
