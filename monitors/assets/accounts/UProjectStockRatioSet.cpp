/*
 * Edits the lowest and highest normal holding ratio of projects, stored as levels 1 and 5, the
 * codes that the project grid shows as "偏低" and "偏高".
 */
#include "monitors/assets/accounts/UProjectStockRatioSet.h"

#include "framework/monitor/MonitorForm.h"

TfrmProjectStockRatioSet::TfrmProjectStockRatioSet(TComponent& owner)
    : TThresholdDialog(owner, {"TfrmProjectStockRatioSet", "设 置"}, {TAfterSave::Close}) {
    // ReadyToSave has the words for an empty edit and for a ratio above 100.
    TThresholdBlock& ratios =
        SetBlock({.Store = {AlertKind::ProjectHolding, WholeKind, {1, 5}},
                  .Rows = {{"kvedtRatioMin", "最小值"}, {"kvedtRatioMax", "最大值", "100"}},
                  .Style = {.Min = std::nullopt, .Max = std::nullopt}},
                 {lblBelowMin, lblAboveMax});
    for (TLevelEdit& level : ratios.Edits)
        level.Edit.SetAllowEmpty(true);
    lblBelowMin.SetFont({.Color = clFuchsia});
    lblAboveMax.SetFont({.Color = clRed});
}

bool TfrmProjectStockRatioSet::ReadyToSave() {
    // The edits come in the order of the block's rows, minimum first. The checks are joined by &&,
    // so the first that fails ends the test and the user gets one message. A pair of 20 and 80
    // passes, while 80 and 80 fails because the minimum must be strictly smaller.
    const TKvEdit& minimum = ActiveBlock().Edits[0].Edit;
    const TKvEdit& maximum = ActiveBlock().Edits[1].Edit;
    const double most = maximum.GetAsFloat();
    return Require(!maximum.GetEmpty() && !minimum.GetEmpty(), "阀值不能为空", mbOK) &&
           Require(most >= 0 && most <= 100, "阀值必须在0～100之间", mbOK) &&
           Require(minimum.GetAsFloat() < most, "最小值必须小于最大值", mbOK);
}
