/*
 * Shows floating profit ratios on three pages, by department, project and account, for a period
 * and an object that the operator picks. A refresh, started by the button or the timer, passes
 * ReadyToRefresh and then loads the active page. On the department page the status of a row is not
 * read from the reply but worked out by FBands, which DoRefresh renews before each load. A check
 * item in that page's menu shows the holding ratio and also decides whether the threshold dialog
 * opens with one band or several.
 */
#include "monitors/profit/ratios/UFloatProfitRatio.h"

#include "framework/grid/GridColumns.h"
#include "monitors/profit/ratios/UFloatProfitRatioSet.h"
#include "platform/forms/Application.h"
#include "services/reference/Dictionaries.h"

namespace {

constexpr int BranchFloatProfit = 6832;
constexpr int ProjectFloatProfit = 6833;
constexpr int GroupFloatProfit = 6834;

// Both numbers agree with the places of c_bs and branch_float_ratio in Columns, counted from 1. A
// column put in before them moves those places.
constexpr int DirectionTag = 11;
constexpr int HoldingRatioTag = 12;

// clang-format off
constexpr TLevelPageInfo Pages[] = {
    {BranchLevel, "tbsBranchFloatProfitRatio", "部门股票浮盈率预警", "dxlBranchFloatProfitRatio",
     BranchFloatProfit, "部门股票浮盈率查询出错："},
    {ProjectLevel, "tbsProjectFloatProfitRatio", "项目股票浮盈率预警", "dxlProjectFloatProfitRatio",
     ProjectFloatProfit, "项目股票浮盈率查询出错："},
    {AccountLevel, "tbsGroupFloatProfitRatio", "帐号股票浮盈率预警", "dxlGroupFloatProfitRatio",
     GroupFloatProfit, "帐号股票浮盈率查询出错："},
};
// clang-format on

/// The levels of a department's holdings are the ones that the server leaves to us.
TColumns Columns(const TObjectLevel& level, TBranchBands& bands) {
    const bool branch = level == BranchLevel;
    // Keeps a reference to the form's FBands and no copy: the columns are defined once, in the
    // constructor, yet have to use the bands of the latest refresh.
    const TCellFormat bandLevelName = Computed([&bands](const TRow& row) {
        return std::string(NameOf(bands.EvaluateBranchLevel(row.Float("branch_float_ratio"),
                                                            row.Float("float_profit_ratio"))));
    });
    // clang-format off
    TColumns columns{
        {level.IdField,         level.IdCaption,   80},
        {level.NameField,       level.NameCaption, 80},
        {"l_date",              "日期",            80},
        {"vc_stock_code",       "证券代码",        80},
        {"vc_stock_name",       "证券名称",        80},
        {"float_profit",        "浮动盈亏",        80},
        {"transfered_invest",   "已转成本投资",    80},
        {"untransfered_invest", "未转成本投资",    80},
        {"float_profit_ratio",  "浮盈率%",         80, TwoDecimals},
        {"status",              "状态",            80, branch ? bandLevelName : LevelName},
        {"c_bs",                "买卖方向",        branch ? 80 : 60, DictCaption(Dict::BuySell)},
    };
    // clang-format on
    if (branch)
        columns.push_back({"branch_float_ratio", "部门持仓比例", 80, TwoDecimals});
    return columns;
}

} // namespace

TfrmFloatProfitRatio::TfrmFloatProfitRatio(TComponent& owner)
    : TMonitorForm(owner,
                   {"TfrmFloatProfitRatio", "股票浮动盈亏率预警", 756, 453, /*Maximized=*/true}),
      pagcMain(this, "pagcMain", Pages) {
    SetContent(Column{
        pagcMain,
        Flow{Dates, Objects},
        Flow{Row{btnQuery, btnAlertSet}, GridButtons},
    });
    DoAddColumns();
    pagcMain.Of(BranchLevel).Grid.SetPopupMenu(mnpBranch);
    pagcMain.Steer(Objects, [this] { Objects.FillProjects(); });
    for (const TLevelPage& page : pagcMain)
        Objects.Of(page.Level).SetValueWidth(40);
    Objects.Fill();

    // The projects on offer depend on the department, so they are filled again when its box is
    // left.
    Objects.Branch.OnExit = [this] { Objects.FillProjects(); };
    mniBranch.OnClick = [this] { ShowHoldingRatio(); };
    btnQuery.OnClick = [this] { Refresh(); };
    btnAlertSet.OnClick = [this] { btnAlertSetClick(); };
    Timer.OnTimer = [this] { RefreshIfPageQueried(); };
}

void TfrmFloatProfitRatio::DoAddColumns() {
    for (TLevelPage& page : pagcMain) {
        page.Grid.ColorByLevels({"status"});
        page.Grid.Define(Columns(page.Level, FBands), TPlainGrid{.Key = Concat(page.GridName, "1"),
                                                                 .PrintSetUp = TIniSetUp::Loaded});
        SetColumnsVisibleByTag({DirectionTag}, page.Grid, false);
    }
    // Comes after the loop because the column must exist before it can be hidden; this brings it
    // in line with the menu item from the start.
    ShowHoldingRatio();
}

void TfrmFloatProfitRatio::ShowHoldingRatio() {
    SetColumnsVisibleByTag({HoldingRatioTag}, pagcMain.Of(BranchLevel).Grid, mniBranch.Checked());
}

bool TfrmFloatProfitRatio::ReadyToRefresh() {
    const TObjectLevel& level = pagcMain.Active().Level;
    // The checks stop at the first that fails. The project page needs a department as well as a
    // project, and asks for the department first; the other two pages need just their own object.
    return Dates.RequireOrder() && (level != ProjectLevel || Objects.RequireChoice(BranchLevel)) &&
           Objects.RequireChoice(level);
}

void TfrmFloatProfitRatio::DoRefresh() {
    TLevelPage& page = pagcMain.Active();
    // Must come before the load, whose rows are evaluated with it. A new object also drops the
    // thresholds read for the last refresh, so changed ones take effect.
    FBands = TBranchBands(Objects.Branch.GetAsInteger());
    page.Load([&] { return PeriodRequest(page, Dates, Objects).Send(); });
}

void TfrmFloatProfitRatio::btnAlertSetClick() {
    // While the holding ratio is hidden the dialog gets a single band, so the operator does not
    // edit bands by a figure that he cannot see.
    const TBandMode BranchBandMode = mniBranch.Checked() ? TBandMode::Several : TBandMode::Single;
    TfrmFloatProfitRatioSet(Application(), BranchBandMode).ShowModal();
}
