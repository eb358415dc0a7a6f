// Blanks in the puzzle text formats: every character with a code of 32 or less.
#pragma once

#include <string_view>

bool IsBlank(char C);
// S without the blanks at either end.
std::string_view TrimBlanks(std::string_view S);
