#pragma once

#include "framework/monitor/Monitor.h"

/// The β of stocks over a period, with its variance, fit and confidence.
class TfrmStockStat : public TMonitorForm {
public:
    explicit TfrmStockStat(TComponent& owner);

private:
    void btnQueryClick();

    TMonitorGrid dxlStockStat{this, "dxlStockStat"};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn3", "KvBitBtn5", "KvBitBtn4"}, gcPrintSetUp};
};
