// What every puzzle has: a title and one clue list per row and per column.
#pragma once

#include "model/persistent.h"
#include "model/zy_credits.h"
#include "model/zy_stripe.h"
#include "model/zy_types.h"

#include <memory>
#include <string>
#include <vector>

// The title and the clue lists, readable by anyone. The clue lists change only through the
// derived classes: a definition (model/zy_definition.h) hands them out to be edited, a game
// (solver/game/zy_game.h) changes them only together with its board and its line iterators.
class TZyPuzzle : public TPersistent {
public:
    ~TZyPuzzle() override = default;
    TZyPuzzle(const TZyPuzzle&) = delete;
    TZyPuzzle& operator=(const TZyPuzzle&) = delete;

    // Free text, may be empty.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    // Author, copyright and catalogue entry; copied and exchanged with the title.
    const TZyCredits& Credits() const { return FCredits; }
    void SetCredits(const TZyCredits& Value) { FCredits = Value; }

    // The number of rows (skRow) or columns (skColumn); 0 only before the first is set.
    int StripeCount(TStripeKind Kind) const { return static_cast<int>(FStripes[Kind].size()); }

    // The clue list of row or column Index.
    const TZyStripe& Stripes(int Index, TStripeKind Kind) const {
        if (Index < 0 || Index >= StripeCount(Kind))
            RaiseStripeIndexError(Index, Kind);
        return *FStripes[Kind][static_cast<std::size_t>(Index)];
    }

    std::string ClassName() const override { return "TZyPuzzle"; }

protected:
    TZyPuzzle() = default;

    // N must lie in 1..MaxStripeCount. Lists below the smaller count keep their objects; new
    // places get empty lists.
    void SetStripeCount(TStripeKind Kind, int N);
    // The clue list of row or column Index, to be changed in place.
    TZyStripe& EditStripes(int Index, TStripeKind Kind);
    // Copies title, credits, counts and clue lists from Source, rows first; the two share nothing
    // afterwards. A Source with a count of 0 fails at that count, the title already copied.
    void CopyPuzzle(const TZyPuzzle& Source);
    // Exchanges title, credits and clue lists with Other; the clue list objects keep their
    // addresses.
    void SwapPuzzle(TZyPuzzle& Other) noexcept;

private:
    [[noreturn]] void RaiseStripeIndexError(int Index, TStripeKind Kind) const;

    std::string FTitle;
    TZyCredits FCredits;
    TPerKind<std::vector<std::unique_ptr<TZyStripe>>> FStripes;
};
