/*
 * Shows cost price against market price on three pages, by account, project and department, all
 * with the same columns apart from the id and the name. The button's refresh goes through
 * ReadyToRefresh and DoRefresh, which both work on the active page alone. The status is taken from
 * the reply and colours the row, so nothing is evaluated here.
 */
#include "monitors/profit/ratios/UProfit.h"

#include "monitors/profit/ratios/UProfitSet.h"
#include "platform/forms/Application.h"
#include "services/reference/Dictionaries.h"

namespace {

constexpr int BranchStocks = 6825;
constexpr int ProjectStocks = 6826;
constexpr int GroupStocks = 6827;

// clang-format off
constexpr TLevelPageInfo Pages[] = {
    {AccountLevel, "TabSheet1", "帐号股票盈亏预警", "dxlGroupStock",
     GroupStocks, "帐号股票盈亏查询出错："},
    {ProjectLevel, "TabSheet2", "项目股票盈亏预警", "dxlProjectStock",
     ProjectStocks, "项目股票盈亏查询出错："},
    {BranchLevel, "TabSheet3", "部门股票盈亏预警", "dxlBranchStock",
     BranchStocks, "部门股票盈亏查询出错："},
};

// The level supplies the fields and captions of the third and fourth columns; the account page,
// for one, gets those of AccountLevel.
TColumns Columns(const TObjectLevel& level) {
    return {
        {"l_start_date",  "起始日期",        80},
        {"l_end_date",    "终止日期",        80},
        {level.IdField,   level.IdCaption,   80},
        {level.NameField, level.NameCaption, 80},
        {"vc_stock_code", "股票代码",        80},
        {"vc_stock_name", "股票名称",        80},
        {"avgprice",      "成本价",          80, TwoDecimals},
        {"curprice",      "市价",            80, TwoDecimals},
        {"en_ratio",      "盈亏比例",        80, TwoDecimals},
        {"status",        "状态",            80, LevelName},
        {"c_bs",          "买卖方向",        60, DictCaption(Dict::BuySell)},
    };
}
// clang-format on

} // namespace

TfrmProfit::TfrmProfit(TComponent& owner)
    : TMonitorForm(owner, {"TfrmProfit", "股票盈亏预警", 920}),
      PageControl1(this, "PageControl1", Pages) {
    SetContent(Column{
        PageControl1,
        Flow{Dates, Objects},
        Flow{Row{btnQuery, KvBitBtn2}, Row{KvBitBtn1, KvBitBtn3, KvBitBtn5}, KvBitBtn4},
    });
    for (TLevelPage& page : PageControl1) {
        page.Grid.ColorByLevels({"status"});
        // The layout of "dxlGroupStock" is stored as "dxlGroupProfit".
        page.Grid.Define(Columns(page.Level),
                         TPlainGrid{ReplaceAll(page.GridName, "Stock", "Profit")});
    }
    PageControl1.Steer(Objects);
    Objects.Fill();
    // Leaving the department box fills the project box again, here with FillAllProjects.
    Objects.Branch.OnExit = [this] { Objects.FillAllProjects(); };
    btnQuery.OnClick = [this] { Refresh(); };
    KvBitBtn2.OnClick = [] { TfrmProfitSet(Application()).ShowModal(); };
}

bool TfrmProfit::ReadyToRefresh() {
    // The order of the dates is checked first, and a choice is asked for only if it holds.
    return Dates.RequireOrder() && Objects.RequireChoice(PageControl1.Active().Level);
}

void TfrmProfit::DoRefresh() {
    TLevelPage& page = PageControl1.Active();
    const int id = Objects.Of(page.Level).GetAsInteger();
    // The chosen id is added by hand, under the field of the page's level, because PeriodRequest
    // is given the dates but not the objects.
    page.Load([&] { return PeriodRequest(page, Dates).Add(page.Level.IdField, id).Send(); });
}
