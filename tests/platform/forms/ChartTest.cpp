/*
 * Checks a line series by its stored points and by the blue pixels in a picture of the chart.
 */
#include "platform/forms/Chart.h"

#include "platform/forms/private/Qt.h"
#include "tests/platform/SampleFormTest.h"

namespace {

class ChartTest : public SampleFormTest {};

int BluePixels(const TChart& chart) {
    Settle();
    const QImage picture = chart.Widget()->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) == Qt::blue;
    return count;
}

TEST_F(ChartTest, DrawsItsPointsInOrderWithinTheLeftAxis) {
    TSampleForm& form = OpenChild();
    TChart chart(&form, "chart", "残差");
    TLineSeries series(chart, "series", "残差", clBlue);
    form.SetContent(chart);
    // The larger x goes in first and is beyond a signed 32-bit int, yet it has to come out last.
    series.AddXY(3e9, 0.5);
    series.AddXY(1, 0.25);
    EXPECT_THAT(series.Points(), ElementsAre(TChartPoint{1, 0.25}, TChartPoint{3e9, 0.5}));

    // A range without height must still show the line.
    chart.SetLeftAxis(TAxisRange{0, 0});
    EXPECT_GT(BluePixels(chart), 0);
    // Both values, 0.25 and 0.5, lie below this range.
    chart.SetLeftAxis(TAxisRange{10, 20});
    EXPECT_EQ(BluePixels(chart), 0);
    chart.SetLeftAxis(std::nullopt);
    EXPECT_GT(BluePixels(chart), 0);
    series.Clear();
    EXPECT_EQ(BluePixels(chart), 0);
}

} // namespace
