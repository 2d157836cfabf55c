/*
 * Declares the monitor form for repurchase contracts: one grid with its menu and buttons, the
 * query filters, and a timer that repeats the query. The members are built in the order written
 * here, so a control must stand above those that take it as an argument, as pm1 does above its
 * menu items.
 */
#pragma once

#include "framework/monitor/Monitor.h"

/// Agreed repurchase contracts: how well their securities still cover the amount lent.
class TfrmRepurchaseControl : public TMonitorForm {
public:
    explicit TfrmRepurchaseControl(TComponent& owner);

private:
    void cboProjectChange();
    void DoRefresh() override;
    TReply QueryRepurchaseRatios() const;
    void btnConfigSetClick();

    TMonitorGrid dxtlData{this, "dxtlData"};
    TPopupMenu pm1{this, "pm1"};
    TGridMenuItem dayin1{this, "dayin1", pm1, "打印", gcPrint};
    TGridMenuItem mniN1{this, "mniN1", pm1, "预览", gcPreview};
    TGridMenuItem mniN2{this, "mniN2", pm1, "保存", gcSave};
    TGridMenuItem mniN3{this, "mniN3", pm1, "设置", gcSetUp};
    TMenuItem mniN4{this, "mniN4", pm1, "声音设置"};

    TDateRange Dates{this, "hedStartDate", "hedEndDate", "结束日期"};
    TKvCheckCombo cboProject{this, "cboProject"};
    TKvCheckCombo cboWorkGroup{this, "cboWorkGroup"};
    TKvCheckCombo cboStatus{this, "cboStatus"};
    TKvBitBtn btnQuery{this, "btnQuery", "查询(&Q)"};
    TKvBitBtn btnConfigSet{this, "btnConfigSet", "阀值(&V)"};
    TGridButtons GridButtons{
        this, {"btnSet", "btnPrint", "btnPrintPrv", "btnSave"}, gcSetUp, KeyedCaptions};
    TKvCheckBox chkSound{this, "chkSound", "声音报警"};
    TKvCheckBox chkMsgBox{this, "chkMsgBox", "提示框报警", Ticked};
    // In seconds, where tmrTime counts milliseconds: 20 here matches its 20000.
    TSecondsEdit hedSecond{this, "hedSecond", "20"};

    TTimer tmrTime{this, "tmrTime", 20000};
    // Must stay below the two check boxes, which it is given on construction.
    TAlertNotifier Alerts{*this, chkSound, chkMsgBox};
};
