/*
 * Declares a monitor window with one grid of fund accounts, a row of filters, alert switches and a
 * refresh timer. ReadyToRefresh and DoRefresh override hooks of TMonitorForm; GetAssetDebtRatio
 * hands back a server reply, while PassesFilters, T0LoanDue and Watch each work on a single row of
 * it. Several controls are built from others, so the order of the members matters as much as their
 * types.
 */
#pragma once

#include "framework/monitor/Monitor.h"

/// Assets against debts per fund account, with an afternoon reminder of T+0 loans still open.
class TfrmAssetDebtRatio : public TMonitorForm {
public:
    explicit TfrmAssetDebtRatio(TComponent& owner);

private:
    void DoAddColumns();
    void RestoreChoices();
    void ShowT0TimeWithItsColumn();
    void BindCommands();

    bool ReadyToRefresh() override;
    void DoRefresh() override;
    TReply GetAssetDebtRatio() const;
    bool PassesFilters(const TRow& row) const;
    /// A T+0 loan after the reminder time: a reminder, also for an account at no level.
    bool T0LoanDue(const TRow& row) const;
    void Watch(const TRow& row);

    void btnSetClick();
    /// Of the first selected row; without one, nothing after a box of this kind.
    std::optional<std::string> SelectedAccount(TMsgDlgType complaint);

    TMonitorGrid dxtlAssetDebtRatio{this, "dxtlAssetDebtRatio"};
    TPopupMenu mnpHideGroup{this, "mnpHideGroup"};
    TMenuItem mniClearanceSale{this, "mniClearanceSale", mnpHideGroup, "清仓"};
    // Has to stay above cboGroup, whose constructor takes this toggle.
    TFrozenToggle mniHideWorkGroup{this, "mniHideWorkGroup", mnpHideGroup, "显示冻结资金帐号",
                                   "隐藏冻结资金帐号"};
    TMenuItem mniN1{this, "mniN1", mnpHideGroup, "声音设置"};
    TMenuItem mniRisk{this, "mniRisk", mnpHideGroup, "跳转到风控设置界面"};

    TDateEdit edtDate{this, "edtDate", "日期"};
    TLabel lbAssetGroup{this, "lbAssetGroup", "资金帐号"};
    TAccountsBox cboGroup{this, "cboGroup", mniHideWorkGroup};
    TKvComboBox hcmbCalWay{
        this,
        "hcmbCalWay",
        {"0|使用期初投入作为负债", "1|使用优先资金作为负债", "2|使用优先资金+到期利息作为负债"}};
    TSpeedButton sbtnHelp{this, "sbtnHelp", "?"};
    TLabel lblAssure{this, "lblAssure", "维持担保比例"};
    TKvEdit edtEstimate{
        this, "edtEstimate", {.Kind = heNumeric, .Caption = "维持担保比例", .AllowEmpty = false}};
    TCheckBox chkAlert{this, "chkAlert", "只显示触发阀值的记录"};
    TCheckBox chkUmbrella{this, "chkUmbrella", "只显示伞形项目"};
    TCheckBox chkStruct{this, "chkStruct", "只显示结构式项目"};
    TKvEdit kvedtT0Time{this, "kvedtT0Time"};
    TLabel lbl3{this, "lbl3", "后T+0余额提醒"};

    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{this, {"KvBitBtn1", "KvBitBtn3", "KvBitBtn5", "KvBitBtn4"}, gcSetUp};
    TKvBitBtn btnClearanceSale{this, "btnClearanceSale", "清仓"};
    TCheckBox cbSound{this, "cbSound", "声音报警"};
    TCheckBox cbMsgBox{this, "cbMsgBox", "提示框报警"};
    TCheckBox chkAutoRefresh{this, "chkAutoRefresh", "自动刷新"};
    // The start text of 20 seconds agrees with the 20000 milliseconds given to Timer1 below;
    // change the two together.
    TSecondsEdit hedSecond{this, "hedSecond", "20"};

    TTimer Timer1{this, "Timer1", 20000};
    // Built from the two check boxes, and members are constructed in order of declaration, so it
    // must stay below cbSound and cbMsgBox.
    TAlertNotifier Alerts{*this, cbSound, cbMsgBox};
};
