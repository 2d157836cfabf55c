#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/market/StockQueryDialog.h"

class TfrmStockShakeQuery;

/// The price amplitude of stocks, by itself and against that of an index.
class TfrmStockShake : public TMonitorForm {
public:
    explicit TfrmStockShake(TComponent& owner);

private:
    void btnQueryClick();
    bool ReadyToRefresh() override;
    void DoRefresh() override;
    TReply GetStockPrice() const;

    bool KvEdit1Validate();
    void hbtnQuery300Click();
    TReply QueryIndexCompare(const TfrmStockShakeQuery& conditions) const;

    TPageControl PageControl1{this, "PageControl1"};

    TTabSheet TabSheet1{this, "TabSheet1", PageControl1, "股票振幅监控"};
    TMonitorGrid dxlStockPrice{this, "dxlStockPrice"};
    TDateEdit edtStartDate{this, "edtStartDate", "开始日期"};
    TDateEdit edtEndDate{this, "edtEndDate", "结束日期"};
    TKvCheckBox kvckhcc_zero{this, "kvckhcc_zero", "隐藏持仓为零"};
    TKvBitBtn btnQuery{this, "btnQuery", "刷 新"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons AmplitudeButtons{
        this, {"KvBitBtn1", "KvBitBtn3", "KvBitBtn5", "KvBitBtn4"}, gcPrintSetUp};

    TTabSheet TabSheet2{this, "TabSheet2", PageControl1, "同期指数振幅对比"};
    TMonitorGrid dxTl300{this, "dxTl300"};
    TDateEdit KvEdit1{this, "KvEdit1", "起始日期"};
    /// Never shown: it carries the last accepted start date to the window's next opening.
    TKvEdit hedBackup{this, "hedBackup", {.Kind = heInteger}};
    TKvCheckBox KvCheckBox1{this, "KvCheckBox1", "隐藏持仓为零"};
    TKvBitBtn hbtnQuery300{this, "hbtnQuery300", "刷 新"};
    TGridButtons ComparisonButtons{
        this, {"hbtnSet", "hbtnPrint", "hbtnPrtView", "hbtnSave"}, gcSetUp};

    TStockQuery FQuery;
};
