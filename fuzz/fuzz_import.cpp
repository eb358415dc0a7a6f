// Fuzz target: the readers of the exchange formats (.non and webpbn XML) on arbitrary bytes.
//
// Each reader either succeeds or raises the model's own EZyError (a number out of range comes
// as EZyError too); anything else escapes and stops the run. A puzzle either reader accepts has
// clue lists that fit their lines and equal totals, and its .non text reads back to the same
// title and clue lists.
#include "fuzz/fuzz_check.h"
#include "model/clue_checks.h"
#include "model/clusters_fit.h"
#include "model/non_file.h"
#include "model/webpbn_xml.h"
#include "model/zy_error.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::string Clues(const TZyPuzzle& Puzzle) {
    std::string Text;
    for (TStripeKind Kind : {skRow, skColumn}) {
        Text += '/';
        for (int i = 0; i < Puzzle.StripeCount(Kind); ++i)
            Text += Puzzle.Stripes(i, Kind).Text() + '|';
    }
    return Text;
}

void CheckAccepted(const TZyDefinition& Puzzle) {
    CheckCluesFit(Puzzle);    // raises, and so escapes, when a misfit got through
    CheckEqualTotals(Puzzle); // likewise
    const std::string Text = NonText(Puzzle, {});
    TZyDefinition Back;
    ReadNonText(Text, Back); // a written .non must always read
    std::string Title = Puzzle.Title();
    for (char& C : Title)
        if (C == '\n' || C == '\r')
            C = ' ';
    FuzzRequire(Back.Title() == Title, "title does not survive .non: '" + Back.Title() + "'");
    FuzzRequire(Clues(Back) == Clues(Puzzle), "clues do not survive .non: " + Clues(Back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
    try {
        TZyDefinition Puzzle;
        ReadNonText(Bytes, Puzzle);
        CheckAccepted(Puzzle);
    } catch (const EZyError&) {
    }
    try {
        TZyDefinition Puzzle;
        ReadWebpbnXmlText(Bytes, Puzzle);
        CheckAccepted(Puzzle);
    } catch (const EZyError&) {
    }
    return 0;
}
