// The integer syntax shared by clue tokens, the counts of the document file and the wizard's
// size fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A text is a number when it is, in full, either an optional '+' or '-' followed by decimal
// digits, or hexadecimal digits behind "$", "x", "X", "0x" or "0X" (no sign); the value must
// lie in the 32-bit signed range (hexadecimal up to 7FFFFFFF). Leading zeros are allowed.
std::optional<std::int32_t> ParseZyInt(std::string_view Text);

// As ParseZyInt, after skipping space characters at the start (only ' '). Anything after the
// number, trailing blanks included, makes it fail.
std::optional<std::int32_t> ParseZyIntSkipLeadingSpaces(std::string_view Text);

// ParseZyIntSkipLeadingSpaces, raising EConvertError "'%s' is not a valid integer value".
std::int32_t StrToZyInt(std::string_view Text);
