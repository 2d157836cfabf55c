/*
 * Declares the monitor form with its four tabs, their grids, the shared filter boxes and the state
 * kept between refreshes. A constant page table ties each tab to its holder, grid, titles and
 * layout, and the methods work on the active entry instead of branching on four sets of controls.
 * The declaration order matters, since controls take their parents, and the table its sheets and
 * grids, from members declared above them.
 */
#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/profit/stoploss/StopLossRules.h"
#include "monitors/profit/stoploss/StopLossSetting.h"

/// Holdings against their stop-loss and take-profit prices, per project, account, asset group and
/// department.
class TfrmStockLoss : public TMonitorForm {
public:
    explicit TfrmStockLoss(TComponent& owner);

private:
    // Holds references to the form's own sheets and grids, so the table has to be the later member
    // and is valid only as long as the form.
    struct TPage {
        THolder Holder;
        const TObjectLevel& Level;
        TTabSheet& Sheet;
        TMonitorGrid& Grid;
        int ColumnsVersion;
        // Starts both the message of a failed query and the one that lists holdings without a
        // usable price.
        const char* ErrorHeader;
        // Empty for asset groups, whose rows offer no alerts to announce.
        const char* NoticeTitle;
        /// Of the stock types' label and box, the three buttons and the bonus box.
        std::array<int, 6> Lefts;
    };

    // Uses the tab index unchecked, so a tab that is added or moved needs the same change in
    // FPages.
    const TPage& ActivePage() const { return FPages[pgc1.ActivePageIndex()]; }
    void SetChildRights();
    void DoAddColumns();
    void FillBoxes();
    void SetShowItems();
    void EnableBonusCheck();
    void DoRefresh() override;
    TReply GetStockLoss(THolder holder) const;
    void btnSetClick();
    void btnImportClick();

    // Declared before the sheets because each of them is handed this control in its initialiser.
    TPageControl pgc1{this, "pgc1"};
    TTabSheet tsProjectStockLoss{this, "tsProjectStockLoss", pgc1, "项目股票止损预警"};
    TTabSheet tsStock{this, "tsStock", pgc1, "帐号股票止损预警"};
    TTabSheet tsAssetGroupStock{this, "tsAssetGroupStock", pgc1, "资产组股票止损预警"};
    TTabSheet tsBranchStockLoss{this, "tsBranchStockLoss", pgc1, "部门股票止损预警"};
    TMonitorGrid dxtlProjectStockLoss{this, "dxtlProjectStockLoss"};
    TMonitorGrid dxtlStockLoss{this, "dxtlStockLoss"};
    TMonitorGrid dxtlAssetGroup{this, "dxtlAssetGroup"};
    TMonitorGrid dxtlBranchStockLoss{this, "dxtlBranchStockLoss"};

    TPopupMenu mnpTreeListConfig{this, "mnpTreeListConfig"};
    TGridMenuItem mniPrint{this, "mniPrint", mnpTreeListConfig, "打印(&P)", gcPrint};
    TGridMenuItem mniPrintPreview{this, "mniPrintPreview", mnpTreeListConfig, "预览(&V)",
                                  gcPreview};
    TGridMenuItem mniSave{this, "mniSave", mnpTreeListConfig, "保存(&S)...", gcSave};
    TGridMenuItem mniPrintSetup{this, "mniPrintSetup", mnpTreeListConfig, "设置(&O)...", gcSetUp};
    TMenuItem mniWav{this, "mniWav", mnpTreeListConfig, "声音设置(W)"};

    TKvEdit edtStartDate{this, "edtStartDate", {.Kind = heDate, .Caption = "日期"}};
    TLabel Label1{this, "Label1", "部门名称"};
    TKvCheckCombo cboBranch{this, "cboBranch"};
    TLabel lblAssetGroup{this, "lblAssetGroup", "资产组合"};
    TKvCheckCombo cboAssetGroup{this, "cboAssetGroup"};
    TLabel Label4{this, "Label4", "项目名称"};
    TKvCheckCombo cboProject{this, "cboProject"};
    TLabel Label5{this, "Label5", "资金帐号"};
    TKvCheckCombo cboWorkgroup{this, "cboWorkgroup"};
    TLabel lblStocktype{this, "lblStocktype", "证券类别"};
    TKvCheckCombo kvchckStocktype{this, "kvchckStocktype"};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TKvBitBtn btnImport{this, "btnImport", "导入"};
    // The text here is a first value; the constructor puts in 60 only if the edit is empty by
    // then.
    TSecondsEdit hedSecond{this, "hedSecond", "30", 1e9};
    TKvCheckBox chkZYZS{this, "chkZYZS", "止盈止损声音报警", Ticked};
    TKvCheckBox chkLossset{this, "chkLossset", "止损预警价特殊计算"};
    TKvCheckBox chkAbsolut{this, "chkAbsolut", "止损绝对值预警"};
    TKvCheckBox chkCostPrice{this, "chkCostPrice", "以成本价作为基准"};
    TKvCheckBox chkBonusCheck{this, "chkBonusCheck", "红利冲成本"};
    TLabel lbl2{this, "lbl2", "取"};
    TKvEdit edtDayNum{this, "edtDayNum", {.Kind = heInteger, .Text = "10"}};
    TLabel lbl1{this, "lbl1", "个交易日收盘价的最大值"};

    // Starts at 30000 milliseconds, the 30 seconds that hedSecond starts with, until that edit
    // drives it.
    TTimer Timer1{this, "Timer1", 30000};
    TAlertSound Sound{MenuId};
    // Filled row by row during a load and announced after it, so one refresh is announced in one
    // go.
    TAlertQueue Alerts{*this};
    TFaultBox UnpricedHoldings{this, "UnpricedHoldings", "只证券"};
    /// As they stood at the latest query.
    TRuleSwitches FSwitches;
    // The import file chosen last, offered again at the next import even if it did not exist.
    std::string ImportFileName;
    /// In the order of the tabs.
    const std::array<TPage, 4> FPages;
};
