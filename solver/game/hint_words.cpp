/*
 * Turns the parts of a hint into English by joining strings, without keeping any state between
 * calls. Small phrases feed larger ones: the text of CellList goes as Where into a reason such as
 * Cover or Between, and that reason goes into LineStep behind a line's name. A phrase handed in is
 * inserted unchanged, so its wording must already suit its place in the sentence.
 */
#include "solver/game/hint_words.h"

std::string THintWords::LineName(TStripeKind Kind, int Number) const {
    return (Kind == skRow ? "Row " : "Column ") + std::to_string(Number);
}

std::string THintWords::LowerLineName(TStripeKind Kind, int Number) const {
    return (Kind == skRow ? "row " : "column ") + std::to_string(Number);
}

std::string THintWords::CellRun(int First, int Last) const {
    return std::to_string(First) + " to " + std::to_string(Last);
}

// OneCell is passed apart from Runs because a single run can hold several cells: the one run "4 to
// 6" still needs "cells".
std::string THintWords::CellList(const std::vector<std::string>& Runs, bool OneCell) const {
    std::string Text = OneCell ? "cell " : "cells ";
    for (std::size_t i = 0; i < Runs.size(); ++i) {
        // The last run is joined by "and", earlier ones by a comma; with two runs i = 1 is already
        // the last, giving "cells 4 and 9".
        if (i > 0)
            Text += i + 1 == Runs.size() ? " and " : ", ";
        Text += Runs[i];
    }
    return Text;
}

std::string THintWords::Block(int Length) const {
    return "the " + std::to_string(Length);
}

std::string THintWords::OrdinalBlock(int Ordinal, int Length) const {
    static const char* const Names[] = {"first", "second",  "third",  "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth",  "tenth"};
    // Ordinal counts from 1 and the table from 0, so Ordinal 2 with Length 3 reads entry 1: "the
    // second 3". It must lie in 1 to 10, the names there are.
    return std::string("the ") + Names[Ordinal - 1] + " " + std::to_string(Length);
}

std::string THintWords::NumberedBlock(int Length, int Number) const {
    return "the " + std::to_string(Length) + " numbered " + std::to_string(Number);
}

std::string THintWords::State(TCellState Value) const {
    // Gray would also come out as "white", so Value must be a decided colour.
    return Value == csBlack ? "black" : "white";
}

std::string THintWords::NoBlock(const std::string& Where, bool OneCell) const {
    return "there is no block, so " + Where + (OneCell ? " is" : " are") + " white";
}

std::string THintWords::Unreachable(const std::string& Where) const {
    return "no block can reach " + Where;
}

std::string THintWords::Between(const std::string& Where, bool OneCell, const std::string& Before,
                                const std::string& After) const {
    return Where + (OneCell ? " lies" : " lie") + " between " + Before + " and " + After +
           " wherever they lie";
}

std::string THintWords::Cover(const std::string& Block, const std::string& Where) const {
    return Block + " must cover " + Where + " wherever it lies";
}

std::string THintWords::EveryWay(const std::string& Clue, const std::string& Where,
                                 const std::string& State) const {
    return "every way " + Clue + " can lie among the painted cells makes " + Where + " " + State;
}

std::string THintWords::LineStep(const std::string& Line, const std::string& Reason) const {
    return Line + ": " + Reason;
}

std::string THintWords::Broken(const std::string& Line, const std::string& Clue) const {
    // Both endings complete "fit no way", so a line without clues still gets a whole sentence.
    return Line + ": its painted cells fit no way " +
           (Clue.empty() ? std::string("of an empty clue") : "the clue " + Clue + " can lie") +
           "; some cell there is wrong";
}

std::string THintWords::Solved() const {
    return "Every cell is painted and every line agrees with its clues";
}

std::string THintWords::Stuck() const {
    return "No row or column forces a cell now, and no single cell tried either way breaks a "
           "line: the next step needs a guess";
}

std::string THintWords::Probe(int Row, int Col, const std::string& Tried, const std::string& Line,
                              const std::string& Value) const {
    // Line stands in mid-sentence here, so it takes the form LowerLineName gives.
    return "No line forces a cell now. If cell (" + std::to_string(Row) + ", " +
           std::to_string(Col) + ") were " + Tried + ", " + Line + " would break; so it is " +
           Value;
}

const THintWords& EnglishHintWords() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const THintWords English;
    return English;
}
