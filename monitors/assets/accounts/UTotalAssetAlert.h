/*
 * Declares a monitor with three tabs, each described by a TPage that ties an object level to its
 * controls, columns and messages. The methods ask ActivePage for the entry in use, so a further
 * tab means a further entry in FPages, in the same position as its sheet.
 */
#pragma once

#include "framework/monitor/Monitor.h"

// A declaration is enough here, as the header names Request only in the return type of a method it
// does not define.
class Request;

/// The total assets of accounts, departments and asset groups, and how far they have fallen.
class TfrmTotalAssetAlert : public TMonitorForm {
public:
    explicit TfrmTotalAssetAlert(TComponent& owner);

private:
    // Owns none of the controls. Its references point to members of the form and to tables in the
    // source file, so an entry is of use only while the form lives.
    struct TPage {
        const TObjectLevel& Level;
        TTabSheet& Sheet;
        TMonitorGrid& Grid;
        TLabel& Label;
        TKvCheckCombo& Box;
        const TColumns& Columns;
        /// The levels that colour a row and put it on the alert list.
        TStringList LevelFields;
        // Numbers of the alert kinds offered by the threshold dialog, each followed by a comma.
        const char* KindList;
        const char* ErrorPrefix;
        const char* NoticeHeader;
    };

    // The tab index is used directly as an array index: 0 is accounts, 1 departments, 2 asset
    // groups.
    const TPage& ActivePage() const { return FPages[PageControl1.ActivePageIndex()]; }
    void FillBoxes();
    void FormShow() override;
    void PageControl1Change();
    bool ReadyToRefresh() override;
    void DoRefresh() override;
    std::vector<Request> RequestsOf(const TPage& page) const;
    void btnSetClick();

    TPageControl PageControl1{this, "PageControl1"};
    TTabSheet TabSheet1{this, "TabSheet1", PageControl1, "帐号总资产预警"};
    TTabSheet tsBranchTotal{this, "tsBranchTotal", PageControl1, "部门总资产预警"};
    TTabSheet tsAssetGroupTotalAsset{this, "tsAssetGroupTotalAsset", PageControl1,
                                     "资产组总资产预警"};
    TMonitorGrid dxlGroupAssetAlert{this, "dxlGroupAssetAlert"};
    TMonitorGrid dxtlBranchTotalAsset{this, "dxtlBranchTotalAsset"};
    TMonitorGrid dxtlAssetGroupTotalAsset{this, "dxtlAssetGroupTotalAsset"};

    TPopupMenu mnpHideGroup{this, "mnpHideGroup"};
    // Must be declared before cboGroup, which takes it as a constructor argument; members are
    // built in the order of their declaration.
    TFrozenToggle mniHideWorkGroup{this, "mniHideWorkGroup", mnpHideGroup, "显示冻结资金帐号",
                                   "隐藏冻结资金帐号"};
    TMenuItem mniN1{this, "mniN1", mnpHideGroup, "声音设置"};
    TGridMenuItems GridItems{
        this, mnpHideGroup, {"mniSet", "mniPreView", "mniPrint", "mniSave"}, gcPrintSetUp};

    TLabel lblGroup{this, "lblGroup", "资金帐号"};
    TAccountsBox cboGroup{this, "cboGroup", mniHideWorkGroup};
    TLabel lblBranch{this, "lblBranch", "部门名称"};
    TKvCheckCombo hccmBranchId{this, "hccmBranchId"};
    TLabel lbAssetGroup{this, "lbAssetGroup", "资产组编号"};
    TKvCheckCombo cboAssetGroup{this, "cboAssetGroup"};
    /// Of the department request; never on view.
    TDateRange Dates{this};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TCheckBox cbSound{this, "cbSound", "声音报警"};
    TCheckBox cbMsgBox{this, "cbMsgBox", "提示框报警", Ticked};
    TSecondsEdit hedSecond{this, "hedSecond", "20"};

    // In milliseconds, equal to the 20 seconds that hedSecond starts with.
    TTimer Timer1{this, "Timer1", 20000};
    // Takes both check boxes by name, so it stands after them.
    TAlertNotifier Alerts{*this, cbSound, cbMsgBox};
    /// In the order of the tabs.
    const std::array<TPage, 3> FPages;
};
