#include "tests/support/game_calls.h"

#include "model/byte_source.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "model/zy_stripe.h"
#include "solver/game/stripe_iter.h"
#include "solver/game/zy_game.h"

#include <exception>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <typeinfo>
#include <vector>

unsigned TByteChoices::Pick(unsigned Count) {
    const unsigned Byte = FPos < FSize ? FData[FPos++] : 0;
    return Byte % Count;
}

unsigned TSeededChoices::Pick(unsigned Count) {
    --FLeft;
    return std::uniform_int_distribution<unsigned>(0, Count - 1)(FRandom);
}

namespace {

constexpr int MaxSide = 6;

// A check that failed: what, and where in the sequence.
struct ECheck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool Ok, const std::string& What) {
    if (!Ok)
        throw ECheck(What);
}

// What the game must hold: title, clue texts as the clue lists write them, cells row by row.
struct TExpected {
    std::string Title;
    TPerKind<std::vector<std::string>> Clues;
    std::vector<TCellState> Cells;

    int Count(TStripeKind Kind) const { return static_cast<int>(Clues[Kind].size()); }
    TCellState& At(int Row, int Col) {
        return Cells[static_cast<std::size_t>(Row) * Count(skColumn) + Col];
    }
};

const char* KindName(TStripeKind Kind) {
    return Kind == skRow ? "row" : "column";
}

std::vector<int> Lengths(const std::string& Text) {
    std::vector<int> Result;
    std::istringstream In(Text);
    for (int Length; In >> Length;)
        Result.push_back(Length);
    return Result;
}

// Whether clusters with these lengths fit a line of Cells cells, one white cell between two.
bool Fits(const std::string& Clue, int Cells) {
    const std::vector<int> L = Lengths(Clue);
    long long Need = L.empty() ? 0 : static_cast<long long>(L.size()) - 1;
    for (int Length : L)
        Need += Length;
    return Need <= Cells;
}

// The runs of black cells of a line.
std::vector<int> Runs(const std::vector<bool>& Black) {
    std::vector<int> Result;
    int Run = 0;
    for (std::size_t i = 0; i <= Black.size(); ++i) {
        if (i < Black.size() && Black[i]) {
            ++Run;
        } else if (Run > 0) {
            Result.push_back(Run);
            Run = 0;
        }
    }
    return Result;
}

// Fix points by trying every colouring of the line (at most 2^MaxSide): the entries a game
// must hand out for it.
std::vector<std::uint8_t> BruteFixes(const std::string& Clue, const std::vector<TCellState>& Line) {
    const std::vector<int> Want = Lengths(Clue);
    const std::size_t N = Line.size();
    std::vector<std::uint8_t> Merge;
    for (unsigned Bits = 0; Bits < (1u << N); ++Bits) {
        std::vector<bool> Black(N);
        bool Agrees = true;
        for (std::size_t i = 0; i < N; ++i) {
            Black[i] = (Bits >> i) & 1;
            if ((Black[i] && Line[i] == csWhite) || (!Black[i] && Line[i] == csBlack))
                Agrees = false;
        }
        if (!Agrees || Runs(Black) != Want)
            continue;
        if (Merge.empty()) {
            for (std::size_t i = 0; i < N; ++i)
                Merge.push_back(Black[i] ? 2 : 0);
        } else {
            for (std::size_t i = 0; i < N; ++i)
                if (Merge[i] != (Black[i] ? 2 : 0))
                    Merge[i] = 1;
        }
    }
    for (std::size_t i = 0; i < Merge.size(); ++i)
        if (Line[i] != csGray)
            Merge[i] = 1;
    return Merge;
}

std::string Text(const std::vector<std::uint8_t>& Fixes) {
    if (Fixes.empty())
        return "error";
    std::string Result;
    for (std::uint8_t F : Fixes)
        Result += static_cast<char>('0' + F);
    return Result;
}

std::string Normalised(const std::string& Clue) {
    TZyStripe Stripe;
    Stripe.SetText(Clue);
    return Stripe.Text();
}

// A clue text: mostly lists of one to three clusters that may or may not fit, now and then
// one the clue list refuses.
std::string RandomClue(TChoices& Choices) {
    static const char* const Refused[] = {"x", "0", "1 -2", "$", "3,4"};
    switch (Choices.Pick(8)) {
    case 0:
        return "";
    case 1:
        return Refused[Choices.Pick(std::size(Refused))];
    default: {
        std::string Clue;
        const unsigned Count = 1 + Choices.Pick(3);
        for (unsigned i = 0; i < Count; ++i)
            Clue += (i ? " " : "") + std::to_string(1 + Choices.Pick(4));
        return Clue;
    }
    }
}

bool Refused(const std::string& Clue) {
    try {
        Normalised(Clue);
        return false;
    } catch (const EZyError&) {
        return true;
    }
}

std::string RandomTitle(TChoices& Choices) {
    static const char* const Titles[] = {"", "Demo", "Cat and dog", "Caf\xc3\xa9", "two  spaces"};
    return Titles[Choices.Pick(std::size(Titles))];
}

// A definition of up to MaxSide x MaxSide whose clues come from a random picture (so that they
// fit) or, now and then, straight from RandomClue (so that some do not). Rarely left empty,
// which a game refuses. Answers whether a game takes it, and what it then holds.
bool RandomDefinition(TChoices& Choices, TZyDefinition& Definition, TExpected& Expected) {
    if (Choices.Pick(12) == 0)
        return false; // a new definition: no rows, no columns
    const int Rows = 1 + static_cast<int>(Choices.Pick(MaxSide));
    const int Cols = 1 + static_cast<int>(Choices.Pick(MaxSide));
    const bool FromPicture = Choices.Pick(3) != 0;
    std::vector<std::vector<bool>> Picture(Rows, std::vector<bool>(Cols));
    for (auto& Row : Picture)
        for (std::size_t c = 0; c < Row.size(); ++c)
            Row[c] = Choices.Pick(2);
    Definition.SetTitle(RandomTitle(Choices));
    Definition.SetStripeCount(skRow, Rows);
    Definition.SetStripeCount(skColumn, Cols);
    Expected = TExpected{Definition.Title(), {}, {}};
    bool Playable = true;
    for (TStripeKind Kind : {skRow, skColumn}) {
        const int Count = Kind == skRow ? Rows : Cols;
        for (int i = 0; i < Count; ++i) {
            std::string Clue;
            if (FromPicture) {
                std::vector<bool> Line;
                for (int j = 0; j < (Kind == skRow ? Cols : Rows); ++j)
                    Line.push_back(Kind == skRow ? Picture[i][j] : Picture[j][i]);
                for (int Run : Runs(Line))
                    Clue += (Clue.empty() ? "" : " ") + std::to_string(Run);
            } else {
                do
                    Clue = RandomClue(Choices);
                while (Refused(Clue));
            }
            Definition.Stripes(i, Kind).SetText(Clue);
            Expected.Clues[Kind].push_back(Normalised(Clue));
            Playable = Playable && Fits(Clue, Kind == skRow ? Cols : Rows);
        }
    }
    Expected.Cells.assign(static_cast<std::size_t>(Rows) * Cols, csGray);
    return Playable;
}

TCellState RandomCell(TChoices& Choices) {
    return static_cast<TCellState>(Choices.Pick(3));
}

// Every check that ties the game to Expected and its parts to each other.
void CheckGame(TZyGame& Game, const TExpected& Expected) {
    Require(Game.Title() == Expected.Title, "title '" + Game.Title() + "'");
    const int Rows = Expected.Count(skRow);
    const int Cols = Expected.Count(skColumn);
    Require(Game.StripeCount(skRow) == Rows && Game.StripeCount(skColumn) == Cols, "counts");
    Require(Game.Board().size() == static_cast<std::size_t>(Rows) * Cols, "board size");
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c) {
            const TCellState Cell = Game.Cells(r, c);
            Require(Cell == Expected.Cells[static_cast<std::size_t>(r) * Cols + c],
                    "cell " + std::to_string(r) + "," + std::to_string(c));
        }
    for (TStripeKind Kind : {skRow, skColumn}) {
        const int Count = Expected.Count(Kind);
        const int Length = Kind == skRow ? Cols : Rows;
        bool Refused = false;
        try {
            Game.Iters(Kind, Count);
        } catch (const EZyError&) {
            Refused = true;
        }
        Require(Refused, std::string("an iterator past the last ") + KindName(Kind));
        for (int i = 0; i < Count; ++i) {
            const std::string Where = std::string(KindName(Kind)) + " " + std::to_string(i);
            Require(Game.Stripes(i, Kind).Text() == Expected.Clues[Kind][i], Where + " clues");
            const TZyStripeIter& Iter = Game.Iters(Kind, i);
            Require(Iter.CellCount() == Length, Where + " iterator length");
            std::vector<TCellState> Line;
            for (int j = 0; j < Length; ++j)
                Line.push_back(Kind == skRow ? Game.Cells(i, j) : Game.Cells(j, i));
            const std::string Want = Text(BruteFixes(Expected.Clues[Kind][i], Line));
            const std::ptrdiff_t Start = Kind == skRow ? std::ptrdiff_t(i) * Cols : i;
            const std::ptrdiff_t Stride = Kind == skRow ? 1 : Cols;
            const std::string Walked =
                Text(Iter.EnumerateFixes(Game.Board().data(), Start, Stride).ToVector());
            Require(Walked == Want, Where + " enumerated " + Walked + ", want " + Want);
            const std::string Cached = Text(Game.GetFixes(i, Kind).ToVector());
            Require(Cached == Want, Where + " fix points " + Cached + ", want " + Want);
        }
    }
    // What the game writes reads back as the same game.
    TZyGame Copy;
    TMemorySource Source(Game.FileText());
    Copy.LoadFromSource(Source);
    Require(Copy.FileText() == Game.FileText(), "file round trip");
}

// Runs Call, which must fail with the model's error when Fails, and succeed otherwise.
template <typename F> void Expect(bool Fails, const std::string& What, F&& Call) {
    try {
        Call();
    } catch (const EZyError&) {
        Require(Fails, What + " failed");
        return;
    }
    Require(!Fails, What + " did not fail");
}

// One call on the game, chosen by Choices; Expected follows it. Log receives what was called
// (nothing when the choices made for no call).
void OneCall(TChoices& Choices, TZyGame& Game, TExpected& Expected, std::string& Log) {
    const int Rows = Expected.Count(skRow);
    const int Cols = Expected.Count(skColumn);
    // An index that is mostly in range: -1 .. Count.
    const auto Index = [&](int Count) { return static_cast<int>(Choices.Pick(Count + 2)) - 1; };
    const auto Kind = [&] { return Choices.Pick(2) ? skColumn : skRow; };
    switch (Choices.Pick(12)) {
    case 0: { // Assign a definition
        TZyDefinition Definition;
        TExpected Next;
        const bool Playable = RandomDefinition(Choices, Definition, Next);
        Log += "Assign(definition " + std::to_string(Next.Count(skRow)) + "x" +
               std::to_string(Next.Count(skColumn)) + (Playable ? ")" : ", refused)");
        Expect(!Playable, "Assign", [&] { Game.Assign(&Definition); });
        if (Playable)
            Expected = Next;
        break;
    }
    case 1: { // Assign another game, cells and all
        TZyDefinition Definition;
        TExpected Next;
        if (!RandomDefinition(Choices, Definition, Next))
            break;
        TZyGame Other;
        Other.Assign(&Definition);
        for (TCellState& Cell : Next.Cells)
            Cell = RandomCell(Choices);
        for (int r = 0; r < Next.Count(skRow); ++r)
            for (int c = 0; c < Next.Count(skColumn); ++c)
                Other.SetCells(r, c, Next.At(r, c));
        Log += "Assign(game)";
        Game.Assign(&Other);
        Expected = Next;
        break;
    }
    case 2: { // Assign what is no puzzle, or the game itself
        TZyStripe Stripe;
        const unsigned Which = Choices.Pick(3);
        Log += Which == 0 ? "Assign(nil)" : Which == 1 ? "Assign(stripe)" : "Assign(self)";
        Expect(Which != 2, "Assign", [&] {
            Game.Assign(Which == 0   ? nullptr
                        : Which == 1 ? static_cast<TPersistent*>(&Stripe)
                                     : &Game);
        });
        break;
    }
    case 3: { // Write a cell, now and then outside the board
        const int r = Index(Rows);
        const int c = Index(Cols);
        const TCellState Value = RandomCell(Choices);
        const bool Inside = r >= 0 && r < Rows && c >= 0 && c < Cols;
        Log += "SetCells(" + std::to_string(r) + "," + std::to_string(c) + ")";
        Expect(!Inside, "SetCells", [&] { Game.SetCells(r, c, Value); });
        if (Inside)
            Expected.At(r, c) = Value;
        break;
    }
    case 4: { // Read a cell, now and then outside the board
        const int r = Index(Rows);
        const int c = Index(Cols);
        Log += "Cells(" + std::to_string(r) + "," + std::to_string(c) + ")";
        Expect(!(r >= 0 && r < Rows && c >= 0 && c < Cols), "Cells", [&] { Game.Cells(r, c); });
        break;
    }
    case 5:
        Log += "Clear";
        Game.Clear();
        for (TCellState& Cell : Expected.Cells)
            Cell = csGray;
        break;
    case 6: { // New clues for one line
        const TStripeKind K = Kind();
        const int i = Index(Expected.Count(K));
        std::string Clue;
        do
            Clue = RandomClue(Choices);
        while (Refused(Clue));
        TZyStripe Clues;
        Clues.SetText(Clue);
        const bool Takes = i >= 0 && i < Expected.Count(K) && Fits(Clue, K == skRow ? Cols : Rows);
        Log +=
            std::string("SetClues(") + std::to_string(i) + "," + KindName(K) + ",'" + Clue + "')";
        Expect(!Takes, "SetClues", [&] { Game.SetClues(i, K, Clues); });
        if (Takes)
            Expected.Clues[K][i] = Normalised(Clue);
        break;
    }
    case 7:
        Expected.Title = RandomTitle(Choices);
        Log += "SetTitle";
        Game.SetTitle(Expected.Title);
        break;
    case 8: { // Load a document, whole or damaged
        TZyDefinition Definition;
        TExpected Next;
        if (!RandomDefinition(Choices, Definition, Next))
            break;
        TZyGame Source;
        Source.Assign(&Definition);
        std::string Text = Source.FileText();
        const unsigned Damage = Choices.Pick(3);
        if (Damage == 1)
            Text.resize(Choices.Pick(static_cast<unsigned>(Text.size())));
        else if (Damage == 2)
            Text[Choices.Pick(static_cast<unsigned>(Text.size()))] = "x0 \r9"[Choices.Pick(5)];
        Log += Damage ? "LoadFromSource(damaged)" : "LoadFromSource";
        TMemorySource Bytes(Text);
        bool Loaded = true;
        try {
            Game.LoadFromSource(Bytes);
        } catch (const EZyError&) {
            Loaded = false;
        } catch (const EConvertError&) {
            Loaded = false;
        }
        Require(Loaded || Damage, "a whole document was refused");
        if (Loaded && !Damage) {
            Expected = Next;
        } else if (Loaded) {
            // A damaged text that still reads: take what the game says it holds; the checks
            // of its parts against each other still apply.
            Expected.Title = Game.Title();
            for (TStripeKind K : {skRow, skColumn}) {
                Expected.Clues[K].clear();
                for (int i = 0; i < Game.StripeCount(K); ++i)
                    Expected.Clues[K].push_back(Game.Stripes(i, K).Text());
            }
            Expected.Cells = Game.Board();
        }
        break;
    }
    case 9: { // Fix points of a line, now and then of one that does not exist
        const TStripeKind K = Kind();
        const int i = Index(Expected.Count(K));
        Log += std::string("GetFixes(") + std::to_string(i) + "," + KindName(K) + ")";
        Expect(i < 0 || i >= Expected.Count(K), "GetFixes", [&] { Game.GetFixes(i, K); });
        break;
    }
    case 10:
        Log += "RecreateIters";
        Game.RecreateIters();
        break;
    default: { // Through a definition and back: a definition takes a game's puzzle
        TZyDefinition Definition;
        Definition.Assign(&Game);
        Log += "Assign(definition of itself)";
        Game.Assign(&Definition);
        for (TCellState& Cell : Expected.Cells)
            Cell = csGray;
        break;
    }
    }
}

} // namespace

std::string RunGameCalls(TChoices& Choices, int MaxCalls) {
    TZyGame Game;
    TExpected Expected;
    std::string Log = "new game";
    std::string Call;
    try {
        Require(Game.StripeCount(skRow) == 0 && Game.StripeCount(skColumn) == 0 &&
                    Game.Board().empty(),
                "a new game is empty");
        TZyDefinition Start;
        Call = "Assign(definition)";
        if (!RandomDefinition(Choices, Start, Expected)) {
            // One black cell, for a start that a game takes.
            TZyDefinition Single;
            Single.SetStripeCount(skRow, 1);
            Single.SetStripeCount(skColumn, 1);
            Single.Stripes(0, skRow).SetText("1");
            Single.Stripes(0, skColumn).SetText("1");
            Expected = TExpected{};
            Expected.Clues[skRow] = {"1"};
            Expected.Clues[skColumn] = {"1"};
            Expected.Cells = {csGray};
            Game.Assign(&Single);
        } else {
            Game.Assign(&Start);
        }
        CheckGame(Game, Expected);
        for (int Calls = 0; Calls < MaxCalls && !Choices.Done(); ++Calls) {
            Log += Call.empty() ? "" : "; " + Call;
            Call.clear();
            OneCall(Choices, Game, Expected, Call);
            CheckGame(Game, Expected);
        }
    } catch (const ECheck& Check) {
        return Check.what() + std::string(" after ") + Log + "; " + Call;
    } catch (const std::exception& Error) {
        return std::string("unexpected ") + typeid(Error).name() + " '" + Error.what() +
               "' after " + Log + "; " + Call;
    }
    return "";
}
