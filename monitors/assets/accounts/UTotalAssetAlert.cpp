/*
 * Watches the total assets of accounts, departments and asset groups on three tabs and warns about
 * those whose status is above normal. The table FPages holds what differs between the tabs, so
 * most methods take the active entry and run the same code for it. A refresh turns the selection
 * into one or more requests, gathers their rows, collects alerts on the way and notifies once at
 * the end. Accounts alone may need several requests, because their ids have to fit into fields of
 * fixed length.
 */
#include "monitors/assets/accounts/UTotalAssetAlert.h"

#include "framework/thresholds/AlertSetOptions.h"
#include "services/Kvutilsx.h"
#include "services/reference/AssetGroups.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Request.h"

#include <algorithm>
#include <set>

namespace {

constexpr int AccountAssets = 6847;
constexpr int AssetGroupAssets = 6849;
constexpr int BranchAssets = 6880;

/// A request carries its account ids as one text, cut into three pieces of this length.
constexpr std::size_t PieceLength = 255;
// Three pieces of 255 characters make 765 the longest id text that one request can carry.
constexpr int PieceCount = 3;

// Becomes the end of the grid's layout name, as in "dxlGroupAssetAlert8".
constexpr const char* LayoutSuffix = "8";

// Turns a fraction into a percentage: 0.35 is shown as 35.
const TCellFormat Hundredfold = Converted(
    [](std::string_view ratio) { return FloatAsComma(TField(ratio).GetAsFloat() * 100); });

// clang-format off
const TColumns AccountColumns{
    {"l_workgroup_id",      "资金帐号",           80},
    {"vc_workgroup_name",   "帐号名称",           80},
    {"en_total_asset",      "总资产",             80, Money},
    {"status",              "触发状态",           80, LevelName},
    {"en_ratio",            "触发阀值",           80, Money},
    {"next_status",         "即将触发状态",      100, LevelName},
    {"en_next_ratio",       "即将触发阀值",      100, Money},
    {"en_last_total_asset", "前日资产",           80, Money},
    {"en_last_ratio",       "较前日涨跌比例(%)", 120, Money},
    {"l_last_status",       "前日触发状态",       80, LevelName},
    {"en_last_26",          "前日触发阀值",       80, Money},
    {"l_last_next_status",  "前日即将触发状态",  110, LevelName},
    {"en_last_next_26",     "前日即将触发阀值",  110, Money},
    {"en_sz_ratio",         "股票市值占比(%)",   110, Hundredfold},
};

// Two comparisons stand side by side: fields ending in 23 measure against the initial investment,
// those ending in 24 against the day before. Both statuses colour the row and can raise an alert.
const TColumns BranchColumns{
    {"l_branch_id",         "部门编号",           60},
    {"vc_branch_name",      "部门名称",           80},
    {"en_total_asset",      "总资产",             80, Money},
    {"en_last_total_asset", "前日资产",           80, Money},
    {"en_begin_invest",     "期初投入",           80, Money},
    {"en_rate_1",           "较期初涨跌比例(%)", 120, Money},
    {"en_rate_2",           "较前日涨跌比例(%)", 120, Money},
    {"status_23",           "期初触发状态",       80, LevelName},
    {"en_ratio_23",         "期初触发阀值",       80, Money},
    {"next_status_23",      "期初即将触发状态",  110, LevelName},
    {"en_next_ratio_23",    "期初即将触发阀值",  110, Money},
    {"status_24",           "前日触发状态",       80, LevelName},
    {"en_ratio_24",         "前日触发阀值",       80, Money},
    {"next_status_24",      "前日即将触发状态",  110, LevelName},
    {"en_next_ratio_24",    "前日即将触发阀值",  110, Money},
    {"vc_reserve",          "提醒事项",          200},
    {"en_sz_ratio",         "股票市值占比(%)",   200, Hundredfold},
};

const TColumns AssetGroupColumns{
    {"l_assetgroup_id",    "资产组编号",   100},
    {"vc_assetgroup_name", "资产组名称",   100},
    {"en_total_asset",     "总资产",       100, Money},
    {"status",             "触发状态",     100, LevelName},
    {"en_ratio",           "触发阀值",     100, Money},
    {"next_status",        "即将触发状态", 100, LevelName},
    {"en_next_ratio",      "即将触发阀值", 100, Money},
};
// clang-format on

/// The selection as lists of whole ids, each of which fits into one request.
TStringList FittingLists(std::string_view selection) {
    // Filled greedily, with the joining comma counted. A list of 760 characters still takes an id
    // of 4, as 760 + 1 + 4 is 765, but an id of 5 opens a new list. The test for an empty result
    // has to come first, because back() needs an element.
    TStringList lists;
    for (const std::string& id : SplitByComma(selection))
        if (lists.empty() || lists.back().size() + 1 + id.size() > PieceCount * PieceLength)
            lists.push_back(id);
        else
            lists.back() += "," + id;
    return lists;
}

// Cuts by length alone, so an id may begin in one piece and end in the next, and the pieces make
// sense only when joined in order. A text of 600 characters goes out as 255, 255 and 90. Shorter
// texts leave the later pieces empty, yet all three fields are sent. The caller must keep to the
// limit, since whatever lies beyond the third piece is dropped.
Request AccountRequest(std::string_view ids, int groupStatus) {
    Request request(AccountAssets);
    request.Head();
    for (int piece = 1; piece <= PieceCount; ++piece) {
        request.Add("s_workgroup_id_" + IntToStr(piece), ids.substr(0, PieceLength));
        // Removing more than the view holds is undefined, hence the min. The substr above needs no
        // such care, as it stops at the end by itself.
        ids.remove_prefix(std::min(ids.size(), PieceLength));
    }
    return request.Add("l_workgroup_status", groupStatus);
}

} // namespace

TfrmTotalAssetAlert::TfrmTotalAssetAlert(TComponent& owner)
    : TMonitorForm(owner, {"TfrmTotalAssetAlert", "总资产预警 ", 1100}),
      // clang-format off
      FPages{{
          {AccountLevel, TabSheet1, dxlGroupAssetAlert, lblGroup, cboGroup,
           AccountColumns, {"l_last_status", "status"}, "22,26,",
           "帐号总资产预警查询出错：", "以下资金帐号状态不正常："},
          {BranchLevel, tsBranchTotal, dxtlBranchTotalAsset, lblBranch, hccmBranchId,
           BranchColumns, {"status_23", "status_24"}, "23,24,",
           "部门总资产查询出错：", "以下部门状态不正常："},
          {AssetGroupLevel, tsAssetGroupTotalAsset, dxtlAssetGroupTotalAsset, lbAssetGroup,
           cboAssetGroup, AssetGroupColumns, {"status"}, "25,",
           "资产组总资产预警查询出错：", "以下资产组状态不正常："},
      }} // clang-format on
{
    SetContent(Column{
        PageControl1,
        Flow{lblGroup, cboGroup, lblBranch, hccmBranchId, lbAssetGroup, cboAssetGroup,
             Row{btnQuery, btnSet}, Row{cbSound, cbMsgBox}, Row{"刷新间隔", hedSecond, "秒"}},
    });
    // The entries are const, but their members are references, so the controls behind them can
    // still be changed.
    for (const TPage& page : FPages) {
        page.Sheet.SetContent(page.Grid);
        page.Grid.SetPopupMenu(mnpHideGroup);
        page.Grid.ColorByLevels(page.LevelFields);
        page.Grid.Define(page.Columns, TPlainGrid{page.Grid.Name() + LayoutSuffix});
    }
    mniN1.OnClick = [this] { Alerts.Sound.Choose(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    btnQuery.OnClick = [this] { Refresh(); };
    btnSet.OnClick = [this] { btnSetClick(); };
    Timer1.OnTimer = [this] { RefreshIfPageQueried(); };

    FillBoxes();
    // Called by hand because no tab change has happened yet; without it the labels and boxes of
    // all three tabs would be on view together.
    PageControl1Change();
}

void TfrmTotalAssetAlert::FillBoxes() {
    OpScope().FillBranches(hccmBranchId.EditItems(), TBranchMode::GrantedAndOwn);
    // "全部" is offered only if there is at least one department to choose.
    if (!hccmBranchId.Items().empty())
        hccmBranchId.InsertItem(0, AllItem);
    cboGroup.Fill();
    // The load is wrapped so that a failure is reported to the user and the form still opens.
    ReportFailure({}, [this] { LoadAssetGroups(cboAssetGroup.EditItems()); });
    cboAssetGroup.InsertItem(0, AllItem);
}

// Stored states are restored first and then corrected: the dates are set to today, and the
// interval is repaired before it drives the timer.
void TfrmTotalAssetAlert::FormShow() {
    KeepControlStates(TStateStore::RegistryByIniPath,
                      "TKVEDIT|TKVCOMBOBOX|TKVCHECKCOMBO|TCHECKBOX");
    // Nobody can reach the dates, so the stored ones would hold for ever.
    for (TDateEdit* date : {&Dates.Start, &Dates.End}) {
        date->SetVisible(false);
        date->SetDate(Today());
    }
    hedSecond.Repair("20");
    hedSecond.Drive(Timer1);
}

void TfrmTotalAssetAlert::PageControl1Change() {
    for (const TPage& page : FPages)
        SetControlsVisible({&page.Label, &page.Box}, page.Sheet.Active());
    // On the asset group tab the item stays as the tab before left it: visible when coming from
    // the accounts, hidden when coming from the departments.
    if (!tsAssetGroupTotalAsset.Active())
        mniHideWorkGroup.SetVisible(TabSheet1.Active());
}

bool TfrmTotalAssetAlert::ReadyToRefresh() {
    // Only the box of the active tab has to hold a choice. The others may be empty.
    const TPage& page = ActivePage();
    return Dates.RequireOrder() &&
           Require(!page.Box.Text().empty(), Concat("请选择", page.Level.Noun));
}

void TfrmTotalAssetAlert::DoRefresh() {
    const TPage& page = ActivePage();
    const std::vector<Request> requests = RequestsOf(page);
    // One level field above normal is enough for an alert, so a department is listed if either its
    // status against the start or that against the day before is raised.
    TLoadOptions options{.OnRow = [&](const TRow& row) {
        if (AnyAboveNormal(row, page.LevelFields))
            Alerts.Add(row.Text(page.Level.IdField), row.Text(page.Level.NameField));
    }};
    // With "全部" among the ticks, one request brings the accounts of the others too.
    std::set<std::string> seen;
    // A single request needs no such check. The set lives outside the lambda because it has to
    // remember ids across all the replies.
    if (requests.size() > 1)
        options.Keep = [&](const TRow& row) {
            // The second part of emplace's result is true only for a new id, so the first row of
            // an account is kept and later ones are dropped.
            return seen.emplace(row.Text(page.Level.IdField)).second;
        };

    // Cleared before the rows arrive, since OnRow fills the list again and Notify at the end must
    // speak of this refresh alone.
    Alerts.Clear();
    TStringList lines;
    ReportFailure(page.ErrorPrefix, [&] {
        // A request that throws ends the loop, but lines gathered from earlier replies are still
        // shown below.
        for (const Request& request : requests)
            page.Grid.AppendLines(request.Send(), lines, options);
    });
    // The grid is given all the lines in one go, after the last reply, so rows of different
    // requests appear together.
    page.Grid.SetLines(std::move(lines));
    Alerts.Notify(page.NoticeHeader);
}

std::vector<Request> TfrmTotalAssetAlert::RequestsOf(const TPage& page) const {
    // Departments and asset groups send the whole selection in one field. The account selection is
    // split first, and each list of ids becomes a request of its own with the same setting for
    // frozen accounts.
    const std::string selection = page.Box.Text();
    if (page.Level == AssetGroupLevel)
        return {Request(AssetGroupAssets).Head().Add("s_assetgroup_id", selection)};
    if (page.Level == BranchLevel)
        return {Request(BranchAssets)
                    .Head()
                    .Add("l_start_date", Dates.Start.Date())
                    .Add("l_end_date", Dates.End.Date())
                    .Add("vc_branch_id", selection)
                    .Add("vc_check", "")
                    .Add("l_action_in", 1)
                    .Add("l_falg", "")}; // the server's spelling

    std::vector<Request> requests;
    for (const std::string& ids : FittingLists(selection))
        requests.push_back(AccountRequest(ids, mniHideWorkGroup.Status()));
    return requests;
}

void TfrmTotalAssetAlert::btnSetClick() {
    // Keeps the timer from starting a refresh while the threshold dialog is open.
    const TTimerPause pause(Timer1);
    ShowAlertSet({.KindList = ActivePage().KindList,
                  .LevelType = ActivePage().Level.LevelType,
                  .GroupStatus = mniHideWorkGroup.Status(),
                  .CallerMenuId = MenuId});
}
