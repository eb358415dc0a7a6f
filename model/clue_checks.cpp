#include "model/clue_checks.h"

#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"

std::int64_t TotalBlack(const TZyPuzzle& Puzzle, TStripeKind Kind) {
    std::int64_t Total = 0;
    for (int i = 0; i < Puzzle.StripeCount(Kind); ++i)
        Total += Puzzle.Stripes(i, Kind).BlackCount();
    return Total;
}

void CheckEqualTotals(const TZyPuzzle& Puzzle) {
    const std::int64_t Rows = TotalBlack(Puzzle, skRow);
    const std::int64_t Cols = TotalBlack(Puzzle, skColumn);
    if (Rows != Cols)
        throw EZyError(ZyFormat("The rows ask for %lld black cells, the columns for %lld.",
                                static_cast<long long>(Rows), static_cast<long long>(Cols)));
}

std::string FirstMismatch(const TZyPuzzle& Puzzle, const std::vector<std::uint8_t>& Picture) {
    TZyDefinition Shown;
    SetPictureClues(Shown, Puzzle.StripeCount(skRow), Puzzle.StripeCount(skColumn), Picture);
    for (TStripeKind Kind : {skRow, skColumn})
        for (int i = 0; i < Puzzle.StripeCount(Kind); ++i)
            if (Shown.Stripes(i, Kind).ClusterList() != Puzzle.Stripes(i, Kind).ClusterList())
                return std::string(StripeKindNames[Kind]) + " " + std::to_string(i + 1);
    return std::string();
}

std::optional<std::vector<std::uint8_t>> GoalPicture(const TZyPuzzle& Puzzle,
                                                     const std::vector<TCellState>& Cells) {
    const std::size_t Rows = static_cast<std::size_t>(Puzzle.StripeCount(skRow));
    const std::size_t Cols = static_cast<std::size_t>(Puzzle.StripeCount(skColumn));
    if (Cells.size() != Rows * Cols)
        return std::nullopt;
    std::vector<std::uint8_t> Picture;
    Picture.reserve(Cells.size());
    bool Complete = true;
    for (TCellState State : Cells) {
        Complete = Complete && State != csGray;
        Picture.push_back(State == csBlack);
    }
    if (!Complete || !FirstMismatch(Puzzle, Picture).empty())
        return std::nullopt;
    return Picture;
}
