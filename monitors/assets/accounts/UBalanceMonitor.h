/*
 * A form with a single tab that holds the balance grid, above the conditions and the buttons.
 * DoRefresh fills the grid through QueryBalances, which changes nothing in the form.
 */
#pragma once

#include "framework/monitor/Monitor.h"

/// The cash balance and the monitored cash balance of each project. It raises no alerts.
class TfrmBalanceMonitor : public TMonitorForm {
public:
    explicit TfrmBalanceMonitor(TComponent& owner);

private:
    void DoRefresh() override;
    TReply QueryBalances() const;

    TPageControl PageControl1{this, "PageControl1"};
    // Takes the page control as an argument, so it must stay declared after it: members are
    // constructed in the order of their declaration.
    TTabSheet TabSheet1{this, "TabSheet1", PageControl1, "项目监控余额"};
    TMonitorGrid dxtlProjectBalance{this, "dxtlProjectBalance"};

    TDateEdit kvedtStartDate{this, "kvedtStartDate", "日期"};
    TKvCheckCombo hccmBranchId{this, "hccmBranchId"};
    TKvCheckCombo hccmbProjectId{this, "hccmbProjectId"};
    TKvBitBtn kvbtnbtnQuery{this, "kvbtnbtnQuery", "查 询"};
    TGridButtons GridButtons{
        this, {"btnSet", "btnPrint", "btnPrintPrv", "btnSave"}, gcSetUpStayingOpen, KeyedCaptions};
    TSecondsEdit hedSecond{this, "hedSecond", "60"};

    // In milliseconds: 60000 matches the 60 seconds hedSecond starts with.
    TTimer tmr1{this, "tmr1", 60000};
};
