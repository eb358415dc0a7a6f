// Clue lines measured number by number stand where Qt lays out the whole line, in the board
// font at every height the View menu offers and in the stand-in face.
#include "ui/board/board_font.h"
#include "ui/board/text_cache.h"

#include <QFontMetrics>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

QString TextOf(const std::vector<std::int32_t>& Clusters) {
    QString Text;
    for (std::size_t i = 0; i < Clusters.size(); ++i)
        Text += (i ? QStringLiteral(" ") : QString()) + QString::number(Clusters[i]);
    return Text;
}

TEST(ClueMeasure, AgreesWithTheWholeLineLaidOut) {
    LoadBoardFonts();
    std::vector<std::int32_t> Long;
    for (int i = 0; i < 300; ++i)
        Long.push_back(1 + (i * 37) % 120);
    const std::vector<std::vector<std::int32_t>> Lines = {
        {}, {7}, {3, 30, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {11, 111, 1111, 10000}, Long};
    for (const qreal Ratio : {1.0, 2.0}) {
        for (const int Height : {8, 10, 12, 15, 20, 30}) {
            const QFont Font = ClueLineFont(MakeBoardFont(Height, Ratio));
            const QFontMetrics Metrics(Font);
            TClueMeasure Measure(Font);
            for (const auto& Clusters : Lines) {
                const QString Text = TextOf(Clusters);
                SCOPED_TRACE(std::to_string(Height) + " px x" + std::to_string(Ratio) + ": " +
                             Text.left(40).toStdString());
                const TClueMeasure::TLayout Layout = Measure.Layout(Clusters);
                ASSERT_EQ(Layout.Offsets.size(), Clusters.size());
                EXPECT_EQ(Measure.Width(Clusters), Layout.Width);
                // Rounding of the parts may leave a pixel, never more, even after 300 numbers.
                EXPECT_NEAR(Layout.Width, Metrics.horizontalAdvance(Text), 1);
                qsizetype At = 0;
                for (std::size_t i = 0; i < Clusters.size(); ++i) {
                    EXPECT_NEAR(Layout.Offsets[i], Metrics.horizontalAdvance(Text.left(At)), 1)
                        << "number " << i;
                    At += QString::number(Clusters[i]).size() + 1;
                }
            }
        }
    }
}

} // namespace
