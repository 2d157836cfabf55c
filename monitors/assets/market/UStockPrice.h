#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/market/StockQueryDialog.h"

/// The price rise since a start date, of the stocks held or of the top ten.
class TfrmStockPrice : public TMonitorForm {
public:
    explicit TfrmStockPrice(TComponent& owner);

private:
    /// A date that is not in the future.
    struct TStartDateEdit : TDateEdit {
        using TDateEdit::TDateEdit;
        bool Validate() override;
    };

    void btnQueryClick();
    void DoRefresh() override;
    TReply GetStockPrice(int function) const;
    std::string PriceText(std::string_view price) const;

    TMonitorGrid dxlStockPrice{this, "dxlStockPrice"};
    TStartDateEdit edtStartDate{this, "edtStartDate", "起始日期"};
    TKvCheckBox kvckhcc_zero{this, "kvckhcc_zero", "隐藏持仓为零"};
    TKvBitBtn btnQuery{this, "btnQuery", "刷 新"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn2", "KvBitBtn3", "KvBitBtn4"}, gcPrintSetUp};

    TStockQuery FQuery;
};
