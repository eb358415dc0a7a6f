#include "ui/board/title_layout.h"

#include <QRegularExpression>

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
