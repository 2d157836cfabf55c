#pragma once

#include "framework/monitor/LevelPages.h"

/// Cost price against market price of each holding of one account, project or department.
class TfrmProfit : public TMonitorForm {
public:
    explicit TfrmProfit(TComponent& owner);

private:
    bool ReadyToRefresh() override;
    void DoRefresh() override;

    TLevelPages PageControl1;
    TDateRange Dates{this};
    TObjectChoice Objects{this};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn KvBitBtn2{this, "KvBitBtn2", "阀 值"};
    // These three have no action.
    TKvBitBtn KvBitBtn1{this, "KvBitBtn1", "设 置"};
    TKvBitBtn KvBitBtn3{this, "KvBitBtn3", "打 印"};
    TKvBitBtn KvBitBtn5{this, "KvBitBtn5", "预 览"};
    TKvBitBtn KvBitBtn4{this, "KvBitBtn4", "取 消", bkCancel};
};
