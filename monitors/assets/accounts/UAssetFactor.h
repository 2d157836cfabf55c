#pragma once

#include "framework/monitor/LevelPages.h"

/// How much of the change in each holding's market value came from its price, and how much from
/// its size.
class TfrmAssetFactor : public TMonitorForm {
public:
    explicit TfrmAssetFactor(TComponent& owner);

private:
    bool ReadyToRefresh() override;
    void DoRefresh() override;

    TLevelPages PageControl1;
    TDateRange Dates{this};
    TObjectChoice Objects{this};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn3", "KvBitBtn5", "hbbSave"}, gcPrintSetUp};
};
