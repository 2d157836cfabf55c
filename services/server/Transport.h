#pragma once

// The two ways through the host's client. Windows use Request, Sql.h or a call object instead.

#include "services/server/Reply.h"

/// No reply came; the message is the client's.
class EClientError : public Exception {
public:
    using Exception::Exception;
};

/// The client's error code, above 0 when the server refused, and the reply. The packet is the
/// client's own and holds until the next request.
struct TAnswer {
    int ErrorCode;
    std::string_view Packet;
};

struct TCallRoute {
    int Destination;
    int FuncNo;
    int SendArg;
    int Timeout;
};

/// A call gives up after so many replies of other functions.
inline constexpr int MaxForeignReplies = 16;

inline constexpr int InlineTimeout = 20;

/// The five-argument put and one get.
TAnswer ExchangeInline(int funcNo, const TPack& request, int timeout = InlineTimeout);
/// The six-argument put, and gets until the function's own reply has come.
TAnswer ExchangeCall(const TCallRoute& route, const TPack& request);

/// `error_info` and `error_no` of a refusal.
std::string ErrorInfoOf(const TReply& refusal);
std::string ErrorNoOf(const TReply& refusal);
