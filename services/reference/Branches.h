#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"
#include "services/reference/Source.h"

struct TRBranch {
    std::int32_t l_branch_id = 0;
    TShortString<16> vc_branch_name;
    TShortString<36> vc_branch_caption;
    std::int32_t l_create_date = 0;
    TShortString<1> c_branch_status;
};

/// Every branch of the company, whatever the operator's rights; loaded at the first look-up.
class TBranchDict {
public:
    void Load();
    void Clear();

    bool Exists(int branchId);
    void FillBranches(TStringList& list, char separator = '|');
    void FillActiveBranches(TStringList& list, char separator = '|');
    /// Straight from the server, whose switch may leave out the inactive projects in any case.
    void FillProjects(TStringList& list, int branchId, TSource source = TSource::All,
                      char separator = '|') const;

    void* HostOnly = nullptr;
    bool Loaded = false;
    THostList<TRBranch> Records;
};

inline TBranchDict& Branches() {
    return *HostContext->Branches;
}
