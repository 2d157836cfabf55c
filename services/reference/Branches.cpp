#include "services/reference/Branches.h"

#include "services/reference/Loading.h"
#include "services/reference/Switches.h"

namespace {

constexpr TItemFields Items{&TRBranch::l_branch_id, &TRBranch::vc_branch_name};

TRBranch BranchOf(const TRow& row) {
    return {
        .l_branch_id = row.Int("l_branch_id"),
        .vc_branch_name = row.Text("vc_branch_name"),
        .vc_branch_caption = row.Text("vc_branch_caption"),
        .l_create_date = row.Int("l_create_date"),
        .c_branch_status = row.Text("c_branch_status"),
    };
}

} // namespace

void TBranchDict::Load() {
    LoadRecords(*this, Uncommitted("select * from kvdatrun2..branch order by l_branch_id"),
                BranchOf);
}

void TBranchDict::Clear() {
    ClearRecords(*this);
}

bool TBranchDict::Exists(int branchId) {
    return LoadedRecords(*this).First([&](auto& branch) { return branch.l_branch_id == branchId; });
}

void TBranchDict::FillBranches(TStringList& list, char separator) {
    Items.Fill(list, LoadedRecords(*this), separator);
}

void TBranchDict::FillActiveBranches(TStringList& list, char separator) {
    Items.Fill(list, LoadedRecords(*this), separator,
               [](auto& branch) { return branch.c_branch_status.Is("1"); });
}

void TBranchDict::FillProjects(TStringList& list, int branchId, TSource source,
                               char separator) const {
    std::string wanted = "c_project_status = '1'";
    if (source == TSource::All)
        wanted += " or not " + SwitchIsOnSql(Switch::ActiveProjectsOnly);
    const auto query = Concat("select l_project_id, vc_project_name from kvdatrun2..project",
                              " where l_branch_id = ", IntToStr(branchId), " and (", wanted,
                              ") order by l_project_id");
    ReportFailure("", [&] {
        FillFromReply(list, ReadSql(query), "l_project_id", "vc_project_name", separator);
    });
}
