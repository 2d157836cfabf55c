/*
 * Draws line series on a Qt chart with one horizontal and one vertical value axis. A series keeps
 * its own sorted points and marks the chart invalid on each change; the chart then posts a single
 * Draw, which copies the points to Qt and fits the axes. The axes are made in the chart's
 * constructor, because a series attaches itself to them when it is created.
 */
#include "platform/forms/Chart.h"

#include "platform/forms/private/Qt.h"

#include <QChartView>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>

namespace {

QChart& ChartOf(const TChart& chart) {
    return *As<QChartView>(chart).chart();
}

QValueAxis& AxisOf(const TChart& chart, Qt::Orientation orientation) {
    // The constructor adds exactly one QValueAxis for each orientation, which the cast and front()
    // rely on.
    return *static_cast<QValueAxis*>(ChartOf(chart).axes(orientation).front());
}

void Widen(std::optional<TAxisRange>& range, double value) {
    range = range ? TAxisRange{std::min(range->Minimum, value), std::max(range->Maximum, value)}
                  : TAxisRange{value, value};
}

/// Ticks come at 1, 2 or 5 times a power of ten, whatever the range's ends are.
void SetRange(QValueAxis& axis, TAxisRange range) {
    // An empty or reversed range is opened upwards: 5 to 5 becomes 5 to 6. For large values the
    // width grows with them, so 1e12 gets 1000 and the ends stay distinct.
    if (!(range.Maximum > range.Minimum))
        range.Maximum = range.Minimum + std::max(1.0, std::abs(range.Minimum) * 1e-9);
    // Aims at no more than ten intervals. For 0 to 37 this is 3.7, power is 1 and step 3.7, so the
    // ticks come every 5.
    const double least = (range.Maximum - range.Minimum) / 10;
    const double power = std::pow(10, std::floor(std::log10(least)));
    const double step = least / power;
    // The old ticks over the new range, or the new over the old, could be millions.
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setRange(range.Minimum, range.Maximum);
    axis.setTickInterval(power * (step <= 1 ? 1 : step <= 2 ? 2 : step <= 5 ? 5 : 10));
    axis.setTickType(QValueAxis::TicksDynamic);
}

} // namespace

TChart::TChart(TComponent* owner, std::string name, std::string_view title)
    : TControl(owner, std::move(name), new QChartView) {
    auto& view = As<QChartView>(*this);
    view.setRenderHint(QPainter::Antialiasing);
    view.setFocusPolicy(Qt::NoFocus);
    view.setMinimumSize(320, 200);

    QChart& chart = ChartOf(*this);
    chart.legend()->hide();
    chart.setBackgroundRoundness(0);
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setTitleFont(ToQFont({.Size = 11, .Bold = true}));
    for (const auto side : {Qt::AlignLeft, Qt::AlignBottom}) {
        auto* axis = new QValueAxis;
        axis->setLabelFormat("%.12g");
        axis->setTruncateLabels(false);
        chart.addAxis(axis, side);
    }
    SetTitle(title);
    Draw();
}

void TChart::SetTitle(std::string_view title) {
    // Qt renders the title as HTML, so characters such as "<" must be escaped to appear as typed.
    ChartOf(*this).setTitle(ToQt(title).toHtmlEscaped());
}

void TChart::SetLeftAxis(std::optional<TAxisRange> range) {
    FLeftAxis = range;
    Invalidate();
}

void TChart::Invalidate() {
    // The flag stays set until Draw clears it, so further changes before then post nothing more.
    if (!std::exchange(FInvalid, true))
        Post([this] { Draw(); });
}

void TChart::Draw() {
    FInvalid = false;
    std::optional<TAxisRange> across, up;
    for (const TComponent* component : Components()) {
        const auto* series = dynamic_cast<const TLineSeries*>(component);
        if (!series)
            continue;
        QList<QPointF> points;
        for (const auto [x, y] : series->Points()) {
            points.emplace_back(x, y);
            Widen(across, x);
            Widen(up, y);
        }
        // Hands over the points in one call, so Qt updates once and not for every point.
        series->FLine->replace(points);
    }
    SetRange(AxisOf(*this, Qt::Horizontal), across.value_or(TAxisRange{}));
    // A set left axis wins over the points. With neither, the range is 0 to 0, which SetRange
    // widens to 0 to 1.
    SetRange(AxisOf(*this, Qt::Vertical), FLeftAxis.value_or(up.value_or(TAxisRange{})));
}

TLineSeries::TLineSeries(TChart& chart, std::string name, std::string_view title, TColor color)
    : TComponent(&chart, std::move(name)), FChart(chart), FLine(new QLineSeries) {
    constexpr int MarkSize = 5;
    // The chart takes ownership of the line, and a series must be in the chart before axes can be
    // attached to it.
    ChartOf(chart).addSeries(FLine);
    for (QAbstractAxis* axis : ChartOf(chart).axes())
        FLine->attachAxis(axis);
    FLine->setName(ToQt(title));
    FLine->setPen(QPen(ToQColor(color), 1));
    QImage mark(MarkSize, MarkSize, QImage::Format_RGB32);
    mark.fill(ToQColor(color));
    FLine->setLightMarker(mark);
    FLine->setMarkerSize(MarkSize);
}

void TLineSeries::Clear() {
    FPoints.clear();
    FChart.Invalidate();
}

void TLineSeries::AddXY(double x, double y) {
    // Keeps the points sorted by X; a point with an X already present goes after its equals, so
    // they stay in the order of adding.
    FPoints.insert(std::ranges::upper_bound(FPoints, x, {}, &TChartPoint::X), {x, y});
    FChart.Invalidate();
}
