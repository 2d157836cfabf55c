#include "monitors/assets/operations/ClassTbData.h"

#include "platform/system/Gbk.h"
#include "services/server/Request.h"
#include "services/server/Transport.h"

namespace {

constexpr int RelayFunction = 1007;
constexpr int RelayTimeout = 70;

constexpr std::string_view NetworkMarker = "A|net|N|";
constexpr std::string_view EndMarker = "|over[9999]";
constexpr std::size_t MostKeptBytes = 512;
constexpr std::size_t MostShownBytes = 256;

std::string Readable(std::string message) {
    if (Contains(message, NetworkMarker)) {
        message.erase(0, CutToGbkWidth(message, NetworkMarker.size()).size());
        message = CutToGbkWidth(message, MostKeptBytes);
    }
    message = message.substr(0, message.find(EndMarker));
    return ToGbk(message).size() > MostShownBytes ? "出现同步错误，可能是前置机或查询组件未开！"
                                                  : message;
}

} // namespace

std::string TTbData::Relay(std::string_view address, std::string_view command) const {
    try {
        Request request(RelayFunction);
        request.Add("version", 1).Add("Address", address).Add("Request", command);
        const TAnswer answer = ExchangeInline(RelayFunction, request.Pack(), RelayTimeout);
        const TReply reply(answer.Packet);
        if (answer.ErrorCode != 0)
            throw Exception(Concat(ErrorInfoOf(reply), "[", ErrorNoOf(reply), "]"));
        return std::string(reply.Front().Text("Response"));
    } catch (const Exception& failure) {
        throw Exception(Readable(failure.what()));
    }
}

TTbData& GetTbData() {
    static TTbData data;
    return data;
}
