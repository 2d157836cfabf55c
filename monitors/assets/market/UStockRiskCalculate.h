#pragma once

#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

/// What a holding would cost per unit after a further purchase.
class TfrmStockRiskCalculate : public TForm {
public:
    struct THolding {
        std::string ProjectId;
        std::string StockCode;
        std::string StockName;
        std::string Amount;
        std::string Cost;
    };

    TfrmStockRiskCalculate(TComponent& owner, const THolding& holding);

    /// The amount held and the one bought.
    double TrialAmount() const;
    /// 0 when nothing would be held.
    double TrialCostPrice() const;

private:
    TKvComboBox cboProject{this, "cboProject"};
    TKvEdit edtStockCode{this, "edtStockCode", {.ReadOnly = true}};
    TStaticText stxtStockName{this, "stxtStockName"};
    TKvEdit edtCurrentAmount{this, "edtCurrentAmount", {.Kind = heNumeric, .ReadOnly = true}};
    TKvEdit edtCost{this, "edtCost", {.Kind = heNumeric, .ReadOnly = true}};
    TKvEdit edtBuyAmount{
        this, "edtBuyAmount", {.Kind = heNumeric, .Caption = "试算买入数量", .NumericPrec = 0}};
    TKvEdit edtBuyPrice{
        this, "edtBuyPrice", {.Kind = heNumeric, .Caption = "试算买入价格", .NumericPrec = 3}};
    TKvBitBtn btnSave{this, "btnSave", "确 定", bkOK};
    TKvBitBtn btnCancel{this, "btnCancel", "取 消", bkCancel};
};
