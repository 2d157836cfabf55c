/*
 * Shows the circulation ratios of stocks on three pages, for accounts, projects and departments.
 * The pages share one period and one set of object boxes. A refresh loads just the active page,
 * with the function number and error text that the table gives it, and rows pass IsShown on their
 * way into the grid. ReadyToRefresh first demands a valid period and a choice for the level of
 * that page.
 */
#include "monitors/assets/market/UStockMove.h"

#include "monitors/assets/market/UStockMoveSet.h"
#include "platform/forms/Application.h"
#include "services/utils/DateTimes.h"

namespace {

constexpr int BranchStockMove = 6814;
constexpr int ProjectStockMove = 6815;
constexpr int GroupStockMove = 6816;

// clang-format off
constexpr TLevelPageInfo Pages[] = {
    {AccountLevel, "TabSheet1", "帐号证券流通比例预警", "dxlGroup",
     GroupStockMove,   "帐号流通比例查询出错："},
    {ProjectLevel, "TabSheet2", "项目股票流通比例预警", "dxlProject",
     ProjectStockMove, "项目流通比例查询出错："},
    {BranchLevel,  "TabSheet3", "部门股票流通比例预警", "dxlBranch",
     BranchStockMove,  "部门流通比例查询出错："},
};
// clang-format on

TColumns Columns(const TObjectLevel& level) {
    // clang-format off
    return {
        {level.IdField,         level.IdCaption,    80},
        {level.NameField,       level.NameCaption,  80},
        {"vc_stock_code",       "股票代码",         80},
        {"vc_stock_name",       "股票名称",         80},
        {"avg_entrust_balance", "日平均交易量",    120},
        {"avg_asset",           "日平均市值",       80},
        {"en_ratio",            "流通比例",         80, TwoDecimals},
        {"status",              "状态",             80, LevelName},
    };
    // clang-format on
}

// Leaves out codes with "std" anywhere in them and codes that begin with 737. A code such as
// 600737 stays, since 737 is not at its start.
bool IsShown(const TRow& row) {
    const std::string_view code = row.Text("vc_stock_code");
    return !Contains(code, "std") && !code.starts_with("737");
}

} // namespace

TfrmStockMove::TfrmStockMove(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockMove", "证券流通比例预警"}),
      PageControl1(this, "PageControl1", Pages) {
    SetContent(Column{
        PageControl1,
        Flow{Dates, Boxes},
        Flow{Row{btnQuery, KvBitBtn2}, GridButtons},
    });
    for (TLevelPage& page : PageControl1) {
        page.Grid.ColorByLevels({"status"});
        // The name is made from that of the grid, as in dxlGroupStockMove, so the three pages do
        // not share one.
        page.Grid.Define(Columns(page.Level), TPlainGrid{page.Grid.Name() + "StockMove"});
    }
    Dates.Start.SetText(DateStringBack(30));
    Boxes.Fill();
    PageControl1.Steer(Boxes);

    // The projects on offer depend on the department, so a click there fills their list anew.
    Boxes.Branch.OnClick = [this] { Boxes.FillProjects(); };
    btnQuery.OnClick = [this] { Refresh(); };
    KvBitBtn2.OnClick = [] { TfrmStockMoveSet(Application()).ShowModal(); };
}

bool TfrmStockMove::ReadyToRefresh() {
    // The start must lie strictly before the end, so a period of a single day is refused. If the
    // dates fail, the choice of an object is not checked, and the operator gets one message at a
    // time.
    return Require(Dates.Start.Date() < Dates.End.Date(), "起始日期必须小于终止日期") &&
           Boxes.RequireChoice(PageControl1.Active().Level);
}

void TfrmStockMove::DoRefresh() {
    TLevelPage& page = PageControl1.Active();
    // After a failure the grid shows no rows, so those of an earlier period or object cannot be
    // taken for the answer to this query.
    page.Load([&] { return PeriodRequest(page, Dates, Boxes).Send(); },
              {.OnFailure = TOnFailure::ShowNoRows, .Keep = IsShown});
}
