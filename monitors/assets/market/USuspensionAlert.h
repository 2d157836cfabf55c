#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/market/StockCodeCondiction.h"

/// What asset groups hold in suspended stocks, coloured by the days of the suspension.
class TfrmSuspensionAlert : public TMonitorForm {
public:
    explicit TfrmSuspensionAlert(TComponent& owner);

private:
    void DoRefresh() override;
    TReply QueryStockStatus();
    std::string AlertText() const;
    void hbtnAlertSetClick();

    TMonitorGrid dxStockStatus{this, "dxStockStatus"};
    TKvBitBtn hbtnCondition{this, "hbtnCondition", "条件(&C)"};
    TKvBitBtn hbtnPopulate{this, "hbtnPopulate", "刷新"};
    TKvBitBtn hbtnAlertSet{this, "hbtnAlertSet", "阀值"};
    TGridButtons GridButtons{this,
                             {"hbtnSet", "hbtnPrint", "hbtnPreview", "hbtnSave"},
                             gcPrintSetUp,
                             PlainCaptions,
                             gcSaveTitled};
    TKvCheckBox hcbxMsnAlert{this, "hcbxMsnAlert", "msn预警提示"};
    TCheckBox chkAutoRefresh{this, "chkAutoRefresh", "自动刷新"};
    TSecondsEdit hedSecond{this, "hedSecond", "20"};
    /// Refreshes while "自动刷新" is ticked, once the window has queried.
    TTimer tmr1{this, "tmr1", 20000};
    TAlertPopup PopForm{*this};
    TfrmStockCodeCondiction FrmStockCodeCondiction;
};
