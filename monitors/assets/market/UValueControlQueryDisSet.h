#pragma once

#include "framework/monitor/MonitorControls.h"

/// What a reduction report is asked for. Account and code are "0" for all, and "-1" when no unlock
/// date has been set.
struct TReportConditions {
    const char* Caption() const;

    /// 1 to 4.
    int Type = 1;
    std::string StartDate;
    std::string EndDate;
    std::string WorkgroupId = "0";
    std::string StockCode;
};

/// Asks for the conditions of a reduction report.
class TFrmValueControlQueryDisSet : public TForm {
public:
    TFrmValueControlQueryDisSet(TComponent& owner, const TReportConditions& conditions);

    TReportConditions Conditions() const;

private:
    void LoadWorkgroups();
    void LoadStockCodes();
    bool CheckOrder(TLabel& hint, const char* complaint);

    TKvComboBox cboWorkgroup{this, "cboWorkgroup"};
    TKvComboBox cboStockCode{this, "cboStockCode"};
    TKvComboBox cboQueryType{this, "cboQueryType"};
    TDateEdit edtDate{this, "edtDate", "起始日期"};
    TLabel lblDate{this, "lblDate"};
    TDateEdit edtDateEnd{this, "edtDateEnd", "终止日期"};
    TLabel lblDateEnd{this, "lblDateEnd"};
    TKvBitBtn hbtnKvbtnSave{this, "hbtnKvbtnSave", "确认(&O)", bkOK};
    TButton btnBtnExit{this, "btnBtnExit", "取消(&C)", bkCancel};
};
