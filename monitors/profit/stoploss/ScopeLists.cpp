#include "monitors/profit/stoploss/ScopeLists.h"

#include "services/reference/OperatorScope.h"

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
