// Clue texts refused for a line, said plainly: which line, and what is wrong with its clues in
// the words a puzzle designer uses. The model's own messages stay as they are; this is the line
// shown above them.
#pragma once

#include "model/zy_error.h"
#include "model/zy_types.h"

#include <exception>
#include <string>
#include <string_view>

// A clue text refused: what() is the model's message, Plain() the same fault said plainly.
class EClueFault : public EZyError {
public:
    EClueFault(const std::string& Message, std::string Plain)
        : EZyError(Message), FPlain(std::move(Plain)) {}
    const std::string& Plain() const { return FPlain; }

private:
    std::string FPlain;
};

// What is wrong with Text as the clues of row or column Index (counted from 0) of a line of
// CellCount cells, naming the line as a reader counts it: "Row 5: the clues 2 99 need 102
// cells, the row has 20.", "Column 3: \"x\" is not a number.", "Row 1: a clue counts black
// cells, so it is at least 1, not 0."; empty when Text is good clues for the line. The tokens
// are split at blanks as the clue list's own parser splits them.
std::string PlainClueFault(TStripeKind Kind, int Index, std::string_view Text, int CellCount);

// The plain line of an error that has one (an EClueFault), else empty.
std::string PlainWords(const std::exception& Error);

// "Row 5" or "Column 1": the line as a reader counts it.
std::string LineName(TStripeKind Kind, int Index);
