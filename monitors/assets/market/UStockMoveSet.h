#pragma once

#include "framework/thresholds/ThresholdDialog.h"

/// The four thresholds of the circulating-share ratio, per account, project or department.
class TfrmStockMoveSet : public TThresholdDialog {
public:
    explicit TfrmStockMoveSet(TComponent& owner);
};
