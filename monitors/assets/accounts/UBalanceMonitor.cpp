/*
 * Lists project balances for one date, narrowed by departments and projects, and repeats the query
 * on a timer. The constructor lays out the controls, binds them and fills the two lists; after
 * that the button and the timer both lead to DoRefresh, which loads the grid from QueryBalances.
 * The conditions are read from the controls at each query, so a change takes effect with the next
 * one.
 */
#include "monitors/assets/accounts/UBalanceMonitor.h"

#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Request.h"

namespace {

constexpr int ProjectBalances = 6867;

// clang-format off
const TColumns Columns{
    {"l_branch_id",                "部门编号",     80},
    {"vc_branch_name",             "部门名称",     80},
    {"l_project_id",               "项目编号",     80},
    {"vc_project_name",            "项目名称",     80},
    {"en_current_balance",         "资金余额",     80, Fixed(0), Summed},
    {"en_monitor_current_balance", "监控资金余额", 90, Fixed(0), Summed},
    {"c_status",                   "状态",         -1},
};
// clang-format on

} // namespace

TfrmBalanceMonitor::TfrmBalanceMonitor(TComponent& owner)
    : TMonitorForm(owner, {"TfrmBalanceMonitor", "监控资金余额"}) {
    SetContent(Column{
        PageControl1,
        Flow{Row{"日期", kvedtStartDate}, Row{"部门名称", hccmBranchId},
             Row{"项目名称", hccmbProjectId}},
        Flow{kvbtnbtnQuery, GridButtons, Row{"刷新间隔", hedSecond, "秒"}},
    });
    TabSheet1.SetContent(dxtlProjectBalance);
    // The projects on offer depend on the departments chosen, so the list is built anew each time
    // the box is entered. The order counts: DropUnoffered compares the choice with the new list,
    // and removes projects left over from departments no longer chosen.
    hccmbProjectId.OnEnter = [this] {
        OpScope().FillProjectsInBranches(hccmbProjectId.EditItems(), hccmBranchId.Text());
        hccmbProjectId.DropUnoffered();
    };
    kvbtnbtnQuery.OnClick = [this] { Refresh(); };
    // A tick does nothing until the page has been queried once.
    tmr1.OnTimer = [this] { RefreshIfQueried(); };

    CloseImeOfControls(*this);
    dxtlProjectBalance.SetShowFooter(true);
    dxtlProjectBalance.Define(Columns, TWrappedGrid{.ColumnsVersion = 0});
    kvedtStartDate.SetDate(Today());
    OpScope().FillBranches(hccmBranchId.EditItems(), TBranchMode::GrantedAndOwn);
    // No department is chosen yet, so the first list is not narrowed by one.
    OpScope().FillProjects(hccmbProjectId.EditItems());
    hedSecond.Drive(tmr1);
}

void TfrmBalanceMonitor::DoRefresh() {
    // A failed query leaves the last balances in the grid, so one failure between two ticks does
    // not blank the page.
    dxtlProjectBalance.Load([this] { return QueryBalances(); },
                            {.ErrorPrefix = "资金余额监控查询失败！",
                             .OnFailure = TOnFailure::KeepRows,
                             .Selection = TSelection::FirstRow});
}

// The department and project boxes go out as their text, with several choices in one field. The
// fields sent as empty text or 0 have no control on this page.
TReply TfrmBalanceMonitor::QueryBalances() const {
    return Request(ProjectBalances)
        .Operator()
        .Add("l_menu_id", HostContext->MenuId)
        .Add("l_qry_date", kvedtStartDate.Date())
        .Add("vc_branch_id", hccmBranchId.Text())
        .Add("vc_project_id", hccmbProjectId.Text())
        .Add("vc_workgroup_id", "")
        .Add("vc_check_options", "")
        .Add("vc_reserve", "")
        .Add("l_action_in", 0)
        .Call();
}
