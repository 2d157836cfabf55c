#include "monitors/assets/market/UValueControlQuerySet.h"

#include "platform/system/Numbers.h"
#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"

TFrmValueControlQuerySet::TFrmValueControlQuerySet(TComponent& owner)
    : TForm(owner, {"TFrmValueControlQuerySet", "增加解禁日期", 360}) {
    SetContent(Column{
        Fields{
            Row{"资金帐号", cboWorkgroup},
            Row{"市场类别", cboExchType},
            Row{"证券代码", edtStockCode},
            Row{"解禁日期", Row{edtTradeableDate, Stretch{}}},
            Row{"备        注", edtReserve},
        },
        Row{Stretch{}, hbtnKvbtnSave, btnBtnExit},
    });
    CloseImeOfControls(*this);
    cboExchType.SetHint("选择市场类别");
    cboExchType.SetItemIndex(0);
    OpScope().FillWorkgroups(cboWorkgroup.EditItems());
    cboWorkgroup.SetItemIndex(0);
    hbtnKvbtnSave.OnClick = [this] { hbtnKvbtnSaveClick(); };
}

TFrmValueControlQuerySet::TFrmValueControlQuerySet(TComponent& owner, const TTradeableDate& record)
    : TFrmValueControlQuerySet(owner) {
    SetCaption("修改解禁日期");
    cboWorkgroup.SelectValue(IntToStr(record.WorkgroupId));
    cboExchType.SelectValue(record.ExchangeType);
    edtStockCode.SetText(record.StockCode);
    edtTradeableDate.SetDate(record.Date);
    edtReserve.SetText(record.Remark);
    SetControlsEnabled({&cboWorkgroup, &cboExchType, &edtStockCode}, false);
}

TTradeableDate TFrmValueControlQuerySet::Record() const {
    return {edtTradeableDate.Date(), cboWorkgroup.GetAsInteger(), cboExchType.GetAsString(),
            edtStockCode.Text(), edtReserve.Text()};
}

/// An edit that the operator has never been in has not checked itself yet.
void TFrmValueControlQuerySet::hbtnKvbtnSaveClick() {
    const bool hasKey =
        !cboWorkgroup.Enabled() ||
        (Require(cboWorkgroup.ItemIndex() >= 0, "请选择资金帐号", mbOK) && edtStockCode.Validate());
    if (hasKey && edtTradeableDate.Validate())
        Close(mrOk);
}
