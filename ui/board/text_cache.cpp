#include "ui/board/text_cache.h"

QFont ClueLineFont(const QFont& Font) {
    const QFontMetrics Metrics(Font);
    const int Blank = Metrics.horizontalAdvance(QStringLiteral(" "));
    const int Wanted = Metrics.horizontalAdvance(QStringLiteral("0")) / 2 + 2;
    QFont Spaced = Font;
    if (Blank < Wanted)
        Spaced.setWordSpacing(Wanted - Blank);
    return Spaced;
}

void TTextCache::Use(const QFont& Font) {
    if (Font == FFont && FFont.resolveMask() == Font.resolveMask())
        return;
    FFont = Font;
    FMetrics = QFontMetrics(Font);
    FLineFont = ClueLineFont(Font);
    FLineMetrics = QFontMetrics(FLineFont);
    // A single character's advance leaves the word spacing out; a string's has it.
    FBlank = FLineMetrics.horizontalAdvance(QStringLiteral(" "));
    Clear();
}

void TTextCache::Clear() {
    FNumbers.clear();
    FTexts.clear();
    FLines.clear();
    FOffsets.clear();
}

TTextCache::TEntry TTextCache::Make(const QString& Value, const QFont& Font,
                                    const QFontMetrics& Metrics) {
    TEntry Entry;
    Entry.Text.setText(Value);
    Entry.Text.setTextFormat(Qt::PlainText);
    Entry.Text.setPerformanceHint(QStaticText::AggressiveCaching);
    Entry.Text.prepare(QTransform(), Font);
    Entry.Width = Metrics.horizontalAdvance(Value);
    return Entry;
}

const TTextCache::TEntry& TTextCache::Number(int Value) {
    auto Found = FNumbers.find(Value);
    if (Found == FNumbers.end())
        Found = FNumbers.insert(Value, Make(QString::number(Value), FFont, FMetrics));
    return *Found;
}

const TTextCache::TEntry& TTextCache::Text(const QString& Value) {
    auto Found = FTexts.find(Value);
    if (Found == FTexts.end())
        Found = FTexts.insert(Value, Make(Value, FFont, FMetrics));
    return *Found;
}

const TTextCache::TEntry& TTextCache::Line(const QString& Value) {
    auto Found = FLines.find(Value);
    if (Found == FLines.end())
        Found = FLines.insert(Value, Make(Value, FLineFont, FLineMetrics));
    return *Found;
}

const std::vector<int>& TTextCache::NumberOffsets(const QString& Value) {
    auto Found = FOffsets.find(Value);
    if (Found == FOffsets.end()) {
        std::vector<int> Offsets;
        for (qsizetype i = 0; i < Value.size(); ++i)
            if (Value[i] != QLatin1Char(' ') && (i == 0 || Value[i - 1] == QLatin1Char(' ')))
                Offsets.push_back(FLineMetrics.horizontalAdvance(Value.left(i)));
        Found = FOffsets.insert(Value, std::move(Offsets));
    }
    return *Found;
}
