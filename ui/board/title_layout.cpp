#include "ui/board/title_layout.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

void AddLine(QStringList& Lines, const QFontMetrics& Metrics, const QString& Line, int Width) {
    if (Metrics.horizontalAdvance(Line) > Width)
        Lines << Metrics.elidedText(Line, Qt::ElideRight, Width);
    else
        Lines << Line;
}

} // namespace

QStringList LayoutTitle(const QFontMetrics& Metrics, const QString& Title, int Width) {
    QStringList Lines;
    static const QRegularExpression LineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& Paragraph : Title.split(LineBreak)) {
        QString Line;
        for (const QString& Word : Paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (Line.isEmpty()) {
                Line = Word;
                continue;
            }
            const QString Longer = Line + QLatin1Char(' ') + Word;
            if (Metrics.horizontalAdvance(Longer) <= Width) {
                Line = Longer;
            } else {
                AddLine(Lines, Metrics, Line, Width);
                Line = Word;
            }
        }
        if (!Line.isEmpty())
            AddLine(Lines, Metrics, Line, Width);
    }
    return Lines;
}

QStringList FitTitle(const QFontMetrics& Metrics, const QString& Title, int Width, int Height) {
    QStringList Lines = LayoutTitle(Metrics, Title, Width);
    const qsizetype Room = std::max(1, Height / std::max(1, Metrics.height()));
    if (Lines.size() <= Room)
        return Lines;
    Lines.resize(Room);
    // The last line shown gives up letters at its end until the ellipsis fits beside them.
    const QString Ellipsis(QChar(0x2026));
    QString Last = Lines.back();
    if (Last.endsWith(Ellipsis))
        Last.chop(1);
    while (!Last.isEmpty() && Metrics.horizontalAdvance(Last + Ellipsis) > Width)
        Last.chop(1);
    while (!Last.isEmpty() && (Last.back() == QLatin1Char(' ') || Last.back().isHighSurrogate()))
        Last.chop(1);
    Last += Ellipsis;
    Lines.back() = Last;
    return Lines;
}
