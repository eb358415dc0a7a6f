// Laid-out texts of the board (clue numbers and clue lines), kept between paints: the board
// shows the same few texts over and over, and laying them out again each time is most of
// the cost of a paint.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>

#include <cstdint>
#include <vector>

// The font of a clue line ("3 30 1"): Font with its blank widened to half a digit and two
// pixels more where the face's own blank is narrower, so that neighbouring numbers stand
// clearly further apart than the digits of one number: "3 30" never reads "330".
QFont ClueLineFont(const QFont& Font);

// Measures clue lines ("3 14 1") in a clue line font in time linear in their numbers: each
// distinct number's advance once, a line as the sum of its numbers' advances and the blanks
// between them (which is how the line lays out: nothing joins a digit to a blank).
class TClueMeasure {
public:
    explicit TClueMeasure(const QFont& LineFont);
    // Where each number of the clue list starts, from the line's left edge, and the line's
    // width; both empty for an empty list.
    struct TLayout {
        std::vector<int> Offsets;
        int Width = 0;
    };
    TLayout Layout(const std::vector<std::int32_t>& Clusters);
    int Width(const std::vector<std::int32_t>& Clusters);

private:
    double Advance(std::int32_t Number);

    QFontMetricsF FMetrics;
    double FBlank = 0;
    std::vector<double> FSmall; // advances of numbers below their count, 0 for not yet measured
    QHash<std::int32_t, double> FLarge;
};

class TTextCache {
public:
    struct TEntry {
        QStaticText Text;
        int Width = 0;
    };

    // Texts in Font, clue lines in their ClueLineFont; a change of font drops everything
    // kept. A kept text draws as prepared only with a painter of its font: Font for numbers
    // and other texts, LineFont for clue lines.
    void Use(const QFont& Font);
    const QFont& LineFont() const { return FLineFont; }
    const TEntry& Number(int Value);
    const TEntry& Text(const QString& Value);
    // A whole clue line ("3 14 1") in LineFont.
    const TEntry& Line(const QString& Value);
    // The layout of a clue line: where each of its numbers starts, from the line's left edge
    // as the whole line lays out (so the numbers drawn one by one stand where the line would),
    // and its width. Kept per distinct clue text Value, the text of Clusters.
    const TClueMeasure::TLayout& LineLayout(const QString& Value,
                                            const std::vector<std::int32_t>& Clusters);
    const QFontMetrics& Metrics() const { return FMetrics; }
    // The advance of the blank between two numbers of a clue line.
    int Blank() const { return FBlank; }
    // Drops every kept text (for instance when the puzzle changes).
    void Clear();

private:
    static TEntry Make(const QString& Value, const QFont& Font, const QFontMetrics& Metrics);

    QFont FFont;
    QFont FLineFont;
    QFontMetrics FMetrics{QFont()};
    QFontMetrics FLineMetrics{QFont()};
    int FBlank = 0;
    QHash<int, TEntry> FNumbers;
    QHash<QString, TEntry> FTexts;
    QHash<QString, TEntry> FLines;
    TClueMeasure FMeasure{QFont()};
    QHash<QString, TClueMeasure::TLayout> FLayouts;
};
