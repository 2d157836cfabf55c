#pragma once

#include "framework/monitor/Monitor.h"

class Request;

/// What tells the two pages of the net value monitor apart.
struct TNetPricePage {
    const TObjectLevel& Level;
    const char* KindList;
    const char* ErrorPrefix;
    const char* NoticeHeader;
    const char* BoxLabel;
    TGridCommand SetUp;
    struct {
        const char *Grid, *Box, *Query, *Thresholds, *Seconds;
    } Names;
};

/// One page of unit net values: a grid with its conditions, buttons, notices and timer. The timer
/// refreshes once the page has queried, and rests while the threshold dialog is open.
class TNetPriceForm : public TMonitorForm {
protected:
    /// The further arguments are those of a TMonitorForm.
    template <class TOwner, class... TStyle>
    TNetPriceForm(const TNetPricePage& page, TOwner& owner, TFormInfo info, TStyle... style)
        : TMonitorForm(owner, std::move(info), style...), FPage(page) {}

    TLayout PageLayout();
    /// The last step of creation: it binds the controls, and gives them their stored states.
    void SetUpControls();
    void EditThresholds();
    /// Adds the conditions to a request that has its head.
    Request& WithConditions(Request& request, int action) const;

    virtual TReply Query() const = 0;
    /// Puts the row on the alert list if it is above normal.
    virtual void Watch(const TRow& row) = 0;

private:
    void DoRefresh() final;

    const TNetPricePage& FPage;
    TDateRange Dates{this, "hedStartDate", "hedEndDate", "结束日期"};
    TKvCheckCombo cboStatus{this, "cboStatus"};
    TKvBitBtn QueryButton{this, FPage.Names.Query, "查询(&Q)"};
    TKvBitBtn ThresholdsButton{this, FPage.Names.Thresholds, "阀值(&V)"};
    TGridButtons GridButtons{
        this, {"btnSet", "btnPrint", "btnPrintPrv", "btnSave"}, FPage.SetUp, KeyedCaptions};
    TKvCheckBox chkSound{this, "chkSound", "声音报警"};
    TKvCheckBox chkMsgBox{this, "chkMsgBox", "提示框报警", Ticked};
    TSecondsEdit Seconds{this, FPage.Names.Seconds, "20"};
    TTimer tmrTime{this, "tmrTime", 20000};

protected:
    TMonitorGrid Grid{this, FPage.Names.Grid};
    TKvCheckCombo ObjectBox{this, FPage.Names.Box};
    TAlertNotifier Alerts{*this, chkSound, chkMsgBox};
};
