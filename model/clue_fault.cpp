#include "model/clue_fault.h"

#include "model/blank_text.h"
#include "model/int_conversion.h"

#include <cstdint>
#include <optional>

namespace {

// The clue numbers quoted in a message: at most this many, then "...".
constexpr std::size_t MaxQuotedClues = 12;

} // namespace

std::string LineName(TStripeKind Kind, int Index) {
    return std::string(Kind == skRow ? "Row " : "Column ") + std::to_string(Index + 1);
}

std::string PlainClueFault(TStripeKind Kind, int Index, std::string_view Text, int CellCount) {
    const std::string Line = LineName(Kind, Index);
    // Split as the clue list splits: the ends trimmed of blanks, tokens at spaces, the blanks
    // after a space skipped with it. Only the first few numbers are kept, to be quoted.
    const auto SkipBlanks = [&Text] {
        while (!Text.empty() && IsBlank(Text.front()))
            Text.remove_prefix(1);
    };
    while (!Text.empty() && IsBlank(Text.back()))
        Text.remove_suffix(1);
    SkipBlanks();
    std::string Listed;
    std::size_t Count = 0;
    std::int64_t Needed = -1;
    while (!Text.empty()) {
        const std::size_t Space = Text.find(' ');
        const std::string_view Token = Text.substr(0, Space);
        Text = Space == std::string_view::npos ? std::string_view() : Text.substr(Space + 1);
        SkipBlanks();
        const std::optional<std::int32_t> Value = ParseZyInt(Token);
        if (!Value)
            return Line + ": \"" + QuoteInput(Token) + "\" is not a number.";
        if (*Value < 1)
            return Line + ": a clue counts black cells, so it is at least 1, not " +
                   std::to_string(*Value) + ".";
        if (Count < MaxQuotedClues)
            Listed += (Count ? " " : "") + std::to_string(*Value);
        else if (Count == MaxQuotedClues)
            Listed += " ...";
        ++Count;
        Needed += std::int64_t{*Value} + 1;
    }
    if (Count == 0 || Needed <= CellCount)
        return std::string();
    const char* Noun = Count == 1 ? "clue" : "clues";
    const char* Verb = Count == 1 ? "needs" : "need";
    return Line + ": the " + Noun + " " + Listed + " " + Verb + " " + std::to_string(Needed) +
           (Needed == 1 ? " cell" : " cells") + ", the " + StripeKindNames[Kind] + " has " +
           std::to_string(CellCount) + ".";
}

std::string PlainWords(const std::exception& Error) {
    if (const auto* Fault = dynamic_cast<const EClueFault*>(&Error))
        return Fault->Plain();
    return std::string();
}
