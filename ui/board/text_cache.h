// Laid-out texts of the board (clue numbers and clue lines), kept between paints: the board
// shows the same few texts over and over, and laying them out again each time is most of
// the cost of a paint.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStaticText>
#include <QString>

#include <vector>

// The font of a clue line ("3 30 1"): Font with its blank widened to half a digit and two
// pixels more where the face's own blank is narrower, so that neighbouring numbers stand
// clearly further apart than the digits of one number: "3 30" never reads "330".
QFont ClueLineFont(const QFont& Font);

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
    // Where each number of a clue line starts, measured from the line's left edge as the whole
    // line lays out, so the numbers drawn one by one stand where the line would.
    const std::vector<int>& NumberOffsets(const QString& Value);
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
    QHash<QString, std::vector<int>> FOffsets;
};
