/*
 * Declares the embedded form whose grid QueryPledgedBonds fills and AnnounceCoupons reads back.
 * Two check boxes each go with an edit for days: one pair narrows the request to the server, the
 * other picks among the rows already loaded. The condition dialog and the popup are members, so
 * they live as long as the form.
 */
#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/instruments/UQuoteMarginSet.h"

/// The bonds pledged in the pool of quoted repurchase, with a notice of coupons that are near.
class TfrmQuoteMarginQuery : public TMonitorForm {
public:
    explicit TfrmQuoteMarginQuery(TMonitorForm& outer);

private:
    void DoAddColumns();
    void DoRefresh() override;
    /// Whether the rows were read.
    bool QueryPledgedBonds();
    void AnnounceCoupons();

    TMonitorGrid dxtlQuoteMargin{this, "dxtlQuoteMargin"};

    TKvCheckBox hcbxBondLimitDays{this, "hcbxBondLimitDays", "只显示N日内到期债券"};
    TKvEdit hedDays{this, "hedDays", {.Kind = heInteger, .Text = "0"}};
    TKvCheckBox hcbxDeposeAlert{this, "hcbxDeposeAlert", "离付息日N天内预警"};
    // The horizon in days for AnnounceCoupons, which turns an empty text into 0 before using it.
    TKvEdit KvEdit1{this, "KvEdit1", {.Kind = heInteger, .Text = "0"}};
    TKvBitBtn hbtnCondition{this, "hbtnCondition", "条件(&C)"};
    TKvBitBtn hbtnPopulate{this, "hbtnPopulate", "刷新"};
    TKvBitBtn hbtnAlertSet{this, "hbtnAlertSet", "阀值"};
    TGridButtons GridButtons{this,
                             {"hbtnSet", "hbtnPrint", "hbtnPreview", "hbtnSave"},
                             gcPrintSetUp,
                             PlainCaptions,
                             gcSaveTitled};

    TfrmQuoteMarginSet FrmQuoteMarginSet{*this};
    TAlertPopup PopForm{*this};
};
