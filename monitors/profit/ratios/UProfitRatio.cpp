#include "monitors/profit/ratios/UProfitRatio.h"

#include "framework/monitor/AlertLevels.h"
#include "framework/monitor/Intervals.h"
#include "framework/thresholds/AlertSetOptions.h"
#include "services/Kvutilsx.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/Switches.h"
#include "services/reference/SystemInfo.h"
#include "services/server/Request.h"

#include <algorithm>

namespace {

constexpr int BranchProfit = 6800;
constexpr int ProjectProfit = 6801;
constexpr int GroupProfit = 6802;
constexpr int AssetGroupProfit = 6829;

constexpr TWatchedKind AlertKinds[] = {
    {"总盈亏状态", "total_profit_status"},    {"总盈亏增幅状态", "status"},
    {"总收益状态", "total_syl_status"},       {"收益率状态", "syl_status"},
    {"股票总盈亏状态", "stock_status"},       {"浮盈率状态", "float_status"},
    {"本期收益率状态", "current_syl_status"},
};

/// The one level that the server leaves to us: it sends the intervals of the five levels.
std::string_view FloatLevel(const TRow& row) {
    return LevelFromIntervals({row.Text("alert_ratio1"), row.Text("alert_ratio2"),
                               row.Text("alert_ratio3"), row.Text("alert_ratio4"),
                               row.Text("alert_ratio5")},
                              row.Float("float_en_ratio"));
}

bool AboveNormal(const TRow& row, const TStringList& levelFields) {
    return std::ranges::any_of(levelFields, [&](const std::string& field) {
        return StrToInt(field == "float_status" ? FloatLevel(row) : row.Text(field)) >= 1;
    });
}

TColumns Columns(const TObjectLevel& level, bool totalStatusMode) {
    const TColumnOptions totals{.Visible = totalStatusMode};
    const TColumnOptions hiddenSum{.Visible = false, .Sum = true};
    const TCellFormat floatLevelName =
        Computed([](const TRow& row) { return std::string(AlertLevelName(FloatLevel(row))); });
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
      cboalert(this, "cboalert", AlertKinds),
      // clang-format off
      FPages{{
          {AccountLevel, TabSheet1, dxlGroupProfit, lb4, cboWorkgroup,
           GroupProfit, "l_workgroup_status", &mniHideWorkGroup, 6,
           "帐号盈亏增幅查询出错：", "以下资金帐号状态不正常："},
          {ProjectLevel, TabSheet2, dxlProjectProfit, lb3, cboProject,
           ProjectProfit, "l_project_status", &mniHideProject, 6,
           "项目盈亏增幅查询出错：", "以下项目状态不正常："},
          {BranchLevel, TabSheet3, dxlBranchProfit, lb5, cboBranch,
           BranchProfit, nullptr, nullptr, 6,
           "部门盈亏增幅查询出错：", "以下部门状态不正常："},
          {AssetGroupLevel, TabSheet4, dxlAssetgroupProfit, lbl1, hccmbAssetGroup,
           AssetGroupProfit, "l_workgroup_status", &mniComputeFrozenGroup, 3,
           "资产组盈亏增幅查询出错：", "以下资产组状态不正常："},
      }} // clang-format on
{
    SetContent(Column{
        PageControl1,
        Flow{Row{"起始日期", edtDate}, lb4, cboWorkgroup, lb3, cboProject, lb5, cboBranch, lbl1,
             hccmbAssetGroup, Row{"报警类型", cboalert}, chkBonus},
        Flow{Row{btnRefresh, btnSet}, GridButtons, Row{chkSound, chkMsgBox},
             Row{"刷新", hedSecond, "秒"}},
    });
    for (const TPage& page : FPages) {
        page.Sheet.SetContent(page.Grid);
        page.Label.SetLeft(189);
        page.Box.SetLeft(243);
        if (page.Frozen)
            page.Frozen->OnToggle = [this] { RefreshUnlessFutureDate("基期不能大于今天"); };
    }
    dxlGroupProfit.SetPopupMenu(mnp1);
    dxlProjectProfit.SetPopupMenu(mnpHideProject);
    dxlAssetgroupProfit.SetPopupMenu(pmHideFrozenGroup);
    mniN1.OnClick = mniN2.OnClick = mni2.OnClick = [this] { Alerts.Sound.Choose(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    btnRefresh.OnClick = [this] { RefreshUnlessFutureDate("起始日期不能大于今天！"); };
    tmrTimer.OnTimer = [this] {
        if (Queried && hedSecond.GetAsInteger() != 0)
            Refresh();
    };

    DoAddColumns();
    edtDate.SetDate(SystemInfo().GetLastInitDate());
    PageControl1Change();
    OpScope().FillBranches(cboBranch.EditItems(), TBranchMode::GrantedAndOwn);
    OpScope().FillProjects(cboProject.EditItems());
    OpScope().FillWorkgroups(cboWorkgroup.EditItems());
    OpScope().FillAssetGroups(hccmbAssetGroup.EditItems());
    KeepControlStates(TStateStore::RegistryByIniPath,
                      "TKVEDIT|TKVCOMBOBOX|TKVCHECKCOMBO|TCHECKBOX");
    hedSecond.Drive(tmrTimer);
    BindWithRight(btnSet, Right::ProfitRatioThresholds, [this] { btnSetClick(); });
}

void TfrmProfitRatio::DoAddColumns() {
    const bool TotalStatusMode = IsSwitchOn(Switch::TotalProfitStatus);
    for (const TPage& page : FPages) {
        if (TotalStatusMode)
            page.Grid.ColorByLevels({"total_profit_status", "total_syl_status"});
        else
            page.Grid.ColorByLevels(
                {"status", "syl_status", "stock_status", "float_status", "current_syl_status"});
        page.Grid.Define(Columns(page.Level, TotalStatusMode),
                         TWrappedGrid{page.ColumnsVersion, TRowText::Window});
    }
}

void TfrmProfitRatio::PageControl1Change() {
    for (const TPage& page : FPages)
        SetControlsVisible({&page.Label, &page.Box}, page.Sheet.Active());
}

void TfrmProfitRatio::RefreshUnlessFutureDate(std::string_view complaint) {
    if (Require(edtDate.Date() <= GetDate(), complaint, mbOK))
        Refresh();
}

void TfrmProfitRatio::DoRefresh() {
    const TPage& page = ActivePage();
    const TStringList watched = cboalert.WatchedFields();
    Alerts.Clear();
    page.Grid.Load([&] { return QueryProfit(page); },
                   {.ErrorPrefix = page.ErrorPrefix,
                    .Selection = TSelection::SamePlace,
                    .OnRow = [&](const TRow& row) {
                        if (!Alerts.Full() && AboveNormal(row, watched))
                            Alerts.Add(row.Text(page.Level.IdField),
                                       row.Text(page.Level.NameField));
                    }});
    Alerts.Notify(page.NoticeHeader);
}

TReply TfrmProfitRatio::QueryProfit(const TPage& page) const {
    Request request(page.Function);
    request.Head().Add("l_start_date", edtDate.Date()).Add("l_end_date", GetDate());
    if (page.Frozen)
        request.Add(page.StatusField, page.Frozen->Status());
    return request.Add(page.Level.IdListField, page.Box.Text())
        .Add("vc_check", chkBonus.Checked() ? "1," : "0,")
        .Send();
}

void TfrmProfitRatio::btnSetClick() {
    const TTimerPause pause(tmrTimer);
    ShowAlertSet({.KindList = "1,11,21,31,32,33,44,",
                  .LevelType = ActivePage().Level.LevelType,
                  .GroupStatus = mniHideWorkGroup.Status(),
                  .ProjectStatus = mniHideProject.Status(),
                  .CallerMenuId = MenuId});
}
