#pragma once

#include "framework/monitor/LevelPages.h"

/// How much of each stock's circulating shares an account, a project or a department holds.
class TfrmStockMove : public TMonitorForm {
public:
    explicit TfrmStockMove(TComponent& owner);

private:
    bool ReadyToRefresh() override;
    void DoRefresh() override;

    TLevelPages PageControl1;
    TDateRange Dates{this};
    TObjectChoice Boxes{this};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn KvBitBtn2{this, "KvBitBtn2", "阀 值"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn3", "KvBitBtn5", "KvBitBtn4"}, gcPrintSetUp};
};
