#pragma once

// The operator's projects and accounts, narrowed by what he has chosen above them. An empty id
// list narrows nothing.

#include "platform/kvgear/KvLists.h"

#include <functional>

void FillProjectsWithin(TKvItemsControl& box, std::string_view branchIds);
/// The projects go before the departments.
void FillAccountsWithin(TKvItemsControl& box, std::string_view branchIds,
                        std::string_view projectIds = {});

/// Offers anew what `refill` puts in the box, behind "0|全部", and keeps the operator's choice
/// while it is still offered: passing through a box must not widen a setting to all. Without
/// such a choice the item at `fallback` is chosen.
void RefillKeepingChoice(TKvComboBox& box, const std::function<void()>& refill, int fallback);
