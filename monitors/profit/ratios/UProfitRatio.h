#pragma once

#include "framework/monitor/AlertNotifier.h"
#include "framework/monitor/FaultBox.h"
#include "framework/monitor/Intervals.h"
#include "framework/monitor/LevelPages.h"

#include <array>
#include <optional>

/// Where a reply keeps the fields of the one level that the window works out itself: the intervals
/// of the five levels, and the figure.
using TFloatColumns = std::array<std::optional<int>, 6>;

/// Total profit and loss from a base date to today, per account, project, department and asset
/// group.
class TfrmProfitRatio : public TMonitorForm {
public:
    explicit TfrmProfitRatio(TComponent& owner);

private:
    /// Where the objects of one page are ticked.
    struct TObjectBox {
        TLabel Label;
        TKvCheckCombo Box;
    };

    void DoAddColumns();
    void BindMenus();
    void FillBoxes();
    TObjectBox& BoxOf(const TObjectLevel& level);
    void PageControl1Change();

    void RefreshUnlessFutureDate(std::string_view complaint);
    void DoRefresh() override;
    TReply QueryProfit(const TLevelPage& page);
    bool AboveNormal(const TRow& row, const TStringList& levelFields,
                     const std::vector<std::optional<int>>& levelColumns) const;
    void btnSetClick();

    TLevelPages PageControl1;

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
    TObjectBox Accounts{{this, "lb4", "资金帐号"}, {this, "cboWorkgroup"}};
    TObjectBox Projects{{this, "lb3", "项目名称"}, {this, "cboProject"}};
    TObjectBox Departments{{this, "lb5", "部门名称"}, {this, "cboBranch"}};
    TObjectBox AssetGroups{{this, "lbl1", "资产组"}, {this, "hccmbAssetGroup"}};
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
    /// Of the row whose line was made last. Working it out again would repeat the complaint about
    /// an unreadable interval.
    std::string_view FFloatLevel;
    /// Where the reply whose lines are being made keeps the fields of that level, and the interval
    /// sets read from it.
    TFloatColumns FFloatColumns;
    TLevelIntervalsCache FFloatSets;
    /// Of the rows whose lines are being made.
    TStringList FUnreadableIntervals;
    TFaultBox IntervalFaults{this, "IntervalFaults", "个区间"};
};
