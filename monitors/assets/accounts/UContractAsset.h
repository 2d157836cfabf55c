/*
 * A grid with a refresh button, a threshold button and the usual grid buttons, without conditions
 * of its own.
 */
#pragma once

#include "framework/monitor/Monitor.h"

/// Management contracts: current against entrusted assets, coloured by alert level.
class TfrmContractAsset : public TMonitorForm {
public:
    explicit TfrmContractAsset(TComponent& owner);

private:
    // The page queries as soon as it is shown, without waiting for the button.
    void FormShow() override { Refresh(); }
    void DoRefresh() override;

    TMonitorGrid dxlContractAsset{this, "dxlContractAsset"};
    TKvBitBtn btnQuery{this, "btnQuery", "刷 新"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn3", "KvBitBtn5", "hbbSave"}, gcPrintSetUp};
};
