#include "services/server/Request.h"

#include "platform/system/Numbers.h"
#include "services/HostContext.h"
#include "services/server/FuncBaseClass.h"
#include "services/server/Transport.h"

#include <cmath>

Request::Request(int funcNo) : FFuncNo(funcNo) {}

Request& Request::Head() {
    return Add("version", 1).Operator();
}

Request& Request::Operator() {
    return Add("l_op_code", HostContext->OpCode)
        .Add("vc_op_password", OperatorPassword())
        .Add("l_station_no", HostContext->StationNo);
}

Request& Request::Add(std::string_view name, std::string_view value) {
    FFields.emplace_back(name, value);
    return *this;
}

Request& Request::Add(std::string_view name, int value) {
    return Add(name, IntToStr(value));
}

Request& Request::Add(std::string_view name, char value) {
    return Add(name, std::string_view(&value, value ? 1 : 0));
}

Request& Request::Add(std::string_view name, double value, int decimals) {
    if (!std::isfinite(value))
        throw Exception(Concat("列 ", name, " 的值不是有效的数值"));
    return Add(name, FormatFixed(value, decimals));
}

TPack Request::Pack() const {
    TPack packet;
    TPackSection& section = packet.GetSection(0);
    section.SetRange(FFields.size(), 1);
    for (const auto& [name, value] : FFields)
        section.AddField(name);
    for (const auto& [name, value] : FFields)
        section.AddValue(value);
    return packet;
}

TReply Request::Send(TRefusalText refusal) const {
    const TAnswer answer = ExchangeInline(FFuncNo, Pack());
    TReply reply(answer.Packet);
    if (answer.ErrorCode <= 0)
        return reply;
    if (refusal == TRefusalText::InfoAlone)
        throw ERefused(ErrorInfoOf(reply));
    throw ERefused(ErrorInfoOf(reply) + "[" + ErrorNoOf(reply) + "]");
}

TReply Request::Call() const {
    TFuncBase call;
    call.FuncNo = FFuncNo;
    try {
        call.Request = Pack();
    } catch (const Exception& refused) {
        throw ECallError(refused.what(), TFuncBase::UnderWay);
    }
    if (!call.Execute())
        throw ECallError(call.ErrorText, call.ErrorNo);
    return call.Reply;
}
