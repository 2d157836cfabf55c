#pragma once

#include "monitors/assets/market/StockQueryDialog.h"

/// Asks for a period and for the stocks whose statistics are wanted: a holder's, or a single one.
class TfrmStockStatSet : public TStockQueryDialog<TObjectChoice> {
public:
    explicit TfrmStockStatSet(TComponent& owner);

    int StartDate() const { return edtStartDate.GetAsInteger(); }
    int EndDate() const { return edtEndDate.GetAsInteger(); }
    /// Once the dialog has been confirmed.
    const TStringList& StockList() const { return FStockList; }

private:
    void OfferProjects() override;
    void KvBitBtn1Click();

    TKvEdit edtStartDate{this, "edtStartDate", {.Caption = "起始日期", .AllowEmpty = false}};
    TKvEdit edtEndDate{this, "edtEndDate", {.Caption = "终止日期", .AllowEmpty = false}};

    TStringList FStockList;
};
