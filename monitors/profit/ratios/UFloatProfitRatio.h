#pragma once

#include "framework/monitor/LevelPages.h"
#include "monitors/profit/ratios/BranchBands.h"

/// The floating profit ratio of each holding of one department, project or account.
class TfrmFloatProfitRatio : public TMonitorForm {
public:
    explicit TfrmFloatProfitRatio(TComponent& owner);

private:
    void DoAddColumns();
    void ShowHoldingRatio();
    bool ReadyToRefresh() override;
    void DoRefresh() override;
    void btnAlertSetClick();

    TLevelPages pagcMain;
    TPopupMenu mnpBranch{this, "mnpBranch"};
    TMenuItem mniBranch{this, "mniBranch", mnpBranch, "阀值部门持仓比例", TMenuCheck::AutoCheck};

    TDateRange Dates{this, "edBeginDate", "edEndDate"};
    TObjectChoice Objects{
        this, {"cbxBranch", "cbxProject", "cbxGroup", "lbBranch", "lbProject", "lbGroup"}};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn btnAlertSet{this, "btnAlertSet", "阀 值"};
    TGridButtons GridButtons{
        this, {"hbtnConfig", "hbtnPrint", "hbtnPreview", "hbbSave"}, gcPrintSetUp};

    TTimer Timer{this, "Timer", 30000};
    /// Of the department that the running refresh asks for.
    TBranchBands FBands{0};
};
