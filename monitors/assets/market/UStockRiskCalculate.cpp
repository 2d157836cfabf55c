/*
 * Takes a holding as text, lets the operator enter a further purchase, and works out the resulting
 * amount and unit cost on demand from what the fields hold. The caller reads both figures after an
 * OK.
 */
#include "monitors/assets/market/UStockRiskCalculate.h"

#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Packetx.h"

TfrmStockRiskCalculate::TfrmStockRiskCalculate(TComponent& owner, const THolding& holding)
    : TForm(owner, {"TfrmStockRiskCalculate", "试算"}) {
    SetContent(Column{
        Fields{
            Row{"项目名称", cboProject},
            Row{"证券代码", edtStockCode, stxtStockName},
            Row{"当前数量", edtCurrentAmount},
            Row{"证券成本", edtCost},
            Row{"试算买入数量", edtBuyAmount},
            Row{"试算买入价格", edtBuyPrice},
        },
        Row{Stretch{}, btnSave, btnCancel},
    });
    CloseImeOfControls(*this);

    // The list has to be filled before the holding's project can be selected in it.
    OpScope().FillProjects(cboProject.EditItems());
    cboProject.SelectValue(ReplyIntText(holding.ProjectId));
    cboProject.SetEnabled(false);
    edtStockCode.SetText(holding.StockCode);
    stxtStockName.SetCaption(holding.StockName);
    edtCurrentAmount.SetText(holding.Amount);
    edtCost.SetText(holding.Cost);
    edtBuyAmount.SetFocus();
}

double TfrmStockRiskCalculate::TrialAmount() const {
    return edtCurrentAmount.GetAsFloat() + edtBuyAmount.GetAsFloat();
}

// The cost field is the total paid, not a unit price: 1000 held for 10000 plus 500 at 7 gives
// 13500 / 1500 = 9.
double TfrmStockRiskCalculate::TrialCostPrice() const {
    const double cost = edtBuyAmount.GetAsFloat() * edtBuyPrice.GetAsFloat() + edtCost.GetAsFloat();
    return TrialAmount() == 0 ? 0 : cost / TrialAmount();
}
