#pragma once

#include <vector>

struct THostCommand {
    int MenuId;
    const char* Caption;
};

struct THostMenu {
    const char* Caption;
    std::vector<THostCommand> Commands;
};

/// The module's commands, as the host groups them.
const std::vector<THostMenu>& HostMenus();
