#pragma once

#include "services/reference/HostTypes.h"

struct TRProjectItem {
    int l_project_id = 0;
    int l_branch_id = 0;
    TShortString<16> vc_project_name;
    TShortString<36> vc_project_caption;
    int l_create_date = 0;
    char c_project_status = 0;
    THostText vc_permit_stock_types;
    THostText vc_permit_directions;
    THostText c_overdraft;
};

/// Every project, whatever the operator's rights; loaded at the first look-up.
class TProjectargS {
public:
    void LoadProjects();

    bool Exists(int projectId);
    /// -1 when there is no such project.
    int GetBranchId(int projectId);

    bool Loaded = false;
    THostList<TRProjectItem> Records;

private:
    const TRProjectItem* Find(int projectId);
};

TProjectargS& GetProjectargS();
