#pragma once

#include "framework/thresholds/ThresholdDialog.h"

/// The thresholds of financing accounts and of guarantee accounts, a page for each.
class TfrmpzAnddbAssetSet : public TThresholdDialog {
public:
    explicit TfrmpzAnddbAssetSet(TComponent& owner);
};
