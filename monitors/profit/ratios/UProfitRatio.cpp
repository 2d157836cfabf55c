/*
 * Shows profit and yield figures on four pages, by account, project, department and asset group,
 * from a start date up to today, and alerts the operator to objects whose watched levels are above
 * normal. DoRefresh queries the active page, finds once where the reply keeps the fields it needs,
 * and then lets each row pass through the grid's columns and the alert check. The level of the
 * floating ratio is worked out here, from intervals in the row; the column that shows it leaves it
 * in FFloatLevel, where the alert check picks it up. The fields shared in this way are valid for
 * one refresh, or for one row.
 */
#include "monitors/profit/ratios/UProfitRatio.h"

#include "framework/monitor/AlertLevels.h"
#include "framework/monitor/Intervals.h"
#include "framework/thresholds/AlertSetOptions.h"
#include "services/Kvutilsx.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/Switches.h"
#include "services/reference/SystemInfo.h"

#include <algorithm>

namespace {

constexpr int BranchProfit = 6800;
constexpr int ProjectProfit = 6801;
constexpr int GroupProfit = 6802;
constexpr int AssetGroupProfit = 6829;

// clang-format off
constexpr TLevelPageInfo Pages[] = {
    {AccountLevel, "TabSheet1", "帐号总盈亏比例预警", "dxlGroupProfit",
     GroupProfit, "帐号盈亏增幅查询出错："},
    {ProjectLevel, "TabSheet2", "项目总盈亏比例预警", "dxlProjectProfit",
     ProjectProfit, "项目盈亏增幅查询出错："},
    {BranchLevel, "TabSheet3", "部门总盈亏比例预警", "dxlBranchProfit",
     BranchProfit, "部门盈亏增幅查询出错："},
    {AssetGroupLevel, "TabSheet4", "资产组总盈亏比例预警", "dxlAssetgroupProfit",
     AssetGroupProfit, "资产组盈亏增幅查询出错："},
};
// clang-format on

constexpr TWatchedKind AlertKinds[] = {
    {"总盈亏状态", "total_profit_status"},    {"总盈亏增幅状态", "status"},
    {"总收益状态", "total_syl_status"},       {"收益率状态", "syl_status"},
    {"股票总盈亏状态", "stock_status"},       {"浮盈率状态", "float_status"},
    {"本期收益率状态", "current_syl_status"},
};

/// What the one level that the server leaves to us is worked out from: the intervals of the five
/// levels, and the figure.
constexpr std::string_view FloatLevelFields[] = {"alert_ratio1", "alert_ratio2", "alert_ratio3",
                                                 "alert_ratio4", "alert_ratio5", "float_en_ratio"};
// Every row reads them, so they are found once per reply.
static_assert(std::tuple_size_v<TFloatColumns> == std::size(FloatLevelFields));

/// Where a reply keeps the fields, one column for each, as TReply::IndexOf tells.
template <class TColumnList>
TColumnList ColumnsOf(const TReply& reply, const auto& fields, TColumnList columns) {
    // Writes over the elements that are there and adds none, so the caller must pass a container
    // that already has one place per field. The nth position belongs to the nth field.
    std::ranges::transform(fields, columns.begin(),
                           [&](std::string_view field) { return reply.IndexOf(field); });
    return columns;
}

/// A field that the reply lacks is looked up by name, and so raises as any other would. Sets with
/// an end that is no number are added to the unreadable ones.
std::string_view FloatLevel(const TRow& row, const TFloatColumns& columns,
                            TLevelIntervalsCache& sets, TStringList& unreadable) {
    const std::span<const std::string_view> items = row.Items();
    // Reads by position where one is known, which spares a search by name in each row. The number
    // is an index into FloatLevelFields: 0 to 4 are the intervals and 5 is the figure.
    const auto text = [&](int field) {
        return columns[field] ? items[*columns[field]] : row.Text(FloatLevelFields[field]);
    };
    // The five texts together pick the set, so rows with the same intervals can share one.
    return sets.Of({text(0), text(1), text(2), text(3), text(4)})
        .LevelOf(TField(text(5)).GetAsFloat(), unreadable);
}

TColumns Columns(const TObjectLevel& level, bool totalStatusMode, std::string_view& floatLevel,
                 const TFloatColumns& floatColumns, TLevelIntervalsCache& floatSets,
                 TStringList& unreadable) {
    // Without the switch these columns are hidden and not left out, so the set of columns is the
    // same in both modes.
    const TColumnOptions totals{.Visible = totalStatusMode};
    const TColumnOptions hiddenSum{.Visible = false, .Sum = true};
    // Takes everything by reference, since the columns are defined once while DoRefresh changes
    // these objects at each load. They must live as long as the grid formats rows.
    const TCellFormat floatLevelName =
        Computed([&floatLevel, &floatColumns, &floatSets, &unreadable](const TRow& row) {
            // More than a local result: AboveNormal reads this level for the same row, so the cell
            // has to be worked out before the row is offered to the alerts.
            floatLevel = FloatLevel(row, floatColumns, floatSets, unreadable);
            return std::string(AlertLevelName(floatLevel));
        });
    // clang-format off
    return {
        {"l_start_date",        "起始日期",           80},
        {"l_end_date",          "终止日期",           80},
        {level.IdField,         level.IdCaption,      80},
        {level.NameField,       level.NameCaption,   100},
        {"begin_profit",        "期初总盈亏",         80, Money},
        {"end_profit",          "期末总盈亏",         80, Money},
        {"total_profit",        "总盈亏",             80, Money, totals},
        {"total_profit_status", "总盈亏状态",         80, LevelName, totals},
        {"en_ratio",            "总盈亏增幅(%)",     100, Money},
        {"status",              "总盈亏增幅状态",    100, LevelName},
        {"begin_invest",        "期初投入",          100, Money},
        {"total_asset",         "总资产",            100, Money},
        {"total_syl",           "总收益",            100, Money, totals},
        {"total_syl_status",    "总收益状态",        100, LevelName, totals},
        {"syl",                 "收益率(%)",         100, Money},
        {"syl_status",          "收益率状态",        100, LevelName},
        {"stock_profit",        "股票总盈亏",        100, Money},
        {"stock_en_ratio",      "股票总盈亏比例(%)", 100, Money},
        {"stock_status",        "股票总盈亏状态",    100, LevelName},
        {"untransfered_invest", "证券总成本",        100, Money},
        {"price_asset",         "证券总市值",        100, Money},
        {"float_en_ratio",      "浮盈率(%)",         100, Money},
        {"float_status",        "浮盈率状态",        100, floatLevelName},
        {"en_enable_balance",   "可用资金",           80, Fixed(2).ShownAs(Money), hiddenSum},
        {"en_net_value",        "单位净值",          100, Price.ShownAs(CommaDecimals(4)), Hidden},
        {"current_syl",         "本期收益率(%)",     100, Money, Hidden},
        {"current_syl_status",  "本期收益率状态",    100, LevelName, Hidden},
    };
    // clang-format on
}

} // namespace

TfrmProfitRatio::TfrmProfitRatio(TComponent& owner)
    : TMonitorForm(owner, {"TfrmProfitRatio", "总盈亏比例预警", 999, 472}),
      PageControl1(this, "PageControl1", Pages), cboalert(this, "cboalert", AlertKinds) {
    SetContent(Column{
        PageControl1,
        Flow{Row{"起始日期", edtDate}, Accounts.Label, Accounts.Box, Projects.Label, Projects.Box,
             Departments.Label, Departments.Box, AssetGroups.Label, AssetGroups.Box,
             Row{"报警类型", cboalert}, chkBonus},
        Flow{Row{btnRefresh, btnSet}, GridButtons, Row{chkSound, chkMsgBox},
             Row{"刷新", hedSecond, "秒"}},
    });
    // The boxes take turns in one place.
    for (const TLevelPage& page : PageControl1) {
        // Bound by reference, so the calls below move the form's own controls.
        auto& [label, box] = BoxOf(page.Level);
        label.SetLeft(189);
        box.SetLeft(243);
        box.SetValueWidth(20);
    }
    DoAddColumns();
    BindMenus();
    PageControl1.OnChange = [this] { PageControl1Change(); };
    btnRefresh.OnClick = [this] { RefreshUnlessFutureDate("起始日期不能大于今天！"); };
    tmrTimer.OnTimer = [this] {
        // With 0 seconds a tick does nothing, which leaves refreshing to the operator.
        if (hedSecond.GetAsInteger() != 0)
            RefreshIfQueried();
    };

    edtDate.SetDate(SystemInfo().GetLastInitDate());
    // Called by hand because OnChange runs only on a change of page. Until then the four boxes,
    // all put at the same place, would cover one another.
    PageControl1Change();
    FillBoxes();
    KeepControlStates(TStateStore::RegistryByIniPath,
                      "TKVEDIT|TKVCOMBOBOX|TKVCHECKCOMBO|TCHECKBOX");
    hedSecond.Drive(tmrTimer);
    BindWithRight(btnSet, Right::ProfitRatioThresholds, [this] { btnSetClick(); });
}

void TfrmProfitRatio::DoAddColumns() {
    // Read once, when the form is built: a switch changed later shows in the next form that is
    // opened.
    const bool TotalStatusMode = IsSwitchOn(Switch::TotalProfitStatus);
    for (TLevelPage& page : PageControl1) {
        // In this mode the two total levels alone colour a row. The columns of the other levels
        // can still be seen, but a raised yield level, for one, gives no colour.
        if (TotalStatusMode)
            page.Grid.ColorByLevels({"total_profit_status", "total_syl_status"});
        else
            page.Grid.ColorByLevels(
                {"status", "syl_status", "stock_status", "float_status", "current_syl_status"});
        page.Grid.Define(Columns(page.Level, TotalStatusMode, FFloatLevel, FFloatColumns,
                                 FFloatSets, FUnreadableIntervals),
                         TWrappedGrid{.ColumnsVersion = page.Level == AssetGroupLevel ? 3 : 6,
                                      .RowText = TRowText::Window});
    }
}

void TfrmProfitRatio::BindMenus() {
    PageControl1.Of(AccountLevel).Grid.SetPopupMenu(mnp1);
    PageControl1.Of(ProjectLevel).Grid.SetPopupMenu(mnpHideProject);
    PageControl1.Of(AssetGroupLevel).Grid.SetPopupMenu(pmHideFrozenGroup);
    // Each toggle is part of the query, so the rows shown are out of date once it changes and are
    // asked for again.
    for (TFrozenToggle* frozen : {&mniHideWorkGroup, &mniHideProject, &mniComputeFrozenGroup})
        frozen->OnToggle = [this] { RefreshUnlessFutureDate("基期不能大于今天"); };
    // Three menu items, one setting: whichever is clicked, the same alert sound is chosen.
    mniN1.OnClick = mniN2.OnClick = mni2.OnClick = [this] { Alerts.Sound.Choose(); };
}

void TfrmProfitRatio::FillBoxes() {
    OpScope().FillBranches(Departments.Box.EditItems(), TBranchMode::GrantedAndOwn);
    OpScope().FillProjects(Projects.Box.EditItems());
    OpScope().FillWorkgroups(Accounts.Box.EditItems());
    OpScope().FillAssetGroups(AssetGroups.Box.EditItems());
}

// The last branch takes whatever is not one of the first three levels, so a page with a further
// level would get the box of the asset groups without any error. The result is a reference,
// through which callers change the control.
TfrmProfitRatio::TObjectBox& TfrmProfitRatio::BoxOf(const TObjectLevel& level) {
    return level == AccountLevel   ? Accounts
           : level == ProjectLevel ? Projects
           : level == BranchLevel  ? Departments
                                   : AssetGroups;
}

// Shows the label and the box of the active page and hides the other three pairs.
void TfrmProfitRatio::PageControl1Change() {
    for (const TLevelPage& page : PageControl1) {
        auto& [label, box] = BoxOf(page.Level);
        SetControlsVisible({&label, &box}, page.Sheet.Active());
    }
}

void TfrmProfitRatio::RefreshUnlessFutureDate(std::string_view complaint) {
    // Today itself is accepted, and then the period is a single day, as QueryProfit ends it today.
    // The callers give their own wording of the complaint.
    if (Require(edtDate.Date() <= GetDate(), complaint, mbOK))
        Refresh();
}

void TfrmProfitRatio::DoRefresh() {
    TLevelPage& page = PageControl1.Active();
    const TStringList watched = cboalert.WatchedFields();
    // Empty until the query below has its reply. The row check holds a reference to it, so it sees
    // the positions once they are found.
    std::vector<std::optional<int>> watchedColumns;
    const auto offerToAlerts = [&](const TRow& row) {
        // Once the list is full the rows are no longer examined, as nothing more could be added.
        if (!Alerts.Full() && AboveNormal(row, watched, watchedColumns))
            Alerts.Add(row.Text(page.Level.IdField), row.Text(page.Level.NameField));
    };
    // Both lists are filled row by row during the load, so they are emptied before it; otherwise
    // findings of the last refresh would be told again.
    Alerts.Clear();
    FUnreadableIntervals.clear();
    // The result is kept because a failed load may have gone through only some of the rows. Its
    // list of unreadable sets would then look like a change from the last one.
    const bool loaded = page.Load(
        [&] {
            TReply reply = QueryProfit(page);
            // Positions hold for one reply only, so both sets of them are found anew here, after
            // the query and before any row is read.
            FFloatColumns = ColumnsOf(reply, FloatLevelFields, TFloatColumns());
            FFloatSets.Clear();
            watchedColumns =
                ColumnsOf(reply, watched, std::vector<std::optional<int>>(watched.size()));
            return reply;
        },
        {.Selection = TSelection::SamePlace, .OnRow = offerToAlerts});
    Alerts.Notify(Concat("以下", page.Level.Noun, "状态不正常："));
    // Told once for all rows, and again only when the sets change, in a box that leaves the
    // timer going.
    if (loaded)
        IntervalFaults.Found(
            PageControl1.ActivePageIndex(), FUnreadableIntervals,
            [](std::string_view sets) { return Concat(UnreadableIntervals, "\n", sets); });
}

TReply TfrmProfitRatio::QueryProfit(const TLevelPage& page) {
    Request request(page.Function);
    request.Head().Add("l_start_date", edtDate.Date()).Add("l_end_date", GetDate());
    // Three levels send the state of their own toggle. A department has none, so its request goes
    // without such a field.
    if (page.Level == AccountLevel)
        request.Add("l_workgroup_status", mniHideWorkGroup.Status());
    else if (page.Level == ProjectLevel)
        request.Add("l_project_status", mniHideProject.Status());
    else if (page.Level == AssetGroupLevel)
        request.Add("l_workgroup_status", mniComputeFrozenGroup.Status());
    // The text of the box goes out as it stands, in a field for a list of ids, and is not turned
    // into a number.
    return request.Add(page.Level.IdListField, BoxOf(page.Level).Box.Text())
        .Add("vc_check", chkBonus.Checked() ? "1," : "0,")
        .Send();
}

// The two lists run side by side: levelColumns[n] is the position of levelFields[n], so they must
// be equally long. One raised level is enough. With watched codes 0, 2 and 0 the answer is true at
// the second, and the third is not read.
bool TfrmProfitRatio::AboveNormal(const TRow& row, const TStringList& levelFields,
                                  const std::vector<std::optional<int>>& levelColumns) const {
    for (std::size_t kind = 0; kind < levelFields.size(); ++kind) {
        const std::string& field = levelFields[kind];
        const std::optional<int> column = levelColumns[kind];
        // The floating level comes first in the choice, as it is taken from FFloatLevel and not
        // from the reply. Another field without a known position is looked up by name.
        const std::string_view code = field == "float_status" ? FFloatLevel
                                      : column                ? row[*column]
                                                              : row.Text(field);
        if (ReplyInt(code) >= 1)
            return true;
    }
    return false;
}

void TfrmProfitRatio::btnSetClick() {
    // Holds the timer until this method ends, so no refresh starts from it while the thresholds
    // are being set.
    const TTimerPause pause(tmrTimer);
    ShowAlertSet({.KindList = "1,11,21,31,32,33,44,",
                  .LevelType = PageControl1.Active().Level.LevelType,
                  .GroupStatus = mniHideWorkGroup.Status(),
                  .ProjectStatus = mniHideProject.Status(),
                  .CallerMenuId = MenuId});
}
