#include "model/picture_puzzle.h"

#include "model/zy_error.h"

#include <cstddef>
#include <string>

namespace {

// The run lengths of Count cells, the i-th at Picture[Start + i * Stride].
std::vector<std::int32_t> Runs(const std::vector<std::uint8_t>& Picture, std::size_t Start,
                               std::size_t Stride, int Count) {
    std::vector<std::int32_t> Result;
    std::int32_t Run = 0;
    for (int i = 0; i <= Count; ++i) {
        if (i < Count && Picture[Start + static_cast<std::size_t>(i) * Stride]) {
            ++Run;
        } else if (Run > 0) {
            Result.push_back(Run);
            Run = 0;
        }
    }
    return Result;
}

void SetRuns(TZyStripe& Stripe, const std::vector<std::int32_t>& Lengths) {
    Stripe.SetClusterCount(static_cast<int>(Lengths.size()));
    for (std::size_t j = 0; j < Lengths.size(); ++j)
        Stripe.SetClusters(static_cast<int>(j), Lengths[j]);
}

} // namespace

void SetPictureClues(TZyDefinition& Definition, int Rows, int Cols,
                     const std::vector<std::uint8_t>& Picture) {
    if (Rows < 1 || Cols < 1 ||
        Picture.size() != static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Cols))
        throw EZyError("Picture size (" + std::to_string(Picture.size()) + ") does not match " +
                       std::to_string(Rows) + " x " + std::to_string(Cols));
    Definition.SetStripeCount(skRow, Rows);
    Definition.SetStripeCount(skColumn, Cols);
    const auto Width = static_cast<std::size_t>(Cols);
    for (int r = 0; r < Rows; ++r)
        SetRuns(Definition.Stripes(r, skRow),
                Runs(Picture, static_cast<std::size_t>(r) * Width, 1, Cols));
    for (int c = 0; c < Cols; ++c)
        SetRuns(Definition.Stripes(c, skColumn),
                Runs(Picture, static_cast<std::size_t>(c), Width, Rows));
}

std::vector<std::uint8_t> RandomPicture(int Rows, int Cols, int BlackPercent, std::uint32_t Seed) {
    std::mt19937 Random(Seed);
    std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Rows) *
                                      static_cast<std::size_t>(Cols));
    for (auto& Cell : Picture)
        Cell = static_cast<int>(Random() % 100) < BlackPercent;
    return Picture;
}
