#include "services/reference/OperatorScope.h"

#include "services/reference/Loading.h"
#include "services/reference/Switches.h"
#include "services/utils/LineLists.h"

#include <unordered_set>

// In every query here, b is the table of the objects and a that of the operator's rights to them.

namespace {

/// A kind of object to which operators are given rights.
struct TObjectKind {
    std::string_view Id;
    std::string_view Name;
    std::string_view Rights;
    std::string_view Table;
    std::string_view View;
};

// clang-format off
constexpr TObjectKind
    Branch    {"l_branch_id",    "vc_branch_name",    "opbranchs",    "branch",    "vbranchview"},
    Project   {"l_project_id",   "vc_project_name",   "opprojects",   "project",   "vprojectview"},
    Workgroup {"l_workgroup_id", "vc_workgroup_name", "opworkgroups", "workgroup",
               "vworkgroupview"},
    AssetGroup{"l_assetgroup_id", "vc_assetgroup_name", "vopassetgroup", "assetgroupinfo",
               "assetgroupinfo"};
// clang-format on

/// A select of id and name that is narrowed step by step.
class TSelect {
public:
    TSelect(const TObjectKind& kind, TSource source)
        : FKind(kind), FColumns(Concat("b.", kind.Id, ", b.", kind.Name)),
          FTables(Concat("kvdatrun2..", source == TSource::All ? kind.Table : kind.View, " b")) {}

    TSelect& Columns(std::string columns) {
        FColumns = std::move(columns);
        return *this;
    }
    TSelect& Distinct() { return Columns("distinct " + FColumns); }

    /// Joins the table on a column that it has in common with the objects.
    TSelect& Join(std::string_view table, std::string_view alias, std::string_view column) {
        return From(table, alias).Where(Concat(alias, ".", column, " = b.", column));
    }
    TSelect& From(std::string_view table, std::string_view alias) {
        FTables += Concat(", kvdatrun2..", table, " ", alias);
        return *this;
    }
    TSelect& Where(std::string_view condition) {
        FConditions += Concat(FConditions.empty() ? " where " : " and ", condition);
        return *this;
    }
    TSelect& Where(std::string_view column, int value) {
        return Where(Concat(column, " = ", IntToStr(value)));
    }
    /// An empty list restricts nothing.
    TSelect& WhereIn(std::string_view column, std::string_view ids) {
        const auto numbers = SqlIdList(ids);
        return numbers.empty() ? *this : Where(Concat(column, " in (", numbers, ")"));
    }

    TSelect& GrantedTo(int opCode) { return GrantedTo(opCode, FKind.Rights, FKind.Id); }
    TSelect& GrantedTo(int opCode, std::string_view rights, std::string_view column) {
        return Join(rights, "a", column).Where("a.l_op_code", opCode);
    }

    std::string Sql() const { return Concat("select ", FColumns, " from ", FTables, FConditions); }

private:
    const TObjectKind& FKind;
    std::string FColumns;
    std::string FTables;
    std::string FConditions;
};

/// Replaces the list by the reply's objects, each once, in the order of their ids.
void Fill(TStringList& list, const TObjectKind& kind, char separator, std::string_view errorPrefix,
          const std::function<TReply()>& read) {
    list.clear();
    ReportFailure(errorPrefix, [&] {
        FillFromReply(list, read(), kind.Id, kind.Name, separator);
        std::unordered_set<std::string> seen;
        std::erase_if(list, [&](const std::string& item) { return !seen.insert(item).second; });
        SortItems(list, 0, separator);
    });
}

std::string BranchesQuery(int opCode, TBranchMode mode, TSource source) {
    const int own = HostContext->OpBranchId;
    auto sql = TSelect(Branch, source).GrantedTo(opCode).Sql();
    if (mode == TBranchMode::GrantedAndOwn || mode == TBranchMode::WithProjects)
        sql += " union " + TSelect(Branch, TSource::Active).Where("b.l_branch_id", own).Sql();
    if (mode == TBranchMode::WithProjects)
        sql += " union " + TSelect(Branch, source)
                               .Distinct()
                               .Join(Project.Table, "c", Branch.Id)
                               .From(Project.Rights, "a")
                               .Where(Concat("a.", Project.Id, " = c.", Project.Id))
                               .Where("a.l_op_code", opCode)
                               .Sql();
    if (mode == TBranchMode::Reachable) {
        auto wanted = "b.l_branch_id = " + IntToStr(own);
        if (own == 0)
            wanted +=
                Concat(" or not exists (select * from kvdatrun2..opbranchs where l_op_code = ",
                       IntToStr(opCode), ")");
        sql += " union " + TSelect(Branch, source).Where(wanted).Sql();
    }
    return sql + " order by 1";
}

std::string ReachableProjectsQuery(int opCode, const TSelect& inBranch) {
    TStringList selects{"select 0 as l_project_id, '全部' as vc_project_name"};
    if (HostContext->OpBranchId == 0) {
        selects.push_back(inBranch.Sql());
    } else {
        const auto shown = Concat("(b.c_project_status = '1' or not ",
                                  SwitchIsOnSql(Switch::ActiveProjectsOnly), ")");
        selects.push_back(
            TSelect(inBranch).GrantedTo(opCode, Branch.Rights, Branch.Id).Where(shown).Sql());
        selects.push_back(TSelect(inBranch).GrantedTo(opCode).Sql());
        selects.push_back(
            TSelect(inBranch).GrantedTo(opCode, "projectentruster", Project.Id).Sql());
    }
    return Join(selects, " union ");
}

TSelect EntrustedProjects(int opCode, TSource source) {
    return TSelect(Project, source)
        .Distinct()
        .GrantedTo(opCode, "projectentruster", Project.Id)
        .Where("a.c_op_role = '7' and b.c_project_status = '1'")
        .Join("projectgroup", "c", Project.Id)
        .From("workgroup", "d")
        .Where("d.l_workgroup_id = c.l_workgroup_id and d.c_workgroup_status = '1'");
}

std::string BranchProjectsQuery(int opCode, int branchId, TProjectMode mode, TSource source,
                                std::string_view branchIds) {
    if (mode == TProjectMode::Entrusted)
        return EntrustedProjects(opCode, source).Where("b.l_branch_id", branchId).Sql();
    if (mode == TProjectMode::EntrustedInList) {
        auto select = EntrustedProjects(opCode, source);
        if (SqlIdList(branchIds).empty())
            select.Where("1 = 0");
        return select.WhereIn("b.l_branch_id", branchIds).Sql();
    }
    TSelect select(Project, source);
    if (branchId != TOperatorScope::EveryBranch)
        select.Where("b.l_branch_id", branchId);
    return mode == TProjectMode::Reachable ? ReachableProjectsQuery(opCode, select)
                                           : select.GrantedTo(opCode).Sql();
}

constexpr std::string_view IsMainAccount = "b.l_workgroup_id = b.l_main_account";

void FillInBranches(TStringList& list, const TObjectKind& kind, std::string_view noun, int opCode,
                    std::string_view branchIds, TSource source, char separator) {
    const auto prefix = Concat("读取柜员(部门\"", branchIds, "\"内)可操作", noun, "出错：\r\n");
    Fill(list, kind, separator, prefix, [&] {
        return ReadSql(
            TSelect(kind, source).GrantedTo(opCode).WhereIn("b.l_branch_id", branchIds).Sql());
    });
}

} // namespace

void TOperatorScope::FillBranches(TStringList& list, TBranchMode mode, TSource source,
                                  char separator) const {
    FillBranchesOf(list, OpCode, mode, source, separator);
}

void TOperatorScope::FillProjects(TStringList& list, TSource source, char separator) const {
    FillProjectsOf(list, OpCode, source, separator);
}

void TOperatorScope::FillWorkgroups(TStringList& list, TSource source, char separator) const {
    FillWorkgroupsOf(list, OpCode, source, TAccountKind::Any, separator);
}

void TOperatorScope::FillAssetGroups(TStringList& list, TSource source, char separator) const {
    FillAssetGroupsOf(list, OpCode, source, separator);
}

void TOperatorScope::FillBranchesOf(TStringList& list, int opCode, TBranchMode mode, TSource source,
                                    char separator) {
    Fill(list, Branch, separator, "读取柜员可操作部门出错：",
         [&] { return ReadSql(BranchesQuery(opCode, mode, source)); });
}

void TOperatorScope::FillProjectsOf(TStringList& list, int opCode, TSource source, char separator) {
    Fill(list, Project, separator, "读取柜员可操作项目出错：",
         [&] { return ReadSql(TSelect(Project, source).GrantedTo(opCode).Sql()); });
}

void TOperatorScope::FillWorkgroupsOf(TStringList& list, int opCode, TSource source,
                                      TAccountKind kind, char separator) {
    auto select = TSelect(Workgroup, source).GrantedTo(opCode);
    if (kind == TAccountKind::Main)
        select.Where(IsMainAccount);
    if (kind == TAccountKind::MainWithSubAccounts)
        select.Columns("distinct b.l_main_account as l_workgroup_id, c.vc_workgroup_name")
            .From("workgroup", "c")
            .Where("b.l_main_account = c.l_workgroup_id and b.l_workgroup_id <> c.l_workgroup_id");
    Fill(list, Workgroup, separator, "读取柜员可操作资金帐号出错：",
         [&] { return ReadSql(select.Sql()); });
}

void TOperatorScope::FillAssetGroupsOf(TStringList& list, int opCode, TSource source,
                                       char separator) {
    auto select = TSelect(AssetGroup, source).GrantedTo(opCode);
    if (source == TSource::Active)
        select.Where("b.c_assetgroup_status = '0'");
    Fill(list, AssetGroup, separator, "读取柜员可操作资产组出错：",
         [&] { return CallSql(Uncommitted(select.Sql())); });
}

void TOperatorScope::FillBranchProjects(TStringList& list, int branchId, TProjectMode mode,
                                        TSource source, std::string_view branchIds,
                                        char separator) const {
    const auto prefix =
        Concat("读取柜员可操作项目（部门\"", IntToStr(branchId), "\"内）出错：\r\n");
    Fill(list, Project, separator, prefix,
         [&] { return ReadSql(BranchProjectsQuery(OpCode, branchId, mode, source, branchIds)); });
}

void TOperatorScope::FillProjectsInBranches(TStringList& list, std::string_view branchIds,
                                            TSource source, char separator) const {
    FillInBranches(list, Project, "项目", OpCode, branchIds, source, separator);
}

void TOperatorScope::FillWorkgroupsInBranches(TStringList& list, std::string_view branchIds,
                                              TSource source, char separator) const {
    FillInBranches(list, Workgroup, "帐号", OpCode, branchIds, source, separator);
}

void TOperatorScope::FillWorkgroupsInProjects(TStringList& list, std::string_view projectIds,
                                              TSource source, TAccountKind kind,
                                              char separator) const {
    auto select =
        TSelect(Workgroup, source).GrantedTo(OpCode).Join("projectgroup", "c", Workgroup.Id);
    if (kind != TAccountKind::Any)
        select.Where(IsMainAccount);
    if (kind == TAccountKind::MainWithSubAccounts)
        select.Where(
            "b.l_main_account in (select l_main_account from kvdatrun2..workgroup"
            " where c_workgroup_status = '1' group by l_main_account having count(*) > 1)");
    const auto prefix = Concat("读取柜员可操作资金帐号(在项目“", projectIds, "”内)出错：");
    Fill(list, Workgroup, separator, prefix,
         [&] { return ReadSql(select.WhereIn("c.l_project_id", projectIds).Sql()); });
}

void TOperatorScope::FillWorkgroupsWithProperty(TStringList& list, char property,
                                                std::string_view projectIds, char separator) const {
    auto select = TSelect(Workgroup, TSource::All).Distinct().GrantedTo(OpCode);
    select.Join("projectgroup", "c", Workgroup.Id)
        .Where(Concat("charindex(", StrToSQLStr({&property, 1}), ", b.vc_property) > 0"));
    Fill(list, Workgroup, separator, "读取柜员可操作资金账号出错：\r\n",
         [&] { return ReadSql(select.WhereIn("c.l_project_id", projectIds).Sql()); });
}

void TOperatorScope::FillProjectWorkgroups(TStringList& list, int projectId,
                                           const TWorkgroupFilter& filter, char separator) const {
    auto select = TSelect(Workgroup, TSource::All).Distinct().GrantedTo(OpCode);
    select.Join("projectgroup", "c", Workgroup.Id);
    if (projectId != 0)
        select.Where("c.l_project_id", projectId);
    else
        select.Where(Concat("c.l_project_id in (select l_project_id from kvdatrun2..opprojects"
                            " where l_op_code = ",
                            IntToStr(OpCode), ")"));
    if (!filter.Statuses.empty())
        select.Where(
            Concat("charindex(b.c_workgroup_status, ", StrToSQLStr(filter.Statuses), ") > 0"));
    if (filter.Property != ' ')
        select.Where(Concat("charindex(", StrToSQLStr({&filter.Property, 1}), ", b.vc_property)",
                            filter.Match == TWorkgroupFilter::TMatch::With ? " > 0" : " = 0"));
    const auto prefix = Concat("读取柜员可操作资金帐号（项目\"", IntToStr(projectId),
                               "\"内，帐号状态为", filter.Statuses, "）出错：\r\n");
    Fill(list, Workgroup, separator, prefix, [&] { return ReadSql(select.Sql()); });
}
