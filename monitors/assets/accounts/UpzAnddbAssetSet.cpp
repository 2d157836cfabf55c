/*
 * Builds a threshold dialog of two pages, each with its own alert kind and level rows; the
 * guarantee page also lifts the lower limit on its values.
 */
#include "monitors/assets/accounts/UpzAnddbAssetSet.h"

TfrmpzAnddbAssetSet::TfrmpzAnddbAssetSet(TComponent& owner)
    : TThresholdDialog(owner, {"TfrmpzAnddbAssetSet", "配资及担保帐户预警"},
                       {TAfterSave::ReportAndClose}) {
    AddPage("ts1", "配资帐户阀值设置",
            {.Store = {AlertKind::FinancingValue, WholeKind}, .Rows = LevelRows("edtPZRatio#")});
    AddPage("ts2", "担保帐户阀值设置",
            {.Store = {AlertKind::GuaranteeValue, WholeKind},
             .Rows = LevelRows("edtDBRatio#"),
             .Style = {.Min = std::nullopt}});
}
