/*
 * Sets up one block of level rows, stored per contract and compared with "<", and fills its box of
 * contracts.
 */
#include "monitors/assets/accounts/UContractAssetSet.h"

#include "services/reference/Contracts.h"

TfrmContractAssetSet::TfrmContractAssetSet(TComponent& owner)
    : TThresholdDialog(owner, {"TfrmContractAssetSet", "合同资产比例预警阀值设置"},
                       {.HelpButton = true}) {
    TThresholdBlock& ratios = SetBlock({.Store = {AlertKind::ContractAssets, PerContract},
                                        .Rows = LevelRows("kvedtRatio#"),
                                        .Style = {.Sign = "<"},
                                        .ObjectBox = "cboContract"});
    // The box belongs to the block, so it can be filled only once SetBlock has made it.
    LoadContracts(ratios.Objects().EditItems());
}
