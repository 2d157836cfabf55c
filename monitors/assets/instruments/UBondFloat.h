#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/instruments/UBondFloatSet.h"

/// The yields of a department's treasury bonds: blue below their band, red above it.
class TfrmBondFloat : public TMonitorForm {
public:
    explicit TfrmBondFloat(TComponent& owner);

private:
    void DoAddAllColumns();
    void DoRefresh() override;
    TReply GetBondFloat() const;
    /// Nothing for a yield within its band.
    std::optional<TColor> AlertColor(int row) const;
    void dxtlBondFloatClick();
    void btnSetClick();

    TMonitorGrid dxtlBondFloat{this, "dxtlBondFloat"};
    TPopupMenu PopupMenu1{this, "PopupMenu1"};
    TGridMenuItem mniN1{this, "mniN1", PopupMenu1, "设置", gcPrintSetUp};
    TGridMenuItem mniN2{this, "mniN2", PopupMenu1, "打印", gcPrint};
    TGridMenuItem mniN3{this, "mniN3", PopupMenu1, "预览", gcPreview};
    TGridMenuItem mniN4{this, "mniN4", PopupMenu1, "保存", gcSave};
    TMenuItem mniN5{this, "mniN5", PopupMenu1, "声音设置"};

    TKvComboBox cboBranch{this, "cboBranch"};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn3", "KvBitBtn5", "KvBitBtn4"}, gcPrintSetUp};
    TKvCheckBox chkZYZS{this, "chkZYZS", "止盈止损报警"};
    TSecondsEdit hedSecond{this, "hedSecond", "30"};

    TTimer Timer1{this, "Timer1", 30000};
    TAlertSound Sound{MenuId};
    /// Of the row last clicked.
    TBondBand FSelected;
};
