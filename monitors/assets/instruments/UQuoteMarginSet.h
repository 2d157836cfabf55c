#pragma once

#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

class Request;

/// Which pledged bonds are asked for.
class TfrmQuoteMarginSet : public TForm {
public:
    explicit TfrmQuoteMarginSet(TComponent& owner);

    void AddConditions(Request& request) const;

private:
    void FormShow() override;
    void SetDatesToToday();
    void FillAccounts();
    bool edtDateValidate();

    TKvEdit edtDate{this, "edtDate", {.Kind = heDate, .Caption = "起始日期"}};
    TKvEdit edtDateEnd{this, "edtDateEnd", {.Kind = heDate, .Caption = "终止日期"}};
    TKvCheckCombo cboProject{this, "cboProject"};
    TKvCheckCombo cboGroup{this, "cboGroup"};
    TKvStockInput stk1{this, "stk1"};
    /// Not on view; what is stored for it still goes into the request.
    TKvCheckCombo cboBusinFlag{this, "cboBusinFlag"};
    TKvBitBtn btnOk{this, "btnOk", "确定(&O)", bkOK};
    TKvBitBtn btnCancel{this, "btnCancel", "取消(&C)", bkCancel};
};
