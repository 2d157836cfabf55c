/*
 * Reads single columns of one account's row, with a fallback answer whenever the look-up yields
 * nothing.
 */
#include "services/reference/Workgroups.h"

#include "services/reference/Loading.h"

namespace {

constexpr std::string_view LookUpFailed = "资金账号信息出错：";

std::optional<std::string> ReadColumn(std::string_view column, int workgroupId,
                                      std::string_view errorPrefix) {
    return LookUp(column,
                  Concat("kvdatrun2..workgroup where l_workgroup_id = ", IntToStr(workgroupId)),
                  errorPrefix);
}

} // namespace

std::string TWorkgroup::GetName(int workgroupId) const {
    return ReadColumn("vc_workgroup_name", workgroupId, LookUpFailed).value_or("未知帐号");
}

int TWorkgroup::GetBranchId(int workgroupId) const {
    const auto branch = ReadColumn("l_branch_id", workgroupId, LookUpFailed);
    // No row, a failed read and a text that is no integer all end as -1; "12.0000" gives 12.
    return branch ? TryReplyInt(*branch).value_or(-1) : -1;
}

// Asks for the very column that the row is found by. A failed read gives false, just as a missing
// account does.
bool TWorkgroup::Exists(int workgroupId) const {
    return ReadColumn("l_workgroup_id", workgroupId, "取资金账号信息出错：").has_value();
}

TWorkgroup& GetWorkgroup() {
    static TWorkgroup workgroup;
    return workgroup;
}
