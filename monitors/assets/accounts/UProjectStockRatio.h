#pragma once

#include "framework/monitor/Monitor.h"

/// The share of its assets that each project holds in securities, marked when it is too low or too
/// high.
class TfrmProjectStockRatio : public TMonitorForm {
public:
    explicit TfrmProjectStockRatio(TComponent& owner);

private:
    void DoRefresh() override;
    void FillProjects();

    TMonitorGrid dxlProjectStockRatio{this, "dxlProjectStockRatio"};
    TDateEdit edtStartDate{this, "edtStartDate", "查询日期"};
    TKvCheckCombo cboBranch{this, "cboBranch"};
    TLabel lblProject{this, "lblProject", "项目名称"};
    TKvCheckCombo cboProject{this, "cboProject"};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn KvBitBtn2{this, "KvBitBtn2", "阀 值"};
    TGridButton KvBitBtn1{this, "KvBitBtn1", "设 置", gcPrintSetUp};
    TGridButton KvBitBtn3{this, "KvBitBtn3", "打 印", gcPrint};
    TGridButton KvBitBtn5{this, "KvBitBtn5", "预 览", gcPreview};
    TKvBitBtn KvBitBtn4{this, "KvBitBtn4", "取 消", bkCancel};
};
