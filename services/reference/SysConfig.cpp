/*
 * Reads configuration values straight from the server's table and keeps none between calls. The
 * reads share one builder of the row condition, but text reads skip the unset parts of an owner
 * while integer reads match them exactly.
 */
#include "services/reference/SysConfig.h"

#include "services/reference/Loading.h"

namespace {

struct TCondition {
    std::string_view Column;
    int Value;
    /// A smaller value counts as unset.
    int Least;
};

enum class TMatching { SkipUnset, Exact };

// For id 1050 and the default owner, SkipUnset asks for config_id = 1050 alone; Exact also demands
// -1 in the three owner columns.
std::string ConfigRows(int configId, TConfigOwner owner, TMatching matching) {
    const TCondition conditions[] = {
        {"config_id", configId, 1},
        {"l_branch_id", owner.BranchId, 0},
        {"l_op_code", owner.OpCode, 0},
        {"l_project_id", owner.ProjectId, 0},
    };
    // A condition that always holds lets each real one start with "and".
    std::string rows = "kvdatrun2..sysconfig where 1 = 1";
    for (const auto& condition : conditions)
        if (matching == TMatching::Exact || condition.Value >= condition.Least)
            rows += Concat(" and ", condition.Column, " = ", IntToStr(condition.Value));
    return rows;
}

} // namespace

std::string TSysConfig::GetStrConfig(int configId, TConfigOwner owner) const {
    return LookUp("str_config", ConfigRows(configId, owner, TMatching::SkipUnset)).value_or("");
}

int TSysConfig::GetIntConfig(int configId, TConfigOwner owner) const {
    return TryGetIntConfig(configId, owner).value_or(0);
}

std::optional<int> TSysConfig::TryGetIntConfig(int configId, TConfigOwner owner) const {
    std::optional<int> value;
    // A raise inside leaves the value empty, whereas a missing row sets it to 0.
    ReportFailure("", [&] { value = ReadIntConfig(configId, owner); });
    return value;
}

int TSysConfig::ReadIntConfig(int configId, TConfigOwner owner) const {
    const auto reply =
        ReadSql("select int_config from " + ConfigRows(configId, owner, TMatching::Exact));
    return reply.Empty() ? 0 : reply.Front().Int("int_config");
}

TSysConfig& GetSysConfig() {
    static TSysConfig config;
    return config;
}
