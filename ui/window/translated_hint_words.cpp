/*
 * Words the hints about a puzzle in the user's language. The methods each return one translated
 * phrase as a std::string, and the small phrases, such as a block or a list of cells, are shaped
 * to be put into the larger sentences. Where the grammar depends on one cell or several, there are
 * two whole texts, so that a translation can change more than the verb.
 */
#include "ui/window/translated_hint_words.h"

#include <QString>

namespace {

// Both conversions use UTF-8, so translated words with accents or in other scripts survive being
// passed from phrase to phrase as std::string.
QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

std::string S(const QString& Text) {
    return Text.toStdString();
}

} // namespace

// Number is printed as it comes; nothing is added here to turn an index from 0 into a number from
// 1.
std::string TTranslatedHintWords::LineName(TStripeKind Kind, int Number) const {
    return S((Kind == skRow ? tr("Row %1") : tr("Column %1")).arg(Number));
}

// Has texts of its own instead of putting LineName in lower case, since a language may want a
// capital inside a sentence too.
std::string TTranslatedHintWords::LowerLineName(TStripeKind Kind, int Number) const {
    return S((Kind == skRow ? tr("row %1") : tr("column %1")).arg(Number));
}

// 3 and 7 give "3 to 7". Equal ends get no shorter form: 3 and 3 give "3 to 3".
std::string TTranslatedHintWords::CellRun(int First, int Last) const {
    return S(tr("%1 to %2").arg(First).arg(Last));
}

// Joins the runs with commas and puts "and" before the last: "1 to 3", "5" and "8 to 9" become
// "cells 1 to 3, 5 and 8 to 9". OneCell comes from the caller because the number of runs does not
// tell it: a single run can hold several cells.
std::string TTranslatedHintWords::CellList(const std::vector<std::string>& Runs,
                                           bool OneCell) const {
    QString List;
    for (std::size_t i = 0; i < Runs.size(); ++i) {
        if (i > 0)
            List += i + 1 == Runs.size() ? tr(" and ") : tr(", ");
        List += Q(Runs[i]);
    }
    return S((OneCell ? tr("cell %1") : tr("cells %1")).arg(List));
}

std::string TTranslatedHintWords::Block(int Length) const {
    return S(tr("the %1").arg(Length));
}

std::string TTranslatedHintWords::OrdinalBlock(int Ordinal, int Length) const {
    // The macro marks the texts for the translation tools, which cannot see them through the
    // variable given to tr below.
    static const char* const Names[] = {
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the first %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the second %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the third %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the fourth %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the fifth %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the sixth %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the seventh %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the eighth %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the ninth %1"),
        QT_TRANSLATE_NOOP("TTranslatedHintWords", "the tenth %1"),
    };
    // Ordinal counts from 1 and must lie in 1 to 10, the size of the table. Ordinal 3 with Length
    // 5 gives "the third 5".
    return S(tr(Names[Ordinal - 1]).arg(Length));
}

// Needs no table of words, so Number can go past ten: Length 2 and Number 12 give "the 2 numbered
// 12".
std::string TTranslatedHintWords::NumberedBlock(int Length, int Number) const {
    return S(tr("the %1 numbered %2").arg(Length).arg(Number));
}

// Every value but csBlack is called white, so a cell that is still gray must not be passed.
std::string TTranslatedHintWords::State(TCellState Value) const {
    return S(Value == csBlack ? tr("black") : tr("white"));
}

std::string TTranslatedHintWords::NoBlock(const std::string& Where, bool OneCell) const {
    return S((OneCell ? tr("there is no block, so %1 is white")
                      : tr("there is no block, so %1 are white"))
                 .arg(Q(Where)));
}

std::string TTranslatedHintWords::Unreachable(const std::string& Where) const {
    return S(tr("no block can reach %1").arg(Q(Where)));
}

std::string TTranslatedHintWords::Between(const std::string& Where, bool OneCell,
                                          const std::string& Before,
                                          const std::string& After) const {
    // One arg call fills in the three texts together. Chained calls would also replace a marker
    // such as "%2" that came in with an earlier text.
    return S((OneCell ? tr("%1 lies between %2 and %3 wherever they lie")
                      : tr("%1 lie between %2 and %3 wherever they lie"))
                 .arg(Q(Where), Q(Before), Q(After)));
}

// In a row of eight cells a block of 5 gives "the 5 must cover cells 4 to 5 wherever it lies".
std::string TTranslatedHintWords::Cover(const std::string& Block, const std::string& Where) const {
    return S(tr("%1 must cover %2 wherever it lies").arg(Q(Block), Q(Where)));
}

// State is the finished word for the colour, not a cell value; inside this method the parameter
// hides the method of the same name.
std::string TTranslatedHintWords::EveryWay(const std::string& Clue, const std::string& Where,
                                           const std::string& State) const {
    return S(tr("every way %1 can lie among the painted cells makes %2 %3")
                 .arg(Q(Clue), Q(Where), Q(State)));
}

std::string TTranslatedHintWords::LineStep(const std::string& Line,
                                           const std::string& Reason) const {
    // The colon is part of the translated text, as languages differ in the spacing around it.
    return S(tr("%1: %2").arg(Q(Line), Q(Reason)));
}

std::string TTranslatedHintWords::Broken(const std::string& Line, const std::string& Clue) const {
    // An empty clue has a sentence of its own, because the other one would show a gap where the
    // clue belongs.
    if (Clue.empty())
        return S(tr("%1: its painted cells fit no way of an empty clue; some cell there is wrong")
                     .arg(Q(Line)));
    return S(tr("%1: its painted cells fit no way the clue %2 can lie; some cell there is wrong")
                 .arg(Q(Line), Q(Clue)));
}

std::string TTranslatedHintWords::Solved() const {
    return S(tr("Every cell is painted and every line agrees with its clues"));
}

std::string TTranslatedHintWords::Stuck() const {
    return S(tr("No row or column forces a cell now, and no single cell tried either way breaks "
                "a line: the next step needs a guess"));
}

std::string TTranslatedHintWords::Probe(int Row, int Col, const std::string& Tried,
                                        const std::string& Line, const std::string& Value) const {
    // Row and Col are numbers and cannot bring in a marker, so they can be chained; the three
    // texts then fill %3 to %5 in one call. Line stands inside the sentence and so wants the
    // lower-case name: "If cell (3, 4) were black, row 3 would break; so it is white".
    return S(tr("No line forces a cell now. If cell (%1, %2) were %3, %4 would break; so it is %5")
                 .arg(Row)
                 .arg(Col)
                 .arg(Q(Tried), Q(Line), Q(Value)));
}
