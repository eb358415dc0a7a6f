#include "model/zy_stripe.h"

#include "model/blank_text.h"
#include "model/int_conversion.h"
#include "model/zy_error.h"

#include <string_view>

namespace {

std::string_view TrimLeadingBlanks(std::string_view S) {
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    return S;
}

// Splits a trimmed clue text into tokens at space characters (runs of blanks after a space
// are skipped with it) and checks every token, handing each cluster length to Take in order.
// Raises for the first bad token.
template <typename TTake> void ScanClueText(std::string_view Text, TTake&& Take) {
    int Index = 0;
    std::string_view Rest = TrimBlanks(Text);
    auto Check = [&Index, &Take](std::string_view Token) {
        auto Value = ParseZyInt(Token);
        if (!Value)
            throw EZyError(ZyFormat("Stripe cluster (at index %d) must be a number (%s).", Index,
                                    QuoteInput(Token).c_str()));
        if (*Value < 1)
            throw EZyError(
                ZyFormat("Stripe cluster (at index %d) must be positive (%d).", Index, *Value));
        Take(*Value);
        ++Index;
    };
    for (std::size_t Space = Rest.find(' '); Space != std::string_view::npos;
         Space = Rest.find(' ')) {
        Check(Rest.substr(0, Space));
        Rest = TrimLeadingBlanks(Rest.substr(Space + 1));
    }
    if (!Rest.empty())
        Check(Rest);
}

} // namespace

void TZyStripe::SetClusterCount(int N) {
    if (N < 0)
        RaiseNonNegativeError("Cluster count", N);
    FClusters.resize(static_cast<std::size_t>(N), 1);
}

int TZyStripe::Clusters(int Index) const {
    if (Index < 0 || Index >= ClusterCount())
        RaiseIndexError("Cluster", Index, ClusterCount());
    return FClusters[static_cast<std::size_t>(Index)];
}

void TZyStripe::SetClusters(int Index, int Value) {
    if (Index < 0 || Index >= ClusterCount())
        RaiseIndexError("Cluster", Index, ClusterCount());
    if (Value < 1)
        throw EZyError(
            ZyFormat("Stripe cluster (at index %d) must be positive (%d).", Index, Value));
    FClusters[static_cast<std::size_t>(Index)] = Value;
}

std::string TZyStripe::Text() const {
    std::string Result;
    for (std::size_t i = 0; i < FClusters.size(); ++i) {
        if (i > 0)
            Result += ' ';
        Result += std::to_string(FClusters[i]);
    }
    return Result;
}

void TZyStripe::SetText(const std::string& Value) {
    // Everything is checked before anything is stored, so a failure changes nothing.
    std::vector<std::int32_t> Values;
    ScanClueText(Value, [&Values](std::int32_t V) { Values.push_back(V); });
    FClusters = std::move(Values);
}

TClueTally TZyStripe::SetTextForLine(std::string_view Value, int CellCount) {
    std::vector<std::int32_t> Values;
    TClueTally Tally;
    bool Fits = true;
    ScanClueText(Value, [&](std::int32_t V) {
        ++Tally.Count;
        Tally.Black += V;
        // Each cluster but the first needs a white cell before it. Once the clusters so far
        // overflow the line, every further one only makes it worse: nothing more is kept.
        if (Fits && Tally.Black + Tally.Count - 1 > CellCount) {
            Fits = false;
            std::vector<std::int32_t>().swap(Values);
        }
        if (Fits)
            Values.push_back(V);
    });
    FClusters = std::move(Values);
    return Tally;
}

std::int64_t TZyStripe::BlackCount() const {
    std::int64_t Sum = 0;
    for (std::int32_t C : FClusters)
        Sum += C;
    return Sum;
}

void TZyStripe::Assign(const TPersistent* Source) {
    if (auto Other = dynamic_cast<const TZyStripe*>(Source)) {
        if (Other != this)
            FClusters = Other->FClusters;
        return;
    }
    TPersistent::Assign(Source);
}
