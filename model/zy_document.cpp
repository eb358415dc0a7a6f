#include "model/zy_document.h"

#include "model/byte_source.h"
#include "model/clue_fault.h"
#include "model/clusters_fit.h"
#include "model/int_conversion.h"
#include "model/line_reader.h"
#include "model/title_encoding.h"
#include "model/zy_error.h"

#include <algorithm>
#include <string_view>

namespace {

const char* const HeaderLine =
    "This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by Orvandel";

// Longest line the reader accepts. Real lines are far shorter: a line of cells holds at most
// MaxStripeCount characters, and clue lines of that many cells a few tens of thousands.
constexpr std::size_t MaxLineLength = 16 * 1024 * 1024;

// Reads the expected lines one after the other.
class TDocumentReader {
public:
    explicit TDocumentReader(TByteSource& Source) : FLines(Source) {}

    void ReadHeader() {
        std::string Line;
        const std::string Header(HeaderLine);
        if (!FLines.ReadLine(Line, Header.size()) || Line != Header)
            throw EZyError("\"Fileheader\" is missing or incorrect");
    }

    // The value of the next line, which must carry Key followed by "=". It lives in the
    // reader's one line buffer, until the next line is read.
    std::string_view Value(const std::string& Key) {
        if (!FLines.ReadLine(FLine, MaxLineLength))
            throw EZyError(ZyFormat("Line %d is longer than %zu characters.", FLines.LineNumber(),
                                    MaxLineLength));
        if (FLine.size() <= Key.size() || FLine.compare(0, Key.size(), Key) != 0 ||
            FLine[Key.size()] != '=')
            throw EZyError("\"" + Key + "\" is missing");
        return std::string_view(FLine).substr(Key.size() + 1);
    }

private:
    TLineReader FLines;
    std::string FLine;
};

} // namespace

char CellChar(TCellState State) {
    switch (State) {
    case csBlack:
        return '#';
    case csWhite:
        return '-';
    default:
        return '?';
    }
}

std::string DocumentText(const TZyPuzzle& Puzzle, const std::vector<TCellState>& Cells) {
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    std::string Text;
    Text.reserve(static_cast<std::size_t>(Rows) * (Cols + 16) + 256);
    auto Line = [&Text](const std::string& S) {
        Text += S;
        Text += "\r\n";
    };
    Line(HeaderLine);
    // A CR in the title would end its line here and a byte 26 the whole text, so the file
    // would no longer load. Loading never yields such a title, but the API and a pasted title
    // can: each of those characters is written as a space. The puzzle keeps its title unchanged.
    Line("Title=" + TitleToFileBytes(FileSafeTitle(Puzzle.Title())));
    Line("RowCount=" + std::to_string(Rows));
    Line("ColCount=" + std::to_string(Cols));
    for (int i = 0; i < Rows; ++i)
        Line("Row" + std::to_string(i) + "=" + Puzzle.Stripes(i, skRow).Text());
    for (int j = 0; j < Cols; ++j)
        Line("Col" + std::to_string(j) + "=" + Puzzle.Stripes(j, skColumn).Text());
    for (int r = 0; r < Rows; ++r) {
        std::string Row = "Cells" + std::to_string(r) + "=";
        for (int c = 0; c < Cols; ++c)
            Row += CellChar(Cells[static_cast<std::size_t>(r) * Cols + c]);
        Line(Row);
    }
    return Text;
}

void ReadDocument(TByteSource& Source, TZyDefinition& Puzzle, std::vector<TCellState>& Cells) {
    TDocumentReader Reader(Source);
    Reader.ReadHeader();
    Puzzle.SetTitle(TitleFromFileBytes(std::string(Reader.Value("Title"))));
    Puzzle.SetStripeCount(skRow, StrToZyInt(Reader.Value("RowCount")));
    Puzzle.SetStripeCount(skColumn, StrToZyInt(Reader.Value("ColCount")));
    const int Rows = Puzzle.StripeCount(skRow);
    const int Cols = Puzzle.StripeCount(skColumn);
    // Every clue line is parsed, and a bad one reported, before the first clue list that does
    // not fit its line is. Such a list is not kept: its tally gives the message.
    // A refused clue text is told of in plain words too, naming its line.
    std::string Misfit;
    std::string MisfitPlain;
    auto ReadClues = [&](TStripeKind Kind, int Index, const char* Key, int CellCount) {
        const std::string_view Text = Reader.Value(Key + std::to_string(Index));
        TClueTally Tally;
        try {
            Tally = Puzzle.Stripes(Index, Kind).SetTextForLine(Text, CellCount);
        } catch (const EZyError& Error) {
            throw EClueFault(Error.what(), PlainClueFault(Kind, Index, Text, CellCount));
        }
        if (Misfit.empty() && !ClustersFit(Tally, CellCount)) {
            Misfit = MisfitMessage(Tally, CellCount);
            MisfitPlain = PlainClueFault(Kind, Index, Text, CellCount);
        }
    };
    for (int i = 0; i < Rows; ++i)
        ReadClues(skRow, i, "Row", Cols);
    for (int j = 0; j < Cols; ++j)
        ReadClues(skColumn, j, "Col", Rows);
    if (!Misfit.empty())
        throw EClueFault(Misfit, MisfitPlain);
    Cells.assign(static_cast<std::size_t>(Rows) * Cols, csWhite);
    for (int r = 0; r < Rows; ++r) {
        const std::string_view Value = Reader.Value("Cells" + std::to_string(r));
        const std::size_t Count = std::min<std::size_t>(Value.size(), Cols);
        for (std::size_t c = 0; c < Count; ++c) {
            TCellState& Cell = Cells[static_cast<std::size_t>(r) * Cols + c];
            switch (Value[c]) {
            case '#':
                Cell = csBlack;
                break;
            case '-':
                Cell = csWhite;
                break;
            case '?':
                Cell = csGray;
                break;
            default:
                break;
            }
        }
    }
}
