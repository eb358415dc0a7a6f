// Text as a JSON string for the machine-readable output of the commands.
#pragma once

#include <string>
#include <string_view>

// Text as a quoted JSON string that is valid UTF-8 whatever Text holds: quote, backslash and
// control characters escaped, valid UTF-8 kept as it is, and every byte that is no part of
// valid UTF-8 written as the lone low surrogate "\udcXX" (XX the byte in hex), the escape that
// Python's "surrogateescape" uses, so that the bytes can be recovered (in Python,
// os.fsencode(name) gives them back).
std::string JsonString(std::string_view Text);
