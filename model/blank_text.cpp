#include "model/blank_text.h"

bool IsBlank(char C) {
    return static_cast<unsigned char>(C) <= 32;
}

std::string_view TrimBlanks(std::string_view S) {
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
    return S;
}
