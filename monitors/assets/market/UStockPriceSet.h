#pragma once

#include "framework/thresholds/ThresholdDialog.h"

/// The four thresholds of price rise, or of amplitude, that hold for every object.
class TfrmStockPriceSet : public TThresholdDialog {
public:
    TfrmStockPriceSet(TComponent& owner, int alertKind)
        : TThresholdDialog(owner, {"TfrmStockPriceSet", "股票价格阀值设置"}) {
        SetBlock({.Store = {alertKind, GlobalRows, FourLevels},
                  .Rows = LevelRows("kvedtRatio#", 4),
                  .Style = {.Sign = ">"}});
    }
};
