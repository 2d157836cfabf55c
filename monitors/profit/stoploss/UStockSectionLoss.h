#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/profit/stoploss/SectionRules.h"

#include <unordered_map>

/// Holdings of projects and accounts against the take-profit and stop-loss prices of their tier,
/// or against the drift from a base price.
class TfrmStockSectionLoss : public TMonitorForm {
public:
    explicit TfrmStockSectionLoss(TComponent& owner);

private:
    struct TPage {
        const TObjectLevel& Level;
        TTabSheet& Sheet;
        TMonitorGrid& Grid;
        const char* NoticeTitle;
        int QueryButtonLeft;
        /// What the page's latest evaluation found, by HoldingKey; it colours the rows.
        std::unordered_map<std::string, TLimit> Reached = {};
    };

    TPage& ActivePage() { return FPages[pgc1.ActivePageIndex()]; }
    /// The account page is always sectional.
    TAlgorithm Algorithm() const;
    int DriftLevel() const;
    void SetUpPage(TPage& page);
    void BindEvents();
    void LoadFormState();
    void SaveFormState() const;
    TRegistryKey StateKey() const;
    void ApplyAlgorithmConfig();
    void ShowAlgorithmColumns();
    void ArrangeQueryBar();
    void FormShow() override;
    void pgc1Change();
    /// Queries only.
    void DoRefresh() override;
    TReply QuerySectionAlerts() const;
    /// Queries, colours the rows and announces the new alerts: the button, the menus and the timer,
    /// once the window has queried.
    void Evaluate();
    /// Pre-filled from the row, unless that is -1.
    void OpenThresholdDialog(int row);

    TKvEdit kvedtStartDate{this, "kvedtStartDate", {.Kind = heDate, .Caption = "日期"}};
    TKvCheckCombo hccmBranchId{this, "hccmBranchId"};
    TKvCheckCombo hccmbProjectId{this, "hccmbProjectId"};
    TLabel lbl3{this, "lbl3", "资金帐号"};
    TKvCheckCombo hccmGroupId{this, "hccmGroupId"};
    TKvBitBtn kvbtnbtnQuery{this, "kvbtnbtnQuery", "查 询"};

    TPageControl pgc1{this, "pgc1"};
    TTabSheet tsProjectStockSectionLoss{this, "tsProjectStockSectionLoss", pgc1,
                                        "项目止损止盈预警"};
    TTabSheet tsGroupStockSectionLoss{this, "tsGroupStockSectionLoss", pgc1, "帐号止损止盈预警"};
    TMonitorGrid dxtlProjectSectionAlert{this, "dxtlProjectSectionAlert", "项目分段止损预警"};
    TMonitorGrid dxtlGroupSectionAlert{this, "dxtlGroupSectionAlert", "账号分段止损预警"};

    TPopupMenu GridMenu{this, "popummnpTreeListConfig"};
    TMenuItem mniAlgorithm{this, "mniAlgorithm", GridMenu, "预警算法"};
    TMenuItem mniSectionProfitAlert{this, "mniSectionProfitAlert", mniAlgorithm, "分段预警",
                                    TMenuCheck::Radio};
    TMenuItem mniBaseDriftAlert{this, "mniBaseDriftAlert", mniAlgorithm, "基准预警",
                                TMenuCheck::Radio};
    std::array<TMenuItem, 5> DriftLevels{{
        {this, "mniN3", mniBaseDriftAlert, "0正常止盈止损", TMenuCheck::Radio},
        {this, "mniN11", mniBaseDriftAlert, "1级止盈后止损", TMenuCheck::Radio},
        {this, "mniN21", mniBaseDriftAlert, "2级止盈后止损", TMenuCheck::Radio},
        {this, "mniN31", mniBaseDriftAlert, "3级止盈后止损", TMenuCheck::Radio},
        {this, "mniN41", mniBaseDriftAlert, "4级止盈后止损", TMenuCheck::Radio},
    }};
    TMenuItem mniN2{this, "mniN2", GridMenu, "-"};
    TGridMenuItem mniSave{this, "mniSave", GridMenu, "保存(&S)...", gcSave};
    TGridMenuItem mniPrintSetup{this, "mniPrintSetup", GridMenu, "设置(&O)...", gcSetUp};
    TGridMenuItem mniPrintPreview{this, "mniPrintPreview", GridMenu, "预览(&V)", gcPreview};
    TGridMenuItem mniPrint{this, "mniPrint", GridMenu, "打印(&P)", gcPrint};
    TMenuItem mniN1{this, "mniN1", GridMenu, "-"};
    TMenuItem mniWav{this, "mniWav", GridMenu, "声音设置(W)"};

    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{
        this,
        {"btnStockLossSet", "btnStockLossPrint", "btnStockLossPrintPrv", "btnStockLossSave"},
        gcSetUp,
        KeyedCaptions};
    TKvCheckBox chkBonus{this, "chkBonus", "红利冲成本", Ticked};
    TKvCheckBox chkZYZS{this, "chkZYZS", "声音报警", Ticked};
    TSecondsEdit hedSecond{this, "hedSecond", "60", 1e9};

    TTimer tmr1{this, "tmr1", 30000};
    TAlertSound Sound{MenuId};
    TAlertQueue Alerts{*this};
    /// Whether the last refresh loaded the rows it asked for.
    bool FLoaded = false;
    /// In the order of the tabs.
    std::array<TPage, 2> FPages;
};
