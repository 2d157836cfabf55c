#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/market/UStockRiskSet.h"

/// Single stocks, and whole inventories, against their stop-loss and take-profit thresholds. The
/// server sends a code for each row, to which the operator gives a colour in the grid's set-up.
class TfrmStockRisk : public TMonitorForm {
public:
    explicit TfrmStockRisk(TComponent& owner);

private:
    void DoRefresh() override;
    TReply QueryAlert() const;

    TRiskKey StockAt(int row);
    void dxtlStockAlertClick();
    void dxtlTotalAlertClick();
    void btnSet1Click();
    void btnSet2Click();
    void btnCalClick();

    TPageControl PageControl1{this, "PageControl1"};

    TTabSheet TabSheet1{this, "TabSheet1", PageControl1, "个股风险预警"};
    TMonitorGrid dxtlStockAlert{this, "dxtlStockAlert", "个股风险预警"};
    TKvEdit edtStartDate1{this, "edtStartDate1", {.Kind = heDate, .Caption = "查询日期"}};
    TKvCheckCombo cboBranch1{this, "cboBranch1"};
    TKvCheckCombo cboProject1{this, "cboProject1"};
    TKvCheckCombo cboExchange1{this, "cboExchange1"};
    TKvStockInput edtStockCode1{this, "edtStockCode1"};
    TButton btnQuery1{this, "btnQuery1", "查询"};
    TButton btnSet1{this, "btnSet1", "阀值"};
    TButton btnCal{this, "btnCal", "试算"};
    TGridButtons StockButtons{
        this,
        {"btnStockAlertSet", "btnStockAlertPrint", "btnStockAlertPrintPrv", "btnStockAlertSave"},
        gcSetUp,
        KeyedCaptions};
    TSecondsEdit edtSecond1{this, "edtSecond1", "60"};
    TTimer tmrTime1{this, "tmrTime1", 60000};

    TTabSheet TabSheet2{this, "TabSheet2", PageControl1, "总库存预警"};
    TMonitorGrid dxtlTotalAlert{this, "dxtlTotalAlert", "总库存预警"};
    TKvEdit edtStartDate2{this, "edtStartDate2", {.Kind = heDate, .Caption = "查询日期"}};
    TKvCheckCombo cboBranch2{this, "cboBranch2"};
    TKvCheckCombo cboStockType2{this, "cboStockType2"};
    TButton btnQuery2{this, "btnQuery2", "查询"};
    TButton btnSet2{this, "btnSet2", "阀值"};
    TGridButtons TotalButtons{
        this,
        {"btnTotalAlertSet", "btnTotalAlertPrint", "btnTotalAlertPrintPrv", "btnTotalAlertSave"},
        gcSetUp,
        KeyedCaptions};
    TSecondsEdit edtSecond2{this, "edtSecond2", "60"};
    TTimer tmrTime2{this, "tmrTime2", 60000};

    /// Of the rows that were last clicked alone; the threshold dialog starts from them.
    TRiskKey FClickedStock;
    int FClickedBranchId = -1;
    std::string FClickedStockType;
};
