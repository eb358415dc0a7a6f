#include "model/non_file.h"

#include "model/blank_text.h"
#include "model/byte_source.h"
#include "model/clue_checks.h"
#include "model/clue_fault.h"
#include "model/clusters_fit.h"
#include "model/int_conversion.h"
#include "model/zy_error.h"

#include <cctype>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// A line that begins with a letter carries a key; clue lines hold digits, commas and blanks.
bool IsKeyLine(std::string_view Trimmed) {
    return !Trimmed.empty() && std::isalpha(static_cast<unsigned char>(Trimmed.front()));
}

struct TKeyLine {
    std::string Key; // lower case
    std::string_view Value;
};

TKeyLine SplitKey(std::string_view Trimmed) {
    std::size_t End = 0;
    while (End < Trimmed.size() && !IsBlank(Trimmed[End]))
        ++End;
    TKeyLine Result;
    for (std::size_t i = 0; i < End; ++i)
        Result.Key += static_cast<char>(std::tolower(static_cast<unsigned char>(Trimmed[i])));
    Result.Value = TrimBlanks(Trimmed.substr(End));
    return Result;
}

std::string Unquote(std::string_view Value) {
    if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
        Value = Value.substr(1, Value.size() - 2);
    return std::string(Value);
}

[[noreturn]] void Fail(int Line, const std::string& Message) {
    throw EZyError(ZyFormat("Line %d: %s", Line, Message.c_str()));
}

// Runs Step; a model error it raises is raised again with the line number in front, and one
// about clues with their fault in plain words.
template <typename TStep> void AtLine(int Line, TStep Step) {
    try {
        Step();
    } catch (const EClueFault& E) {
        throw EClueFault(ZyFormat("Line %d: %s", Line, E.what()), E.Plain());
    } catch (const EZyError& E) {
        Fail(Line, E.what());
    } catch (const EConvertError& E) {
        Fail(Line, E.what());
    }
}

// Runs Step on the clues Text of a line; a fault it raises is one of those clues.
template <typename TStep>
void ForClues(TStripeKind Kind, int Index, std::string_view Text, int CellCount, TStep Step) {
    try {
        Step();
    } catch (const EZyError& E) {
        std::string Spaced(Text);
        for (char& C : Spaced)
            if (C == ',')
                C = ' ';
        throw EClueFault(E.what(), PlainClueFault(Kind, Index, Spaced, CellCount));
    }
}

// One clue line: its number in the file and its trimmed text.
struct TClueLine {
    int Number;
    std::string_view Text;
};

struct TSection {
    int KeyNumber = 0; // 0: the section was not in the file
    std::vector<TClueLine> Lines;
};

const char* SectionKey(TStripeKind Kind) {
    return Kind == skRow ? "rows" : "columns";
}
const char* SizeKey(TStripeKind Kind) {
    return Kind == skRow ? "height" : "width";
}

// A clue line into a clue list: numbers separated by commas or blanks, "0" or nothing for
// an empty line.
void SetClueLine(TZyStripe& Stripe, std::string_view Text) {
    if (Text == "0") {
        Stripe.SetClusterCount(0);
        return;
    }
    std::string Spaced(Text);
    for (char& C : Spaced)
        if (C == ',')
            C = ' ';
    Stripe.SetText(Spaced);
}

// The keys this reader takes; others are skipped.
bool IsKnownKey(const std::string& Key) {
    return Key == "title" || Key == "goal" || Key == "by" || Key == "copyright" ||
           Key == "catalogue" || Key == SizeKey(skRow) || Key == SizeKey(skColumn) ||
           Key == SectionKey(skRow) || Key == SectionKey(skColumn);
}

// The credit a key names, or null for another key.
std::string* CreditOf(TZyCredits& Credits, const std::string& Key) {
    if (Key == "by")
        return &Credits.Author;
    if (Key == "copyright")
        return &Credits.Copyright;
    if (Key == "catalogue")
        return &Credits.Catalogue;
    return nullptr;
}

// A quoted value on one line: line ends in it are written as spaces.
std::string QuotedLine(const std::string& Key, std::string Value) {
    for (char& C : Value)
        if (C == '\n' || C == '\r')
            C = ' ';
    return Key + " \"" + Value + "\"\n";
}

std::string ReadAll(TByteSource& Source) {
    std::string Text;
    char Buffer[1 << 14];
    for (std::size_t Got; (Got = Source.Read(Buffer, sizeof Buffer)) > 0;)
        Text.append(Buffer, Got);
    return Text;
}

} // namespace

void ReadNon(TByteSource& Source, TZyDefinition& Puzzle, std::vector<TCellState>* GoalCells) {
    ReadNonText(ReadAll(Source), Puzzle, GoalCells);
}

void ReadNonText(const std::string& Text, TZyDefinition& Puzzle,
                 std::vector<TCellState>* GoalCells) {
    if (GoalCells)
        GoalCells->clear();
    std::vector<std::string_view> Lines;
    {
        std::string_view Rest(Text);
        // A byte order mark that an editor put in front is no part of the first key.
        if (Rest.substr(0, 3) == "\xEF\xBB\xBF")
            Rest.remove_prefix(3);
        // Lines end at LF, CR LF or a lone CR.
        while (!Rest.empty()) {
            const std::size_t End = Rest.find_first_of("\r\n");
            Lines.push_back(Rest.substr(0, End));
            if (End == std::string_view::npos)
                break;
            const bool CrLf = Rest[End] == '\r' && End + 1 < Rest.size() && Rest[End + 1] == '\n';
            Rest.remove_prefix(End + (CrLf ? 2 : 1));
        }
    }
    const int LineCount = static_cast<int>(Lines.size());
    const int EndNumber = LineCount + 1;

    // Each key the reader knows may come once: a second one is refused with both places.
    {
        std::map<std::string, int> Seen;
        for (int i = 0; i < LineCount; ++i) {
            const std::string_view Line = TrimBlanks(Lines[static_cast<std::size_t>(i)]);
            if (!IsKeyLine(Line))
                continue;
            const TKeyLine Key = SplitKey(Line);
            if (!IsKnownKey(Key.Key))
                continue;
            const auto [First, New] = Seen.emplace(Key.Key, i + 1);
            if (!New)
                Fail(i + 1, ZyFormat("\"%s\" appears twice, on lines %d and %d", Key.Key.c_str(),
                                     First->second, i + 1));
        }
    }

    // The sizes first: they may come after the sections they govern.
    TPerKind<std::optional<int>> Size;
    for (int i = 0; i < LineCount; ++i) {
        const std::string_view Line = TrimBlanks(Lines[static_cast<std::size_t>(i)]);
        if (!IsKeyLine(Line))
            continue;
        const TKeyLine Key = SplitKey(Line);
        for (TStripeKind Kind : {skRow, skColumn}) {
            if (Key.Key != SizeKey(Kind))
                continue;
            AtLine(i + 1, [&] {
                const int N = StrToZyInt(Key.Value);
                Puzzle.SetStripeCount(Kind, N);
                Size[Kind] = N;
            });
        }
    }

    TPerKind<TSection> Sections;
    TZyCredits Credits;
    std::optional<int> GoalNumber;
    std::string Goal;
    for (int i = 0; i < LineCount;) {
        const std::string_view Line = TrimBlanks(Lines[static_cast<std::size_t>(i)]);
        const int Number = i + 1;
        ++i;
        if (Line.empty())
            continue;
        if (!IsKeyLine(Line))
            Fail(Number, ZyFormat("'%s' is neither a key nor in a \"rows\" or \"columns\" list",
                                  QuoteInput(Line).c_str()));
        const TKeyLine Key = SplitKey(Line);
        if (Key.Key == "title") {
            Puzzle.SetTitle(Unquote(Key.Value));
        } else if (std::string* Credit = CreditOf(Credits, Key.Key)) {
            *Credit = Unquote(Key.Value);
            Puzzle.SetCredits(Credits);
        } else if (Key.Key == "goal") {
            GoalNumber = Number;
            Goal = Unquote(Key.Value);
        } else {
            for (TStripeKind Kind : {skRow, skColumn}) {
                if (Key.Key != SectionKey(Kind))
                    continue;
                TSection& Section = Sections[Kind];
                Section.KeyNumber = Number;
                for (; i < LineCount && !IsKeyLine(TrimBlanks(Lines[static_cast<std::size_t>(i)]));
                     ++i)
                    Section.Lines.push_back(
                        {i + 1, TrimBlanks(Lines[static_cast<std::size_t>(i)])});
                if (Size[Kind]) {
                    const auto Wanted = static_cast<std::size_t>(*Size[Kind]);
                    for (std::size_t j = Wanted; j < Section.Lines.size(); ++j)
                        if (!Section.Lines[j].Text.empty())
                            Fail(Section.Lines[j].Number,
                                 ZyFormat("\"%s\" is %d, so \"%s\" has one line too many",
                                          SizeKey(Kind), *Size[Kind], SectionKey(Kind)));
                    if (Section.Lines.size() < Wanted)
                        Fail(i + 1, ZyFormat("\"%s\" has %d lines, \"%s\" is %d", SectionKey(Kind),
                                             static_cast<int>(Section.Lines.size()), SizeKey(Kind),
                                             *Size[Kind]));
                    Section.Lines.resize(Wanted);
                } else {
                    while (!Section.Lines.empty() && Section.Lines.back().Text.empty())
                        Section.Lines.pop_back();
                    if (Section.Lines.empty())
                        Fail(Number, ZyFormat("\"%s\" has no lines", SectionKey(Kind)));
                }
            }
        }
    }

    for (TStripeKind Kind : {skRow, skColumn}) {
        const TSection& Section = Sections[Kind];
        if (Section.KeyNumber == 0)
            Fail(EndNumber, ZyFormat("\"%s\" is missing", SectionKey(Kind)));
        if (!Size[Kind])
            AtLine(Section.KeyNumber,
                   [&] { Puzzle.SetStripeCount(Kind, static_cast<int>(Section.Lines.size())); });
        for (std::size_t j = 0; j < Section.Lines.size(); ++j)
            AtLine(Section.Lines[j].Number, [&] {
                // Only the numbers are judged here: the lines' length may come later.
                ForClues(Kind, static_cast<int>(j), Section.Lines[j].Text, MaxStripeCount, [&] {
                    SetClueLine(Puzzle.Stripes(static_cast<int>(j), Kind), Section.Lines[j].Text);
                });
            });
    }
    for (TStripeKind Kind : {skRow, skColumn}) {
        const TStripeKind Across = Kind == skRow ? skColumn : skRow;
        const TSection& Section = Sections[Kind];
        for (std::size_t j = 0; j < Section.Lines.size(); ++j)
            AtLine(Section.Lines[j].Number, [&] {
                ForClues(Kind, static_cast<int>(j), Section.Lines[j].Text,
                         Puzzle.StripeCount(Across), [&] {
                             CheckClustersFit(Puzzle.Stripes(static_cast<int>(j), Kind),
                                              Puzzle.StripeCount(Across));
                         });
            });
    }
    AtLine(Sections[skColumn].KeyNumber, [&] { CheckEqualTotals(Puzzle); });

    if (GoalNumber) {
        const std::size_t Cells = static_cast<std::size_t>(Puzzle.StripeCount(skRow)) *
                                  static_cast<std::size_t>(Puzzle.StripeCount(skColumn));
        std::vector<std::uint8_t> Picture;
        Picture.reserve(Cells);
        for (char C : Goal) {
            if (C != '0' && C != '1')
                Fail(*GoalNumber, ZyFormat("\"goal\" may hold only 0 and 1, not '%s'",
                                           QuoteInput(std::string_view(&C, 1)).c_str()));
            Picture.push_back(C == '1');
        }
        if (Picture.size() != Cells)
            Fail(*GoalNumber, ZyFormat("\"goal\" has %d cells, the puzzle %d",
                                       static_cast<int>(Picture.size()), static_cast<int>(Cells)));
        const std::string Line = FirstMismatch(Puzzle, Picture);
        if (!Line.empty())
            Fail(*GoalNumber, "\"goal\" does not show the clues of " + Line);
        if (GoalCells)
            for (std::uint8_t Black : Picture)
                GoalCells->push_back(Black ? csBlack : csWhite);
    }
}

std::string NonText(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Cells) {
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    std::string Text;
    if (!Puzzle.Title().empty())
        Text += QuotedLine("title", Puzzle.Title());
    const TZyCredits& Credits = Puzzle.Credits();
    for (const auto& [Key, Value] :
         {std::pair<const char*, const std::string&>{"by", Credits.Author},
          {"copyright", Credits.Copyright},
          {"catalogue", Credits.Catalogue}})
        if (!Value.empty())
            Text += QuotedLine(Key, Value);
    Text += "width " + std::to_string(Cols) + "\nheight " + std::to_string(Rows) + "\n";
    for (TStripeKind Kind : {skRow, skColumn}) {
        Text += std::string("\n") + SectionKey(Kind) + "\n";
        for (int i = 0; i < Puzzle.StripeCount(Kind); ++i) {
            const auto& List = Puzzle.Stripes(i, Kind).ClusterList();
            if (List.empty())
                Text += '0';
            for (std::size_t j = 0; j < List.size(); ++j)
                Text += (j ? "," : "") + std::to_string(List[j]);
            Text += '\n';
        }
    }
    if (const auto Picture = GoalPicture(Puzzle, Cells)) {
        Text += "\ngoal \"";
        for (std::uint8_t Black : *Picture)
            Text += Black ? '1' : '0';
        Text += "\"\n";
    }
    return Text;
}
