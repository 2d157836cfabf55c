/*
 * Monitors the ratio of assets to debt per account and warns of raised levels and of T+0 loans
 * still open after a set time of day. The constructor defines the columns, restores the user's
 * choices and binds the commands last. Each refresh clears the alerts, asks the server, filters
 * the rows with PassesFilters, lets Watch collect alerts and then notifies once. The time edit is
 * tied to the T+0 column: when the column is hidden, so is the edit, and T+0 loans are no longer
 * watched.
 */
#include "monitors/assets/accounts/UfrmAssetDebtRatio.h"

#include "framework/thresholds/AlertSetOptions.h"
#include "framework/thresholds/LevelNames.h"
#include "monitors/assets/accounts/SiblingModules.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Request.h"

#include <algorithm>

namespace {

constexpr int AssetDebtRatios = 6879;

/// The characters of `vc_property` that mark a kind of project.
constexpr const char* StructuredProject = "5";
constexpr const char* UmbrellaProject = "6";

// Also the key by which ShowT0TimeWithItsColumn finds the column, so the heading and the lookup
// must stay the same text.
constexpr const char* T0Caption = "T+0借款余额";

// Help text only. The ratio comes ready from the server, which is told the chosen way by its
// number in l_cal_way.
constexpr const char* Formulas = "0 使用期初投入作为负债:\r\n"
                                 "    资产负债比 = 总资产/期初投入 \r\n\r\n"
                                 "1 使用优先资金作为负债:\r\n"
                                 "    资产负债比 = (总资产-当前利息)/优先资金\r\n\r\n"
                                 "2 使用优先资金+到期利息作为负债:\r\n"
                                 "    资产负债比 = 总资产/(优先资金+到期利息)";

// The level beyond the client notice is named after level 5, with "超出" put in front. The names are
// read at each call, so DictLevelNames has to be filled before the first rows arrive.
std::string OwnLevelName(std::string_view code) {
    const AlertLevel level = LevelCode(code);
    return level == AlertLevel::BeyondClientNotice
               ? "超出" + DictLevelNames.Caption(5)
               : DictLevelNames.Caption(static_cast<int>(level));
}

/// What the account lacks for its assets to cover this percentage of its loan.
double RequiredFunds(const TRow& row, double maintenanceRatio) {
    // With a loan of 1000 and a ratio of 150, assets of 1200 lack 300. Assets of 1600 would give
    // -100, which becomes 0. An account without a loan needs nothing, even if its assets are
    // negative.
    const double loan = row.Float("en_loan_bal_noprofit");
    const double lack = loan * maintenanceRatio / 100 - row.Float("en_total_asset");
    return loan == 0 ? 0 : std::max(lack, 0.0);
}

// Takes the edit itself and not its value, so the required funds are worked out with whatever
// percentage it holds at that moment. The edit must therefore live as long as the columns are in
// use.
TColumns Columns(const TKvEdit& maintenanceRatio) {
    const TCellFormat funds = Fixed(3).ShownAs(Money);
    const TCellFormat ratio = Fixed(2).ShownAs(GivenPercent);
    const TCellFormat level = Converted(OwnLevelName);
    // The server already sends a percentage, so only the sign is added: 35 becomes "35%".
    const TCellFormat position =
        Converted([](std::string_view percent) { return Concat(percent, "%"); });
    const TCellFormat required = Fixed(2).ShownAs(Computed([&maintenanceRatio](const TRow& row) {
        return FloatAsComma(RequiredFunds(row, maintenanceRatio.GetAsFloat()));
    }));
    const TColumnOptions right{.Alignment = taRightJustify};
    // clang-format off
    return {
        {"l_workgroup_id",     "资金账号",          60},
        {"vc_workgroup_name",  "账号简称",          60},
        {"en_enable_balance",  "可用资金",         100, funds},
        {"en_sz_balance",      "持仓市值",         100, funds},
        {"en_total_asset",     "资产总额",         100, funds},
        {"en_begin_invest",    "期初投入",         100, funds},
        {"en_loan_balance",    "贷款负债",         100, funds,      Hidden},
        {"en_debt_ratio",      "资产负债比(%)",     80, ratio},
        {"status",             "当前状态",          60, level,      right},
        {"en_ratio",           "触发阀值(%)",       80, ratio,      Hidden},
        {"next_status",        "即将触发状态",     100, level,      right},
        {"en_next_ratio",      "即将触发阀值(%)",  100, ratio},
        {"en_t0_balance",      T0Caption,          100, funds,      Hidden},
        {"l_assetgroup_id",    "资产组编号",        60, AsReceived, Hidden},
        {"vc_assetgroup_name", "资产组名称",        60, AsReceived, Hidden},
        {"en_pzbl",            "配资比例(%)",       60, ratio,      Hidden},
        {"en_ratio_3",         "警戒阀值(%)",       60, ratio,      Hidden},
        {"en_diff_3",          "警戒差值(%)",       60, ratio,      Hidden},
        {"en_require_bal_3",   "应追加资金(预警)",  60, Fixed(2),   Hidden},
        {"en_ratio_5",         "客户通知阀值(%)",   60, ratio,      Hidden},
        {"en_diff_5",          "客户通知差值(%)",   60, ratio,      Hidden},
        {"en_require_bal_5",   "应追加资金(止损)",  60, Fixed(2),   Hidden},
        {"en_cw_sz",           "仓位",              80, position},
        {"en_require_assure",  "需追加资金",        60, required,   Hidden},
        {"l_date",             "日期",              60, AsReceived, Hidden},
    };
    // clang-format on
}

// Level 0 is normal, and anything from 1 upwards counts as raised. Both the filter and the alerts
// rely on this one test.
bool AboveNormal(const TRow& row) {
    return static_cast<int>(LevelCode(row.Text("status"))) >= 1;
}

} // namespace

TfrmAssetDebtRatio::TfrmAssetDebtRatio(TComponent& owner)
    : TMonitorForm(owner, {"TfrmAssetDebtRatio", "资产负债比监控", 1000}) {
    SetContent(Column{
        dxtlAssetDebtRatio,
        Flow{Row{"日期", edtDate}, Row{lbAssetGroup, cboGroup},
             Row{"资产负债比计算公式", hcmbCalWay, sbtnHelp}, Row{lblAssure, edtEstimate, "%"}},
        Flow{chkAlert, chkUmbrella, chkStruct, Row{kvedtT0Time, lbl3}},
        Flow{Row{btnQuery, btnSet}, GridButtons, btnClearanceSale, Row{cbSound, cbMsgBox},
             Row{chkAutoRefresh, "刷新间隔", hedSecond, "秒"}},
    });
    dxtlAssetDebtRatio.SetPopupMenu(mnpHideGroup);
    sbtnHelp.SetHint("帮助");
    kvedtT0Time.SetHint("时间格式（HHMM）");
    kvedtT0Time.SetWidth(48);
    hcmbCalWay.SetWidth(240);
    edtEstimate.SetWidth(64);

    CloseImeOfControls(*this);
    // The columns have to exist before ShowT0TimeWithItsColumn looks for one of them below.
    DoAddColumns();
    cboGroup.Fill();
    RestoreChoices();
    ShowT0TimeWithItsColumn();
    // The sibling modules expect the list to be there.
    if (!HostContext->AuxList)
        HostContext->AuxList = new TStringList;
    btnClearanceSale.SetVisible(OpScope().HasMenuRight(MenuRight::ClearanceSale));
    // Copies the visibility of the button, so the menu offers the command only to operators who
    // also see the button.
    mniClearanceSale.SetVisible(btnClearanceSale.Visible());
    DictLevelNames = ReadLevelNames();
    // Only now, or restoring the tick of "自动刷新" would start a query.
    BindCommands();
}

void TfrmAssetDebtRatio::DoAddColumns() {
    // The font depends on the status of the row and not on the cell, so the colour runs through
    // the whole row.
    dxtlAssetDebtRatio.OnCustomDrawCell = [this](TCellPaint& cell) {
        DictLevelNames.SetStatusFont(dxtlAssetDebtRatio.Field(cell.Row, "status"), cell.Font);
    };
    dxtlAssetDebtRatio.Define(Columns(edtEstimate),
                              TWrappedGrid{.RowText = TRowText::Window, .RawColumns = false});
}

void TfrmAssetDebtRatio::RestoreChoices() {
    // The stored values come first, and the lines below only fill the gaps they leave.
    KeepControlStates(TStateStore::IniFile, "TKVCHECKCOMBO|TCHECKBOX|TKVEDIT|TKVCOMBOBOX");
    // A time that reads as 0 counts as not set, "0000" included, and becomes 14:30.
    if (kvedtT0Time.GetAsInteger() == 0)
        kvedtT0Time.SetText("1430");
    if (edtEstimate.GetEmpty())
        edtEstimate.SetText("150");
    if (edtDate.GetEmpty())
        edtDate.SetDate(GetSysInitDate());
    // Repaired before it drives the timer, so that the timer starts from a usable interval.
    hedSecond.Repair("60");
    hedSecond.Drive(Timer1);
}

// Called at the start and again after the grid's set-up, the two places where the column's
// visibility may have changed. T0LoanDue reads the visibility of the edit, so hiding the column
// also switches off the T+0 check.
void TfrmAssetDebtRatio::ShowT0TimeWithItsColumn() {
    const int column = dxtlAssetDebtRatio.Wrapper().IndexOfCaption(T0Caption);
    SetControlsVisible({&kvedtT0Time, &lbl3}, dxtlAssetDebtRatio.ColumnAt(column).Visible);
}

void TfrmAssetDebtRatio::BindCommands() {
    btnQuery.OnClick = [this] { Refresh(); };
    // Ticking the box queries at once instead of waiting for the timer. Unticking it does not stop
    // the timer; its ticks simply find the box empty and do nothing.
    chkAutoRefresh.OnClick = Timer1.OnTimer = [this] {
        if (chkAutoRefresh.Checked())
            Refresh();
    };
    btnSet.OnClick = [this] { btnSetClick(); };
    // Runs the usual set-up and then brings the time edit into line, as the user may have shown or
    // hidden the T+0 column there.
    GridButtons.SetUp.OnClick = [this] {
        dxtlAssetDebtRatio.Run(gcSetUp);
        ShowT0TimeWithItsColumn();
    };
    mniN1.OnClick = [this] { Alerts.Sound.Choose(); };
    sbtnHelp.OnClick = [] { ShowInformation(Formulas); };
    btnClearanceSale.OnClick = mniClearanceSale.OnClick = [this] {
        // Without a selected row SelectedAccount has already told the user, so nothing more is
        // done here.
        if (const auto account = SelectedAccount(mtWarning))
            OpenClearanceSale(*account);
    };
    mniRisk.OnClick = [this] {
        if (const auto account = SelectedAccount(mtInformation))
            OpenRiskSettings(*account, MenuId);
    };
}

bool TfrmAssetDebtRatio::ReadyToRefresh() {
    return Require(!cboGroup.Text().empty(), "请选择资金帐号", mbOK);
}

void TfrmAssetDebtRatio::DoRefresh() {
    // The list has to be empty before loading, because Watch adds to it row by row and Notify
    // reports what it holds.
    Alerts.Clear();
    dxtlAssetDebtRatio.Load([this] { return GetAssetDebtRatio(); },
                            {.ErrorPrefix = "取资产负债比信息出错：",
                             .Keep = [this](const TRow& row) { return PassesFilters(row); },
                             .OnRow = [this](const TRow& row) { Watch(row); }});
    Alerts.Notify("以下资金帐号达到设置值：");
}

/// A call that fails is told in its own words, and gives no rows.
TReply TfrmAssetDebtRatio::GetAssetDebtRatio() const {
    // Only ECallError is handled here; other exceptions pass on to the caller. The empty reply
    // lets the load finish as if no account had matched.
    try {
        return Request(AssetDebtRatios)
            .Head()
            .Add("s_workgroup_id", cboGroup.Text())
            .Add("l_workgroup_status", mniHideWorkGroup.Status())
            .Add("l_cal_way", hcmbCalWay.GetAsInteger())
            .Add("l_date", edtDate.Date())
            .Call();
    } catch (const ECallError& failure) {
        ShowError(failure.what());
        return {};
    }
}

// The two project ticks widen each other, and the alert tick narrows the result. With only
// chkUmbrella ticked, a property of "6" passes and "5" does not; with both ticked either passes,
// and with neither the kind is ignored. If chkAlert is ticked as well, the row must also have a
// raised level or a T+0 loan that is due.
bool TfrmAssetDebtRatio::PassesFilters(const TRow& row) const {
    const auto isTicked = [&](const TCheckBox& box, const char* kind) {
        return box.Checked() && Contains(row.Text("vc_property"), kind);
    };
    const bool anyProject = !chkUmbrella.Checked() && !chkStruct.Checked();
    return (anyProject || isTicked(chkUmbrella, UmbrellaProject) ||
            isTicked(chkStruct, StructuredProject)) &&
           (!chkAlert.Checked() || AboveNormal(row) || T0LoanDue(row));
}

bool TfrmAssetDebtRatio::T0LoanDue(const TRow& row) const {
    // The division cuts the seconds off the clock value to match the HHMM of the edit: 143015
    // becomes 1430, which already counts as due when the edit says 1430.
    return row.Float("en_t0_balance") > 0 && kvedtT0Time.Visible() &&
           GetTime() / 100 >= kvedtT0Time.GetAsInteger();
}

void TfrmAssetDebtRatio::Watch(const TRow& row) {
    const std::string_view id = row.Text("l_workgroup_id"), name = row.Text("vc_workgroup_name");
    // The two tests are independent, so an account with a raised level and a T+0 loan that is due
    // is added twice, the second time with the balance in its text.
    if (AboveNormal(row))
        Alerts.Add(id, name);
    if (T0LoanDue(row))
        Alerts.Add(id, Concat(name, "存在T+0借款余额:", FloatAsComma(row.Float("en_t0_balance"))));
}

void TfrmAssetDebtRatio::btnSetClick() {
    // No timed refresh starts while the dialog is open; the timer is released when the method
    // returns.
    const TTimerPause pause(Timer1);
    ShowAlertSetWithOwnNames({.KindList = "43,",
                              .LevelType = AccountLevel.LevelType,
                              .GroupStatus = mniHideWorkGroup.Status(),
                              .CallerMenuId = MenuId});
}

// Gives the id of the selected account, or shows a message and returns nothing. The caller picks
// the kind of message: the clearance command warns, the risk command only informs.
std::optional<std::string> TfrmAssetDebtRatio::SelectedAccount(TMsgDlgType complaint) {
    if (!dxtlAssetDebtRatio.SelectedRows().empty())
        return RemoveCommas(dxtlAssetDebtRatio.Wrapper().GetSelectedValue("l_workgroup_id"));
    MessageDlg("请选择一条记录！", complaint);
    return std::nullopt;
}
