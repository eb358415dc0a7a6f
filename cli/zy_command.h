// What a zy command is: its name, its options and the function that runs it. The commands
// themselves are listed in one table (cli/zy_commands.cpp); zy_main parses the command line
// with getopt_long against the entry of the command given and calls it.
#pragma once

#include <map>
#include <string>
#include <vector>

// One option of a command: "-o OUT" / "--output=OUT", or a flag such as "--full".
struct TZyOption {
    const char* Long;      // long name without the dashes; never null
    char Short;            // short letter, or 0 for a long-only option
    const char* ValueName; // name of its value in the usage ("OUT"), or null for a flag
    const char* Needs;     // what the value is, for "-o needs a file name"
};

// A parsed command line of one command.
struct TZyArgs {
    // Operands in order (the FILE); "-" stands for standard input.
    std::vector<std::string> Operands;
    // Options given, by long name; a flag maps to "". A repeated option keeps its last value.
    std::map<std::string, std::string> Options;

    bool Has(const std::string& Long) const { return Options.count(Long) != 0; }
    // The option's value, or Default when it was not given.
    std::string Value(const std::string& Long, const std::string& Default = "") const;
};

struct TZyCommand {
    const char* Name;     // "solve"
    const char* Synopsis; // what follows the name in the usage: "FILE [-o OUT]"
    const char* Help;     // description lines, each beginning with the indentation of the table
    int MinOperands;      // operands the command needs ("no file given" below that)
    int MaxOperands;
    std::vector<TZyOption> Options;
    // Runs the command; answers the exit code. Errors of its own it reports itself; an
    // exception that escapes is printed as "zy: MESSAGE" with exit code 1.
    int (*Run)(const TZyArgs& Args);
};

// Every command of zy, in the order --help lists them.
const std::vector<TZyCommand>& ZyCommands();
