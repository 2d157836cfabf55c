#pragma once

#include "framework/monitor/Monitor.h"

/// Customer total accounts, each a financing account with its guarantee account: their assets
/// against their closing line.
class TfrmGroupIDAsset : public TMonitorForm {
public:
    explicit TfrmGroupIDAsset(TComponent& owner);

private:
    void FormShow() override { Refresh(); }
    void DoRefresh() override;

    TMonitorGrid dxlAsset{this, "dxlAsset"};
    TDateEdit edtStartDate{this, "edtStartDate", "监控日期"};
    TKvBitBtn btnQuery{this, "btnQuery", "刷 新"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn2", "KvBitBtn3", "KvBitBtn4"}, gcPrintSetUp};
};
