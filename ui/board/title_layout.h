// Breaks the puzzle's title into the lines the title cell shows.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

// Breaks Title at blanks (and at line breaks) into lines no wider than Width, as many words
// per line as fit; a word wider than Width stands on a line of its own, cut short with an
// ellipsis. An empty or blank title gives no lines.
QStringList LayoutTitle(const QFontMetrics& Metrics, const QString& Title, int Width);

// The lines of Title that a cell of Width x Height shows: LayoutTitle's, as many as fit whole
// in Height (one at least); when lines are left over, the last one shown ends in an ellipsis
// in place of the rest, so that no line is cut through its letters and a cut title says so.
QStringList FitTitle(const QFontMetrics& Metrics, const QString& Title, int Width, int Height);
