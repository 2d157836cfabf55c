#pragma once

#include "framework/thresholds/ThresholdDialog.h"

/// The ratios to the closing line below which a customer total account reaches each level.
class TfrmGroupIDAssetSet : public TThresholdDialog {
public:
    explicit TfrmGroupIDAssetSet(TComponent& owner);
};
