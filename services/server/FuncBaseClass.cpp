#include "services/server/FuncBaseClass.h"

#include "platform/kvgear/Comm32c.h"
#include "platform/system/Gbk.h"
#include "platform/system/Numbers.h"
#include "services/HostContext.h"
#include "services/server/Transport.h"

namespace {

constexpr std::size_t PasswordWidth = 256;
constexpr std::size_t IdListWidth = 255;
constexpr std::size_t CodeListWidth = 32;
constexpr std::size_t StockCodeWidth = 16;

int CallDestination() {
    return HostContext ? HostContext->FuncDestNo : 0;
}

/// A comma list cut between its ids, since the start of an id would name something else.
std::string CutList(std::string_view list, std::size_t width) {
    std::string cut = CutToGbkWidth(list, width);
    const std::size_t comma = cut.rfind(',');
    if (cut.size() < list.size() && list[cut.size()] != ',' && comma != cut.npos)
        cut.resize(comma + 1);
    return cut;
}

} // namespace

bool TFuncBase::Run(int destination, std::string_view joint) {
    ErrorText.clear();
    ErrorNo = UnderWay;
    Reply = {};
    try {
        const TAnswer answer = ExchangeCall(
            {destination < 1 ? CallDestination() : destination, FuncNo, SendArg, Timeout}, Request);
        ErrorNo = answer.ErrorCode;
        Reply = TReply(answer.Packet);
        if (ErrorNo > 0) {
            const std::string info = ErrorInfoOf(Reply);
            throw Exception(info.starts_with('[') ? info : "[" + IntToStr(ErrorNo) + "]" + info);
        }
        ErrorNo = 0;
        return true;
    } catch (const EClientError& failure) {
        ErrorNo = TCommClient::ClientFailed;
        return Fail(joint, failure);
    } catch (const Exception& failure) {
        return Fail(joint, failure);
    }
}

bool TFuncBase::Fail(std::string_view joint, const Exception& failure) {
    ErrorText = Concat("执行", IntToStr(FuncNo), joint, failure.what());
    return false;
}

void TFunc6900::BuildRequest() {
    const std::string sql =
        Contains(SqlText, "set rowcount") ? SqlText : "set rowcount 0 " + SqlText;
    Request = ::Request(FuncNo).Add("version", HostContext->Version).Add("SqlStr", sql).Pack();
}

bool TFunc6900::Execute() {
    constexpr std::string_view Joint = "错";
    try {
        BuildRequest();
    } catch (const Exception& failure) {
        ErrorNo = UnderWay;
        return Fail(Joint, failure);
    }
    return Run(0, Joint);
}

void TMessageCall::SetOperator() {
    l_op_code = HostContext->OpCode;
    vc_op_password = OperatorPassword();
    l_station_no = HostContext->StationNo;
    l_menu_id = HostContext->MenuId;
}

int TMessageCall::Execute() {
    BuildRequest();
    TAnswer answer;
    try {
        answer = ExchangeCall({CallDestination(), FFuncNo, SendArg, Timeout}, Request);
    } catch (const Exception& failure) {
        if (Mode == TCallMode::RaiseNothing)
            return TCommClient::ClientFailed;
        throw Exception(Trim(failure.what()));
    }
    Reply = TReply(answer.Packet);
    if (answer.ErrorCode > 0 && Mode == TCallMode::RaiseAll)
        throw Exception("错误号:" + ErrorNoOf(Reply) + "\r\n错误信息:" + ErrorInfoOf(Reply));
    return answer.ErrorCode;
}

Request TMessageCall::Head() const {
    return ::Request(FFuncNo)
        .Add("version", HostContext->Version)
        .Add("l_op_code", l_op_code)
        .Add("vc_op_password", CutToGbkWidth(vc_op_password, PasswordWidth))
        .Add("l_station_no", l_station_no)
        .Add("l_menu_id", l_menu_id)
        .Add("l_action_in", l_action_in);
}

void TFunc5209::BuildRequest() {
    Request = Head()
                  .Add("l_date", l_date)
                  .Add("l_msg_serial_no", l_msg_serial_no)
                  .Add("l_subscribe_op", l_subscribe_op)
                  .Add("c_msg_status", c_msg_status)
                  .Pack();
}

void TFunc6843::BuildRequest() {
    Request = Head()
                  .Add("l_begin_date", l_begin_date)
                  .Add("l_end_date", l_end_date)
                  .Add("vc_msg_id", CutList(vc_msg_id, IdListWidth))
                  .Add("vc_msg_level", CutList(vc_msg_level, CodeListWidth))
                  .Add("vc_operator_id", CutList(vc_operator_id, IdListWidth))
                  .Add("vc_branch_id", CutList(vc_branch_id, IdListWidth))
                  .Add("vc_project_id", CutList(vc_project_id, IdListWidth))
                  .Add("vc_workgroup_id", CutList(vc_workgroup_id, IdListWidth))
                  .Add("vc_exchange_type", CutList(vc_exchange_type, CodeListWidth))
                  .Add("vc_stock_code", CutToGbkWidth(vc_stock_code, StockCodeWidth))
                  .Pack();
}
