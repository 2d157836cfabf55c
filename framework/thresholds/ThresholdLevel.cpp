/*
 * Holds the table of object levels on which thresholds can be set, with the functions that list,
 * check and filter the operator's objects. ThresholdLevelOf turns a level type into its entry,
 * whose functions the caller then uses. The SQL conditions are built for the operator that
 * HostContext names at the time of the call. The returned references point to constants, so they
 * can be kept.
 */
#include "framework/thresholds/ThresholdLevel.h"

#include "platform/system/Numbers.h"
#include "services/reference/AssetGroups.h"
#include "services/reference/Branches.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/Projects.h"
#include "services/reference/Workgroups.h"

namespace {

std::string OpCode() {
    return IntToStr(HostContext->OpCode);
}

/// The condition that the id is 0 or one that a table of rights grants to the operator.
std::string GrantedOrDefault(std::string_view id, std::string_view rights, std::string_view table,
                             TSource source) {
    // TSource::All reads the table itself, such as workgroup; otherwise the view vworkgroupview is
    // read.
    const std::string objects = source == TSource::All ? Concat(table) : Concat("v", table, "view");
    // The result has an "or" at its outer level, so a caller that joins it to other conditions
    // with "and" has to put it in brackets.
    return Concat(id, " in (select b.", id, " from kvdatrun2..", rights, " a,kvdatrun2..", objects,
                  " b  WHERE a.l_op_code = ", OpCode(), " and a.", id, " = b.", id, ") or ", id,
                  " = 0");
}

/// In the order of their level types.
constexpr TThresholdLevel Levels[] = {
    {
        .Owner = PerObject(AccountLevel),
        .Caption = "资金账号",
        .ImportCaption = "预警阀值导入：账号层",
        .Action = 1,
        .Status = &TAlertSetOptions::GroupStatus,
        .Fill = [](TStringList& items, TSource source) { OpScope().FillWorkgroups(items, source); },
        .ScopeSql =
            [](TSource source) {
                return GrantedOrDefault("l_workgroup_id", "opworkgroups", "workgroup", source);
            },
        .Exists = [](int id) { return GetWorkgroup().Exists(id); },
    },
    {
        .Owner = PerObject(ProjectLevel),
        .Caption = "项目编号",
        .ImportCaption = "预警阀值导入：项目层",
        .Action = 4,
        .Status = &TAlertSetOptions::ProjectStatus,
        .Fill = [](TStringList& items, TSource source) { OpScope().FillProjects(items, source); },
        .ScopeSql =
            [](TSource source) {
                return GrantedOrDefault("l_project_id", "opprojects", "project", source);
            },
        .Exists = [](int id) { return GetProjectargS().Exists(id); },
    },
    {
        .Owner = PerObject(BranchLevel),
        .Caption = "部门编号",
        .ImportCaption = "预警阀值导入：部门层",
        .Action = 2,
        .Status = &TAlertSetOptions::BranchStatus,
        .Fill =
            [](TStringList& items, TSource source) {
                OpScope().FillBranches(items, TBranchMode::GrantedAndOwn, source);
            },
        .ScopeSql =
            [](TSource source) {
                // The operator's own department counts even without a row in opbranchs, in line
                // with GrantedAndOwn in Fill.
                return Concat("l_branch_id = ", IntToStr(HostContext->OpBranchId), " or ",
                              GrantedOrDefault("l_branch_id", "opbranchs", "branch", source));
            },
        .Exists = [](int id) { return Branches().Exists(id); },
    },
    {
        .Owner = PerObject(AssetGroupLevel),
        .Caption = "资产组编号",
        .ImportCaption = "预警阀值导入：资产组层",
        .Action = 3,
        .Fill = [](TStringList& items, TSource) { OpScope().FillAssetGroups(items); },
        .ScopeSql =
            [](TSource) {
                // The source is ignored here and in Fill; with no Status option, Source gives
                // Active for this level.
                return Concat("l_assetgroup_id in (SELECT  l_assetgroup_id from "
                              "kvdatrun2..vopassetgroup WHERE l_op_code = ",
                              OpCode(), " ) or l_assetgroup_id = 0");
            },
        .Exists = AssetGroupExists,
    },
};

// The function pointers stay null, so HasObjects has to be asked before Fill, ScopeSql or Exists
// is called.
constexpr TThresholdLevel NoObjects{
    .Owner = WholeKind, .Caption = "", .ImportCaption = "预警阀值导入", .Action = 1};

} // namespace

TSource TThresholdLevel::Source(const TAlertSetOptions& options) const {
    return Status ? SourceOfStatus(options.*Status) : TSource::Active;
}

// The value -1 is taken before the range check, which would raise on it. Types 1 to 4 become
// indexes 0 to 3, so an entry has to stand at the place of its type: 3 gives the department level.
const TThresholdLevel& ThresholdLevelOf(int levelType) {
    if (levelType == NoObjectLevel)
        return NoObjects;
    if (levelType < 1 || levelType > std::ssize(Levels))
        throw Exception("未知的预警层次：" + IntToStr(levelType));
    return Levels[levelType - 1];
}
