#include "monitors/assets/market/UStockShakeQuery.h"

#include "framework/monitor/ControlStates.h"
#include "services/ModuleServices.h"
#include "services/reference/AllStockCodes.h"
#include "services/reference/StockCodes.h"

namespace {

constexpr std::string_view StoredClasses = "TKVEDIT|TKVCHECKBOX";

} // namespace

TfrmStockShakeQuery::TfrmStockShakeQuery(TComponent& owner, TPurpose purpose)
    : TStockHoldersDialog(owner, {"TfrmStockShakeQuery", "股票振幅查询"},
                          purpose == TPurpose::Amplitude ? "振幅前十位" : nullptr) {
    pnl300.SetContent(Column{
        Row{"对比指数", kvtk300, stxtStockName},
        Row{hcbx300, lblBeyond, hedPercent, lblPercent, Stretch{}},
    });
    Arrange({pnl300});
    stxtStockName.SetWidth(96);
    if (purpose == TPurpose::Amplitude) {
        pnl300.SetVisible(false);
        SetClientSize(0, 218);
    } else {
        SetCaption("同期指数振幅对比查询");
        ReportFailure({}, [this] { GetAllStockCode().FillCodes(kvtk300.EditItems()); });
        kvtk300.SetText("Z00300");
    }

    kvtk300.OnExit = [this] { kvtk300Exit(); };
    hcbx300.OnClick = [this] { hcbx300Click(); };
    KvBitBtn1.OnClick = [this] {
        SaveWindowSettings(*this,
                           {[this] { SaveControlStates(GetIniFileName(), *this, StoredClasses); }});
        Close(mrOk);
    };
    RestoreControlStates(GetIniFileName(), *this, StoredClasses);
    hcbx300Click();
}

void TfrmStockShakeQuery::kvtk300Exit() {
    stxtStockName.SetCaption(StockCodes().GetStockName(kvtk300.Text()));
}

void TfrmStockShakeQuery::hcbx300Click() {
    SetControlsEnabled({&lblBeyond, &hedPercent, &lblPercent}, hcbx300.Checked());
}
