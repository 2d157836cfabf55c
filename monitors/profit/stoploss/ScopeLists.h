#pragma once

// The operator's projects and accounts, narrowed by what he has chosen above them. An empty id
// list narrows nothing.

#include "platform/kvgear/KvLists.h"

void FillProjectsWithin(TKvItemsControl& box, std::string_view branchIds);
/// The projects go before the departments.
void FillAccountsWithin(TKvItemsControl& box, std::string_view branchIds,
                        std::string_view projectIds = {});
