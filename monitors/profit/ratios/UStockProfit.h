/*
 * Declares a monitor form whose state lives mostly in its controls, which the query methods read
 * at each refresh instead of keeping copies. Members are constructed in the order written, and
 * that order matters: menu items are built on their popup menu, and the notifier on the two alert
 * boxes. The two plain flags at the end hold what the controls cannot tell by themselves.
 */
#pragma once

#include "framework/monitor/AlertNotifier.h"
#include "framework/monitor/LevelPages.h"

/// Profit and loss of a period for each security that accounts, projects and departments hold.
class TfrmStockProfit : public TMonitorForm {
public:
    explicit TfrmStockProfit(TComponent& owner);

private:
    void DoAddColumns(bool confirmMode);
    void BindMenus();
    void BindBoxes();
    void StartTimer();
    void ColorByWatchedKinds();
    void ShowCostCaption();
    // Sets the cost caption and the bonus box from hcbxckcb without refreshing; hcbxckcbClick adds
    // the refresh.
    void ApplyReferenceCost();
    void hcbxckcbClick();

    bool ReadyToRefresh() override { return Dates.RequireOrder(); }
    void DoRefresh() override;
    TReply QueryStockProfit(const TLevelPage& page);
    std::string CheckFlags(const TObjectLevel& level) const;
    void btnSetClick();

    TLevelPages PageControl1;

    TPopupMenu mnp1{this, "mnp1"};
    TMenuItem mniN1{this, "mniN1", mnp1, "已确认"};
    TMenuItem mniN2{this, "mniN2", mnp1, "取消确认"};
    // Its state is used in three places: the source of the account list, the frozen flag of the
    // account page's request and the status given to the threshold dialog.
    TFrozenToggle mniHideWorkgroup{this, "mniHideWorkgroup", mnp1, "显示冻结资金帐号",
                                   "隐藏冻结资金帐号"};
    TMenuItem mniN6{this, "mniN6", mnp1, "声音设置"};
    TGridMenuItems GroupGridItems{
        this, mnp1, {"mniSet", "mniPreView", "mniPrint", "mniSave"}, gcSetUp};

    TPopupMenu mnp2{this, "mnp2"};
    TMenuItem mniN3{this, "mniN3", mnp2, "已确认"};
    TMenuItem mniN4{this, "mniN4", mnp2, "取消确认"};
    TFrozenToggle mniHideProject{this, "mniHideProject", mnp2, "显示冻结项目", "隐藏冻结项目"};
    TMenuItem mniN7{this, "mniN7", mnp2, "声音设置"};
    TGridMenuItems ProjectGridItems{
        this,
        mnp2,
        {"mniProjectSet", "mniProjectPreView", "mniProjectPrint", "mniProjectSave"},
        gcSetUp};

    TPopupMenu pmmnp3{this, "pmmnp3"};
    TMenuItem mni1{this, "mni1", pmmnp3, "已确认"};
    TMenuItem mniN5{this, "mniN5", pmmnp3, "取消确认"};
    TFrozenToggle mniHideBranch{this, "mniHideBranch", pmmnp3, "显示冻结部门", "隐藏冻结部门"};
    // Only the department page sends this choice, as the extra flag in CheckFlags.
    TFrozenToggle mniIncludeFrozenProject{this, "mniIncludeFrozenProject", pmmnp3, "包含全部项目",
                                          "仅包含正常项目"};
    TMenuItem mniN8{this, "mniN8", pmmnp3, "声音设置"};
    TGridMenuItems BranchGridItems{
        this,
        pmmnp3,
        {"mniBranchSet", "mniBranchPreView", "mniBranchPrint", "mniBranchSave"},
        gcSetUp};

    TDateRange Dates{this};
    TObjectTicks Objects{this, {"hccmBranchId", "hccmProjectId", "hccmWorkgroupId"}};
    TLabel lb1{this, "lb1", "浮盈率状态"};
    TKvCheckCombo cboFdykStatus{this, "cboFdykStatus"};
    TLabel lb2{this, "lb2", "报警类型"};
    // Has no initializer here because the constructor passes it the table of alert kinds.
    TAlertKindBox cboalert;
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TKvCheckBox hcbxckcb{this, "hcbxckcb", "使用参考成本计算"};
    TKvCheckBox chkBonus{this, "chkBonus", "红利冲成本"};
    // The name says the opposite of the caption: a tick leaves the summary out.
    TKvCheckBox hcbShowAll{this, "hcbShowAll", "不显示汇总"};
    // Visible and heeded only in ConfirmMode.
    TKvCheckBox chkValidate{this, "chkValidate", "不显示已确认"};
    TKvCheckBox cbSound{this, "cbSound", "声音报警"};
    TKvCheckBox cbMsgBox{this, "cbMsgBox", "提示框报警"};
    TSecondsEdit hedSecond{this, "hedSecond", "20"};

    // 20000 ms are the 20 seconds that hedSecond starts with; StartTimer then lets the edit drive
    // the timer.
    TTimer Timer1{this, "Timer1", 20000};
    // Must stay below cbSound and cbMsgBox, which it is built from.
    TAlertNotifier Alerts{*this, cbSound, cbMsgBox};
    /// Rows can be confirmed; read once, at opening.
    bool ConfirmMode = false;
    /// What "红利冲成本" goes back to when the reference cost is no longer used.
    bool SavedBonusChecked = false;
};
