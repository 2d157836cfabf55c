#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/operations/USystemMessageSet.h"

#include <optional>

/// The messages that the server has for this operator; and, for those with the right, all messages
/// with their subscribers, for whom they can be cancelled.
class TfrmSystemMessage : public TMonitorForm {
public:
    explicit TfrmSystemMessage(TComponent& owner);

private:
    void OpenOwnMessages();
    void DoRefresh() override;
    void btnQueryClick();
    void hedSecondValidate();

    void OpenSystemMessages();
    void btnQryClick();
    /// Shows the subscribers of the focused message; false when it cannot.
    bool dxTLSysQryTotalClick();
    void dxTLSysQryTotalKeyDown(TKey key);
    void ToggleSubscribers();
    void btnDelClick();

    TPageControl PageControl1{this, "PageControl1"};
    TTabSheet tsOwnMessages{this, "tsOwnMessages", PageControl1, "本柜员消息查询"};
    TMonitorGrid dxtlSystemMessage{this, "dxtlSystemMessage"};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn2", "KvBitBtn3", "hbbSave"}, gcPrintSetUp};
    TSecondsEdit hedSecond{this, "hedSecond", "30"};
    TTimer Timer1{this, "Timer1", 30000};

    TTabSheet tsSystemMessages{this, "tsSystemMessages", PageControl1, "系统消息查询"};
    TMonitorGrid dxTLSysQryTotal{this, "dxTLSysQryTotal"};
    TGridMenu mnpSysQryTot{
        dxTLSysQryTotal, "mnpSysQryTot", {"mniPrint", "mniPrev", "mniSave", "mniSet"}};
    TMonitorGrid dxTLSysQryDetail{this, "dxTLSysQryDetail"};
    TGridMenu mnpSysQryDet{
        dxTLSysQryDetail, "mnpSysQryDet", {"mniPrint2", "mniPreview2", "mniSave2", "mniSet2"}};
    TDateEdit hedBeginDate{this, "hedBeginDate", "生成日期"};
    TDateEdit hedEndDate{this, "hedEndDate", "生成日期"};
    TKvCheckCombo hccmMsgId{this, "hccmMsgId"};
    TKvCheckCombo hccmOpId{this, "hccmOpId"};
    TKvCheckCombo kvchckcmbstatus{this, "kvchckcmbstatus"};
    TKvBitBtn btnQry{this, "btnQry", "查询"};
    TKvBitBtn btnDel{this, "btnDel", "作废"};

    /// Of the operator's own messages: the one last confirmed in the dialog, or else today's,
    /// which moves on with the clock, so that a window left open overnight polls the new day.
    TfrmSystemMessageSet::TPeriod Period() const;
    std::optional<TfrmSystemMessageSet::TPeriod> FChosenPeriod;
    /// The one of the two system grids that the focus left last: "作废" acts on its row.
    TMonitorGrid* FGridInFocus = nullptr;
    /// The row of the message whose subscribers were last asked for.
    int FSubscribersOf = -1;
};
