/*
 * Builds a dialog with three pages of thresholds for the circulating-share ratio: by account, by
 * project and by department. Ratios describes the storage and the edits of a page, AddPage makes
 * the block from it, and the constructor then supplies the objects to choose from.
 */
#include "monitors/assets/market/UStockMoveSet.h"

#include "services/reference/Branches.h"
#include "services/reference/OperatorScope.h"

namespace {

TThresholdBlockInfo Ratios(const TObjectLevel& level, const char* edits, const char* objectBox,
                           const char* branchBox = "") {
    return {.Store = {AlertKind::CirculatingShares, PerObject(level), FourLevels},
            .Rows = LevelRows(edits, 4),
            .ObjectBox = objectBox,
            .BranchBox = branchBox};
}

} // namespace

TfrmStockMoveSet::TfrmStockMoveSet(TComponent& owner)
    : TThresholdDialog(owner, {"TfrmStockMoveSet", "股票流通比例预警阀值设置", 400},
                       {.HelpButton = true, .CancelName = "Button1"}) {
    TThresholdBlock& accounts = AddPage("TabSheet1", "帐号股票流通比例",
                                        Ratios(AccountLevel, "kvedtRatio#Group", "cboGroup"));
    // This page also names a department box, which narrows the projects on offer; the other two
    // pages do without one.
    TThresholdBlock& projects =
        AddPage("TabSheet2", "项目股票流通比例",
                Ratios(ProjectLevel, "kvedtRatio#Project", "cboProject", "cboBranch2"));
    TThresholdBlock& branches = AddPage("TabSheet3", "部门股票流通比例",
                                        Ratios(BranchLevel, "kvedtRatio#Branch", "cboBranch1"));

    OpScope().FillWorkgroups(accounts.Objects().EditItems());
    // The callback receives the id of a department and fills in its projects, so the list can be
    // made again for another department.
    projects.OfferProjectsByBranch(
        [](TStringList& items, int branchId) { Branches().FillProjects(items, branchId); });
    OpScope().FillBranches(branches.Objects().EditItems());
}
