#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/instruments/URiskRatioWatch.h"

/// Futures positions: risk ratio, margin, the share in projects and products, and an estimate of
/// tomorrow's margin.
class TfrmFutures : public TMonitorForm {
public:
    explicit TfrmFutures(TComponent& owner);

private:
    struct TPage {
        /// Null on the page of the margin watch.
        TMonitorGrid* Grid;
        /// The department that the page last asked for; null where none is asked for.
        int* BranchIndex;
        const char* KindList;
        /// Null where the page raises no notice.
        const char* NoticeHeader;
        /// The fields that hold the rows' level codes.
        TStringList Levels;
    };

    const TPage& ActivePage() const { return FPages[pgcMain.ActivePageIndex()]; }
    void DoAddColumns();
    void pgcMainChange();
    bool ReadyToRefresh() override;
    void DoRefresh() override;
    TReply Get() const;
    void btnSetClick();

    TPageControl pgcMain{this, "pgcMain"};
    TTabSheet tsFXRatio{this, "tsFXRatio", pgcMain, "风险率监控"};
    TTabSheet tsMargin{this, "tsMargin", pgcMain, "保证金监控"};
    TTabSheet tsProjectright{this, "tsProjectright", pgcMain, "期货项目监控"};
    TTabSheet tsFutureNetValue{this, "tsFutureNetValue", pgcMain, "期货产品监控"};
    TTabSheet tsProductMargin{this, "tsProductMargin", pgcMain, "产品保证金监控"};
    TTabSheet tsRiskEstimate{this, "tsRiskEstimate", pgcMain, "保证金预估风险监控"};
    TMonitorGrid dxtlFutures{this, "dxtlFutures"};
    TMonitorGrid dxtlMargin{this, "dxtlMargin"};
    TMonitorGrid dxProjectRight{this, "dxProjectRight"};
    TMonitorGrid dxtlNetValue{this, "dxtlNetValue"};
    TPanel pnlRiskRatioWatch{this, "pnlRiskRatioWatch"};
    TMonitorGrid dxtlEstimate{this, "dxtlEstimate"};

    // clang-format off
    TGridMenu mnpTreeListConfig{dxtlFutures, "mnpTreeListConfig",
                                {"mniPrint", "mniPrintPreview", "mniSave", "mniPrintSetup"}};
    TGridMenu pmMargin{dxtlMargin, "pmMargin",
                       {"MenuItem1", "MenuItem2", "MenuItem3", "MenuItem4"}};
    TGridMenu pmProjectRight{dxProjectRight, "pmProjectRight",
                             {"MenuItem5", "MenuItem6", "MenuItem7", "MenuItem8"}};
    TGridMenu pmNetValue{dxtlNetValue, "pmNetValue",
                         {"MenuItem9", "MenuItem10", "MenuItem11", "MenuItem12"}};
    TGridMenu pmEstimate{dxtlEstimate, "pmEstimate",
                         {"MenuItem13", "MenuItem14", "MenuItem15", "MenuItem16"}};
    // clang-format on

    TPanel Panel2{this, "Panel2"};
    TLabel Label1{this, "Label1", "部门名称"};
    TKvComboBox cboBranch{this, "cboBranch"};
    TLabel lblAsset{this, "lblAsset", "资产组编号"};
    TKvCheckCombo kvchckAsset{this, "kvchckAsset"};
    TLabel lblProject{this, "lblProject", "项目编号"};
    TKvCheckCombo kvchckProject{this, "kvchckProject"};
    TLabel lblLoss{this, "lblLoss", "最大亏损率"};
    TKvEdit edtEstimate{
        this,
        "edtEstimate",
        {.Kind = heNumeric, .Caption = "最大亏损率", .Text = "10", .AllowEmpty = false}};
    TLabel lblLossPer{this, "lblLossPer", "%"};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TSecondsEdit hedSecond{this, "hedSecond", "30"};

    TTimer Timer1{this, "Timer1", 30000};
    TfrmRiskRatioWatch FMarginWatch{*this};
    TAlertPopup PopForm{*this};
    /// In the order of the tabs.
    const std::array<TPage, 6> FPages;
};
