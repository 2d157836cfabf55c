#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"
#include "services/reference/Rights.h"
#include "services/reference/Source.h"

struct TROperator {
    std::int32_t l_op_code = 0;
    THostText vc_op_name;
    THostText c_op_status;
    THostText vc_op_role;
    char c_menu_kind = 0;
    char c_instruction_mode = 0;
    std::int32_t l_op_registerdate = 0;
    std::int32_t l_op_canceldate = 0;
    THostText vc_op_personalid;
    THostText vc_op_address;
    THostText vc_op_telno;
    THostText vc_op_zip;
    THostText vc_op_email;
    THostText vc_summary;
    std::int32_t l_branch_id = 0;
    THostText vc_branch_name;
};

enum class TBranchMode {
    Granted,       ///< type 0, mode -1: the branches to which the operator has a right
    GrantedAndOwn, ///< type 2, mode -2: those and his own
    WithProjects,  ///< those, his own and those of his projects: all that lead to his projects
    Reachable,     ///< any other: likewise, but every branch for an operator who has neither
};

enum class TProjectMode {
    Granted,         ///< the projects to which the operator has a right
    Reachable,       ///< "0|全部", those, his branches' projects and those entrusted to him
    Entrusted,       ///< active projects with an active account, where he is an entruster of role 7
    EntrustedInList, ///< likewise, in any branch of a list
};

enum class TAccountKind {
    Any,
    Main,
    MainWithSubAccounts,
};

struct TWorkgroupFilter {
    enum class TMatch { With, Without };

    /// The allowed status characters; empty allows all.
    std::string_view Statuses;
    /// A blank asks for no property.
    char Property = ' ';
    TMatch Match = TMatch::With;
};

enum class TOnRefusal { Silent, ShowError };

/// What the operator may see and do.
///
/// A fill asks the server and replaces the list by items of id and name, ordered by id. It reports
/// a failure in an error box. An id list is a text such as "1,2,"; an empty one restricts nothing.
class TOperatorScope {
public:
    static constexpr int EveryBranch = -1;

    void FillBranches(TStringList& list, TBranchMode mode = TBranchMode::Granted,
                      TSource source = TSource::Active, char separator = '|') const;
    void FillProjects(TStringList& list, TSource source = TSource::Active,
                      char separator = '|') const;
    void FillWorkgroups(TStringList& list, TSource source = TSource::Active,
                        char separator = '|') const;
    void FillAssetGroups(TStringList& list, TSource source = TSource::Active,
                         char separator = '|') const;

    /// The same for any operator.
    static void FillBranchesOf(TStringList& list, int opCode, TBranchMode mode, TSource source,
                               char separator = '|');
    static void FillProjectsOf(TStringList& list, int opCode, TSource source, char separator = '|');
    static void FillWorkgroupsOf(TStringList& list, int opCode, TSource source,
                                 TAccountKind kind = TAccountKind::Any, char separator = '|');
    static void FillAssetGroupsOf(TStringList& list, int opCode, TSource source,
                                  char separator = '|');

    /// `branchIds` serves TProjectMode::EntrustedInList alone.
    void FillBranchProjects(TStringList& list, int branchId,
                            TProjectMode mode = TProjectMode::Granted,
                            TSource source = TSource::All, std::string_view branchIds = {},
                            char separator = '|') const;
    void FillProjectsInBranches(TStringList& list, std::string_view branchIds,
                                TSource source = TSource::Active, char separator = '|') const;
    void FillWorkgroupsInBranches(TStringList& list, std::string_view branchIds,
                                  TSource source = TSource::Active, char separator = '|') const;
    void FillWorkgroupsInProjects(TStringList& list, std::string_view projectIds,
                                  TSource source = TSource::All,
                                  TAccountKind kind = TAccountKind::Any,
                                  char separator = '|') const;
    /// Those of the projects' accounts, in use or not, that have the property letter.
    void FillWorkgroupsWithProperty(TStringList& list, char property, std::string_view projectIds,
                                    char separator = '|') const;
    /// Project 0 stands for all of the operator's projects.
    void FillProjectWorkgroups(TStringList& list, int projectId,
                               const TWorkgroupFilter& filter = {}, char separator = '|') const;

    /// The colleagues of the operator's branch, without the cancelled ones; loaded once.
    void FillOperators(TStringList& list, const char* statuses = nullptr, char separator = '|');
    void LoadOperators();
    void ClearOperators();

    /// A server that cannot be asked grants nothing.
    bool CheckRight(int rightId, TOnRefusal onRefusal = TOnRefusal::Silent) const;
    /// The granted menu ids from `first` to `last`, each followed by ",". With `last` 0, the
    /// granted sub-menus of menu `first`.
    std::string GetMenuRights(int first, int last) const;
    bool HasMenuRight(int menuId) const { return !GetMenuRights(menuId, menuId).empty(); }

    /// The logged-in operator; the host sets it.
    std::int32_t OpCode = 0;
    THostList<TROperator> Operators;
    bool Loaded = false;
};

inline TOperatorScope& OpScope() {
    return *HostContext->OpScope;
}

/// The result of the latest GetSubMenuRights.
extern TStringList SubMenuRightList;

/// Those of the menu ids that the operator holds.
const TStringList& GetSubMenuRights(const std::vector<int>& menuIds);
