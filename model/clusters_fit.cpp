#include "model/clusters_fit.h"

#include "model/zy_error.h"

#include <cstdint>

namespace {

// The positions the clusters are chosen from: a chosen one emits a cluster and its separating
// white cell, any other one white cell.
std::int64_t Positions(const TClueTally& Tally, int CellCount) {
    return Tally.Count == 0 ? CellCount : std::int64_t(CellCount) + 1 - Tally.Black;
}

TClueTally TallyOf(const TZyStripe& Stripe) {
    return {Stripe.ClusterCount(), Stripe.BlackCount()};
}

} // namespace

bool ClustersFit(const TClueTally& Tally, int CellCount) {
    return Positions(Tally, CellCount) >= Tally.Count;
}

std::string MisfitMessage(const TClueTally& Tally, int CellCount) {
    return ZyFormat("n (%lld) must be greater equal k (%lld).",
                    static_cast<long long>(Positions(Tally, CellCount)),
                    static_cast<long long>(Tally.Count));
}

bool ClustersFit(const TZyStripe& Stripe, int CellCount) {
    return ClustersFit(TallyOf(Stripe), CellCount);
}

std::string MisfitMessage(const TZyStripe& Stripe, int CellCount) {
    return MisfitMessage(TallyOf(Stripe), CellCount);
}

void CheckClustersFit(const TZyStripe& Stripe, int CellCount) {
    if (!ClustersFit(Stripe, CellCount))
        throw EZyError(MisfitMessage(Stripe, CellCount));
}

void CheckCluesFit(const TZyPuzzle& Puzzle) {
    for (TStripeKind Kind : {skRow, skColumn}) {
        // A row is as long as there are columns, and the other way round.
        const int CellCount = Puzzle.StripeCount(Kind == skRow ? skColumn : skRow);
        for (int i = 0; i < Puzzle.StripeCount(Kind); ++i)
            CheckClustersFit(Puzzle.Stripes(i, Kind), CellCount);
    }
}
