#pragma once

#include <string_view>

/// A kind of object that figures are summed for and thresholds are set for.
struct TBookLevel {
    std::string_view Name;
    /// Its column in `alertset`, and its id column in replies.
    std::string_view IdColumn;
    std::string_view NameColumn;
    /// The request field that lists the objects asked for.
    std::string_view ListField;
};

// clang-format off
inline constexpr TBookLevel BookLevels[] = {
    {"account",    "l_workgroup_id",  "vc_workgroup_name",  "vc_workgroup_id"},
    {"project",    "l_project_id",    "vc_project_name",    "vc_project_id"},
    {"department", "l_branch_id",     "vc_branch_name",     "vc_branch_id"},
    {"assetgroup", "l_assetgroup_id", "vc_assetgroup_name", "vc_assetgroup_id"},
    {"contract",   "vc_contract_id",  "vc_contract_name",   "vc_contract_id"},
};
// clang-format on

/// Raises on a name that is not in the table.
const TBookLevel& BookLevelNamed(std::string_view name);
