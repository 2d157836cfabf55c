#include "services/server/Transport.h"

#include "platform/kvgear/Comm32c.h"
#include "platform/system/Gbk.h"
#include "services/HostContext.h"

namespace {

constexpr int InlineFlag = 5;

TCommClient& Client() {
    if (!HostContext || !HostContext->CommClient)
        throw EClientError("尚未连接服务器");
    return *HostContext->CommClient;
}

TAnswer Fetch(TCommClient& client, int timeout) {
    client.Get(timeout);
    if (client.ErrorCode == TCommClient::ClientFailed)
        throw EClientError(FromGbk(client.Data ? client.Data : ""));
    if (!client.Data || client.DataLength <= 0)
        return {client.ErrorCode, {}};
    return {client.ErrorCode, std::string_view(client.Data, client.DataLength)};
}

} // namespace

TAnswer ExchangeInline(int funcNo, const TPack& request, int timeout) {
    TCommClient& client = Client();
    const std::string bytes = request.Bytes();
    client.Put(HostContext->DestNo, funcNo, bytes.c_str(), bytes.size(), InlineFlag);
    return Fetch(client, timeout);
}

TAnswer ExchangeCall(const TCallRoute& route, const TPack& request) {
    TCommClient& client = Client();
    const std::string bytes = request.Bytes();
    client.Put(route.Destination, route.FuncNo, route.FuncNo, bytes.c_str(), bytes.size(),
               route.SendArg);
    for (int foreign = 0; foreign < MaxForeignReplies; ++foreign) {
        const TAnswer answer = Fetch(client, route.Timeout);
        if (client.ReplyFuncNo == route.FuncNo)
            return answer;
    }
    throw EClientError("没有收到本功能的应答");
}

std::string ErrorInfoOf(const TReply& refusal) {
    return std::string(refusal.Front().Text("error_info"));
}

std::string ErrorNoOf(const TReply& refusal) {
    return std::string(refusal.Front().Text("error_no"));
}
