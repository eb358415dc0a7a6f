// zy: the command-line companion of DU Rovaza. Checks, solves and analyses puzzle files with
// the same library as the program.
//
//   zy [--help | --version]
//   zy COMMAND [OPTIONS] FILE
//
// The command line is read with getopt_long: short options may be bundled, options and the
// FILE may come in any order, "--" ends the options, and a FILE of "-" is standard input.
#include "cli/zy_command.h"
#include "cli/zy_io.h"
#include "model/clue_fault.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <getopt.h>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string UsageText() {
    const std::vector<TZyCommand>& Commands = ZyCommands();
    std::size_t Width = 0;
    for (const TZyCommand& Command : Commands)
        Width = std::max(Width, std::strlen(Command.Name));
    Width += 2;

    std::string Text;
    for (const TZyCommand& Command : Commands)
        Text += std::string(Text.empty() ? "usage: " : "       ") + "zy " + Command.Name + " " +
                Command.Synopsis + "\n";
    Text += "       zy --help\n"
            "       zy --version\n"
            "\n";
    for (const TZyCommand& Command : Commands) {
        std::string Lead = Command.Name;
        Lead.resize(Width, ' ');
        const std::string Help = Command.Help;
        for (std::size_t Start = 0; Start < Help.size();) {
            std::size_t End = Help.find('\n', Start);
            if (End == std::string::npos)
                End = Help.size();
            Text += Lead + Help.substr(Start, End - Start) + "\n";
            Lead.assign(Width, ' ');
            Start = End + 1;
        }
    }
    Text += "\n"
            "FILE may be - for standard input; -- ends the options.\n";
    return Text;
}

int UsageError(const std::string& Message) {
    std::cerr << "zy: " << Message << "\n" << UsageText();
    return 2;
}

std::string OptionShown(const TZyOption& Option, bool UsedLong) {
    return UsedLong || Option.Short == 0 ? std::string("--") + Option.Long
                                         : std::string("-") + Option.Short;
}

// The message for an option getopt refused; Arg is the argument that held it.
std::string BadOption(const char* Arg) {
    const std::string Text = Arg;
    if (Text.rfind("--", 0) == 0) {
        const std::size_t Equals = Text.find('=');
        if (Equals != std::string::npos && optopt != 0)
            return "option '" + Text.substr(0, Equals) + "' takes no value";
        return "unknown option '" + Text.substr(0, Equals) + "'";
    }
    return std::string("unknown option '-") + static_cast<char>(optopt) + "'";
}

// Parses the arguments of Command (Argv[0] is the command's name) into Args. Answers -1 when
// the command may run, otherwise the exit code.
int ParseCommand(const TZyCommand& Command, int Argc, char** Argv, TZyArgs& Args) {
    const int HelpKey = 'h';
    const int FirstLongKey = 256;
    // ':' first: a missing value is reported as ':', an unknown option as '?'.
    std::string Short = ":h";
    std::vector<option> Long;
    Long.push_back({"help", no_argument, nullptr, HelpKey});
    for (std::size_t i = 0; i < Command.Options.size(); ++i) {
        const TZyOption& Option = Command.Options[i];
        const int Kind = Option.ValueName ? required_argument : no_argument;
        if (Option.Short) {
            Short += Option.Short;
            if (Option.ValueName)
                Short += ':';
        }
        Long.push_back({Option.Long, Kind, nullptr, FirstLongKey + static_cast<int>(i)});
    }
    Long.push_back({nullptr, 0, nullptr, 0});

    auto Find = [&Command](int Key) -> const TZyOption* {
        if (Key >= FirstLongKey)
            return &Command.Options[static_cast<std::size_t>(Key - FirstLongKey)];
        for (const TZyOption& Option : Command.Options)
            if (Option.Short == Key)
                return &Option;
        return nullptr;
    };

    optind = 0; // a fresh scan (GNU)
    opterr = 0;
    for (;;) {
        int LongIndex = -1;
        const int Key = getopt_long(Argc, Argv, Short.c_str(), Long.data(), &LongIndex);
        if (Key == -1)
            break;
        if (Key == HelpKey) {
            std::cout << UsageText();
            return 0;
        }
        if (Key == '?')
            return UsageError(BadOption(Argv[optind - 1]));
        if (Key == ':') {
            const TZyOption* Option = Find(optopt);
            const bool UsedLong = !Option || std::strncmp(Argv[optind - 1], "--", 2) == 0;
            if (!Option) // a long option: getopt leaves optopt at its key
                return UsageError(std::string(Argv[optind - 1]) + " needs a value");
            return UsageError(OptionShown(*Option, UsedLong) + " needs " + Option->Needs);
        }
        const TZyOption* Option = Find(Key);
        if (Option->ValueName && *optarg == '\0') // -o "": nothing could be written there
            return UsageError(OptionShown(*Option, std::strncmp(Argv[optind - 1], "--", 2) == 0) +
                              " needs " + Option->Needs);
        Args.Options[Option->Long] = Option->ValueName ? optarg : "";
    }
    for (int i = optind; i < Argc; ++i)
        Args.Operands.emplace_back(Argv[i]);
    if (static_cast<int>(Args.Operands.size()) < Command.MinOperands)
        return UsageError("no file given");
    if (static_cast<int>(Args.Operands.size()) > Command.MaxOperands)
        return UsageError("unexpected argument '" +
                          Args.Operands[static_cast<std::size_t>(Command.MaxOperands)] + "'");
    return -1;
}

} // namespace

std::string TZyArgs::Value(const std::string& Long, const std::string& Default) const {
    const auto Found = Options.find(Long);
    return Found == Options.end() ? Default : Found->second;
}

namespace {

int RunZy(int argc, char** argv) {
    // The options of zy itself stand before the command ('+': stop at the first operand).
    static const option Global[] = {{"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, 'V'},
                                    {nullptr, 0, nullptr, 0}};
    opterr = 0;
    for (;;) {
        const int Key = getopt_long(argc, argv, "+hV", Global, nullptr);
        if (Key == -1)
            break;
        if (Key == 'h') {
            std::cout << UsageText();
            return 0;
        }
        if (Key == 'V') {
            std::cout << "zy " ZY_VERSION "\n";
            return 0;
        }
        return UsageError(BadOption(argv[optind - 1]));
    }
    if (optind >= argc)
        return UsageError("no command given");

    const std::string Name = argv[optind];
    const std::vector<TZyCommand>& Commands = ZyCommands();
    const auto Command = std::find_if(Commands.begin(), Commands.end(),
                                      [&Name](const TZyCommand& C) { return Name == C.Name; });
    if (Command == Commands.end())
        return UsageError("unknown command '" + Name + "'");

    TZyArgs Args;
    if (const int Exit = ParseCommand(*Command, argc - optind, argv + optind, Args); Exit >= 0)
        return Exit;
    try {
        return Command->Run(Args);
    } catch (const std::exception& E) {
        std::cerr << "zy: " << E.what() << '\n';
        if (const std::string Plain = PlainWords(E); !Plain.empty())
            std::cerr << "zy: " << Plain << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    const int Exit = RunZy(argc, argv);
    // Output that never arrived is a failure too (zy check FILE > /dev/full).
    if (!FlushStandardOutput() && Exit == 0)
        return 1;
    return Exit;
}
