#pragma once

#include "framework/thresholds/ThresholdDialog.h"

/// The least and the greatest holding ratio that are normal for a project.
class TfrmProjectStockRatioSet : public TThresholdDialog {
public:
    explicit TfrmProjectStockRatioSet(TComponent& owner);

private:
    bool ReadyToSave() override;

    TLabel lblBelowMin{this, "lblBelowMin", "当持仓比例小于最小值时显示橙色"};
    TLabel lblAboveMax{this, "lblAboveMax", "当持仓比例大于最大值时显示红色"};
};
