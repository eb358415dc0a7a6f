// Text from a file shown safely: control characters and stray bytes become escapes, everything
// else stays as it is.
#include "model/visible_text.h"
#include "model/zy_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(VisibleText, ControlCharactersBecomeEscapes) {
    const struct {
        std::string Text;
        std::string Shown;
    } Cases[] = {
        {"plain 3 4", "plain 3 4"},
        {"1\0"s, "1\\0"},
        // Before a digit a bare "\0" would read as an octal escape.
        {"1\0"s + "2", "1\\x002"},
        {"\0"s + "8", "\\08"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"\x01\x07\x1f\x7f", "\\x01\\x07\\x1f\\x7f"},
        // Valid UTF-8 stays, C1 controls (which some terminals obey) do not.
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"},
        {"\xc2\x85", "\\u0085"},
        {"\xc2\xa0", "\xc2\xa0"},
        // Bytes that are no UTF-8: a Windows-1252 e acute, a cut sequence, an overlong NUL, a
        // surrogate.
        {"caf\xe9", "caf\\xe9"},
        {"\xe2\x82", "\\xe2\\x82"},
        {"\xc0\x80", "\\xc0\\x80"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        // Backslashes are not doubled: the text is shown, not encoded.
        {"a\\b", "a\\b"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(VisibleText(Case.Text), Case.Shown) << Case.Shown;
}

TEST(VisibleText, QuotedInputIsCutThenShown) {
    // The cut counts the input's bytes; the escapes come after it.
    const std::string Long = std::string(MaxQuotedInput - 1, 'a') + "\x1b" + "tail";
    EXPECT_EQ(QuoteInput(Long), std::string(MaxQuotedInput - 1, 'a') + "\\x1b...");
    EXPECT_EQ(QuoteInput("1\0"s + "2"), "1\\x002");
}

} // namespace
