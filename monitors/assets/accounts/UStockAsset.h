/*
 * Declares a monitor whose three tabs share one set of filters, with a timer that repeats the
 * query of the active tab.
 */
#pragma once

#include "framework/monitor/LevelPages.h"

/// What share of the total assets each holding of accounts, projects and departments is.
class TfrmStockAsset : public TMonitorForm {
public:
    explicit TfrmStockAsset(TComponent& owner);

private:
    void FillBoxes(TSource source);
    void FillProjects(TSource source);
    // A period whose dates are in the wrong order stops the refresh before a request is built.
    bool ReadyToRefresh() override { return Dates.RequireOrder(); }
    void DoRefresh() override;
    TReply QueryStockAsset(const TLevelPage& page);
    bool IsShown(const TRow& row) const;
    void mniShowAllClick();
    void KvBitBtn2Click();

    // Set in the constructor's initialiser list, because the table of pages is local to the source
    // file.
    TLevelPages PageControl1;
    TPopupMenu pm1{this, "pm1"};
    TMenuItem mniShowAll{this, "mniShowAll", pm1, "显示全部", TMenuCheck::AutoCheck};
    TGridMenuItems GridItems{
        this, pm1, {"mniSet", "mniPreView", "mniPrint", "mniSave"}, gcPrintSetUp};

    TDateRange Dates{this};
    TObjectTicks Objects{this};
    TKvCheckCombo cboStatus{this, "cboStatus"};
    TKvComboBox hcmbType{
        this,
        "hcmbType",
        {"0|市值占总资产比例", "1|成本占总资产比例", "2|市值与成本孰高占总资产比例"}};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn KvBitBtn2{this, "KvBitBtn2", "阀 值"};
    // Ticked at the start, so holdings worth zero are hidden until the user asks for them.
    TCheckBox chkAssetZero{this, "chkAssetZero", "隐藏资产为零", Ticked};
    TCheckBox chkShowSingle{this, "chkShowSingle", "不显示汇总"};
    TSecondsEdit hedSecond{this, "hedSecond", "20"};
    TKvBitBtn hbbRefresh{this, "hbbRefresh", "刷新"};

    // In milliseconds: 20000 equals the 20 seconds that hedSecond starts with, so change the two
    // together.
    TTimer Timer1{this, "Timer1", 20000};
};
