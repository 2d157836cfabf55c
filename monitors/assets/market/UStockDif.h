/*
 * Declares a chart window with a date range, a stock code and a query button; a refresh fetches
 * the rows and redraws the one series.
 */
#pragma once

#include "framework/monitor/Monitor.h"
#include "platform/forms/Chart.h"

/// The residuals of one stock over a period, as a chart.
class TfrmStockDif : public TMonitorForm {
public:
    explicit TfrmStockDif(TComponent& owner);

private:
    bool ReadyToRefresh() override;
    void DoRefresh() override;
    TReply GetStockDif() const;
    void DrawStockDif(const std::vector<TChartPoint>& residuals);

    TChart ChartBranchAssetAmount{this, "ChartBranchAssetAmount", "股票残差图"};
    // Built from the chart, so it must stay declared after it: members are initialised in the
    // order of declaration.
    TLineSeries SeriesStockDif{ChartBranchAssetAmount, "SeriesStockDif", "残差图", clBlue};
    TDateRange Dates{this};
    TKvEdit edtStockCode{this, "edtStockCode", {.Caption = "证券代码", .AllowEmpty = false}};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
};
