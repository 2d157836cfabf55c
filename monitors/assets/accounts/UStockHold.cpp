/*
 * Lists the holdings of one account, project or department, grouped by industry or by share
 * capital. All three tabs call the same server function, so the action id and the id lists have to
 * tell it which kind of object is meant. A query starts from the button, passes ReadyToRefresh,
 * which demands a choice for the active tab, and ends in DoRefresh. The radio buttons decide both
 * the grouping that is asked for and whether the status column is visible.
 */
#include "monitors/assets/accounts/UStockHold.h"

#include "framework/grid/GridColumns.h"
#include "framework/thresholds/AlertSetOptions.h"

namespace {

constexpr int Holdings = 6837;
constexpr const char* QueryFailed = "股票持仓比例查询出错：";

constexpr int ByIndustry = 1;
constexpr int ByShareCapital = 2;

// The status column is the eighth entry of Columns, and no entry there sets a tag of its own.
// Check this number when adding or moving columns.
constexpr int StatusTag = 8;

// clang-format off
constexpr TLevelPageInfo Pages[] = {
    {AccountLevel, "TabSheet1", "帐号股票持仓比例预警", "dxlGroupStockHold",
     Holdings, QueryFailed},
    {ProjectLevel, "TabSheet2", "项目股票持仓比例预警", "dxlProjectStockHold",
     Holdings, QueryFailed},
    {BranchLevel, "TabSheet3", "部门股票持仓比例预警", "dxlBranchStockHold",
     Holdings, QueryFailed},
};

TColumns Columns(const TObjectLevel& level) {
    return {
        {level.IdField,   level.IdCaption,   80},
        {level.NameField, level.NameCaption, 80},
        {"vc_hy",         "行业",            80},
        {"vc_gb",         "股本",            80},
        {"en_sz",         "市值",            80, Money},
        {"en_sz_all",     "总市值",          80, Money},
        {"en_ratio",      "占总市值比例(%)", 80, TwoDecimals},
        {"status",        "状态",            80, LevelName},
    };
}
// clang-format on

/// The server's function counts the levels from the top.
int ActionId(const TObjectLevel& level) {
    return level == BranchLevel ? 1 : level == ProjectLevel ? 2 : 3;
}

} // namespace

TfrmStockHold::TfrmStockHold(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockHold", "股票持仓比例预警 "}),
      PageControl1(this, "PageControl1", Pages) {
    SetContent(Column{
        PageControl1,
        Flow{Row{"查询日期", edtQueryDate}, Objects, Row{rdoHy, rdoGb}},
        Flow{Row{btnQuery, btnSet}, GridButtons},
    });
    for (TLevelPage& page : PageControl1) {
        page.Grid.ColorByLevels({"status"});
        page.Grid.Define(Columns(page.Level));
    }
    // Has to follow Define, since there are no columns to show or hide before it.
    ShowStatusColumn();
    PageControl1.Steer(Objects);
    edtQueryDate.SetDate(Today());
    Objects.Fill();
    // The projects are refilled when the user leaves the department box, not at every change
    // inside it.
    Objects.Branch.OnExit = [this] { Objects.FillProjects(); };
    btnQuery.OnClick = [this] { Refresh(); };
    btnSet.OnClick = [this] { ShowAlertRatioSet({.KindList = "13,", .CallerMenuId = MenuId}); };
}

/// Only industries have thresholds.
void TfrmStockHold::ShowStatusColumn() {
    // All grids are treated alike because the tabs share one pair of radio buttons.
    for (TLevelPage& page : PageControl1)
        SetColumnsVisibleByTag({StatusTag}, page.Grid, rdoHy.Checked());
}

bool TfrmStockHold::ReadyToRefresh() {
    return Objects.RequireChoice(PageControl1.Active().Level);
}

void TfrmStockHold::DoRefresh() {
    TLevelPage& page = PageControl1.Active();
    // The column follows the radio buttons here and not at the click, so the rows already on view
    // keep the layout of their own grouping until new ones are asked for.
    ShowStatusColumn();
    page.Load([&] { return QueryHoldings(page); }, {.OnFailure = TOnFailure::KeepRows});
}

TReply TfrmStockHold::QueryHoldings(const TLevelPage& page) {
    Request request(page.Function);
    request.Head()
        .Add("l_action_id", ActionId(page.Level))
        .Add("l_query_date", edtQueryDate.Date());
    // All three id lists are sent, but only the one of the active tab has a value. On the project
    // tab the departments go out empty, then the chosen project, then the accounts empty.
    for (const TObjectLevel& level : {BranchLevel, ProjectLevel, AccountLevel})
        request.Add(level.IdListField, level == page.Level ? Objects.Of(level).GetAsString() : "");
    return request.Add("l_group_type", rdoHy.Checked() ? ByIndustry : ByShareCapital).Send();
}
