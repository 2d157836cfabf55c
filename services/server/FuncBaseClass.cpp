/*
 * Packs the fields of a call into a request, exchanges it with the server, and keeps or raises the
 * outcome. TFuncBase turns exceptions into ErrorNo and ErrorText and returns false, while
 * TMessageCall returns the code or raises, as its Mode says. Message calls begin with the fields
 * of Head, to which each BuildRequest adds its own before packing. Reply holds the server's answer
 * even when that answer is an error.
 */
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

/// A list that was cut to fit would ask for other messages than those wanted.
std::string_view Fitting(std::string_view ids, std::size_t width, std::string_view caption) {
    // Counts GBK bytes, commas included: 128 one-digit ids take 255 and pass a width of 255, while
    // 129 take 257 and raise.
    if (ToGbk(ids).size() > width)
        throw Exception(Concat("所选的", caption, "过多（连同逗号不能超过", IntToStr(width),
                               "个字符），请减少选择后再查询！"));
    return ids;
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
            // With code 7, "abc" becomes "[7]abc", but a text that already opens with "[" is kept
            // as it is.
            throw Exception(info.starts_with('[') ? info : "[" + IntToStr(ErrorNo) + "]" + info);
        }
        ErrorNo = 0;
        return true;
    } catch (const EClientError& failure) {
        // EClientError is also an Exception, so its handler must come before the general one for
        // this code to be set.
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
    // The leading colons reach the type Request, which the member of the same name hides.
    Request = ::Request(FuncNo).Add("version", HostContext->Version).Add("SqlStr", sql).Pack();
}

bool TFunc6900::Execute() {
    constexpr std::string_view Joint = "错";
    try {
        // Run catches only what is raised within it, so a failure to build the request becomes an
        // ErrorText here.
        BuildRequest();
    } catch (const Exception& failure) {
        ErrorNo = UnderWay;
        return Fail(Joint, failure);
    }
    return Run(0, Joint);
}

// Copies the values into the call, so it belongs before Execute; later changes to the host's
// record are not seen.
void TMessageCall::SetOperator() {
    l_op_code = HostContext->OpCode;
    vc_op_password = OperatorPassword();
    l_station_no = HostContext->StationNo;
    l_menu_id = HostContext->MenuId;
}

int TMessageCall::Execute() {
    // Stands outside the try, so a field that cannot be packed raises even under RaiseNothing.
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
    // In the other modes a server error shows only in the returned code, with its text left in
    // Reply.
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
    // The lists must fit whole or raise, while the stock code is cut to its width.
    Request = Head()
                  .Add("l_begin_date", l_begin_date)
                  .Add("l_end_date", l_end_date)
                  .Add("vc_msg_id", Fitting(vc_msg_id, IdListWidth, "消息标识"))
                  .Add("vc_msg_level", Fitting(vc_msg_level, CodeListWidth, "消息级别"))
                  .Add("vc_operator_id", Fitting(vc_operator_id, IdListWidth, "操作员号"))
                  .Add("vc_branch_id", Fitting(vc_branch_id, IdListWidth, "部门编号"))
                  .Add("vc_project_id", Fitting(vc_project_id, IdListWidth, "项目编号"))
                  .Add("vc_workgroup_id", Fitting(vc_workgroup_id, IdListWidth, "资金帐号"))
                  .Add("vc_exchange_type", Fitting(vc_exchange_type, CodeListWidth, "交易类别"))
                  .Add("vc_stock_code", CutToGbkWidth(vc_stock_code, StockCodeWidth))
                  .Pack();
}
