/*
 * Runs a window's refreshes and gathers what it must store at closing. A refresh passes the
 * guards, then ReadyToRefresh, then DoRefresh, and records the grid in front, which the timer
 * ticks consult later. Settings are restored at once, while their saving waits as steps until
 * FormClose hands them over together.
 */
#include "framework/monitor/MonitorForm.h"

#include "framework/monitor/ControlStates.h"
#include "framework/monitor/MonitorGrid.h"
#include "platform/forms/Buttons.h"
#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"

TMonitorForm::TMonitorForm(TComponent& owner, TFormInfo info)
    : TForm(owner, std::move(info), fsMDIChild), MenuId(HostContext->MenuId) {}

TMonitorForm::TMonitorForm(TMonitorForm& outer, TFormInfo info, TFormStyle style)
    : TForm(outer, std::move(info), style), MenuId(outer.MenuId), FOuter(&outer) {}

void TMonitorForm::Refresh() {
    if (FRefreshing || Closed())
        return;
    const THandlerScope keepsTheWindow;
    FRefreshing = true;
    ReportFailure({}, [this] {
        if (!ReadyToRefresh())
            return;
        // Both marks precede DoRefresh, so a query that fails still counts and the timer ticks go
        // on trying. On a page without a grid the null pointer is recorded, and it matches again
        // there.
        Queried = true;
        FQueriedGrids.insert(GridInFront());
        DoRefresh();
    });
    // A refusal by ReadyToRefresh leaves only the lambda, so this line still runs and the next
    // refresh is not locked out.
    FRefreshing = false;
}

void TMonitorForm::RefreshIfQueried() {
    if (Queried)
        Refresh();
}

void TMonitorForm::RefreshIfPageQueried() {
    if (FQueriedGrids.contains(GridInFront()))
        Refresh();
}

TMonitorGrid* TMonitorForm::GridInFront() const {
    for (TComponent* component : Components())
        if (auto* grid = dynamic_cast<TMonitorGrid*>(component); grid && grid->InFront())
            return grid;
    return nullptr;
}

TMonitorGrid& TMonitorForm::ActiveGrid() const {
    if (TMonitorGrid* grid = GridInFront())
        return *grid;
    throw Exception("当前页面没有表格");
}

void TMonitorForm::AtClose(TNotifyEvent step) {
    // Climbs through nested pages to the outermost window, so the list of an inner window stays
    // empty.
    if (FOuter)
        return FOuter->AtClose(std::move(step));
    FCloseSteps.push_back(std::move(step));
}

void TMonitorForm::FormClose() {
    SaveWindowSettings(*this, FCloseSteps);
}

void TMonitorForm::KeepControlStates(TStateStore store, std::string classFilter) {
    if (store == TStateStore::IniFile) {
        RestoreControlStatesFromIni(MenuId, *this, classFilter);
        AtClose([=, this] { SaveControlStatesToIni(MenuId, *this, classFilter); });
        return;
    }
    const std::string prefix = store == TStateStore::Registry ? RegistryRoot : GetIniFileName();
    RestoreControlStates(prefix, *this, classFilter);
    AtClose([=, this] { SaveControlStates(prefix, *this, classFilter); });
}

void TMonitorForm::KeepDialogStates(TForm& dialog, std::string classFilter) {
    if (HasControlStatesInIni(MenuId, dialog))
        RestoreControlStatesFromIni(MenuId, dialog, classFilter);
    // The step holds the dialog by reference, so the dialog must live until the closing steps have
    // run.
    AtClose([this, &dialog, classFilter] { SaveControlStatesToIni(MenuId, dialog, classFilter); });
}

void TMonitorForm::BindWithRight(TButton& button, int right, TNotifyEvent click) {
    button.SetEnabled(OpScope().CheckRight(right));
    button.OnClick = [right, click = std::move(click)] {
        if (OpScope().CheckRight(right))
            click();
    };
}

bool Require(bool condition, std::string_view complaint, TMsgDlgButtons buttons) {
    if (!condition)
        ShowInformation(complaint, buttons);
    return condition;
}
