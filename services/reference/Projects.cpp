/*
 * Answers look-ups of projects by id from a copy of the project table held in memory. The first
 * look-up loads the table, and later ones scan the records without asking the server.
 * GetProjectargS hands out one shared instance, built at its first call, so its callers share a
 * single load.
 */
#include "services/reference/Projects.h"

#include "services/reference/Loading.h"

namespace {

TRProjectItem ProjectOf(const TRow& row) {
    return {
        .l_project_id = row.Int("l_project_id"),
        .l_branch_id = row.Int("l_branch_id"),
        .vc_project_name = row.Text("vc_project_name"),
        .vc_project_caption = row.Text("vc_project_caption"),
        .l_create_date = row.Int("l_create_date"),
        .c_project_status = row.Char("c_project_status"),
        .vc_permit_stock_types = row.Text("vc_permit_stock_types"),
        .vc_permit_directions = row.Text("vc_permit_directions"),
        .c_overdraft = row.Text("c_overdraft"),
    };
}

} // namespace

void TProjectargS::LoadProjects() {
    LoadRecords(*this, Uncommitted("select * from kvdatrun2..project order by l_project_id"),
                ProjectOf);
}

const TRProjectItem* TProjectargS::Find(int projectId) {
    if (!Loaded)
        LoadProjects();
    // Null when no record matches; Exists turns that into false and GetBranchId into -1, which
    // stays distinct from a branch id of 0.
    return Records.First([&](auto& project) { return project.l_project_id == projectId; });
}

bool TProjectargS::Exists(int projectId) {
    return Find(projectId);
}

int TProjectargS::GetBranchId(int projectId) {
    const auto* found = Find(projectId);
    return found ? found->l_branch_id : -1;
}

TProjectargS& GetProjectargS() {
    static TProjectargS projects;
    return projects;
}
