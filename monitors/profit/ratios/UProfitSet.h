#pragma once

#include "framework/thresholds/ThresholdDialog.h"

/// The thresholds of the stock profit and loss monitor: one set each for all accounts, all
/// projects and all departments.
class TfrmProfitSet : public TThresholdDialog {
public:
    explicit TfrmProfitSet(TComponent& owner);

private:
    void FormShow() override;

    TThresholdBlock& FAccounts;
    TThresholdBlock& FProjects;
    TThresholdBlock& FBranches;
};
