/*
 * Watches futures accounts on six tabs that share one panel of filters and one server function.
 * FPages describes what each tab has: its grid, the place remembered for the department box, its
 * threshold kinds, the heading of its notice and its level fields. pgcMainChange fits the panel to
 * the active entry, DoRefresh loads its grid and announces the rows above normal, and Get chooses
 * the request by tab. A new tab therefore needs an entry in FPages and, where its parameters
 * differ, a branch in Get.
 */
#include "monitors/assets/instruments/UFutures.h"

#include "framework/thresholds/AlertSetOptions.h"
#include "framework/thresholds/LevelNames.h"
#include "services/Kvutilsx.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Sql.h"

namespace {

constexpr int FuturesRisk = 6844;
// The values go to the server as l_action_in, so the numbers must not be changed for the sake of
// order.
enum TAction { PerAccount = 0, PerProduct = 1, Estimate = 2 };

/// The type of the configuration that turns the margin watch on.
constexpr std::string_view MarginWatchConfig = "8";

constexpr const char* AccountsHeader = "以下资金帐号达到设置值：";

/// Places in the department box; all futures windows share them.
int RiskBranchIndex, MarginBranchIndex, ProjectBranchIndex;

TCellFormat LevelAmong(const TStatusName& names) {
    // The format keeps a reference to the names, not a copy. That is why DictLevelNames can be
    // read at the end of the constructor, after the columns are defined, and also why the names
    // must outlive the columns.
    return Converted([&names](std::string_view code) { return names.Caption(ReplyInt(code)); });
}

const TStatusName FixedLevelNames = StandardLevelNames();
const TCellFormat Status = LevelAmong(FixedLevelNames);
const TCellFormat Received = Fixed(2).ShownAs(AsReceived);
// The server's ratios are percentages already.
const TCellFormat Ratio = Percent(3).ShownAs(Money);

// clang-format off
const TColumns RiskColumns{
    {"l_project_id",           "项目编号",    60},
    {"l_workgroup_id",         "资金帐号",    60},
    {"en_untransfered_invest", "保证金占用", 100, Received},
    {"en_current_rights",      "期末权益",   100, Received},
    {"en_bzjbl",               "风险率%",    100, Ratio},
    {"status",                 "状态",       100, LevelAmong(DictLevelNames)},
};

const TColumns MarginColumns{
    {"l_project_id",           "项目编号",               60},
    {"l_workgroup_id",         "资金帐号",               60},
    {"en_untransfered_invest", "保证金占用",            100, Received},
    {"l_margin_status",        "状态(保证金)",          100, Status},
    {"en_cash_asset",          "帐号现金资产",          100, Received},
    {"l_margin_status_cash",   "状态(保证金/现金资产)", 160, Status},
};

const TColumns ProjectColumns{
    {"l_project_id",           "项目编号",               60},
    {"l_workgroup_id",         "资金帐号",               60},
    {"en_current_rights",      "期货权益",               60, Fixed(0).ShownAs(Money)},
    {"en_project_total_asset", "项目总资产",            100, Fixed(2)},
    {"en_right_bl",            "期货权益占总资产比例%", 100, Ratio},
    {"l_right_bl_status",      "状态",                  100, Status},
};

// The four status fields here are named again in FPages, for colours and notices; a renamed field
// has to be changed in both places.
const TColumns ProductColumns{
    {"l_assetgroup_id",    "资产组编号",                            70},
    {"vc_assetgroup_name", "资产组名称",                            70},
    {"en_net_value",       "产品净值",                              80, Fixed(2)},
    {"en_current_rights",  "产品权益市值",                          80, Fixed(0).ShownAs(Money)},
    {"en_equity_ratio",    "期货市值占产品权益类市值%",            100, GivenPercent},
    {"en_net_ratio",       "期货市值占产品净值%",                  100, GivenPercent},
    {"en_over_sz1",        "超出比例期货市值(期货市值占产品净值)", 100, Fixed(2)},
    {"c_net_value_status", "状态(期货市值占产品净值)",             100, Status},
    {"en_actuals_ratio",   "期货市值占现货市值%",                  100, GivenPercent},
    {"en_over_sz2",        "超出比例期货市值(期货市值占现货市值)", 100, Fixed(2)},
    {"c_actuals_status",   "状态(期货市值占现货市值)",             100, Status},
    {"en_qy_ratio",        "期货权益占产品总资产%",                100, GivenPercent},
    {"c_qy_status",        "状态(期货权益占产品总资产)",           100, Status},
    {"en_account_ratio",   "现货帐户总资产占产品总资产%",          100, GivenPercent},
    {"c_account_status",   "状态(现货帐户总资产占产品总资产)",     100, Status},
};

const TColumns EstimateColumns{
    {"l_date",               "日期",          70},
    {"l_project_id",         "项目编号",      70},
    {"vc_project_name",      "项目名称",      70},
    {"l_workgroup_id",       "资金帐号",      70},
    {"en_begin_right",       "期初权益",      80, Fixed(2), Summed},
    {"en_available_balance", "可用资金",      80, Fixed(2), Summed},
    {"l_buy_amount",         "多头手数",     100, Fixed(2), Summed},
    {"l_sale_amount",        "空头手数",     100, Fixed(2), Summed},
    {"l_total_amount",       "合计",         100, Fixed(2), Summed},
    {"en_begin_margin",      "期初保证金",   100, Fixed(2), Summed},
    {"en_fy",                "持仓盈亏",     100, Fixed(2), Summed},
    {"en_close_profit",      "平仓盈亏",     100, Fixed(2), Summed},
    {"en_current_profit",    "当日盈亏",     100, Fixed(2), Summed},
    {"en_fare",              "手续费",       100, Fixed(2), Summed},
    {"en_end_margin",        "期末保证金",   100, Fixed(2), Summed},
    {"en_end_right",         "期末权益",     100, Fixed(2), Summed},
    {"en_current_balance",   "资金余额",     100, Fixed(2), Summed},
    {"en_loss",              "下日最大亏损", 100, Fixed(2), Summed},
    {"en_add_margin",        "追加保证金",   100, Fixed(2), Summed},
    {"en_risk_ratio",        "风险率%",      100, GivenPercent},
};
// clang-format on

/// False after a failure, which is shown.
bool HasSysConfig(std::string_view type) {
    // Stays false if the read raises, so after an error the caller leaves the margin tab hidden.
    bool found = false;
    ReportFailure({}, [&] {
        found = !ReadSql(" select 1 from kvdatrun2..sysconfig  where config_type = " +
                         StrToSQLStr(type))
                     .Empty();
    });
    return found;
}

} // namespace

// The entries of FPages stand in the order in which the sheets get their content below. An empty
// part switches something off: without a grid a refresh just sends the request, without a place
// the department box is hidden, without kinds the threshold button is hidden, and without a
// heading there is no notice. The fifth entry has no grid because FMarginWatch fills that tab.
TfrmFutures::TfrmFutures(TComponent& owner)
    : TMonitorForm(owner, {"TfrmFutures", "期货预警 ", 1100, 520}),
      // clang-format off
      FPages{{
          {&dxtlFutures,    &RiskBranchIndex,    "41,",    AccountsHeader, {"status"}},
          {&dxtlMargin,     &MarginBranchIndex,  "42,48,", AccountsHeader,
           {"l_margin_status", "l_margin_status_cash"}},
          {&dxProjectRight, &ProjectBranchIndex, "45,",    AccountsHeader, {"l_right_bl_status"}},
          {&dxtlNetValue,   nullptr, "50,51,52,53,", "以下资产组状态不正常：",
           {"c_net_value_status", "c_actuals_status", "c_qy_status", "c_account_status"}},
          {nullptr,         &ProjectBranchIndex},
          {&dxtlEstimate},
      }} // clang-format on
{
    tsFXRatio.SetContent(dxtlFutures);
    tsMargin.SetContent(dxtlMargin);
    tsProjectright.SetContent(dxProjectRight);
    tsFutureNetValue.SetContent(dxtlNetValue);
    tsProductMargin.SetContent(pnlRiskRatioWatch);
    tsRiskEstimate.SetContent(dxtlEstimate);
    Panel2.SetContent(Flow{Label1, cboBranch, lblAsset, kvchckAsset, lblProject, kvchckProject,
                           lblLoss, edtEstimate, lblLossPer, Row{btnQuery, btnSet},
                           Row{"刷新时间", hedSecond, "秒"}});
    SetContent(Column{pgcMain, Panel2});
    pgcMain.OnChange = [this] { pgcMainChange(); };
    btnQuery.OnClick = [this] { Refresh(); };
    btnSet.OnClick = [this] { btnSetClick(); };
    Timer1.OnTimer = [this] { RefreshIfQueried(); };

    DoAddColumns();
    KeepControlStates(TStateStore::Registry, "TKVEDIT|TKVCHECKCOMBO|TKVCOMBOBOX");
    // The defaults come after KeepControlStates, so that they go only into fields still empty, and
    // before Drive, so that the timer is tied to an edit that holds a value.
    if (hedSecond.GetEmpty())
        hedSecond.SetText("30");
    hedSecond.Drive(Timer1);
    if (edtEstimate.GetEmpty())
        edtEstimate.SetText("10");
    OpScope().FillBranches(cboBranch.EditItems());
    cboBranch.SetItemIndex(0);
    // Must come before the call of pgcMainChange below, which sets the box from the place of the
    // active page.
    RiskBranchIndex = MarginBranchIndex = ProjectBranchIndex = cboBranch.ItemIndex();
    OpScope().FillAssetGroups(kvchckAsset.EditItems());
    OpScope().FillProjects(kvchckProject.EditItems());
    tsProductMargin.SetVisible(HasSysConfig(MarginWatchConfig));
    // The margin watch is set up only where the configuration shows its tab.
    if (tsProductMargin.Visible())
        FMarginWatch.ShowIn(pnlRiskRatioWatch);
    // No change of tab has happened yet, so the panel is fitted to the first page by hand.
    pgcMainChange();
    DictLevelNames = ReadLevelNames();
}

void TfrmFutures::DoAddColumns() {
    const TWrappedGrid wrapped{
        .RowText = TRowText::Window, .RawColumns = false, .OwnLayout = TPlainGrid{}};
    dxtlEstimate.SetShowFooter(true);
    dxtlFutures.Define(RiskColumns, wrapped);
    dxtlMargin.Define(MarginColumns, wrapped);
    dxProjectRight.Define(ProjectColumns, wrapped);
    dxtlNetValue.Define(ProductColumns, wrapped);
    dxtlEstimate.Define(EstimateColumns, wrapped);

    for (const TPage& page : FPages)
        if (!page.Levels.empty())
            page.Grid->ColorByLevels(page.Levels);
    // Here the levels go by the company's own names.
    dxtlFutures.OnCustomDrawCell = [this](TCellPaint& cell) {
        DictLevelNames.SetStatusFont(dxtlFutures.Field(cell.Row, "status"), cell.Font);
    };
}

// Fits the panel to the active tab and puts back the department last queried there. If department
// 2 was queried on the first tab and 5 on the second, going back to the first selects 2 again. A
// choice that was never queried is lost on the way, as DoRefresh is what stores it.
void TfrmFutures::pgcMainChange() {
    const TPage& page = ActivePage();
    // Follows the tab, so that the margin watch is active just while its page is in front; the
    // shared panel is hidden meanwhile.
    FMarginWatch.Active = tsProductMargin.Active();
    Panel2.SetVisible(!FMarginWatch.Active);
    SetControlsVisible({&Label1, &cboBranch}, page.BranchIndex);
    SetControlsVisible({&lblAsset, &kvchckAsset}, tsFutureNetValue.Active());
    SetControlsVisible({&lblProject, &kvchckProject, &lblLoss, &edtEstimate, &lblLossPer},
                       tsRiskEstimate.Active());
    btnSet.SetVisible(page.KindList);
    if (page.Grid && page.BranchIndex)
        cboBranch.SetItemIndex(*page.BranchIndex);
}

bool TfrmFutures::ReadyToRefresh() {
    // Raises for an operator without a department, before the timer is set going.
    if (ActivePage().BranchIndex)
        StrToInt(cboBranch.GetAsString());
    return true;
}

void TfrmFutures::DoRefresh() {
    constexpr const char* ErrorPrefix = "预警查询出错：";
    const TPage& page = ActivePage();
    // Remembered before the load, so the place is kept even when the query fails.
    if (page.BranchIndex)
        *page.BranchIndex = cboBranch.ItemIndex();
    // No grid takes the rows here: the request is sent, its reply is dropped, and a failure is all
    // that gets shown.
    if (!page.Grid) {
        ReportFailure(ErrorPrefix, [this] { Get(); });
        return;
    }

    // Filled row by row during the load and announced afterwards in a single notice.
    TAlertList offenders;
    // The rows read before a failure are not the ones that the grid keeps: no notice then.
    const bool loaded = page.Grid->Load(
        [this] { return Get(); }, {.ErrorPrefix = ErrorPrefix,
                                   .OnFailure = TOnFailure::KeepRows,
                                   .OnRow = [&](const TRow& row) {
                                       // One level field above normal is enough. A margin row
                                       // whose l_margin_status is normal but whose
                                       // l_margin_status_cash is not still puts its account on the
                                       // list.
                                       if (!page.NoticeHeader || !AnyAboveNormal(row, page.Levels))
                                           return;
                                       // This page has a row for each asset group instead of each
                                       // account, so its notice names the group by number and
                                       // name.
                                       if (page.Grid == &dxtlNetValue)
                                           offenders.Add(row.Text("l_assetgroup_id"),
                                                         row.Text("vc_assetgroup_name"));
                                       else
                                           offenders.Add(row.Text("l_workgroup_id"));
                                   }});
    if (loaded && !offenders.Text().empty())
        PopForm.Announce(page.NoticeHeader, offenders.Text());
}

TReply TfrmFutures::Get() const {
    // All requests share this shape; the arguments are what differs. Projects and groups are
    // passed on as the texts of their controls.
    const auto send = [](TAction action, int branchId, std::string projects, std::string groups) {
        return Request(FuturesRisk)
            .Head()
            .Add("l_menu_id", 0)
            .Add("l_action_in", int{action})
            .Add("l_begin_date", 0)
            .Add("l_end_date", 0)
            .Add("l_branch_id", branchId)
            .Add("vc_project_id", projects)
            .Add("vc_workgroup_id", groups)
            .Send();
    };
    // The field of the accounts carries the asset groups, or the rate of the loss.
    if (tsFutureNetValue.Active())
        return send(PerProduct, -1, "", kvchckAsset.Text());
    // With the default rate of 10 this sends l_action_in 2, l_branch_id -1 and "10" in
    // vc_workgroup_id. Both this page and the asset group page hide the department box, so they
    // send -1 instead of its value.
    if (tsRiskEstimate.Active())
        return send(Estimate, -1, kvchckProject.Text(), edtEstimate.Text());
    // Serves the remaining tabs with one and the same request; their grids differ in the columns
    // they show.
    return send(PerAccount, cboBranch.GetAsInteger(), "", "");
}

void TfrmFutures::btnSetClick() {
    // A local object, so that the timer is held for as long as the dialog is open and no refresh
    // runs behind it.
    const TTimerPause pause(Timer1);
    const TObjectLevel& level = tsFutureNetValue.Active() ? AssetGroupLevel : BranchLevel;
    // The first tab shows its levels by the names in DictLevelNames, so its dialog is the variant
    // with own names. The button is hidden on pages without kinds, so KindList is set when this
    // runs from a click.
    const auto show = tsFXRatio.Active() ? ShowAlertSetWithOwnNames : ShowAlertSet;
    show({.KindList = ActivePage().KindList,
          .LevelType = level.LevelType,
          .GroupStatus = 1,
          .CallerMenuId = MenuId});
}
