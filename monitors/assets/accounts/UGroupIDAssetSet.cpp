#include "monitors/assets/accounts/UGroupIDAssetSet.h"

TfrmGroupIDAssetSet::TfrmGroupIDAssetSet(TComponent& owner)
    : TThresholdDialog(owner, {"TfrmGroupIDAssetSet", "总市值监控设置"},
                       {TAfterSave::ReportAndClose}) {
    // The net value monitor keeps its sets per asset group under the same kind.
    SetBlock({.Store = {AlertKind::TotalAccountValue, GlobalRows},
              .Rows = LevelRows("kvedtRatio#"),
              .Style = {.Sign = "<"}});
}
