#pragma once

#include "framework/monitor/Monitor.h"

/// The population standard deviation; 0 for fewer than two values.
double PopnStdDev(std::span<const double> values);

/// The futures margin of projects against the volatility of the index, with a log of every level
/// reached. It lies in a page of the futures monitor.
class TfrmRiskRatioWatch : public TMonitorForm {
public:
    explicit TfrmRiskRatioWatch(TMonitorForm& outer);

    /// Whether its page is in front; it refreshes only then.
    bool Active = false;

private:
    void AddColumns();
    void FillWorkgroups();
    bool ReadyToRefresh() override { return Active; }
    void DoRefresh() override;
    TReply QueryIndexRates() const;
    std::optional<double> GetIndexSigma() const;
    void EvaluateRisk(double sigma, double confidence);
    void AddLogLine(std::string_view text, std::string_view alertType, std::string_view level);
    void btnAlertSetClick();
    void RunOnFocusedGrid(TGridCommand command);

    TMonitorGrid dxtlRiskRatioWatch{this, "dxtlRiskRatioWatch", "风险率监控"};
    TGroupBox grpRiskLog{this, "grpRiskLog", "监控日志"};
    TMonitorGrid dxtlRiskLog{this, "dxtlRiskLog", "监控日志"};
    TPopupMenu pmRiskWatch{this, "pmRiskWatch"};
    TMenuItem mniSet{this, "mniSet", pmRiskWatch, "设置"};
    TMenuItem mniPrint{this, "mniPrint", pmRiskWatch, "打印"};
    TMenuItem mniPrintPrv{this, "mniPrintPrv", pmRiskWatch, "预览"};
    TMenuItem mniSave{this, "mniSave", pmRiskWatch, "保存"};

    TLabel lbl9{this, "lbl9", "项目编号"};
    TKvCheckCombo cmbProject{this, "cmbProject"};
    TLabel lbl15{this, "lbl15", "资金帐号"};
    TKvCheckCombo cmbWorkGroup{this, "cmbWorkGroup"};
    TDateRange Dates{this, "hedStartDate", "hedEndDate", "结束日期"};
    TKvCheckBox chkConfidence95{this, "chkConfidence95", "95%置信度", Ticked};
    TKvCheckBox chkConfidence99{this, "chkConfidence99", "99%置信度"};
    TKvBitBtn btnRefresh{this, "btnRefresh", "刷新"};
    TKvBitBtn btnAlertSet{this, "btnAlertSet", "阀值"};
    TKvBitBtn btnClearLog{this, "btnClearLog", "清空日志"};
    TKvEdit edtSecondMargin{this,
                            "edtSecondMargin",
                            {.Kind = heInteger,
                             .Caption = "刷新时间（秒）",
                             .Text = "30",
                             .AllowEmpty = false,
                             .Min = 2,
                             .Max = 1'000'000}};

    TTimer tmrRefresh{this, "tmrRefresh", 30000};
    TAlertPopup PopForm{*this};
};
