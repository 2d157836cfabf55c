/*
 * Fills choice boxes with the operator's projects and accounts, trying the narrowest id list first
 * and falling back to the wider ones.
 */
#include "monitors/profit/stoploss/ScopeLists.h"

#include "framework/monitor/MonitorControls.h"
#include "services/reference/OperatorScope.h"

#include <optional>

void FillProjectsWithin(TKvItemsControl& box, std::string_view branchIds) {
    if (!branchIds.empty())
        OpScope().FillProjectsInBranches(box.EditItems(), branchIds);
    else
        OpScope().FillProjects(box.EditItems());
}

void FillAccountsWithin(TKvItemsControl& box, std::string_view branchIds,
                        std::string_view projectIds) {
    if (!projectIds.empty())
        OpScope().FillWorkgroupsInProjects(box.EditItems(), projectIds);
    else if (!branchIds.empty())
        OpScope().FillWorkgroupsInBranches(box.EditItems(), branchIds);
    else
        OpScope().FillWorkgroups(box.EditItems());
}

void RefillKeepingChoice(TKvComboBox& box, const std::function<void()>& refill, int fallback) {
    // Remembered before the refill replaces the items, and by value, since the same item may
    // return at another index.
    const auto chosen = box.ItemIndex() < 0 ? std::nullopt : std::optional(box.GetAsString());
    refill();
    // Inserted before the choice is looked up, so that "全部" can itself be kept; a fallback of 0
    // selects it.
    box.InsertItem(0, AllItem);
    if (!chosen || !box.SelectValue(*chosen))
        box.SetItemIndex(fallback);
}
