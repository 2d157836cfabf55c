#include "monitors/assets/operations/USystemMessage.h"

#include "framework/monitor/ControlStates.h"
#include "platform/forms/Application.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/OperatorScope.h"
#include "services/server/FuncBaseClass.h"
#include "services/server/Sql.h"

#include <algorithm>

namespace {

enum TAction { OwnMessages = 0, AllMessages = 1 };

constexpr std::string_view Cancelled = "2";
constexpr int EverySubscriber = 0;

const TWrappedGrid Wrapped{.LayoutIndex = 0};
const TLoadOptions KeepingRows{.OnFailure = TOnFailure::KeepRows,
                               .Selection = TSelection::FirstRow};

// clang-format off
/// What a message is about.
const TColumns SubjectColumns{
    {"l_branch_id",       "部门编号",     60},
    {"vc_branch_name",    "部门名称",     60},
    {"l_project_id",      "项目编号",     60},
    {"vc_project_name",   "项目名称",     60},
    {"l_workgroup_id",    "资金帐号",     60},
    {"vc_workgroup_name", "资金帐号名称", 90},
    {"vc_stockholder_id", "证券帐号",     60},
    {"c_exchange_type",   "交易类别",     60},
    {"vc_stock_code",     "证券代码",     60},
    {"vc_stock_name",     "证券名称",     60},
    {"l_busin_flag",      "业务标志",     60},
};

TColumns MessageColumns(TColumns columns, const TColumns& afterSubject) {
    columns.insert(columns.end(), SubjectColumns.begin(), SubjectColumns.end());
    columns.insert(columns.end(), afterSubject.begin(), afterSubject.end());
    columns.push_back({"l_end_date", "结束日期", 60, AsReceived, Hidden});
    columns.push_back({"l_msg_id", "", -1});
    return columns;
}

const TColumns OwnColumns = MessageColumns({
    {"l_date",        "生成日期",    60},
    {"l_time",        "生成时间",    60},
    {"vc_msg_name",   "消息标识",   100},
    {"l_msg_level",   "消息级别",    60, DictCaption(Dict::MessageLevel)},
    {"l_operator_id", "操作员号",    60},
    {"vc_op_name",    "操作员名称",  90},
}, {
    {"vc_msg",        "消息内容",   200},
    {"vc_reserve",    "备注",        60},
});

const TColumns SystemColumns = MessageColumns({
    {"l_date",          "生成日期",         60},
    {"l_time",          "生成时间",         60},
    {"l_msg_serial_no", "消息编号",         60},
    {"vc_msg_name",     "消息标识",         60},
    {"l_msg_level",     "消息级别",         60, DictCaption(Dict::MessageLevel)},
    {"l_operator_id",   "消息生成柜员号",   90},
    {"vc_op_name",      "消息生成柜员名称", 90},
    {"vc_msg",          "消息内容",         60},
    {"vc_reserve",      "备注",             60},
}, {});

const TColumns SubscriberColumns{
    {"l_date",            "生成日期",        60},
    {"l_msg_serial_no",   "消息编号",        60},
    {"l_subscribe_op",    "订阅操作员号",    90},
    {"vc_op_name",        "订阅操作员名称", 100},
    {"c_msg_status",      "消息状态",        60, DictCaption(Dict::MessageStatus)},
    {"vc_branch_name",    "部门名称",        60},
    {"l_read_date",       "读取日期",        60},
    {"l_read_time",       "读取时间",        60},
    {"l_distribute_date", "分发日期",        60},
    {"l_distribute_time", "分发时间",        60},
};
// clang-format on

/// False after a failure, which is shown and leaves the grid its rows.
bool QueryMessages(TMonitorGrid& grid, TAction action, TFunc6843 query) {
    query.SetOperator();
    query.l_action_in = action;
    query.Mode = TCallMode::RaiseAll;
    return grid.Load(
        [&] {
            query.Execute();
            return query.Reply;
        },
        KeepingRows);
}

/// Without statuses, all of them.
TReply QuerySubscribers(std::string_view date, std::string_view serialNo,
                        std::string_view statuses = {}) {
    const char* database =
        TryReplyInt(date).value_or(0) == GetSysInitDate() ? "kvdatrun2" : "kvdathis2";
    std::string sql = Concat(
        " select a.*, b.vc_op_name,c.vc_branch_name from ", database, "..msgsubscribe a,",
        " kvdatrun2..operators b ,kvdatrun2..branch c ",
        " where a.l_subscribe_op = b.l_op_code and a.l_date= ", SqlNumber(date),
        " and a.l_msg_serial_no= ", SqlNumber(serialNo), " and b.l_branch_id = c.l_branch_id ");
    if (!statuses.empty())
        sql += Concat("and charindex( ','+convert(varchar,a.c_msg_status)+',',','+",
                      StrToSQLStr(statuses), "+',')>0");
    return ReadSql(sql + " order by a.l_subscribe_op");
}

bool IsCancelledForAll(std::string_view date, std::string_view serialNo) {
    return std::ranges::all_of(QuerySubscribers(date, serialNo), [](const TRow& subscriber) {
        return TrimView(subscriber.Text("c_msg_status")) == Cancelled;
    });
}

void CancelMessage(int date, int serialNo, int subscriber) {
    TFunc5209 call;
    call.SetOperator();
    call.Mode = TCallMode::RaiseAll;
    call.l_date = date;
    call.l_msg_serial_no = serialNo;
    call.l_subscribe_op = subscriber;
    call.c_msg_status = Cancelled.front();
    call.Execute();
}

std::string FocusedValue(TMonitorGrid& grid, std::string_view field) {
    return grid.Wrapper().GetRowValue(grid.FocusedRow(), field);
}

} // namespace

TfrmSystemMessage::TfrmSystemMessage(TComponent& owner)
    : TMonitorForm(owner, {"TfrmSystemMessage", "系统消息监控", 1340, 520}) {
    SetContent(PageControl1);
    tsSystemMessages.SetVisible(OpScope().HasMenuRight(MenuRight::AllSystemMessages));
    OpenOwnMessages();
    if (tsSystemMessages.Visible())
        OpenSystemMessages();
}

// The operator's own messages

void TfrmSystemMessage::OpenOwnMessages() {
    tsOwnMessages.SetContent(
        Column{dxtlSystemMessage, Flow{btnQuery, GridButtons, Row{"刷新", hedSecond, "秒"}}});
    btnQuery.OnClick = [this] { btnQueryClick(); };
    hedSecond.OnExit = [this] { hedSecondValidate(); };
    Timer1.OnTimer = [this] { Refresh(); };

    dxtlSystemMessage.Define(OwnColumns, Wrapped);
    TfrmSystemMessageSet dialog(*this, Period());
    SaveWhileOpening([&] { dialog.StoreStates(); });
    QueryMessages(dxtlSystemMessage, OwnMessages, dialog.Conditions());
    hedSecondValidate();
}

void TfrmSystemMessage::DoRefresh() {
    const TfrmSystemMessageSet unshown(*this, Period());
    QueryMessages(dxtlSystemMessage, OwnMessages, unshown.Conditions());
}

void TfrmSystemMessage::btnQueryClick() {
    // Then the poll goes on, at the period that the edit shows: none or 0 leaves it no interval.
    const TTimerPause pause(Timer1);
    TfrmSystemMessageSet dialog(Application(), Period());
    if (dialog.ShowModal() != mrOk)
        return;
    FChosenPeriod = dialog.Period();
    QueryMessages(dxtlSystemMessage, OwnMessages, dialog.Conditions());
}

TfrmSystemMessageSet::TPeriod TfrmSystemMessage::Period() const {
    return FChosenPeriod.value_or(TfrmSystemMessageSet::TPeriod{GetDate(), GetDate()});
}

void TfrmSystemMessage::hedSecondValidate() {
    Timer1.SetSeconds(hedSecond.GetAsInteger());
    Timer1.SetEnabled(hedSecond.GetAsInteger() > 0);
}

// All messages

void TfrmSystemMessage::OpenSystemMessages() {
    tsSystemMessages.SetContent(Column{
        Splitter{dxTLSysQryTotal, dxTLSysQryDetail},
        Flow{Row{"生成日期>=", hedBeginDate}, Row{"生成日期<=", hedEndDate},
             Row{"消息标识", hccmMsgId}, Row{"消息生成柜员", hccmOpId},
             Row{"消息状态：", kvchckcmbstatus}},
        Flow{Row{btnQry, btnDel}},
    });
    btnQry.OnClick = [this] { btnQryClick(); };
    btnDel.OnClick = [this] { btnDelClick(); };
    dxTLSysQryTotal.OnClick = kvchckcmbstatus.OnChange = [this] { dxTLSysQryTotalClick(); };
    dxTLSysQryTotal.OnDblClick = [this] { ToggleSubscribers(); };
    dxTLSysQryTotal.OnKeyDown = [this](TKey key) { dxTLSysQryTotalKeyDown(key); };
    for (TMonitorGrid* grid : {&dxTLSysQryTotal, &dxTLSysQryDetail}) {
        grid->OnExit = [this, grid] { FGridInFocus = grid; };
        grid->SetMultiSelect(false);
    }

    KeepControlStates(TStateStore::Registry, "TKVCHECKCOMBO");
    hedBeginDate.SetDate(GetDate());
    hedEndDate.SetDate(GetDate());
    Dictionary().FillItems(Dict::MessageStatus, kvchckcmbstatus.EditItems());
    FillMessageKinds(hccmMsgId.EditItems());
    OpScope().FillOperators(hccmOpId.EditItems());
    dxTLSysQryTotal.SetShowFooter(true);
    dxTLSysQryTotal.Define(SystemColumns, Wrapped);
    dxTLSysQryDetail.Define(SubscriberColumns, Wrapped);
}

void TfrmSystemMessage::btnQryClick() {
    if (hedEndDate.Date() < hedBeginDate.Date()) {
        ShowWarning("起始日期大于结束日期，此查询无意义！");
        return hedEndDate.SetFocus();
    }
    TFunc6843 query;
    query.l_begin_date = hedBeginDate.Date();
    query.l_end_date = hedEndDate.Date();
    query.vc_msg_id = hccmMsgId.Text();
    query.vc_operator_id = hccmOpId.Text();
    if (!QueryMessages(dxTLSysQryTotal, AllMessages, query))
        return;
    dxTLSysQryDetail.SetLines({});
    FGridInFocus = nullptr;
    if (dxTLSysQryTotal.Count() > 0) {
        dxTLSysQryTotalClick();
        dxTLSysQryTotal.SetFocus();
    }
}

bool TfrmSystemMessage::dxTLSysQryTotalClick() {
    FSubscribersOf = dxTLSysQryTotal.FocusedRow();
    if (!tsSystemMessages.Active() || FSubscribersOf < 0)
        return false;
    return dxTLSysQryDetail.Load(
        [this] {
            return QuerySubscribers(FocusedValue(dxTLSysQryTotal, "l_date"),
                                    FocusedValue(dxTLSysQryTotal, "l_msg_serial_no"),
                                    kvchckcmbstatus.Text());
        },
        KeepingRows);
}

void TfrmSystemMessage::dxTLSysQryTotalKeyDown(TKey key) {
    if (key == TKey::Space)
        ToggleSubscribers();
    else if (key == TKey::F5)
        btnQry.Click();
    else if (key == TKey::Up || key == TKey::Down || dxTLSysQryTotal.FocusedRow() != FSubscribersOf)
        dxTLSysQryTotalClick();
}

void TfrmSystemMessage::ToggleSubscribers() {
    dxTLSysQryDetail.SetVisible(!dxTLSysQryDetail.Visible());
}

void TfrmSystemMessage::btnDelClick() {
    if (!FGridInFocus || FGridInFocus->FocusedRow() < 0)
        return;
    const auto value = [this](const char* field) { return FocusedValue(*FGridInFocus, field); };
    const bool forAll = FGridInFocus == &dxTLSysQryTotal;
    const std::string date = value("l_date");
    const std::string serialNo = value("l_msg_serial_no");
    const int subscriber = forAll ? EverySubscriber : ReplyInt(value("l_subscribe_op"));
    const bool cancelledForOne = !forAll && TrimView(value("c_msg_status")) == Cancelled;
    const std::string message = Concat("发给【", forAll ? "所有人" : value("vc_op_name"),
                                       "】的日期为", date, "，编号为", serialNo, "的消息");

    if (MessageDlg(Concat("请确认是否作废", message, "？"), mtWarning, mbYesNo) != mrYes)
        return;
    if (cancelledForOne)
        return ShowInformation(message + "已经被作废，此操作无效！");
    if (forAll && !dxTLSysQryTotalClick())
        return;
    if (forAll && IsCancelledForAll(date, serialNo))
        return ShowInformation(message + "已经全部被作废，此操作无效！");

    CancelMessage(ReplyInt(date), ReplyInt(serialNo), subscriber);
    ShowInformation("作废操作成功！");
    dxTLSysQryTotalClick();
}
