/*
 * Shared working of the net value pages: one layout, one set of bindings and one refresh, with the
 * names, captions and texts that differ taken from FPage. The query button, the timer and the end
 * of the threshold dialog each ask for a refresh, which comes down to DoRefresh. That loads the
 * grid from the derived page's Query and passes each row to its Watch, which may put it on the
 * alert list.
 */
#include "monitors/assets/accounts/NetPriceForm.h"

#include "framework/thresholds/AlertSetOptions.h"
#include "services/ModuleServices.h"
#include "services/reference/Dictionaries.h"
#include "services/server/Request.h"

TLayout TNetPriceForm::PageLayout() {
    return Column{
        Grid,
        Flow{Dates, Row{FPage.BoxLabel, ObjectBox}, Row{"单位净值状态", cboStatus}},
        Flow{Row{QueryButton, ThresholdsButton}, GridButtons, Row{chkSound, chkMsgBox},
             Row{"刷新间隔", Seconds, "秒"}},
    };
}

void TNetPriceForm::SetUpControls() {
    QueryButton.OnClick = [this] { Refresh(); };
    tmrTime.OnTimer = [this] { RefreshIfQueried(); };
    ThresholdsButton.OnClick = [this] { EditThresholds(); };
    Dates.ValidateOrderAtEnd();

    CloseImeOfControls(*this);
    // Both ends of the period start on the same day, so an untouched page asks for a single date.
    const int businessDate = GetSysInitDate();
    Dates.Start.SetDate(businessDate);
    Dates.End.SetDate(businessDate);
    KeepControlStates(TStateStore::RegistryByIniPath,
                      "TKVEDIT|TKVCOMBOBOX|TKVCHECKCOMBO|TCHECKBOX");
    Seconds.Repair("60");
    Seconds.Drive(tmrTime);
    Dictionary().FillItems(Dict::AlertStatus, cboStatus.EditItems());
}

void TNetPriceForm::EditThresholds() {
    {
        // The inner braces matter: the pause ends with them, so the timer is running again before
        // the refresh below.
        const TTimerPause pause(tmrTime);
        ShowAlertSet({.KindList = FPage.KindList,
                      .LevelType = FPage.Level.LevelType,
                      .CallerMenuId = MenuId});
    }
    Refresh();
}

// Expects the head to be in the request already and returns that same request, so the caller can
// send it in one expression. The object ids go under the field name of the page's level, which
// lets both pages share this code.
Request& TNetPriceForm::WithConditions(Request& request, int action) const {
    return request.Add("l_action_in", action)
        .Add("l_start_date", Dates.Start.Date())
        .Add("l_end_date", Dates.End.Date())
        .Add(FPage.Level.IdListField, ObjectBox.Text())
        .Add("vc_status", cboStatus.Text());
}

void TNetPriceForm::DoRefresh() {
    // Watch adds to this list row by row during the load, so it has to be emptied first; otherwise
    // the notice would repeat objects from the previous refresh.
    Alerts.Clear();
    Grid.Load([this] { return Query(); }, {.ErrorPrefix = FPage.ErrorPrefix,
                                           .Selection = TSelection::FirstRow,
                                           .OnRow = [this](const TRow& row) { Watch(row); }});
    Alerts.Notify(FPage.NoticeHeader);
}
