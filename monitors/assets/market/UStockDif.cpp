/*
 * Asks the server for the residuals of one stock over a period and draws them as a line.
 * ReadyToRefresh guards the dates and the code, DoRefresh turns the reply into points, and
 * DrawStockDif fits the axis and replaces the series.
 */
#include "monitors/assets/market/UStockDif.h"

#include "services/Kvutilsx.h"
#include "services/server/Request.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int StockResiduals = 6820;

/// A fifth above the largest residual, in whole units where that cuts nothing off.
double AxisMaximum(const std::vector<TChartPoint>& residuals) {
    // Starting at 0 leaves negative residuals out of account. If none is positive, the axis ends
    // at 1 and so keeps some height.
    double largest = 0;
    for (const TChartPoint& residual : residuals)
        largest = std::max(largest, residual.Y);
    if (largest == 0)
        return 1;
    // A largest value of 10 gives 12. With 4 it is 4.8, cut to 4, which still reaches the point.
    // With 0.5 it is 0.6, whose whole part 0 would cut the point off, so 0.6 stays.
    const double roomy = largest * 6 / 5;
    return std::trunc(roomy) < largest ? roomy : std::trunc(roomy);
}

} // namespace

TfrmStockDif::TfrmStockDif(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockDif", "股票残差图"}) {
    SetContent(Column{
        ChartBranchAssetAmount,
        Flow{Dates, Row{"证券代码", edtStockCode}, btnQuery},
    });
    Dates.Start.SetText(DateStringBack(30));
    // Gives the empty chart an axis from 0 to 1 before the first query.
    DrawStockDif({});
    btnQuery.OnClick = [this] { Refresh(); };
}

bool TfrmStockDif::ReadyToRefresh() {
    return Dates.RequireOrder() && Require(!edtStockCode.GetEmpty(), "请填写股票代码");
}

void TfrmStockDif::DoRefresh() {
    // In each point y2 is the horizontal value and e2 the vertical one, which sets the axis.
    std::vector<TChartPoint> residuals;
    ReportFailure("股票残差图查询：", [&] {
        for (const TRow& row : GetStockDif())
            residuals.push_back({StrToFloat(row.Text("y2")), StrToFloat(row.Text("e2"))});
    });
    DrawStockDif(residuals);
}

TReply TfrmStockDif::GetStockDif() const {
    return Request(StockResiduals)
        .Head()
        .Add("l_start_date", Dates.Start.Date())
        .Add("l_end_date", Dates.End.Date())
        .Add("vc_stock_code", edtStockCode.Text())
        .Send();
}

void TfrmStockDif::DrawStockDif(const std::vector<TChartPoint>& residuals) {
    ChartBranchAssetAmount.SetLeftAxis(TAxisRange{0, AxisMaximum(residuals)});
    SeriesStockDif.Clear();
    for (const auto& [x, y] : residuals)
        SeriesStockDif.AddXY(x, y);
}
