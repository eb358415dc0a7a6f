#include "model/webpbn_xml.h"

#include "model/blank_text.h"
#include "model/byte_source.h"
#include "model/clue_checks.h"
#include "model/clusters_fit.h"
#include "model/int_conversion.h"
#include "model/zy_error.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// The line of the text that the byte at Offset lies on, counted from 1.
int LineAt(const std::string& Text, std::ptrdiff_t Offset) {
    const auto End =
        Text.begin() + std::clamp<std::ptrdiff_t>(Offset, 0, std::ptrdiff_t(Text.size()));
    return 1 + static_cast<int>(std::count(Text.begin(), End, '\n'));
}

class TXmlReader {
public:
    explicit TXmlReader(const std::string& Text) : FText(Text) {}

    [[noreturn]] void Fail(const pugi::xml_node& Node, const std::string& Message) const {
        if (Node.offset_debug() >= 0)
            throw EZyError(
                ZyFormat("Line %d: %s", LineAt(FText, Node.offset_debug()), Message.c_str()));
        throw EZyError(Message);
    }

    template <typename TStep> void At(const pugi::xml_node& Node, TStep Step) const {
        try {
            Step();
        } catch (const EZyError& E) {
            Fail(Node, E.what());
        }
    }

private:
    const std::string& FText;
};

// One character of the file as a message shows it: control bytes as escapes.
std::string Visible(char C) {
    return QuoteInput(std::string_view(&C, 1));
}

// A text as XML 1.0 may hold it: control characters but tab and line feed become spaces.
std::string XmlSafe(const std::string& Text) {
    std::string Safe = Text;
    for (char& C : Safe)
        if (static_cast<unsigned char>(C) < 32 && C != '\t' && C != '\n')
            C = ' ';
    return Safe;
}

} // namespace

void ReadWebpbnXml(TByteSource& Source, TZyDefinition& Puzzle) {
    std::string Text;
    char Buffer[1 << 14];
    for (std::size_t Got; (Got = Source.Read(Buffer, sizeof Buffer)) > 0;)
        Text.append(Buffer, Got);
    ReadWebpbnXmlText(Text, Puzzle);
}

void ReadWebpbnXmlText(const std::string& Text, TZyDefinition& Puzzle) {
    pugi::xml_document Doc;
    const pugi::xml_parse_result Parsed =
        Doc.load_buffer(Text.data(), Text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!Parsed)
        throw EZyError(ZyFormat("Line %d: not well-formed XML (%s)", LineAt(Text, Parsed.offset),
                                Parsed.description()));
    const TXmlReader Reader(Text);
    const pugi::xml_node Set = Doc.child("puzzleset");
    if (!Set)
        throw EZyError("\"puzzleset\" is missing: not a webpbn puzzle file");
    const pugi::xml_node Node = Set.child("puzzle");
    if (!Node)
        Reader.Fail(Set, "\"puzzle\" is missing");
    const std::string Type = Node.attribute("type").as_string("grid");
    if (Type != "grid")
        Reader.Fail(Node, "Only grid puzzles can be read, not \"" + QuoteInput(Type) + "\"");

    // The colours: the background (white) and black, nothing else.
    const std::string Background = Node.attribute("defaultcolor").as_string("white");
    char WhiteChar = '.';
    char BlackChar = 'X';
    const std::string Refusal =
        "Only black-and-white puzzles can be read; this one uses the colour ";
    if (Background != "white" && Background != "black")
        Reader.Fail(Node, Refusal + "\"" + QuoteInput(Background) + "\"");
    for (const pugi::xml_node Color : Node.children("color")) {
        const std::string Name = Color.attribute("name").as_string();
        const std::string Char = Color.attribute("char").as_string();
        if (Name != "white" && Name != "black")
            Reader.Fail(Color, Refusal + "\"" + QuoteInput(Name) + "\"");
        if (Char.size() == 1)
            (Name == "white" ? WhiteChar : BlackChar) = Char[0];
    }
    if (Background == "black")
        Reader.Fail(Node, "Only puzzles on a white background can be read");

    const char* KindNames[] = {"rows", "columns"};
    for (TStripeKind Kind : {skRow, skColumn}) {
        const char* Name = KindNames[static_cast<int>(Kind)];
        const pugi::xml_node Clue = Node.find_child_by_attribute("clue", "type", Name);
        if (!Clue)
            Reader.Fail(Node, ZyFormat("<clue type=\"%s\"> is missing", Name));
        for (pugi::xml_node Other = Clue.next_sibling("clue"); Other;
             Other = Other.next_sibling("clue"))
            if (std::strcmp(Other.attribute("type").as_string(), Name) == 0)
                Reader.Fail(Other, ZyFormat("<clue type=\"%s\"> appears twice, on lines %d and %d",
                                            Name, LineAt(Text, Clue.offset_debug()),
                                            LineAt(Text, Other.offset_debug())));
        std::vector<pugi::xml_node> Lines;
        for (const pugi::xml_node Line : Clue.children("line"))
            Lines.push_back(Line);
        if (Lines.empty())
            Reader.Fail(Clue, ZyFormat("<clue type=\"%s\"> has no lines", Name));
        Reader.At(Clue, [&] { Puzzle.SetStripeCount(Kind, static_cast<int>(Lines.size())); });
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            std::vector<std::int32_t> Counts;
            for (const pugi::xml_node Count : Lines[i].children("count")) {
                const std::string Color = Count.attribute("color").as_string("black");
                if (Color != "black")
                    Reader.Fail(Count, Refusal + "\"" + QuoteInput(Color) + "\"");
                // A number and nothing else: no element, no second piece of text.
                const pugi::xml_node Content = Count.first_child();
                if (Content.next_sibling() || (Content && Content.type() != pugi::node_pcdata &&
                                               Content.type() != pugi::node_cdata))
                    Reader.Fail(Count, "<count> may hold only a number");
                const auto Value = ParseZyInt(TrimBlanks(Count.text().get()));
                if (!Value || *Value < 1)
                    Reader.Fail(Count,
                                ZyFormat("'%s' is not a positive count",
                                         QuoteInput(TrimBlanks(Count.text().get())).c_str()));
                Counts.push_back(*Value);
            }
            TZyStripe& Stripe = Puzzle.Stripes(static_cast<int>(i), Kind);
            Stripe.SetClusterCount(static_cast<int>(Counts.size()));
            for (std::size_t j = 0; j < Counts.size(); ++j)
                Stripe.SetClusters(static_cast<int>(j), Counts[j]);
        }
    }
    if (const pugi::xml_node Title = Node.child("title"))
        Puzzle.SetTitle(std::string(TrimBlanks(Title.text().get())));
    TZyCredits Credits = Puzzle.Credits();
    if (const pugi::xml_node Author = Node.child("author"))
        Credits.Author = std::string(TrimBlanks(Author.text().get()));
    if (const pugi::xml_node Copyright = Node.child("copyright"))
        Credits.Copyright = std::string(TrimBlanks(Copyright.text().get()));
    Puzzle.SetCredits(Credits);

    for (TStripeKind Kind : {skRow, skColumn}) {
        const TStripeKind Across = Kind == skRow ? skColumn : skRow;
        const pugi::xml_node Clue =
            Node.find_child_by_attribute("clue", "type", KindNames[static_cast<int>(Kind)]);
        int i = 0;
        for (const pugi::xml_node Line : Clue.children("line")) {
            Reader.At(Line, [&] {
                CheckClustersFit(Puzzle.Stripes(i, Kind), Puzzle.StripeCount(Across));
            });
            ++i;
        }
    }
    Reader.At(Node, [&] { CheckEqualTotals(Puzzle); });

    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    for (const pugi::xml_node Solution : Node.children("solution")) {
        const std::string Kind = Solution.attribute("type").as_string("goal");
        if (Kind == "saved")
            continue;
        const pugi::xml_node Image = Solution.child("image");
        if (!Image)
            continue;
        std::vector<std::uint8_t> Picture;
        int ImageRows = 0;
        std::string_view Rest = Image.text().get();
        while (!Rest.empty()) {
            const std::size_t End = Rest.find('\n');
            std::string_view Row = TrimBlanks(Rest.substr(0, End));
            Rest = End == std::string_view::npos ? std::string_view() : Rest.substr(End + 1);
            if (Row.empty())
                continue;
            if (Row.front() == '|')
                Row.remove_prefix(1);
            if (!Row.empty() && Row.back() == '|')
                Row.remove_suffix(1);
            if (static_cast<int>(Row.size()) != Cols)
                Reader.Fail(Image, ZyFormat("Row %d of the solution image has %d cells, the "
                                            "puzzle %d columns",
                                            ImageRows + 1, static_cast<int>(Row.size()), Cols));
            for (char C : Row) {
                if (C != WhiteChar && C != BlackChar)
                    Reader.Fail(Image, ZyFormat("The solution image holds '%s', which is neither "
                                                "black ('%s') nor white ('%s')",
                                                Visible(C).c_str(), Visible(BlackChar).c_str(),
                                                Visible(WhiteChar).c_str()));
                Picture.push_back(C == BlackChar);
            }
            ++ImageRows;
        }
        if (ImageRows != Rows)
            Reader.Fail(Image,
                        ZyFormat("The solution image has %d rows, the puzzle %d", ImageRows, Rows));
        const std::string Line = FirstMismatch(Puzzle, Picture);
        if (!Line.empty())
            Reader.Fail(Image, "The solution image does not show the clues of " + Line);
    }
}

std::string WebpbnXmlText(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Cells) {
    pugi::xml_document Doc;
    pugi::xml_node Node = Doc.append_child("puzzleset").append_child("puzzle");
    Node.append_attribute("type") = "grid";
    Node.append_attribute("defaultcolor") = "white";
    const TZyCredits& Credits = Puzzle.Credits();
    for (const auto& [Name, Value] :
         {std::pair<const char*, const std::string&>{"title", Puzzle.Title()},
          {"author", Credits.Author},
          {"copyright", Credits.Copyright}})
        if (!Value.empty())
            Node.append_child(Name).text() = XmlSafe(Value).c_str();
    for (const auto& [Name, Char, Rgb] : {std::tuple{"white", ".", "fff"}, {"black", "X", "000"}}) {
        pugi::xml_node Color = Node.append_child("color");
        Color.append_attribute("name") = Name;
        Color.append_attribute("char") = Char;
        Color.text() = Rgb;
    }
    for (TStripeKind Kind : {skColumn, skRow}) {
        pugi::xml_node Clue = Node.append_child("clue");
        Clue.append_attribute("type") = Kind == skRow ? "rows" : "columns";
        for (int i = 0; i < Puzzle.StripeCount(Kind); ++i) {
            pugi::xml_node Line = Clue.append_child("line");
            for (std::int32_t Count : Puzzle.Stripes(i, Kind).ClusterList())
                Line.append_child("count").text() = Count;
        }
    }
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    if (const auto Picture = GoalPicture(Puzzle, Cells)) {
        std::string Image = "\n";
        for (int r = 0; r < Rows; ++r) {
            Image += '|';
            for (int c = 0; c < Cols; ++c)
                Image += (*Picture)[static_cast<std::size_t>(r) * Cols + c] ? 'X' : '.';
            Image += "|\n";
        }
        pugi::xml_node Solution = Node.append_child("solution");
        Solution.append_attribute("type") = "goal";
        Solution.append_child("image").text() = Image.c_str();
    }
    std::ostringstream Text;
    Doc.save(Text, "  ", pugi::format_default, pugi::encoding_utf8);
    return Text.str();
}
