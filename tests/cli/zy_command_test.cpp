// The zy command as a user runs it: what it prints on which stream, and its exit codes.
#include "model/picture_puzzle.h"
#include "model/title_encoding.h"
#include "model/zy_definition.h"
#include "model/zy_document.h"
#include "solver/game/zy_game.h"
#include "tests/cli/zy_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const std::string Examples = std::string(ZY_SOURCE_DIR) + "/examples/";

const char* const Header =
    "This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by Orvandel";

using zytest::Quote;
using zytest::ReadBytes;
using zytest::Shell;
using zytest::TRun;
using zytest::TTempFolder;
using zytest::Zy;

void WriteLines(const std::string& FileName, const std::vector<std::string>& Lines) {
    std::ofstream Out(FileName, std::ios::binary);
    for (const std::string& Line : Lines)
        Out << Line << "\r\n";
}

// The inode of a file: a file replaced by rename gets a new one.
ino_t InodeOf(const std::string& FileName) {
    struct stat Info {};
    return ::stat(FileName.c_str(), &Info) == 0 ? Info.st_ino : 0;
}

// The solved demo board as `zy solve` prints it, one line per row.
const std::string DemoSolution =
    ReadBytes(std::string(ZY_SOURCE_DIR) + "/examples/demo_solution.txt");

TEST(ZyCommand, CheckPrintsSizeAndTitle) {
    TRun Run = Zy({"check", Examples + "tiny.zyd"});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out, "2 x 3 \"Tiny\"\n");
    EXPECT_EQ(Run.Err, "");
    Run = Zy({"check", Examples + "demo.zyd"});
    EXPECT_EQ(Run.Out, "15 x 15 \"Demo\"\n");
}

// Every command reports a failed load with the model's message, on stderr, exit 1; a refused
// clue text is said plainly on a second line.
TEST(ZyCommand, LoadFailuresPrintTheModelsMessage) {
    TTempFolder Dir;
    WriteLines(Dir.File("count.zyd"), {Header, "Title=T", "RowCount=15 ", "ColCount=1"});
    WriteLines(Dir.File("fit.zyd"), {Header, "Title=T", "RowCount=1", "ColCount=3", "Row0=4",
                                     "Col0=", "Col1=", "Col2=", "Cells0=???"});
    WriteLines(Dir.File("short.zyd"), {Header, "Title=T", "RowCount=1", "ColCount=1", "Row0="});
    std::ofstream(Dir.File("lf.zyd")) << Header << "\nTitle=T\n";
    const std::vector<std::pair<std::string, std::string>> Cases = {
        {Dir.File("missing.zyd"), "File not found"},
        {Dir.File("count.zyd"), "'15 ' is not a valid integer value"},
        {Dir.File("fit.zyd"),
         "n (0) must be greater equal k (1).\nRow 1: the clue 4 needs 4 cells, the row has 3."},
        {Dir.File("short.zyd"), "\"Col0\" is missing"},
        {Dir.File("lf.zyd"), "\"Fileheader\" is missing or incorrect"},
    };
    for (const auto& [File, Message] : Cases) {
        for (const char* Command : {"check", "solve", "fixes"}) {
            const TRun Run = Zy({Command, File});
            EXPECT_EQ(Run.Exit, 1) << Command << " " << File;
            EXPECT_EQ(Run.Out, "") << Command << " " << File;
            EXPECT_EQ(Run.Err, Message + "\n") << Command << " " << File;
        }
    }
}

TEST(ZyCommand, SolveDemo) {
    const TRun Run = Zy({"solve", Examples + "demo.zyd"});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out, std::string(DemoSolution) + "solved\npasses: 4\n");
    EXPECT_EQ(Run.Err, "");
}

TEST(ZyCommand, SolveWritesALoadableFile) {
    TTempFolder Dir;
    for (const std::vector<std::string>& Args :
         {std::vector<std::string>{"solve", Examples + "demo.zyd", "-o", Dir.File("a.zyd")},
          std::vector<std::string>{"solve", "-o", Dir.File("b.zyd"), Examples + "demo.zyd"}}) {
        const TRun Run = Zy(Args);
        EXPECT_EQ(Run.Exit, 0);
        EXPECT_EQ(Run.Out, std::string(DemoSolution) + "solved\npasses: 4\n");
    }
    for (const char* Name : {"a.zyd", "b.zyd"}) {
        TZyGame Game;
        Game.LoadFromFile(Dir.File(Name));
        EXPECT_EQ(Game.Title(), "Demo");
        std::string Board;
        for (int r = 0; r < 15; ++r) {
            for (int c = 0; c < 15; ++c)
                Board += CellChar(Game.Cells(r, c));
            Board += '\n';
        }
        EXPECT_EQ(Board, DemoSolution) << Name;
        EXPECT_EQ(ReadBytes(Dir.File(Name)), Game.FileText());
    }
    // Solving the solved file again: nothing to paint, one pass.
    const TRun Again = Zy({"solve", Dir.File("a.zyd")});
    EXPECT_EQ(Again.Out, std::string(DemoSolution) + "solved\npasses: 1\n");
}

TEST(ZyCommand, SolveReportsContradictionAndStuck) {
    TTempFolder Dir;
    // Rows ask for three black cells, columns for two.
    WriteLines(Dir.File("contra.zyd"), {Header, "Title=C", "RowCount=2", "ColCount=2", "Row0=2",
                                        "Row1=1", "Col0=1", "Col1=1", "Cells0=??", "Cells1=??"});
    // Two solutions: no line forces a cell.
    WriteLines(Dir.File("stuck.zyd"),
               {Header, "Title=S", "RowCount=2", "ColCount=3", "Row0=1", "Row1=1",
                "Col0=", "Col1=1", "Col2=1", "Cells0=???", "Cells1=???"});
    TRun Run = Zy({"solve", Dir.File("contra.zyd")});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out, "##\n--\ncontradiction\npasses: 2\n");
    Run = Zy({"solve", Dir.File("stuck.zyd")});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out, "-??\n-??\nstuck: 4 cells undecided\npasses: 2\n");
}

TEST(ZyCommand, SolveReportsAFailedSave) {
    TTempFolder Dir;
    std::ofstream(Dir.File("plain")) << "a file, not a folder";
    const TRun Run = Zy({"solve", Examples + "tiny.zyd", "-o", Dir.File("plain/out.zyd")});
    EXPECT_EQ(Run.Exit, 1);
    EXPECT_EQ(Run.Err, "Error saving file " + Dir.File("plain/out.zyd") + ": Invalid filename\n");
}

TEST(ZyCommand, FixesPrintsEveryRowThenEveryColumn) {
    TRun Run = Zy({"fixes", Examples + "tiny.zyd"});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out, "row 0: 111\nrow 1: 110\ncolumn 0: 11\ncolumn 1: 11\ncolumn 2: 10\n");
    EXPECT_EQ(Run.Err, "");

    TTempFolder Dir;
    WriteLines(Dir.File("error.zyd"), {Header, "Title=E", "RowCount=1", "ColCount=3", "Row0=2",
                                       "Col0=", "Col1=1", "Col2=", "Cells0=?-?"});
    Run = Zy({"fixes", Dir.File("error.zyd")});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out, "row 0: error\ncolumn 0: 0\ncolumn 1: error\ncolumn 2: 0\n");
}

TEST(ZyCommand, HelpGoesToStdout) {
    const TRun Run = Zy({"--help"});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out.rfind("usage: zy check FILE\n", 0), 0u) << Run.Out;
    EXPECT_NE(Run.Out.find("zy solve FILE [-o OUT]"), std::string::npos);
    EXPECT_NE(Run.Out.find("zy fixes FILE"), std::string::npos);
    EXPECT_EQ(Run.Err, "");
}

TEST(ZyCommand, VersionPrintsTheProjectVersion) {
    for (const char* Option : {"--version", "-V"}) {
        const TRun Run = Zy({Option});
        EXPECT_EQ(Run.Exit, 0) << Option;
        EXPECT_EQ(Run.Out, "zy " ZY_VERSION "\n") << Option;
        EXPECT_EQ(Run.Err, "") << Option;
    }
    // The version is the project's: a dotted number, never empty.
    EXPECT_TRUE(std::regex_match(std::string(ZY_VERSION), std::regex("[0-9]+(\\.[0-9]+)+")))
        << ZY_VERSION;
}

// getopt_long's forms of the one option of solve: attached, bundled, long, and options after
// the file; all save the same document.
TEST(ZyCommand, SolveOptionInEveryForm) {
    TTempFolder Dir;
    const std::string Demo = Examples + "demo.zyd";
    const std::vector<std::vector<std::string>> Forms = {
        {"solve", "-o" + Dir.File("attached.zyd"), Demo},
        {"solve", "--output", Dir.File("long.zyd"), Demo},
        {"solve", Demo, "--output=" + Dir.File("equals.zyd")},
        {"solve", "--out=" + Dir.File("abbreviated.zyd"), Demo},
        {"solve", "-o", Dir.File("first.zyd"), "-o", Dir.File("last.zyd"), "--", Demo},
    };
    for (const std::vector<std::string>& Args : Forms) {
        const TRun Run = Zy(Args);
        EXPECT_EQ(Run.Exit, 0) << Args[1];
        EXPECT_EQ(Run.Out, DemoSolution + "solved\npasses: 4\n") << Args[1];
    }
    TZyGame Game;
    Game.LoadFromFile(Demo);
    for (const char* Name : {"attached.zyd", "long.zyd", "equals.zyd", "abbreviated.zyd"})
        EXPECT_EQ(ReadBytes(Dir.File(Name)).substr(0, 100), Game.FileText().substr(0, 100)) << Name;
    // The last of a repeated option counts.
    EXPECT_FALSE(std::filesystem::exists(Dir.File("first.zyd")));
    EXPECT_TRUE(std::filesystem::exists(Dir.File("last.zyd")));
}

// A file named like an option is reached behind "--"; "-" is standard input.
TEST(ZyCommand, DoubleDashAndStandardInput) {
    TTempFolder Dir;
    std::filesystem::copy_file(Examples + "tiny.zyd", Dir.File("-o"));
    const std::string Saved = std::filesystem::current_path();
    std::filesystem::current_path(Dir.File(""));
    const TRun Dashed = Zy({"check", "--", "-o"});
    std::filesystem::current_path(Saved);
    EXPECT_EQ(Dashed.Exit, 0);
    EXPECT_EQ(Dashed.Out, "2 x 3 \"Tiny\"\n");

    for (const char* Command : {"check", "solve", "fixes"}) {
        const TRun FromFile = Zy({Command, Examples + "demo.zyd"});
        const TRun FromStdin = Zy({Command, "-"}, Examples + "demo.zyd");
        EXPECT_EQ(FromStdin.Exit, 0) << Command;
        EXPECT_EQ(FromStdin.Out, FromFile.Out) << Command;
        EXPECT_EQ(FromStdin.Err, "") << Command;
    }
    // Empty standard input is a file without a header.
    const TRun Empty = Zy({"check", "-"});
    EXPECT_EQ(Empty.Exit, 1);
    EXPECT_EQ(Empty.Err, "\"Fileheader\" is missing or incorrect\n");
}

// -o - writes the solved document to standard output, a stream another program can load, and
// moves the board and verdict to standard error.
TEST(ZyCommand, SolveToStandardOutput) {
    TTempFolder Dir;
    const TRun Run = Zy({"solve", "-", "-o", "-"}, Examples + "demo.zyd");
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Err, DemoSolution + "solved\npasses: 4\n");
    std::ofstream(Dir.File("solved.zyd"), std::ios::binary) << Run.Out;
    const TRun Again = Zy({"solve", Dir.File("solved.zyd")});
    EXPECT_EQ(Again.Out, DemoSolution + "solved\npasses: 1\n");
    TZyGame Game;
    Game.LoadFromFile(Dir.File("solved.zyd"));
    EXPECT_EQ(Game.FileText(), Run.Out);
}

// A target that names an open descriptor is written into it as a stream, in the mode the shell
// opened it with: ">>" appends, and the file keeps its earlier lines and its inode.
TEST(ZyCommand, SolveIntoADescriptorAppends) {
    TTempFolder Dir;
    const std::string Log = Dir.File("log");
    const std::string Demo = Quote(Examples + "demo.zyd");
    const std::string SolvedText = Zy({"solve", Examples + "demo.zyd", "-o", "-"}).Out;
    ASSERT_EQ(SolvedText.rfind(Header, 0), 0u);
    const std::string Report = DemoSolution + "solved\npasses: 4\n";
    struct {
        const char* Name;
        std::string CommandLine;
        std::string Out; // what the command line leaves on standard output
        std::string Err;
    } Cases[] = {
        // The board moves to standard error when the document takes standard output.
        {"/dev/stdout", "\"$ZY\" solve " + Demo + " -o /dev/stdout >>" + Quote(Log), "", Report},
        {"/proc/self/fd/1", "\"$ZY\" solve " + Demo + " -o /proc/self/fd/1 >>" + Quote(Log), "",
         Report},
        {"/dev/stderr", "\"$ZY\" solve " + Demo + " -o /dev/stderr 2>>" + Quote(Log), Report, ""},
        {"/dev/fd/3", "\"$ZY\" solve " + Demo + " -o /dev/fd/3 3>>" + Quote(Log), Report, ""},
    };
    for (const auto& Case : Cases) {
        std::ofstream(Log, std::ios::binary) << "earlier line\n";
        const ino_t Before = InodeOf(Log);
        const TRun Run = Shell(Case.CommandLine);
        EXPECT_EQ(Run.Exit, 0) << Case.Name << ": " << Run.Err;
        EXPECT_EQ(Run.Out, Case.Out) << Case.Name;
        EXPECT_EQ(Run.Err, Case.Err) << Case.Name;
        EXPECT_EQ(InodeOf(Log), Before) << Case.Name << ": the log was replaced";
        EXPECT_EQ(ReadBytes(Log), "earlier line\n" + SolvedText) << Case.Name;
        // No temporary file was left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.File("")),
                                std::filesystem::directory_iterator()),
                  1)
            << Case.Name;
    }
    // Another process's descriptor is no file to write: refused, nothing touched.
    const TRun Other = Zy({"solve", Examples + "tiny.zyd", "-o", "/proc/1/fd/1"});
    EXPECT_EQ(Other.Exit, 1);
    EXPECT_EQ(Other.Err, "Error saving file /proc/1/fd/1: File access denied\n");
}

// A pipe or FIFO is read to its real end, however slowly the writer sends.
TEST(ZyCommand, SlowPipesAndFifosAreReadToTheirEnd) {
    TTempFolder Dir;
    const std::string Demo = ReadBytes(Examples + "demo.zyd");
    const std::size_t Half = Demo.find("Col3=");
    std::ofstream(Dir.File("part1"), std::ios::binary) << Demo.substr(0, Half);
    std::ofstream(Dir.File("part2"), std::ios::binary) << Demo.substr(Half);
    const std::string Parts =
        "(cat " + Quote(Dir.File("part1")) + "; sleep 1; cat " + Quote(Dir.File("part2")) + ")";
    const std::string Solved = DemoSolution + "solved\npasses: 4\n";
    for (const char* Input : {"-", "/dev/stdin"}) {
        const TRun Run = Shell(Parts + " | \"$ZY\" solve " + Input);
        EXPECT_EQ(Run.Exit, 0) << Input << ": " << Run.Err;
        EXPECT_EQ(Run.Out, Solved) << Input;
    }

    // A FIFO whose writer comes a second after zy has opened it.
    const std::string Fifo = Dir.File("fifo");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    const TRun Late = Shell("(sleep 1; cat " + Quote(Examples + "tiny.zyd") + " >" + Quote(Fifo) +
                            ") & \"$ZY\" check " + Quote(Fifo) + "; wait");
    EXPECT_EQ(Late.Exit, 0) << Late.Err;
    EXPECT_EQ(Late.Out, "2 x 3 \"Tiny\"\n");

    // More than a pipe holds at once: a 1000 x 1000 puzzle of about 3 MB.
    std::vector<std::string> Lines = {Header, "Title=Big", "RowCount=1000", "ColCount=1000"};
    for (const char* Key : {"Row", "Col"})
        for (int i = 0; i < 1000; ++i)
            Lines.push_back(Key + std::to_string(i) + "=1 1 1 1 1 1 1 1 1 1");
    for (int r = 0; r < 1000; ++r)
        Lines.push_back("Cells" + std::to_string(r) + "=" + std::string(1000, '?'));
    WriteLines(Dir.File("big.zyd"), Lines);
    const TRun Big = Shell("cat " + Quote(Dir.File("big.zyd")) + " | \"$ZY\" check /dev/stdin");
    EXPECT_EQ(Big.Exit, 0) << Big.Err;
    EXPECT_EQ(Big.Out, "1000 x 1000 \"Big\"\n");
}

// Control characters from a file are shown as escapes: in the quoted token of a message and in
// the title that check prints, never sent to the terminal as they are.
TEST(ZyCommand, ControlBytesAreShownVisibly) {
    TTempFolder Dir;
    using namespace std::string_literals;
    WriteLines(Dir.File("nul.zyd"), {Header, "Title=T", "RowCount=1", "ColCount=3",
                                     "Row0=1\0"s + "2", "Col0=", "Col1=", "Col2="});
    WriteLines(Dir.File("count.zyd"), {Header, "Title=T", "RowCount=\0"s + "2", "ColCount=1"});
    WriteLines(Dir.File("title.zyd"), {Header, "Title=red \x1b[31malert\x1b[0m\ttab\x07",
                                       "RowCount=1", "ColCount=1", "Row0=", "Col0=", "Cells0=-"});
    TRun Run = Zy({"check", Dir.File("nul.zyd")});
    EXPECT_EQ(Run.Exit, 1);
    EXPECT_EQ(Run.Err, "Stripe cluster (at index 0) must be a number (1\\x002).\n"
                       "Row 1: \"1\\x002\" is not a number.\n");
    Run = Zy({"check", Dir.File("count.zyd")});
    EXPECT_EQ(Run.Err, "'\\x002' is not a valid integer value\n");
    Run = Zy({"check", Dir.File("title.zyd")});
    EXPECT_EQ(Run.Exit, 0);
    EXPECT_EQ(Run.Out, "1 x 1 \"red \\x1b[31malert\\x1b[0m\\ttab\\x07\"\n");
}

// Output that cannot be written is a failure, with a message and a non-zero exit.
TEST(ZyCommand, LostOutputFails) {
    const std::string Tiny = Quote(Examples + "tiny.zyd");
    for (const std::string& Command :
         std::vector<std::string>{"check " + Tiny, "solve " + Tiny, "fixes " + Tiny,
                                  "solve " + Tiny + " -o -", "--help", "--version"}) {
        const TRun Run = Shell("\"$ZY\" " + Command + " >/dev/full");
        const std::string Message = "zy: standard output: Disk full\n";
        EXPECT_EQ(Run.Exit, 1) << Command;
        ASSERT_GE(Run.Err.size(), Message.size()) << Command;
        EXPECT_EQ(Run.Err.substr(Run.Err.size() - Message.size()), Message) << Command;
    }
    // An empty output name saves nothing: a usage error before any work.
    for (const std::vector<std::string>& Args :
         {std::vector<std::string>{"solve", Examples + "tiny.zyd", "-o", ""},
          std::vector<std::string>{"solve", Examples + "tiny.zyd", "--output="}}) {
        const TRun Run = Zy(Args);
        EXPECT_EQ(Run.Exit, 2) << Args.back();
        EXPECT_EQ(Run.Out, "");
        EXPECT_EQ(Run.Err.substr(0, 4), "zy: ");
        EXPECT_NE(Run.Err.find(" needs a file name\n"), std::string::npos) << Run.Err;
    }
}

TEST(ZyCommand, UsageErrorsExitTwo) {
    const std::string Tiny = Examples + "tiny.zyd";
    const std::vector<std::pair<std::vector<std::string>, std::string>> Cases = {
        {{}, "zy: no command given\n"},
        {{"print", Tiny}, "zy: unknown command 'print'\n"},
        {{"check"}, "zy: no file given\n"},
        {{"solve", "-o", "out.zyd"}, "zy: no file given\n"},
        {{"check", Tiny, Tiny}, "zy: unexpected argument '" + Tiny + "'\n"},
        {{"check", "-x"}, "zy: unknown option '-x'\n"},
        {{"check", Tiny, "-o", "out.zyd"}, "zy: unknown option '-o'\n"},
        {{"check", "--output=out.zyd", Tiny}, "zy: unknown option '--output'\n"},
        {{"solve", Tiny, "-o"}, "zy: -o needs a file name\n"},
        {{"solve", Tiny, "--output"}, "zy: --output needs a file name\n"},
        {{"solve", "--help=x", Tiny}, "zy: option '--help' takes no value\n"},
        {{"--frobnicate", "check", Tiny}, "zy: unknown option '--frobnicate'\n"},
        {{"-x", "check", Tiny}, "zy: unknown option '-x'\n"},
        // After "--" even a name that looks like an option is a file.
        {{"check", Tiny, "--", "-o"}, "zy: unexpected argument '-o'\n"},
    };
    for (const auto& [Args, First] : Cases) {
        const TRun Run = Zy(Args);
        std::string Shown;
        for (const std::string& Arg : Args)
            Shown += Arg + " ";
        EXPECT_EQ(Run.Exit, 2) << Shown;
        EXPECT_EQ(Run.Out, "") << Shown;
        EXPECT_EQ(Run.Err.substr(0, First.size()), First) << Shown;
        EXPECT_NE(Run.Err.find("usage: zy check FILE"), std::string::npos) << Shown;
    }
}

// A puzzle file from clue texts, every cell gray.
void WritePuzzle(const std::string& FileName, const std::vector<std::string>& Rows,
                 const std::vector<std::string>& Cols) {
    std::vector<std::string> Lines = {Header, "Title=T", "RowCount=" + std::to_string(Rows.size()),
                                      "ColCount=" + std::to_string(Cols.size())};
    for (std::size_t i = 0; i < Rows.size(); ++i)
        Lines.push_back("Row" + std::to_string(i) + "=" + Rows[i]);
    for (std::size_t i = 0; i < Cols.size(); ++i)
        Lines.push_back("Col" + std::to_string(i) + "=" + Cols[i]);
    for (std::size_t i = 0; i < Rows.size(); ++i)
        Lines.push_back("Cells" + std::to_string(i) + "=" + std::string(Cols.size(), '?'));
    WriteLines(FileName, Lines);
}

// A 100 x 100 random picture at half density: far too much to decide in a blink.
void WriteHardPuzzle(const std::string& FileName) {
    TZyDefinition Definition;
    Definition.SetTitle("Hard");
    SetPictureClues(Definition, 100, 100, RandomPicture(100, 100, 50, 5));
    TZyGame Game;
    Game.Assign(&Definition);
    Game.SaveToFile(FileName);
}

const std::regex CountersLine("difficulty: (line|probing|search), lines solved: [0-9]+, probes: "
                              "[0-9]+, nodes: [0-9]+, depth: [0-9]+, conflicts: [0-9]+, "
                              "time: [0-9]+\\.[0-9]{3} s\n");

// Splits after the board lines: the lines before the first line that is no board row.
std::vector<std::string> LinesOf(const std::string& Text) {
    std::vector<std::string> Lines;
    std::size_t Start = 0;
    for (std::size_t End; (End = Text.find('\n', Start)) != std::string::npos; Start = End + 1)
        Lines.push_back(Text.substr(Start, End - Start));
    return Lines;
}

TEST(ZyCommand, FullSolveVerdictsAndExitCodes) {
    TTempFolder Dir;
    // #..#
    // .##.   unique, though line logic alone leaves the top rows gray
    WritePuzzle(Dir.File("unique.zyd"), {"1 1", "2", "", ""}, {"1", "1", "1", "1"});
    WritePuzzle(Dir.File("two.zyd"), {"1", "1"}, {"1", "1"});
    WritePuzzle(Dir.File("none.zyd"), {"1 1", "", "1 1"}, {"2", "", "2"});

    TRun Run = Zy({"solve", "--full", Dir.File("unique.zyd")});
    EXPECT_EQ(Run.Exit, 0);
    std::vector<std::string> Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 6u) << Run.Out;
    EXPECT_EQ(std::vector<std::string>(Lines.begin(), Lines.begin() + 5),
              (std::vector<std::string>{"#--#", "-##-", "----", "----", "unique"}));
    EXPECT_TRUE(std::regex_match(Lines[5] + "\n", CountersLine)) << Lines[5];
    EXPECT_EQ(Lines[5].rfind("difficulty: probing,", 0), 0u) << Lines[5];
    EXPECT_EQ(Run.Err, "");

    // Both solutions, the first before the verdict and the second after it.
    Run = Zy({"solve", Dir.File("two.zyd"), "--full"});
    EXPECT_EQ(Run.Exit, 3);
    Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 6u) << Run.Out;
    EXPECT_EQ(Lines[2], "multiple");
    const std::vector<std::string> First(Lines.begin(), Lines.begin() + 2);
    const std::vector<std::string> Second(Lines.begin() + 3, Lines.begin() + 5);
    const std::vector<std::string> Main = {"#-", "-#"}, Anti = {"-#", "#-"};
    EXPECT_TRUE((First == Main && Second == Anti) || (First == Anti && Second == Main)) << Run.Out;
    EXPECT_TRUE(std::regex_match(Lines[5] + "\n", CountersLine)) << Lines[5];

    Run = Zy({"solve", "--full", Dir.File("none.zyd")});
    EXPECT_EQ(Run.Exit, 4);
    Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 2u) << Run.Out;
    EXPECT_EQ(Lines[0], "none");

    WriteHardPuzzle(Dir.File("hard.zyd"));
    Run = Zy({"solve", "--full", "--time-limit", "0.2", Dir.File("hard.zyd")});
    EXPECT_EQ(Run.Exit, 5);
    Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 102u) << Run.Out;
    EXPECT_EQ(Lines[100], "stopped: time limit");
    EXPECT_EQ(Lines[0].size(), 100u);

    // Loading errors and usage errors keep their codes.
    Run = Zy({"solve", "--full", Dir.File("missing.zyd")});
    EXPECT_EQ(Run.Exit, 1);
    EXPECT_EQ(Run.Err, "File not found\n");
    for (const char* Limit : {"0", "-1", "x", "1s", ""}) {
        Run = Zy({"solve", "--full", "--time-limit", Limit, Dir.File("unique.zyd")});
        EXPECT_EQ(Run.Exit, 2) << Limit;
        EXPECT_EQ(Run.Out, "") << Limit;
    }
    Run = Zy({"solve", "--time-limit", "3", Dir.File("unique.zyd")});
    EXPECT_EQ(Run.Exit, 2) << "a time limit without --full";
}

TEST(ZyCommand, FullSolveSavesTheSolution) {
    TTempFolder Dir;
    WritePuzzle(Dir.File("unique.zyd"), {"1 1", "2", "", ""}, {"1", "1", "1", "1"});
    const TRun Run = Zy({"solve", "--full", "-o", Dir.File("out.zyd"), Dir.File("unique.zyd")});
    EXPECT_EQ(Run.Exit, 0);
    TZyGame Game;
    Game.LoadFromFile(Dir.File("out.zyd"));
    std::string Board;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            Board += CellChar(Game.Cells(r, c));
    EXPECT_EQ(Board, "#--#-##---------");

    // Painted cells are givens: a wrong one leaves no solution.
    WriteLines(Dir.File("given.zyd"), {Header, "Title=T", "RowCount=2", "ColCount=2", "Row0=1",
                                       "Row1=1", "Col0=1", "Col1=1", "Cells0=#?", "Cells1=?#"});
    const TRun Given = Zy({"solve", "--full", Dir.File("given.zyd")});
    EXPECT_EQ(Given.Exit, 0);
    EXPECT_EQ(Given.Out.rfind("#-\n-#\nunique\ndifficulty: line,", 0), 0u) << Given.Out;
    WriteLines(Dir.File("wrong.zyd"), {Header, "Title=T", "RowCount=2", "ColCount=2", "Row0=1",
                                       "Row1=1", "Col0=1", "Col1=1", "Cells0=##", "Cells1=??"});
    EXPECT_EQ(Zy({"solve", "--full", Dir.File("wrong.zyd")}).Exit, 4);
}

TEST(ZyCommand, GradeListsEveryPuzzleInOrder) {
    TTempFolder Dir;
    std::filesystem::create_directory(Dir.File("set"));
    std::filesystem::create_directory(Dir.File("set/deeper"));
    WritePuzzle(Dir.File("set/a.zyd"), {"1 1", "2", "", ""}, {"1", "1", "1", "1"});
    WritePuzzle(Dir.File("set/b.zyt"), {"1", "1"}, {"1", "1"});
    WritePuzzle(Dir.File("set/deeper/c.zyd"), {"1 1", "", "1 1"}, {"2", "", "2"});
    WriteLines(Dir.File("set/notes.txt"), {"not a puzzle"});
    WriteLines(Dir.File("broken.zyd"), {Header, "Title=T"});

    const std::regex Line("(.*): ([0-9]+) x ([0-9]+) (unique|multiple|none) (line|probing|search) "
                          "[0-9]+\\.[0-9]{3} s");
    for (const char* Jobs : {"1", "3"}) {
        const TRun Run = Zy({"grade", "-j", Jobs, Dir.File("set"), Examples + "demo.zyd"});
        EXPECT_EQ(Run.Exit, 0) << Run.Err;
        const std::vector<std::string> Lines = LinesOf(Run.Out);
        ASSERT_EQ(Lines.size(), 4u) << Run.Out;
        const std::vector<std::vector<std::string>> Expected = {
            {Dir.File("set/a.zyd"), "4", "4", "unique", "probing"},
            {Dir.File("set/b.zyt"), "2", "2", "multiple", "search"},
            {Dir.File("set/deeper/c.zyd"), "3", "3", "none", "line"},
            {Examples + "demo.zyd", "15", "15", "unique", "line"},
        };
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            std::smatch Match;
            ASSERT_TRUE(std::regex_match(Lines[i], Match, Line)) << Lines[i];
            for (std::size_t Part = 0; Part < 5; ++Part)
                EXPECT_EQ(Match[Part + 1].str(), Expected[i][Part]) << Lines[i];
        }
        EXPECT_EQ(Run.Err, "") << "no progress bar when standard error is no terminal";
    }

    // A file that does not load gets its line, and the exit code says so.
    TRun Run = Zy({"grade", Dir.File("broken.zyd"), Dir.File("set/a.zyd")});
    EXPECT_EQ(Run.Exit, 1);
    std::vector<std::string> Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 2u);
    EXPECT_EQ(Lines[0].rfind(Dir.File("broken.zyd") + ": error: ", 0), 0u) << Lines[0];

    Run = Zy({"grade", "--json", Dir.File("set/a.zyd"), Dir.File("broken.zyd")});
    Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(
        Lines[0], std::regex("\\{\"file\":\"" + Dir.File("set/a.zyd") +
                             "\",\"rows\":4,\"columns\":4,\"verdict\":\"unique\",\"difficulty\":"
                             "\"probing\",\"seconds\":[0-9.]+,\"lines\":[0-9]+,\"probes\":[0-9]+,"
                             "\"nodes\":0,\"depth\":0,\"conflicts\":0\\}")))
        << Lines[0];
    EXPECT_EQ(Lines[1].rfind("{\"file\":\"" + Dir.File("broken.zyd") + "\",\"error\":\"", 0), 0u)
        << Lines[1];

    for (const char* Jobs : {"0", "x", "-2"})
        EXPECT_EQ(Zy({"grade", "-j", Jobs, Dir.File("set")}).Exit, 2) << Jobs;
    EXPECT_EQ(Zy({"grade"}).Exit, 2);
}

TEST(ZyCommand, GradeReadsATournamentSetAsACollection) {
    TTempFolder Dir;
    // $1: 2 x 2, one solution (columns "2" and "1", rows "1" and "2"); $2: 2 x 2 with two
    // (the diagonals); $3: clues without a solution.
    WriteLines(Dir.File("set.txt"),
               {"$1", "2", "1", "1", "2", "$2", "1", "1", "1", "1", "$3", "2", "0", "2", "0"});
    const std::string Set = Dir.File("set.txt");
    for (const char* Jobs : {"1", "2"}) {
        const TRun Run = Zy({"grade", "-j", Jobs, Set});
        EXPECT_EQ(Run.Exit, 0) << Run.Err;
        const std::vector<std::string> Lines = LinesOf(Run.Out);
        ASSERT_EQ(Lines.size(), 3u) << Run.Out;
        const char* const Verdicts[] = {"unique", "multiple", "none"};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Lines[i].rfind(Set + "#" + std::to_string(i + 1) + ": 2 x 2 " + Verdicts[i],
                                     0),
                      0u)
                << Lines[i];
    }
    // One puzzle of a set by its number.
    const TRun One = Zy({"solve", "--full", Set + "#1"});
    EXPECT_EQ(One.Exit, 0) << One.Err;
    EXPECT_EQ(One.Out.rfind("#-\n##\nunique\n", 0), 0u) << One.Out;
    EXPECT_EQ(Zy({"solve", "--full", Set + "#9"}).Exit, 1);

    // A set that does not read is one line with its fault.
    WriteLines(Dir.File("bad.txt"), {"$1", "1", "1", "1"});
    const TRun Bad = Zy({"grade", Dir.File("bad.txt")});
    EXPECT_EQ(Bad.Exit, 1);
    EXPECT_EQ(Bad.Out, Dir.File("bad.txt") + ": error: Line 5: puzzle $1 has 3 clue lines: it "
                                             "needs as many rows as columns\n");
}

// Names that are not plain text: in the lines as the error messages show them, in JSON as
// valid UTF-8 from which the name's bytes can be had again.
TEST(ZyCommand, GradeShowsEveryNameSafely) {
    TTempFolder Dir;
    const struct {
        std::string Name;
        std::string Shown; // in the plain lines
        std::string Json;  // the "file" value, between its quotes
    } Cases[] = {
        {"red\x1b[31m.zyd", "red\\x1b[31m.zyd", "red\\u001b[31m.zyd"},
        {"two\nlines.zyd", "two\\nlines.zyd", "two\\nlines.zyd"},
        {"caf\xe9.zyd", "caf\\xe9.zyd", "caf\\udce9.zyd"},
        {"caf\xc3\xa9.zyd", "caf\xc3\xa9.zyd", "caf\xc3\xa9.zyd"},
        {"\"q\\b\".zyd", "\"q\\b\".zyd", "\\\"q\\\\b\\\".zyd"},
    };
    std::vector<std::string> Args = {"grade", "-j", "2"};
    for (const auto& Case : Cases) {
        WritePuzzle(Dir.File(Case.Name), {"1", "1"}, {"1", "1"});
        Args.push_back(Dir.File(Case.Name));
    }
    Args.push_back(Dir.File("gone\x1b.zyd"));
    TRun Run = Zy(Args);
    std::vector<std::string> Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), std::size(Cases) + 1) << Run.Out;
    for (std::size_t i = 0; i < std::size(Cases); ++i)
        EXPECT_EQ(Lines[i].rfind(Dir.File(Cases[i].Shown) + ": 2 x 2 multiple search ", 0), 0u)
            << Lines[i];
    EXPECT_EQ(Lines.back().rfind(Dir.File("gone\\x1b.zyd") + ": error: ", 0), 0u) << Lines.back();

    Args.insert(Args.begin() + 1, "--json");
    Run = Zy(Args);
    Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), std::size(Cases) + 1) << Run.Out;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        EXPECT_TRUE(IsValidUtf8(Lines[i])) << Lines[i];
        const std::string Json = i < std::size(Cases) ? Cases[i].Json : "gone\\u001b.zyd";
        EXPECT_EQ(Lines[i].rfind("{\"file\":\"" + Dir.File(Json) + "\",", 0), 0u) << Lines[i];
    }
}

// A character device is no file to replace: -o /dev/null writes into it, as a stream, and a
// device that fails says so.
TEST(ZyCommand, OutputIntoADevice) {
    const struct {
        const char* Out;
        int Exit;
        std::string Err;
    } Cases[] = {
        {"/dev/null", 0, ""},
        {"/dev/full", 1, "Error saving file /dev/full: Disk full\n"},
    };
    for (const auto& Case : Cases) {
        for (const bool Full : {false, true}) {
            std::vector<std::string> Args = {"solve", Examples + "tiny.zyd", "-o", Case.Out};
            if (Full)
                Args.push_back("--full");
            const TRun Run = Zy(Args);
            EXPECT_EQ(Run.Exit, Case.Exit) << Case.Out << " " << Full << ": " << Run.Err;
            EXPECT_EQ(Run.Err, Case.Err) << Case.Out << " " << Full;
            EXPECT_NE(Run.Out, "") << "the report still goes to standard output";
        }
    }
}

// With --json every line is a JSON object, also when the solver fails in a worker: here it runs
// out of memory under a cap that the file's load fits in (a 2000 x 2000 checkerboard).
TEST(ZyCommand, GradeJsonReportsAFailingSolverAsJson) {
    TTempFolder Dir;
    {
        std::ofstream Out(Dir.File("checks.non"), std::ios::binary);
        std::string Clue = "1";
        for (int i = 1; i < 1000; ++i)
            Clue += ",1";
        Out << "width 2000\nheight 2000\nrows\n";
        for (int i = 0; i < 2000; ++i)
            Out << Clue << '\n';
        Out << "columns\n";
        for (int i = 0; i < 2000; ++i)
            Out << Clue << '\n';
    }
    const std::string Cap = "ulimit -v 200000 && ";
    const std::string File = Quote(Dir.File("checks.non"));
    if (Shell(Cap + "\"$ZY\" check " + File).Exit != 0)
        GTEST_SKIP() << "this build cannot load the file under the cap (a sanitizer's reserve)";
    const TRun Run = Shell(Cap + "\"$ZY\" grade -j 1 --json --time-limit 5 " + File);
    const std::vector<std::string> Lines = LinesOf(Run.Out);
    ASSERT_EQ(Lines.size(), 1u) << Run.Out << Run.Err;
    EXPECT_EQ(Lines[0].rfind("{\"file\":\"" + Dir.File("checks.non") + "\",", 0), 0u) << Lines[0];
    EXPECT_EQ(Lines[0].back(), '}') << Lines[0];
    if (Run.Exit == 1) {
        EXPECT_NE(Lines[0].find(",\"error\":\""), std::string::npos) << Lines[0];
    }
}

} // namespace
