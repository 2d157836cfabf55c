/*
 * Shows the factors behind changes in market value on three tabs, for accounts, projects and
 * departments, which share one period and one choice of objects. The Pages table gives each tab
 * its level, its grid and its request number, and Columns builds the grid's columns from the
 * level. A refresh first passes ReadyToRefresh, and DoRefresh then queries for the tab in front
 * alone.
 */
#include "monitors/assets/accounts/UAssetFactor.h"

#include "services/Kvutilsx.h"
#include "services/reference/Dictionaries.h"

namespace {

constexpr int BranchFactor = 6810;
constexpr int ProjectFactor = 6811;
constexpr int GroupFactor = 6812;

constexpr int DefaultDaysBack = 30;

// clang-format off
constexpr TLevelPageInfo Pages[] = {
    {AccountLevel, "TabSheet1", "帐号市值波动因素分析", "dxlGroupFactor",
     GroupFactor, "帐号市值波动因素查询出错："},
    {ProjectLevel, "TabSheet2", "项目市值波动因素分析", "dxlProjectFactor",
     ProjectFactor, "项目市值波动因素查询出错："},
    {BranchLevel, "TabSheet3", "部门市值波动因素分析", "dxlBranchFactor",
     BranchFactor, "部门市值波动因素查询出错："},
};
// clang-format on

std::string FactorText(std::string_view factor) {
    // An empty factor counts as zero and shows as 0.00; a factor of 1.5 shows as 1.50.
    return FormatFixed(StrToFloat(EmptyToZero(factor)), 2);
}

TColumns Columns(const TObjectLevel& level) {
    const int directionWidth = level == AccountLevel ? 60 : 100;
    // clang-format off
    TColumns columns{
        {"l_start_date",  "起始日期",         80},
        {"l_end_date",    "终止日期",         80},
        {"vc_stock_code", "证券代码",         80},
        {"vc_stock_name", "证券名称",         80},
        {"start_amount",  "期初数量",         80},
        {"end_amount",    "期末数量",         80},
        {"start_price",   "期初价格",         80},
        {"end_price",     "期末价格",         80},
        {"start_profit",  "期初总盈亏",       80},
        {"end_profit",    "期末总盈亏",       80},
        {"price_factor",  "价格变动因素(%)", 100, Converted(FactorText)},
        {"amount_factor", "仓位变动因素(%)", 100, Converted(FactorText)},
        {"c_bs",          "买卖方向",        directionWidth, DictCaption(Dict::BuySell)},
    };
    // clang-format on
    // Departments get the factors alone, without the figures behind them.
    if (level == BranchLevel)
        std::erase_if(columns, [](const TColumn& column) {
            // The test is on the start of the name, so start_price and end_profit go while
            // l_start_date and l_end_date stay. Of the 13 columns, 7 are left.
            return column.Field.starts_with("start_") || column.Field.starts_with("end_");
        });
    return columns;
}

} // namespace

TfrmAssetFactor::TfrmAssetFactor(TComponent& owner)
    : TMonitorForm(owner, {"TfrmAssetFactor", "市值波动因素分析", 1160}),
      PageControl1(this, "PageControl1", Pages) {
    SetContent(Column{PageControl1, Flow{Dates, Objects}, Flow{Row{btnQuery}, GridButtons}});
    for (TLevelPage& page : PageControl1)
        page.Grid.Define(Columns(page.Level));
    PageControl1.Steer(Objects);
    // Only the start is moved back, by 30 days; the end keeps the date the range control gave it.
    Dates.Start.SetText(DateStringBack(DefaultDaysBack));
    Objects.Fill();
    // The projects on offer are filled again when the operator leaves the department box, so they
    // can follow what was entered there.
    Objects.Branch.OnExit = [this] { Objects.FillAllProjects(); };
    btnQuery.OnClick = [this] { Refresh(); };
}

bool TfrmAssetFactor::ReadyToRefresh() {
    // The comparison is strict, so a period that starts and ends on the same day is refused. When
    // the dates fail, the choice of objects is not looked at, and the operator gets one message at
    // a time.
    return Require(Dates.Start.Date() < Dates.End.Date(), "起始日期必须小于终止日期！") &&
           Objects.RequireChoice(PageControl1.Active().Level);
}

void TfrmAssetFactor::DoRefresh() {
    // The active page is taken once, so the request and the grid that receives its rows belong to
    // the same tab. After a failed query the grid shows no rows, so figures of an earlier period
    // do not stand beside the new dates.
    TLevelPage& page = PageControl1.Active();
    page.Load([&] { return PeriodRequest(page, Dates, Objects).Send(); },
              {.OnFailure = TOnFailure::ShowNoRows});
}
