#pragma once

#include "framework/monitor/Monitor.h"

/// Total profit and loss from a base date to today, per account, project, department and asset
/// group.
class TfrmProfitRatio : public TMonitorForm {
public:
    explicit TfrmProfitRatio(TComponent& owner);

private:
    struct TPage {
        const TObjectLevel& Level;
        TTabSheet& Sheet;
        TMonitorGrid& Grid;
        TLabel& Label;
        TKvCheckCombo& Box;
        int Function;
        /// The request field that says whether frozen objects count, and what switches it.
        const char* StatusField;
        TFrozenToggle* Frozen;
        int ColumnsVersion;
        const char* ErrorPrefix;
        const char* NoticeHeader;
    };

    const TPage& ActivePage() const { return FPages[PageControl1.ActivePageIndex()]; }
    void DoAddColumns();
    void PageControl1Change();
    void RefreshUnlessFutureDate(std::string_view complaint);
    void DoRefresh() override;
    TReply QueryProfit(const TPage& page) const;
    void btnSetClick();

    TPageControl PageControl1{this, "PageControl1"};
    TTabSheet TabSheet1{this, "TabSheet1", PageControl1, "帐号总盈亏比例预警"};
    TTabSheet TabSheet2{this, "TabSheet2", PageControl1, "项目总盈亏比例预警"};
    TTabSheet TabSheet3{this, "TabSheet3", PageControl1, "部门总盈亏比例预警"};
    TTabSheet TabSheet4{this, "TabSheet4", PageControl1, "资产组总盈亏比例预警"};
    TMonitorGrid dxlGroupProfit{this, "dxlGroupProfit"};
    TMonitorGrid dxlProjectProfit{this, "dxlProjectProfit"};
    TMonitorGrid dxlBranchProfit{this, "dxlBranchProfit"};
    TMonitorGrid dxlAssetgroupProfit{this, "dxlAssetgroupProfit"};

    TPopupMenu mnp1{this, "mnp1"};
    TFrozenToggle mniHideWorkGroup{this, "mniHideWorkGroup", mnp1, "显示冻结资金帐号",
                                   "隐藏冻结资金帐号"};
    TMenuItem mniN2{this, "mniN2", mnp1, "声音设置"};
    TPopupMenu mnpHideProject{this, "mnpHideProject"};
    TFrozenToggle mniHideProject{this, "mniHideProject", mnpHideProject, "显示冻结项目",
                                 "隐藏冻结项目"};
    TMenuItem mniN1{this, "mniN1", mnpHideProject, "声音设置"};
    TPopupMenu pmHideFrozenGroup{this, "pmHideFrozenGroup"};
    TFrozenToggle mniComputeFrozenGroup{this, "mniComputeFrozenGroup", pmHideFrozenGroup,
                                        "计算冻结资金帐号", "不计算冻结资金帐号"};
    TMenuItem mni2{this, "mni2", pmHideFrozenGroup, "声音设置"};

    TDateEdit edtDate{this, "edtDate", "基期"};
    TLabel lb4{this, "lb4", "资金帐号"};
    TKvCheckCombo cboWorkgroup{this, "cboWorkgroup"};
    TLabel lb3{this, "lb3", "项目名称"};
    TKvCheckCombo cboProject{this, "cboProject"};
    TLabel lb5{this, "lb5", "部门名称"};
    TKvCheckCombo cboBranch{this, "cboBranch"};
    TLabel lbl1{this, "lbl1", "资产组"};
    TKvCheckCombo hccmbAssetGroup{this, "hccmbAssetGroup"};
    TAlertKindBox cboalert;
    TKvCheckBox chkBonus{this, "chkBonus", "红利冲成本"};
    TKvCheckBox chkSound{this, "chkSound", "声音报警"};
    TKvCheckBox chkMsgBox{this, "chkMsgBox", "提示框报警", Ticked};
    TSecondsEdit hedSecond{this, "hedSecond", "60"};
    TKvBitBtn btnRefresh{this, "btnRefresh", "刷 新"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{this, {"KvBitBtn1", "KvBitBtn2", "KvBitBtn3", "hbbSave"}, gcSetUp};

    TTimer tmrTimer{this, "tmrTimer", 20000};
    TAlertNotifier Alerts{*this, chkSound, chkMsgBox};
    /// In the order of the tabs.
    const std::array<TPage, 4> FPages;
};
