/*
 * Runs a monitor window with one grid page per object level and raises alerts for securities whose
 * watched status is above normal. The constructor reads the confirmation switch, defines the
 * columns, binds the events, fills the boxes and restores their saved states, in that order,
 * before it applies the reference cost and starts the timer. Clicks, menu toggles and timer ticks
 * lead to a refresh, which queries the active page, offers the loaded rows to the alert list and
 * announces that list at the end. The controls are the shared state: each request is built from
 * them anew.
 */
#include "monitors/profit/ratios/UStockProfit.h"

#include "framework/thresholds/AlertSetOptions.h"
#include "monitors/profit/ratios/Confirmation.h"
#include "monitors/profit/ratios/UCheckNewStock.h"
#include "platform/system/Numbers.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/Switches.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int BranchStockProfit = 6803;
constexpr int ProjectStockProfit = 6804;
constexpr int GroupStockProfit = 6805;

constexpr int ColumnsVersion = 3;

// clang-format off
constexpr TLevelPageInfo Pages[] = {
    {AccountLevel, "TabSheet1", "帐号股票盈亏比例预警", "dxlGroupStockProfit",
     GroupStockProfit, "帐号股票总盈亏查询出错："},
    {ProjectLevel, "TabSheet2", "项目股票盈亏比例预警", "dxlProjectStockProfit",
     ProjectStockProfit, "项目股票总盈亏查询出错："},
    {BranchLevel, "TabSheet3", "部门股票盈亏比例预警", "dxlBranchStockProfit",
     BranchStockProfit, "部门股票总盈亏查询出错："},
};
// clang-format on

constexpr TWatchedKind AlertKinds[] = {
    {"总盈亏", "status"},          {"收益率", "syl_status"},      {"浮盈率", "fdyk_status"},
    {"当期损益", "l_dqsy_status"}, {"浮动盈亏", "l_fdyk_status"},
};

// Blanks a cell whose text reads as zero, so "0" gives an empty cell; another number keeps its
// text unchanged.
std::string UnlessZero(std::string_view text) {
    return std::string(TryReplyInt(text) == 0 ? "" : text);
}

// Three outcomes: 0 leaves the cell blank, 1 gives the confirmed wording, and any other code, such
// as 2, reads as "未确认".
std::string ConfirmationText(std::string_view code) {
    const int status = ReplyInt(code);
    return std::string(status == 0 ? "" : status == 1 ? Confirmed : "未确认");
}

// The three confirmation columns are defined in both modes and confirmMode changes only their
// visibility, so the positions of the columns do not depend on the switch.
TColumns Columns(const TObjectLevel& level, bool confirmMode) {
    const TCellFormat confirmation = Converted(ConfirmationText);
    const TColumnOptions confirming{.Visible = confirmMode};
    // clang-format off
    return {
        {level.IdField,            level.IdCaption,     80},
        {level.NameField,          level.NameCaption,   80},
        {"l_date",                 "日期",              80},
        {"vc_stock_code",          "股票代码",          80},
        {"vc_stock_name",          "股票名称",          80},
        {"stockprofit",            "总盈亏",            80, Money, Hidden},
        {"stockratio",             "占总盈亏(%)",       80, TwoDecimals, Hidden},
        {"status",                 "总盈亏状态",        80, LevelName, Hidden},
        {"invest",                 "总投入成本",       100, Money, Hidden},
        {"syl",                    "收益率(%)",         80, TwoDecimals, Hidden},
        {"syl_status",             "收益率状态",        80, LevelName, Hidden},
        {"en_stock_asset",         "市值",             100, Money},
        {"en_untransfered_invest", "成本",             100, Money},
        {"fdyk_ratio",             "浮盈率(%)",         80, TwoDecimals},
        {"fdyk_status",            "浮盈率状态",        80, LevelName},
        {"en_dqsy_ratio",          "当期损益比例(%)",  100, TwoDecimals, Hidden},
        {"l_dqsy_status",          "当期损益比例状态", 100, LevelName, Hidden},
        {"en_fdyk_ratio",          "浮动盈亏比例(%)",  100, TwoDecimals, Hidden},
        {"l_fdyk_status",          "浮动盈亏比例状态", 100, LevelName, Hidden},
        {"l_op_code",              "操作员",            80, Converted(UnlessZero), confirming},
        {"l_validate_date",        "确认日期",          80, Converted(UnlessZero), confirming},
        {"c_validate_status",      "确认状态",          80, confirmation, confirming},
        {"en_dqsy",                "当期损益",         100, TwoDecimals, Hidden},
    };
    // clang-format on
}

} // namespace

TfrmStockProfit::TfrmStockProfit(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockProfit", "股票盈亏比例预警 ", 1105, 501}),
      PageControl1(this, "PageControl1", Pages), cboalert(this, "cboalert", AlertKinds) {
    if (IsSwitchOn(Switch::NewStockReminder))
        ShowNewStockReminder();

    SetContent(Column{
        PageControl1,
        Flow{Dates, Objects, Row{lb1, cboFdykStatus}, Row{lb2, cboalert}},
        Flow{Row{btnQuery, btnSet}, Row{hcbxckcb, chkBonus, hcbShowAll, chkValidate},
             Row{cbSound, cbMsgBox}, Row{"刷新间隔", hedSecond, "秒"}},
    });
    // Read before anything that depends on it: the tick box, the confirm menu items, the columns
    // and later the "l_falg" field of each request.
    ConfirmMode = IsSwitchOn(Switch::ConfirmAlerts);
    chkValidate.SetVisible(ConfirmMode);
    for (TMenuItem* item : {&mniN1, &mniN2, &mniN3, &mniN4, &mni1, &mniN5})
        item->SetVisible(ConfirmMode);
    DoAddColumns(ConfirmMode);
    PageControl1.Steer(Objects);
    BindMenus();
    BindBoxes();
    btnQuery.OnClick = [this] { Refresh(); };

    OpScope().FillBranches(Objects.Branch.EditItems(), TBranchMode::GrantedAndOwn);
    OpScope().FillWorkgroups(Objects.Account.EditItems());
    Dictionary().FillItems(Dict::AlertStatus, cboFdykStatus.EditItems());
    // Must stay ahead of the lines below, which take the watched kinds and the bonus and reference
    // cost ticks as they were restored.
    KeepControlStates(TStateStore::Registry, "TKVEDIT|TKVCHECKCOMBO|TKVCHECKBOX|TKVCOMBOBOX");
    ColorByWatchedKinds();
    // ApplyReferenceCost saves this tick only while the reference cost is on. Without this line a
    // window that opens with the bonus ticked and the reference cost off would lose the bonus
    // tick, because the saved value would still be false.
    SavedBonusChecked = chkBonus.Checked();
    ApplyReferenceCost();
    StartTimer();
    BindWithRight(btnSet, Right::StockProfitThresholds, [this] { btnSetClick(); });
}

void TfrmStockProfit::DoAddColumns(bool confirmMode) {
    for (TLevelPage& page : PageControl1)
        page.Grid.Define(Columns(page.Level, confirmMode),
                         TWrappedGrid{ColumnsVersion, TRowText::Window});
}

void TfrmStockProfit::BindMenus() {
    PageControl1.Of(AccountLevel).Grid.SetPopupMenu(mnp1);
    PageControl1.Of(ProjectLevel).Grid.SetPopupMenu(mnp2);
    PageControl1.Of(BranchLevel).Grid.SetPopupMenu(pmmnp3);
    // One handler serves three menus: each menu hangs on the grid of one page, and the handler
    // works on whichever page is active. The page is queried again only when the confirmation
    // reports success.
    mniN1.OnClick = mniN3.OnClick = mni1.OnClick = [this] {
        if (ConfirmSelected(PageControl1.Active()))
            Refresh();
    };
    mniN2.OnClick = mniN4.OnClick = mniN5.OnClick = [this] {
        if (CancelConfirmation(PageControl1.Active()))
            Refresh();
    };
    mniN6.OnClick = mniN7.OnClick = mniN8.OnClick = [this] { Alerts.Sound.Choose(); };

    mniHideWorkgroup.OnToggle = mniHideProject.OnToggle =
        mniIncludeFrozenProject.OnToggle = [this] { Refresh(); };
    // Without departments there are no projects to bring in.
    mniHideProject.OnClick = [this, toggle = mniHideProject.OnClick] {
        // `toggle` is a copy of the click handler that this one replaces, taken before the
        // assignment. With no department ticked that handler is skipped and only the query is
        // repeated.
        if (Objects.Branch.Items().empty())
            Refresh();
        else
            toggle();
    };
    mniHideBranch.OnToggle = [this] {
        // Refilled before the refresh because the project page sends the text of this box with its
        // request.
        OpScope().FillBranches(Objects.Branch.EditItems(), TBranchMode::GrantedAndOwn,
                               mniHideBranch.Source());
        Refresh();
    };
}

void TfrmStockProfit::BindBoxes() {
    for (TKvCheckCombo* box : {&Objects.Account, &Objects.Project, &Objects.Branch, &cboFdykStatus})
        box->SetValueWidth(20);
    Objects.Account.OnDropDown = [this] {
        // The list is rebuilt at every drop-down, so the toggle for frozen accounts has only to
        // refresh; the next drop-down picks up its new source.
        OpScope().FillWorkgroups(Objects.Account.EditItems(), mniHideWorkgroup.Source());
    };
    Objects.Project.OnDropDown = [this] {
        // While no department is ticked the project list is left as it stands.
        if (!Objects.Branch.Items().empty())
            OpScope().FillProjectsInBranches(Objects.Project.EditItems(), Objects.Branch.Text(),
                                             mniHideProject.Source());
    };
    cboalert.OnChange = [this] { ColorByWatchedKinds(); };
    hcbShowAll.OnClick = chkBonus.OnClick = chkValidate.OnClick = [this] { Refresh(); };
    hcbxckcb.OnClick = [this] { hcbxckcbClick(); };
}

/// A period that was left blank becomes 60.
void TfrmStockProfit::StartTimer() {
    if (hedSecond.GetEmpty())
        hedSecond.SetText("60");
    hedSecond.Drive(Timer1);
    Timer1.OnTimer = [this] {
        // A period of 0 turns the automatic refresh off, even if the timer still ticks.
        if (hedSecond.GetAsInteger() != 0)
            RefreshIfPageQueried();
    };
}

// Uses the same watched fields as DoRefresh, so the colours and the alerts follow one choice.
// Invalidate repaints the rows already loaded, without a new query.
void TfrmStockProfit::ColorByWatchedKinds() {
    for (TLevelPage& page : PageControl1) {
        page.Grid.ColorByLevels(cboalert.WatchedFields());
        page.Grid.Invalidate();
    }
}

void TfrmStockProfit::ShowCostCaption() {
    for (TLevelPage& page : PageControl1)
        page.Grid.SetColumnCaption(page.Grid.Wrapper().IndexOfCaption("成本"),
                                   hcbxckcb.Checked() ? "参考成本" : "成本");
}

/// Dividends cannot be set against the reference cost.
void TfrmStockProfit::ApplyReferenceCost() {
    const bool referenceCost = hcbxckcb.Checked();
    ShowCostCaption();
    // Has to come before the tick is cleared below. With the bonus ticked, switching the reference
    // cost on saves true, then unticks and disables the box; switching it off ticks the box again.
    // A second call while the reference cost stays on would save the cleared tick, so call this
    // only at opening and when hcbxckcb changes.
    if (referenceCost)
        SavedBonusChecked = chkBonus.Checked();
    chkBonus.SetEnabled(!referenceCost);
    // One click gives one refresh, and so one notice.
    TNotifyEvent refresh = std::exchange(chkBonus.OnClick, nullptr);
    chkBonus.SetChecked(!referenceCost && SavedBonusChecked);
    chkBonus.OnClick = std::move(refresh);
}

void TfrmStockProfit::hcbxckcbClick() {
    ApplyReferenceCost();
    Refresh();
}

void TfrmStockProfit::DoRefresh() {
    TLevelPage& page = PageControl1.Active();
    const TStringList watched = cboalert.WatchedFields();
    // Full is asked first, so once the list is full the remaining rows are still loaded but no
    // longer judged.
    const auto offerToAlerts = [&](const TRow& row) {
        if (!Alerts.Full() && AnyAboveNormal(row, watched))
            Alerts.Add(row.Text("vc_stock_code"), row.Text("vc_stock_name"));
    };
    // Emptied before the load, so that the notice names only securities from this reply.
    Alerts.Clear();
    // Both callbacks hold references to locals of this method, so they are valid only while it
    // runs.
    page.Load([&] { return QueryStockProfit(page); }, {.OnRow = offerToAlerts});
    Alerts.Notify("以下证券状态不正常：");
}

// Combines the period, the ids ticked for the page's level, the positional flags and the two row
// filters. The project page sends two id lists, its own and that of the departments, so its result
// can be narrowed by both.
TReply TfrmStockProfit::QueryStockProfit(const TLevelPage& page) {
    Request request = PeriodRequest(page, Dates);
    if (page.Level == ProjectLevel)
        request.Add(BranchLevel.IdListField, Objects.Branch.Text());
    request.Add(page.Level.IdListField, Objects.Of(page.Level).Text())
        .Add("vc_check", CheckFlags(page.Level));
    if (page.Level == BranchLevel)
        request.Add("l_action_in", 0);
    // The server spells it so. Without confirmation the box is out of sight, and a tick restored
    // from an earlier day must not hide rows.
    return request.Add("l_falg", ConfirmMode && chkValidate.Checked() ? 1 : 0)
        .Add("vc_fdyk_status", cboFdykStatus.Text())
        .Send();
}

// Builds a list in which position carries the meaning, so a flag may not be left out or moved.
// With the reference cost off, "不显示汇总" unticked, frozen accounts included and the bonus ticked,
// the account page gives "0,0,1,1,1,". The department page puts one more flag before the bonus,
// which makes six.
std::string TfrmStockProfit::CheckFlags(const TObjectLevel& level) const {
    const auto flag = [](bool on) { return on ? "1," : "0,"; };
    const TFrozenToggle& frozen = level == AccountLevel   ? mniHideWorkgroup
                                  : level == ProjectLevel ? mniHideProject
                                                          : mniHideBranch;
    // The summary flag is the reverse of its box, whose caption is a negation: a tick sends "0,".
    // The reference cost and bonus flags are not both 1, since ApplyReferenceCost clears and
    // disables the bonus box.
    return Concat(flag(false), flag(hcbxckcb.Checked()), flag(!hcbShowAll.Checked()),
                  flag(frozen.Included()),
                  level == BranchLevel ? flag(mniIncludeFrozenProject.Included()) : "",
                  flag(chkBonus.Checked()));
}

// Hands over the frozen choices of all three page menus, whichever page is active.
void TfrmStockProfit::btnSetClick() {
    ShowAlertRatioSet({.KindList = "2,10,12,14,34,",
                       .GroupStatus = mniHideWorkgroup.Status(),
                       .ProjectStatus = mniHideProject.Status(),
                       .BranchStatus = mniHideBranch.Status(),
                       .CallerMenuId = MenuId});
}
