#include "model/tournament_set.h"

#include "model/blank_text.h"
#include "model/byte_source.h"
#include "model/clue_checks.h"
#include "model/clusters_fit.h"
#include "model/int_conversion.h"
#include "model/zy_error.h"

#include <string_view>

namespace {

[[noreturn]] void Fail(int Line, const std::string& Message) {
    throw EZyError(ZyFormat("Line %d: %s", Line, Message.c_str()));
}

template <typename TStep> void AtLine(int Line, TStep Step) {
    try {
        Step();
    } catch (const EZyError& E) {
        Fail(Line, E.what());
    } catch (const EConvertError& E) {
        Fail(Line, E.what());
    }
}

struct TClueLine {
    int Number;
    std::string_view Text;
};

void SetClueLine(TZyStripe& Stripe, std::string_view Text) {
    if (Text == "0") {
        Stripe.SetClusterCount(0);
        return;
    }
    std::string Spaced(Text);
    for (char& C : Spaced)
        if (IsBlank(C))
            C = ' ';
    Stripe.SetText(Spaced);
}

// One puzzle from its header line and clue lines: the first half columns, then the rows.
TTournamentPuzzle MakePuzzle(int HeaderNumber, std::string_view Name,
                             const std::vector<TClueLine>& Lines, int NextNumber) {
    if (Lines.empty() || Lines.size() % 2 != 0)
        Fail(Lines.empty() ? HeaderNumber : NextNumber,
             ZyFormat("puzzle $%s has %d clue lines: it needs as many rows as columns",
                      std::string(Name).c_str(), static_cast<int>(Lines.size())));
    TTournamentPuzzle Result;
    Result.Number = std::string(Name);
    Result.Puzzle = std::make_unique<TZyDefinition>();
    TZyDefinition& Puzzle = *Result.Puzzle;
    const int Size = static_cast<int>(Lines.size() / 2);
    AtLine(HeaderNumber, [&] {
        Puzzle.SetStripeCount(skRow, Size);
        Puzzle.SetStripeCount(skColumn, Size);
    });
    for (int i = 0; i < 2 * Size; ++i) {
        const TStripeKind Kind = i < Size ? skColumn : skRow;
        const TClueLine& Line = Lines[static_cast<std::size_t>(i)];
        AtLine(Line.Number, [&] {
            TZyStripe& Stripe = Puzzle.Stripes(i % Size, Kind);
            SetClueLine(Stripe, Line.Text);
            CheckClustersFit(Stripe, Size);
        });
    }
    AtLine(HeaderNumber, [&] { CheckEqualTotals(Puzzle); });
    return Result;
}

} // namespace

std::vector<TTournamentPuzzle> ReadTournamentSetText(const std::string& Text) {
    std::vector<TTournamentPuzzle> Set;
    std::string_view Rest(Text);
    int Number = 0;
    int HeaderNumber = 0;
    std::string_view Name;
    std::vector<TClueLine> Lines;
    while (!Rest.empty()) {
        const std::size_t End = Rest.find('\n');
        const std::string_view Line = TrimBlanks(Rest.substr(0, End));
        Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 1);
        ++Number;
        if (Line.empty())
            continue;
        if (Line.front() == '$') {
            if (HeaderNumber != 0)
                Set.push_back(MakePuzzle(HeaderNumber, Name, Lines, Number));
            HeaderNumber = Number;
            Name = TrimBlanks(Line.substr(1));
            if (Name.empty())
                Fail(Number, "a puzzle's first line is \"$\" and its number");
            Lines.clear();
            continue;
        }
        if (HeaderNumber == 0)
            Fail(Number,
                 ZyFormat("'%s' comes before the first \"$\" line", QuoteInput(Line).c_str()));
        Lines.push_back({Number, Line});
    }
    if (HeaderNumber == 0)
        Fail(Number + 1, "the set holds no puzzle (no \"$\" line)");
    Set.push_back(MakePuzzle(HeaderNumber, Name, Lines, Number + 1));
    return Set;
}

std::vector<TTournamentPuzzle> ReadTournamentSet(TByteSource& Source) {
    std::string Text;
    char Buffer[1 << 14];
    for (std::size_t Got; (Got = Source.Read(Buffer, sizeof Buffer)) > 0;)
        Text.append(Buffer, Got);
    return ReadTournamentSetText(Text);
}
