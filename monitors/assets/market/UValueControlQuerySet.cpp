#include "monitors/assets/market/UValueControlQuerySet.h"

#include "platform/system/Numbers.h"
#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"

TFrmValueControlQuerySet::TFrmValueControlQuerySet(TComponent& owner, TSave save)
    : TForm(owner, {"TFrmValueControlQuerySet", "增加解禁日期", 360}), FSave(std::move(save)) {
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

TFrmValueControlQuerySet::TFrmValueControlQuerySet(TComponent& owner, TSave save,
                                                   const TTradeableDate& record)
    : TFrmValueControlQuerySet(owner, std::move(save)) {
    FModified = record;
    SetCaption("修改解禁日期");
    cboWorkgroup.SelectValue(IntToStr(record.WorkgroupId));
    cboExchType.SelectValue(record.ExchangeType);
    edtStockCode.SetText(record.StockCode);
    edtTradeableDate.SetDate(record.Date);
    edtReserve.SetText(record.Remark);
    SetControlsEnabled({&cboWorkgroup, &cboExchType, &edtStockCode}, false);
}

TTradeableDate TFrmValueControlQuerySet::Record() const {
    // The boxes need not offer the account and the exchange of a stored record.
    TTradeableDate record = FModified.value_or(TTradeableDate{
        .WorkgroupId = cboWorkgroup.GetAsInteger(),
        .ExchangeType = cboExchType.GetAsString(),
        .StockCode = edtStockCode.Text(),
    });
    record.Date = edtTradeableDate.Date();
    record.Remark = edtReserve.Text();
    return record;
}

/// An edit that the operator has never been in has not checked itself yet.
void TFrmValueControlQuerySet::hbtnKvbtnSaveClick() {
    const bool hasKey =
        FModified ||
        (Require(cboWorkgroup.ItemIndex() >= 0, "请选择资金帐号", mbOK) && edtStockCode.Validate());
    if (hasKey && edtTradeableDate.Validate() && RequireFreeDate() && FSave(Record()))
        Close(mrOk);
}

/// Two records of one stock and date could only be modified and deleted together.
bool TFrmValueControlQuerySet::RequireFreeDate() const {
    const bool moved = FModified && FModified->Date != edtTradeableDate.Date();
    return Require(!moved || !TradeableDateExists(Record()), "该证券已有此解禁日期的记录！", mbOK);
}
