#pragma once

#include "platform/forms/Control.h"

#include <optional>

class QLineSeries;
class TLineSeries;

struct TAxisRange {
    double Minimum = 0;
    double Maximum = 0;

    bool operator==(const TAxisRange&) const = default;
};

/// A flat chart without a legend. It draws the line series that it owns.
class TChart : public TControl {
public:
    TChart(TComponent* owner, std::string name, std::string_view title = {});
    std::string ClassName() const override { return "TChart"; }

    void SetTitle(std::string_view title);
    /// Without a range the axis follows the points, as the bottom axis always does. A range
    /// without height is drawn one unit high.
    const std::optional<TAxisRange>& LeftAxis() const { return FLeftAxis; }
    void SetLeftAxis(std::optional<TAxisRange> range);

private:
    friend class TLineSeries;

    /// However many changes a handler makes, the chart is drawn once, after it.
    void Invalidate();
    void Draw();

    std::optional<TAxisRange> FLeftAxis;
    bool FInvalid = false;
};

struct TChartPoint {
    double X = 0;
    double Y = 0;

    bool operator==(const TChartPoint&) const = default;
};

/// A line through small squares, in ascending order of X. It must not outlive its chart.
class TLineSeries : public TComponent {
public:
    TLineSeries(TChart& chart, std::string name, std::string_view title, TColor color);
    std::string ClassName() const override { return "TLineSeries"; }

    const std::vector<TChartPoint>& Points() const { return FPoints; }
    void Clear();
    void AddXY(double x, double y);

private:
    friend class TChart;

    TChart& FChart;
    QLineSeries* FLine;
    std::vector<TChartPoint> FPoints;
};
