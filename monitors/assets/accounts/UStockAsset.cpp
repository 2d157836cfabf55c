/*
 * Shows what share of total assets the stock holdings make up, on one tab each for accounts,
 * projects and departments. The tabs share the filter controls, the popup menu and a single timer.
 * Both buttons and the timer go through Refresh, which loads the active tab only, and IsShown then
 * drops rows the user has chosen to hide. The tick of mniShowAll is shared state: it goes into the
 * query, decides what the boxes offer and is handed to the threshold dialog.
 */
#include "monitors/assets/accounts/UStockAsset.h"

#include "framework/thresholds/AlertSetOptions.h"
#include "services/ModuleServices.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/OperatorScope.h"

namespace {

constexpr int BranchStockAsset = 6806;
constexpr int ProjectStockAsset = 6807;
constexpr int GroupStockAsset = 6808;

/// The stock code of the row that sums up an object's holdings.
constexpr std::string_view TotalCode = "ALL";

// clang-format off
constexpr TLevelPageInfo Pages[] = {
    {AccountLevel, "TabSheet1", "帐号股票资产比例预警", "dxlGroupStockAsset",
     GroupStockAsset, "帐号股票资产查询出错："},
    {ProjectLevel, "TabSheet2", "项目股票资产比例预警", "dxlProjectStockAsset",
     ProjectStockAsset, "项目股票资产查询出错："},
    {BranchLevel, "TabSheet3", "部门股票资产比例预警", "dxlBranchStockAsset",
     BranchStockAsset, "部门股票资产查询出错："},
};
// clang-format on

TColumns Columns(const TObjectLevel& level) {
    // The same formats serve the figures of the day and those of the five-day average, so the two
    // sets of columns can be compared directly.
    const TCellFormat amount = Fixed(2).ShownAs(Money);
    const TCellFormat ratio = Percent(2).ShownAs(TwoDecimals);
    const TCellFormat direction = AsReceived.ShownAs(DictCaption(Dict::BuySell));
    // clang-format off
    TColumns columns{
        {level.IdField,            level.IdCaption,            80},
        {level.NameField,          level.NameCaption,          80},
        {"l_date",                 "日期",                     80},
        {"vc_stock_code",          "股票代码",                 80},
        {"vc_stock_name",          "股票名称",                 80},
        {"stockasset",             "市值资产",                 80, amount},
        {"stockratio",             "占总资产比例%",           150, ratio},
        {"status",                 "状态",                     80, LevelName},
        {"c_bs",                   "买卖方向",                 60, direction},
        {"en_untransfered_invest", "资金占用",                 60, amount},
        {"cbratio",                "成本占总资产比例%",        60, ratio},
        {"stockasset_5",           "市值资产(五日均价)",       80, amount},
        {"stockratio_5",           "占总资产比例(五日均价)%", 150, ratio},
        {"status_5",               "状态(五日均价)",           80, LevelName},
    };
    // clang-format on
    if (level == AccountLevel)
        columns.push_back({"en_invest_ratio", "成本占净资产比例%", 120, ratio});
    return columns;
}

} // namespace

TfrmStockAsset::TfrmStockAsset(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockAsset", "股票资产比例预警", 1280}),
      PageControl1(this, "PageControl1", Pages) {
    SetContent(Column{
        PageControl1,
        Flow{Dates, Objects, Row{"状态", cboStatus}, Row{"报警类型", hcmbType}},
        Flow{Row{btnQuery, KvBitBtn2}, Row{chkAssetZero, chkShowSingle},
             Row{"刷新间隔", hedSecond, "秒", hbbRefresh}},
    });
    CloseImeOfControls(*this);
    for (TLevelPage& page : PageControl1) {
        // Two statuses count for the colour, that of the current value and that of the five-day
        // average.
        page.Grid.ColorByLevels({"status", "status_5"});
        page.Grid.Define(Columns(page.Level), TWrappedGrid{.RowText = TRowText::Window});
        page.Grid.SetPopupMenu(pm1);
    }
    PageControl1.Steer(Objects);
    Objects.Branch.OnChange = [this] { FillProjects(TSource::Active); };
    // One handler serves the query button, the refresh button and the timer, so a timed refresh
    // uses the filters as they stand at that moment.
    btnQuery.OnClick = hbbRefresh.OnClick = Timer1.OnTimer = [this] { Refresh(); };
    mniShowAll.OnClick = [this] { mniShowAllClick(); };
    // Bound before the stored states are restored below, so that a change of the interval made
    // there can reach the timer too.
    hedSecond.OnChange = [this] { Timer1.SetSeconds(hedSecond.GetAsInteger()); };

    FillBoxes(TSource::Active);
    Dictionary().FillItems(Dict::AlertStatus, cboStatus.EditItems());
    // The first entry is only a default. It has to be set before KeepControlStates, or it would
    // overwrite the choice restored from the registry.
    hcmbType.SetItemIndex(0);
    KeepControlStates(TStateStore::Registry, "TKVEDIT|TKVCHECKCOMBO|TKVCHECKBOX|TKVCOMBOBOX");
    // An interval that is empty after the restore becomes 60 seconds, not the 20 the edit is
    // created with.
    if (hedSecond.GetEmpty())
        hedSecond.SetText("60");
    BindWithRight(KvBitBtn2, Right::StockAssetThresholds, [this] { KvBitBtn2Click(); });
}

// The projects come last because FillProjects reads the text of the department box that is filled
// here first.
void TfrmStockAsset::FillBoxes(TSource source) {
    OpScope().FillBranches(Objects.Branch.EditItems(), TBranchMode::Granted, source);
    OpScope().FillWorkgroups(Objects.Account.EditItems(), source);
    FillProjects(source);
}

void TfrmStockAsset::FillProjects(TSource source) {
    OpScope().FillProjectsInBranches(Objects.Project.EditItems(), Objects.Branch.Text(), source);
}

void TfrmStockAsset::DoRefresh() {
    // The other tabs keep what they last loaded until they are active during a refresh.
    TLevelPage& page = PageControl1.Active();
    page.Load([&] { return QueryStockAsset(page); },
              {.Keep = [this](const TRow& row) { return IsShown(row); }});
}

TReply TfrmStockAsset::QueryStockAsset(const TLevelPage& page) {
    Request request = PeriodRequest(page, Dates);
    // The project function is also given a department id, sent as 0. Ticked departments take
    // effect earlier, by limiting which projects the box offers.
    if (page.Level == ProjectLevel)
        request.Add(BranchLevel.IdField, 0);
    return request.Add(page.Level.IdListField, Objects.Of(page.Level).Text())
        .Add("l_action_in", hcmbType.GetAsInteger())
        .Add("vc_check", mniShowAll.Checked() ? "1," : "0,")
        .Add("vc_status", cboStatus.Text())
        .Send();
}

// The two ticks work independently, and each can only hide rows. With both ticked, a stock worth 0
// goes and so does the "ALL" row, while a stock worth 0.01 stays, since the comparison is with
// exactly zero.
bool TfrmStockAsset::IsShown(const TRow& row) const {
    if (chkAssetZero.Checked() && row.Float("stockasset") == 0)
        return false;
    return !chkShowSingle.Checked() || row.Text("vc_stock_code") != TotalCode;
}

void TfrmStockAsset::mniShowAllClick() {
    // The query runs first, with the ticks as they stand, and only then are the lists refilled
    // with all objects or just the active ones.
    Refresh();
    FillBoxes(mniShowAll.Checked() ? TSource::All : TSource::Active);
}

void TfrmStockAsset::KvBitBtn2Click() {
    // Holds the timer until the method returns, so no timed refresh runs behind the dialog. The
    // object needs its name: an unnamed temporary would end with its own statement.
    const TTimerPause pause(Timer1);
    // The one menu tick stands for the accounts, projects and departments alike.
    const int showAll = mniShowAll.Checked() ? 1 : 0;
    ShowAlertSet({.KindList = "3,49,",
                  .LevelType = PageControl1.Active().Level.LevelType,
                  .GroupStatus = showAll,
                  .ProjectStatus = showAll,
                  .BranchStatus = showAll,
                  .CallerMenuId = MenuId});
}
