#pragma once

#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

/// A bond's target yield and the width of the band on either side of it, as texts.
struct TBondBand {
    std::string BranchId;
    std::string StockType;
    std::string StockCode;
    std::string Estimate;
    std::string FloatPercent;
};

/// Sets the band of one bond, of a kind of bonds, or of all bonds of a department.
class TfrmBondFloatSet : public TForm {
public:
    TfrmBondFloatSet(TComponent& owner, const TBondBand& band);

private:
    void SetStockTypeCheck(std::string_view allowedCodes);
    bool hedStockCodeValidate();
    void FollowScope(const TCheckBox& clicked, TCheckBox& other);
    void btnSaveClick();
    void SetBondFloat() const;

    TKvComboBox hcmbBranch{this, "hcmbBranch"};
    TKvComboBox hcmbStockType{this, "hcmbStockType"};
    TLabel lblStockCode{this, "lblStockCode", "证券代码"};
    TKvEdit hedStockCode{this, "hedStockCode", {.Caption = "证券代码", .MaxLength = 6}};
    TStaticText stStockCode{this, "stStockCode"};
    TLabel lblEstimatePrice{this, "lblEstimatePrice", "目标收益率%"};
    TKvEdit hedEstimate{this,
                        "hedEstimate",
                        {.Kind = heNumeric, .Caption = "目标收益率", .Max = 100, .NumericPrec = 4}};
    TKvEdit hedFloatPercent{
        this,
        "hedFloatPercent",
        {.Kind = heNumeric, .Caption = "浮动比例", .Max = 100, .NumericPrec = 4}};
    TKvCheckBox hcbAllStock{this, "hcbAllStock", "全部债券统一止损止盈"};
    TKvCheckBox hcbStockType{this, "hcbStockType", "同证券类别统一止损止盈"};
    TKvBitBtn btnSave{this, "btnSave", "确 定", bkDefault};
    TKvBitBtn btnCancel{this, "btnCancel", "取 消", bkCancel};
};
