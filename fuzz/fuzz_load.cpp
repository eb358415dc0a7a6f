// Fuzz target: the document reader on arbitrary bytes.
//
// A load either succeeds or raises one of the model's own exceptions (EZyError, EInOutError,
// EConvertError); anything else, an assertion failure or an allocation failure included,
// escapes and stops the run. A failed load leaves the target game exactly as it was; a
// successful one gives a game whose file text reads back to the same file text, and whose fix
// points agree with the enumeration of every placement wherever that is cheap to run.
#include "fuzz/fuzz_check.h"
#include "model/byte_source.h"
#include "model/zy_error.h"
#include "solver/game/stripe_iter.h"
#include "solver/game/zy_game.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Placements enumerated per line at most; longer lines are left to the other targets.
constexpr std::uint64_t EnumerationCap = 2000;

void CheckFixes(TZyGame& Game) {
    const int Rows = Game.StripeCount(skRow);
    const int Cols = Game.StripeCount(skColumn);
    for (TStripeKind Kind : {skRow, skColumn}) {
        const int Count = Kind == skRow ? Rows : Cols;
        const int Length = Kind == skRow ? Cols : Rows;
        for (int i = 0; i < Count; ++i) {
            const TZyFixes Fast = Game.GetFixes(i, Kind);
            FuzzRequire(Fast.Empty() || Fast.Length() == Length, "fix point result length");
            if (PlacementCount(Game.Stripes(i, Kind), Length, EnumerationCap) > EnumerationCap)
                continue;
            const std::ptrdiff_t Start = Kind == skRow ? std::ptrdiff_t(i) * Cols : i;
            const std::ptrdiff_t Stride = Kind == skRow ? 1 : Cols;
            const TZyFixes Slow =
                Game.Iters(Kind, i).EnumerateFixes(Game.Board().data(), Start, Stride);
            FuzzRequire(Fast.ToVector() == Slow.ToVector(),
                        std::string(StripeKindNames[Kind]) + " " + std::to_string(i) + ": fast '" +
                            CellsText(Fast.ToVector()) + "' enumeration '" +
                            CellsText(Slow.ToVector()) + "'");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TZyGame Game;
    Game.Assign(&PreviousPuzzle());
    Game.SetCells(0, 1, csBlack);
    const std::string Before = Game.FileText();
    try {
        TMemorySource Source(std::string(reinterpret_cast<const char*>(Data), Size));
        Game.LoadFromSource(Source);
    } catch (const EZyError&) {
        FuzzRequire(Game.FileText() == Before, "a failed load changed the game");
        return 0;
    } catch (const EInOutError&) {
        FuzzRequire(Game.FileText() == Before, "a failed load changed the game");
        return 0;
    } catch (const EConvertError&) {
        FuzzRequire(Game.FileText() == Before, "a failed load changed the game");
        return 0;
    }

    // What a loaded game saves must load again and save the same text.
    const std::string Text = Game.FileText();
    TZyGame Again;
    TMemorySource Saved(Text);
    Again.LoadFromSource(Saved); // any failure here escapes: a saved file must always load
    FuzzRequire(Again.FileText() == Text, "file text does not survive a save and load");

    CheckFixes(Game);
    return 0;
}
