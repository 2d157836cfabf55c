#pragma once

#include <string>

/// Look-ups of one fund account. Each asks the server and shows its failure.
class TWorkgroup {
public:
    /// "未知帐号" when there is no such account.
    std::string GetName(int workgroupId) const;
    /// -1 when there is no such account.
    int GetBranchId(int workgroupId) const;
    bool Exists(int workgroupId) const;
};

TWorkgroup& GetWorkgroup();
