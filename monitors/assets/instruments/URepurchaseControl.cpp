/*
 * Lists the repurchase contracts that match the dates, projects, accounts and status on screen,
 * and raises alerts for those that come back with a status above 0. The query button, the timer
 * and the threshold dialog ask for a refresh, and DoRefresh then loads the grid and gathers the
 * alerts in the same pass over the rows. The choice of projects narrows the accounts on offer.
 */
#include "monitors/assets/instruments/URepurchaseControl.h"

#include "framework/thresholds/AlertSetOptions.h"
#include "services/ModuleServices.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Request.h"

namespace {

constexpr int RepurchaseRatios = 6890;

// clang-format off
const TColumns Columns{
    {"l_date",              "日期",          60},
    {"l_project_id",        "项目编号",      80},
    {"vc_project_name",     "项目名称",     100},
    {"l_workgroup_id",      "资金帐号",      80},
    {"vc_workgroup_name",   "资金帐号名称", 100},
    {"vc_contract_id",      "合同号",       100},
    {"en_sz_balance",       "市值",         100, Fixed(2), Summed},
    {"en_balance",          "初始交易金额", 120, Fixed(2), Summed},
    {"en_repurchase_ratio", "履约率(%)",     90, Percent(2)},
    {"status",              "状态",          80, DictCaption(Dict::AlertStatus)},
};
// clang-format on

} // namespace

TfrmRepurchaseControl::TfrmRepurchaseControl(TComponent& owner)
    : TMonitorForm(owner, {.ClassName = "TfrmRepurchaseControl",
                           .Caption = "约定回购履约率监控",
                           .Maximized = true}) {
    SetContent(Column{
        dxtlData,
        Flow{Dates, Row{"项目编号", cboProject}, Row{"资金帐号", cboWorkGroup},
             Row{"状态", cboStatus}},
        Flow{Row{btnQuery, btnConfigSet}, GridButtons, Row{chkSound, chkMsgBox},
             Row{"刷新间隔", hedSecond, "秒"}},
    });
    dxtlData.SetPopupMenu(pm1);
    mniN4.OnClick = [this] { Alerts.Sound.Choose(); };
    Dates.ValidateOrderAtEnd();
    cboProject.OnChange = [this] { cboProjectChange(); };
    btnQuery.OnClick = [this] { Refresh(); };
    tmrTime.OnTimer = [this] { RefreshIfQueried(); };
    btnConfigSet.OnClick = dxtlData.OnDblClick = [this] { btnConfigSetClick(); };

    CloseImeOfControls(*this);
    dxtlData.ColorByLevels({"status"});
    dxtlData.SetShowFooter(true);
    dxtlData.Define(Columns, TWrappedGrid{.ColumnsVersion = 2});
    OpScope().FillProjects(cboProject.EditItems());
    // No project change has been raised yet, so the account list needs this first fill.
    cboProjectChange();
    const int businessDate = GetSysInitDate();
    Dates.Start.SetDate(businessDate);
    Dates.End.SetDate(businessDate);
    KeepControlStates(TStateStore::RegistryByIniPath,
                      "TKVEDIT|TKVCOMBOBOX|TKVCHECKCOMBO|TCHECKBOX");
    // Comes after KeepControlStates, so that the check and the timer work with whatever text that
    // call leaves in the field.
    hedSecond.Repair("60");
    hedSecond.Drive(tmrTime);
    Dictionary().FillItems(Dict::AlertStatus, cboStatus.EditItems());
    // Stands last because the query reads the filters and dates set above.
    Refresh();
}

// The list must be filled first: DropUnoffered measures the chosen accounts against the new offer.
void TfrmRepurchaseControl::cboProjectChange() {
    OpScope().FillWorkgroupsInProjects(cboWorkGroup.EditItems(), cboProject.Text());
    cboWorkGroup.DropUnoffered();
}

// Clearing first keeps contracts of the previous round out of this one's notice. Notify waits
// until the load is over, so that one notice covers all the rows found.
void TfrmRepurchaseControl::DoRefresh() {
    Alerts.Clear();
    dxtlData.Load([this] { return QueryRepurchaseRatios(); },
                  {.ErrorPrefix = "约定购回履约率查询出错：",
                   .Selection = TSelection::FirstRow,
                   .OnRow = [this](const TRow& row) {
                       // A row with status 0 is only shown; one with status 1 is also noted under
                       // its project and account names, with the contract number as the detail.
                       if (row.Int("status") > 0)
                           Alerts.Add(Concat(row.Text("vc_project_name"), " - ",
                                             row.Text("vc_workgroup_name")),
                                      row.Text("vc_contract_id"));
                   }});
    Alerts.Notify("以下履约率不正常：");
}

// The filters are read at the moment of the call, so a refresh by the timer follows what is on
// screen then, even if it was changed after the last press of the query button.
TReply TfrmRepurchaseControl::QueryRepurchaseRatios() const {
    return Request(RepurchaseRatios)
        .Head()
        .Add("l_action_in", 0)
        .Add("l_date_begin", Dates.Start.Date())
        .Add("l_date_end", Dates.End.Date())
        .Add("vc_project_id", cboProject.Text())
        .Add("vc_workgroup_id", cboWorkGroup.Text())
        .Add("vc_status", cboStatus.Text())
        .Call();
}

void TfrmRepurchaseControl::btnConfigSetClick() {
    {
        // The inner block ends the pause before Refresh runs; while the dialog call lasts, the
        // timer starts no query of its own.
        const TTimerPause pause(tmrTime);
        ShowAlertSet({.KindList = "58", .LevelType = -1, .CallerMenuId = MenuId, .LessSign = true});
    }
    // Fetches the rows again, so that their status can reflect thresholds just changed.
    Refresh();
}
