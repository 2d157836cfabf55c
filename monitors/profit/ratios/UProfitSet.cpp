/*
 * Builds a threshold dialog with one page each for accounts, projects and departments, whose sets
 * share the stock profit alert kind and differ by object level; showing the form loads the three
 * blocks.
 */
#include "monitors/profit/ratios/UProfitSet.h"

#include "services/ModuleServices.h"

namespace {

TThresholdBlockInfo DefaultSet(const TObjectLevel& level, std::string_view edits) {
    return {.Store = {AlertKind::StockProfit, PerObject(level)}, .Rows = LevelRows(edits)};
}

} // namespace

// The references bind in the order the class declares them, so moving a field there also moves its
// AddPage call.
TfrmProfitSet::TfrmProfitSet(TComponent& owner)
    : TThresholdDialog(owner, {"TfrmProfitSet", "股票盈亏比例预警"}),
      FAccounts(
          AddPage("TabSheet3", "帐号股票盈亏比例", DefaultSet(AccountLevel, "kvedtRatio#Group"))),
      FProjects(
          AddPage("TabSheet2", "项目股票盈亏比例", DefaultSet(ProjectLevel, "kvedtRatio#Project"))),
      FBranches(
          AddPage("TabSheet1", "部门股票盈亏比例", DefaultSet(BranchLevel, "kvedtRatio#Branch"))) {}

void TfrmProfitSet::FormShow() {
    CloseImeOfControls(*this);
    for (TThresholdBlock* block : {&FBranches, &FProjects, &FAccounts})
        block->Load();
}
