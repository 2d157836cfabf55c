#pragma once

#include "monitors/assets/market/StockQueryDialog.h"

/// Asks for the stocks whose price rise is to be shown.
class TfrmStockPriceQuery : public TStockHoldersDialog {
public:
    explicit TfrmStockPriceQuery(TComponent& owner)
        : TStockHoldersDialog(owner, {"TfrmStockPriceQuery", "股票升幅查询"}, "升幅前十位") {
        Arrange();
    }
};
