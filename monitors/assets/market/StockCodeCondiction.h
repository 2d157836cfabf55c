#pragma once

#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

/// The conditions of the abnormal stock status monitor, which reads them from the controls.
class TfrmStockCodeCondiction : public TForm {
public:
    explicit TfrmStockCodeCondiction(TComponent& owner);

    TKvCheckCombo hccmcboAssetGroup{this, "hccmcboAssetGroup"};
    TKvEdit hedDays{this, "hedDays", {.Kind = heInteger, .Caption = "设定N天", .Text = "0"}};
    TKvCheckCombo KvcboExchType{this, "KvcboExchType"};
    TKvEdit KvedtInterCode{this, "KvedtInterCode", {.Caption = "证券代码"}};
    TKvComboBox KvcboStop{this, "KvcboStop"};

private:
    bool KvedtInterCodeValidate() const;

    TKvBitBtn KvbtnSave{this, "KvbtnSave", "确认(&O)", bkOK};
    TButton BtnExit{this, "BtnExit", "取消(&C)", bkCancel};
};
