// The integer syntax of clue tokens and of the counts in the document file.
#include "model/int_conversion.h"
#include "model/visible_text.h"
#include "model/zy_error.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using zytest::MessageOf;

namespace {

struct TIntCase {
    std::string Text;
    std::optional<std::int32_t> Value;
};

TEST(IntConversion, ParseZyIntTable) {
    const std::vector<TIntCase> Cases = {
        {"0", 0},
        {"7", 7},
        {"007", 7},
        {"+5", 5},
        {"-3", -3},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$A", 10},
        {"$a", 10},
        {"x1f", 31},
        {"X1F", 31},
        {"0x10", 16},
        {"0X10", 16},
        {"$0007FFFFFFF", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$80000000", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"x", std::nullopt},
        {"-$A", std::nullopt},
        {"+0x1", std::nullopt},
        {"$G", std::nullopt},
        {"1.0", std::nullopt},
        {"1,0", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0b1", std::nullopt},
        {"00x1", std::nullopt},
    };
    for (const TIntCase& Case : Cases)
        EXPECT_EQ(ParseZyInt(Case.Text), Case.Value) << "'" << Case.Text << "'";
}

TEST(IntConversion, StrToZyIntSkipsLeadingSpacesOnly) {
    EXPECT_EQ(StrToZyInt("15"), 15);
    EXPECT_EQ(StrToZyInt(" 15"), 15);
    EXPECT_EQ(StrToZyInt("   $F"), 15);
    const std::vector<std::string> Bad = {"15 ", "\t15", "", "   ", "1 5", "abc", "3000000000"};
    for (const std::string& Text : Bad)
        EXPECT_EQ(MessageOf<EConvertError>([&] { StrToZyInt(Text); }),
                  "'" + VisibleText(Text) + "' is not a valid integer value");
    // The value is quoted with its control characters shown.
    EXPECT_EQ(MessageOf<EConvertError>([&] { StrToZyInt("\t15"); }),
              "'\\t15' is not a valid integer value");
}

} // namespace
