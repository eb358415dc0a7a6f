#include "model/zy_puzzle.h"

#include "model/zy_error.h"

#include <utility>

namespace {

void CheckStripeCount(TStripeKind Kind, int N) {
    const std::string What = std::string("Number of ") + StripeKindNames[Kind];
    if (N < 1)
        RaisePositiveError(What, N);
    if (N > MaxStripeCount)
        throw EZyError(ZyFormat("%s must not exceed %d (%d).", What.c_str(), MaxStripeCount, N));
}

} // namespace

void TZyPuzzle::RaiseStripeIndexError(int Index, TStripeKind Kind) const {
    RaiseIndexError(StripeKindNames[Kind], Index, StripeCount(Kind));
}

TZyStripe& TZyPuzzle::EditStripes(int Index, TStripeKind Kind) {
    return const_cast<TZyStripe&>(Stripes(Index, Kind));
}

void TZyPuzzle::SetStripeCount(TStripeKind Kind, int N) {
    CheckStripeCount(Kind, N);
    auto& List = FStripes[Kind];
    const std::size_t Old = List.size();
    const std::size_t New = static_cast<std::size_t>(N);
    if (New < Old) {
        List.resize(New);
    } else {
        List.reserve(New);
        for (std::size_t i = Old; i < New; ++i)
            List.push_back(std::make_unique<TZyStripe>());
    }
}

void TZyPuzzle::CopyPuzzle(const TZyPuzzle& Source) {
    if (&Source == this)
        return;
    FTitle = Source.FTitle;
    FCredits = Source.FCredits;
    for (TStripeKind Kind : {skRow, skColumn}) {
        SetStripeCount(Kind, Source.StripeCount(Kind));
        for (int i = 0; i < StripeCount(Kind); ++i)
            EditStripes(i, Kind).Assign(&Source.Stripes(i, Kind));
    }
}

void TZyPuzzle::SwapPuzzle(TZyPuzzle& Other) noexcept {
    FTitle.swap(Other.FTitle);
    std::swap(FCredits, Other.FCredits);
    FStripes.swap(Other.FStripes);
}
