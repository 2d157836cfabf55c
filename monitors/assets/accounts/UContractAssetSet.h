#pragma once

#include "framework/thresholds/ThresholdDialog.h"

/// The asset ratios below which a contract, or any contract, reaches each level.
class TfrmContractAssetSet : public TThresholdDialog {
public:
    explicit TfrmContractAssetSet(TComponent& owner);
};
