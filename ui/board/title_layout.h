// Breaks the puzzle's title into the lines the title cell shows.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

// Breaks Title at blanks (and at line breaks) into lines no wider than Width, as many words
// per line as fit; a word wider than Width stands on a line of its own, cut short with an
// ellipsis. An empty or blank title gives no lines.
QStringList LayoutTitle(const QFontMetrics& Metrics, const QString& Title, int Width);
