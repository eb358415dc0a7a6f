/*
 * Measures and lays out text for painting and keeps the results, so that repeated paints need not
 * do it again. Use sets the font and, when it differs, derives the line font, its metrics and the
 * clue measure from it, then drops what was kept. The lookups fill their own tables on first
 * request, and LineLayout gets its positions from TClueMeasure, which adds up number widths and
 * blanks.
 */
#include "ui/board/text_cache.h"

QFont ClueLineFont(const QFont& Font) {
    const QFontMetrics Metrics(Font);
    const int Blank = Metrics.horizontalAdvance(QStringLiteral(" "));
    // A blank gets at least half a digit plus 2 pixels: with a digit of 8 and a blank of 3, Wanted
    // is 6 and the word spacing 3.
    const int Wanted = Metrics.horizontalAdvance(QStringLiteral("0")) / 2 + 2;
    QFont Spaced = Font;
    if (Blank < Wanted)
        Spaced.setWordSpacing(Wanted - Blank);
    return Spaced;
}

TClueMeasure::TClueMeasure(const QFont& LineFont)
    : FMetrics(LineFont), FBlank(FMetrics.horizontalAdvance(QStringLiteral(" "))),
      FSmall(1024, 0.0) {}

double TClueMeasure::Advance(std::int32_t Number) {
    if (Number >= 0 && static_cast<std::size_t>(Number) < FSmall.size()) {
        double& Kept = FSmall[static_cast<std::size_t>(Number)];
        // Zero marks a number not measured yet; negative numbers and those from 1024 up go to
        // FLarge instead.
        if (Kept == 0)
            Kept = FMetrics.horizontalAdvance(QString::number(Number));
        return Kept;
    }
    auto Found = FLarge.find(Number);
    if (Found == FLarge.end())
        Found = FLarge.insert(Number, FMetrics.horizontalAdvance(QString::number(Number)));
    return *Found;
}

// X stays unrounded while it adds up, so rounding errors do not pile up along the clue. With a
// blank of 4 and numbers 8 wide, three numbers start at 0, 12 and 24, and the width is 32.
TClueMeasure::TLayout TClueMeasure::Layout(const std::vector<std::int32_t>& Clusters) {
    TLayout Result;
    Result.Offsets.reserve(Clusters.size());
    double X = 0;
    for (std::size_t i = 0; i < Clusters.size(); ++i) {
        if (i > 0)
            X += FBlank;
        Result.Offsets.push_back(qRound(X));
        X += Advance(Clusters[i]);
    }
    Result.Width = qRound(X);
    return Result;
}

int TClueMeasure::Width(const std::vector<std::int32_t>& Clusters) {
    // The empty case is apart because size() - 1 would wrap around in the unsigned type.
    double X = Clusters.empty() ? 0 : FBlank * static_cast<double>(Clusters.size() - 1);
    for (std::int32_t Number : Clusters)
        X += Advance(Number);
    return qRound(X);
}

void TTextCache::Use(const QFont& Font) {
    // Font equality leaves the resolve mask out, so it is compared too.
    if (Font == FFont && FFont.resolveMask() == Font.resolveMask())
        return;
    FFont = Font;
    FMetrics = QFontMetrics(Font);
    FLineFont = ClueLineFont(Font);
    FLineMetrics = QFontMetrics(FLineFont);
    // A single character's advance leaves the word spacing out; a string's has it.
    FBlank = FLineMetrics.horizontalAdvance(QStringLiteral(" "));
    FMeasure = TClueMeasure(FLineFont);
    // Entries are keyed without their font, so those of the former font must go.
    Clear();
}

void TTextCache::Clear() {
    FNumbers.clear();
    FTexts.clear();
    FLines.clear();
    FLayouts.clear();
}

TTextCache::TEntry TTextCache::Make(const QString& Value, const QFont& Font,
                                    const QFontMetrics& Metrics) {
    TEntry Entry;
    Entry.Text.setText(Value);
    // Without this, text that looks like markup would be laid out as rich text.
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

// The key is the text alone: the same Value must come with the same Clusters, or the first layout
// is returned.
const TClueMeasure::TLayout& TTextCache::LineLayout(const QString& Value,
                                                    const std::vector<std::int32_t>& Clusters) {
    auto Found = FLayouts.find(Value);
    if (Found == FLayouts.end())
        Found = FLayouts.insert(Value, FMeasure.Layout(Clusters));
    return *Found;
}
