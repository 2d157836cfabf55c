#pragma once

#include "framework/monitor/MonitorControls.h"

class TFunc6843;

/// The conditions under which the operator's own messages are asked for. It is made with those
/// last confirmed, and serves the poll without being shown.
class TfrmSystemMessageSet : public TForm {
public:
    struct TPeriod {
        int Begin = 0;
        int End = 0;
    };

    TfrmSystemMessageSet(TComponent& owner, TPeriod period);

    TPeriod Period() const { return {hedBeginDate.Date(), hedEndDate.Date()}; }
    TFunc6843 Conditions() const;
    /// Raises when they cannot be written.
    void StoreStates();

private:
    void FormShow() override;
    void FillProjects();
    void FillAccounts();
    void hccmbBranchIDChange();
    void hccmbProjectIDChange();

    TDateEdit hedBeginDate{this, "hedBeginDate", "生成日期"};
    TDateEdit hedEndDate{this, "hedEndDate", "生成日期"};
    TKvCheckCombo hccmbMsgID{this, "hccmbMsgID"};
    TKvCheckCombo hccmbMsgLevel{this, "hccmbMsgLevel"};
    TKvCheckCombo hccmbBranchID{this, "hccmbBranchID"};
    TKvCheckCombo hccmbProjectID{this, "hccmbProjectID"};
    TKvCheckCombo hccmbGroupID{this, "hccmbGroupID"};
    TKvCheckCombo hccmbExchType{this, "hccmbExchType"};
    /// Not on view: one's own messages are those of one operator.
    TLabel lblOperatorID{this, "lblOperatorID", "操作员号"};
    TKvCheckCombo hccmbOperatorID{this, "hccmbOperatorID"};
    TKvEdit hedStockCode{this, "hedStockCode", {.Caption = "证券代码", .MaxLength = 16}};
    TKvBitBtn btnOK{this, "btnOK", "确定", bkOK};
    TKvBitBtn btnCancel{this, "btnCancel", "取消", bkCancel};
};
