#pragma once

#include "platform/kvgear/Comm32c.h"
#include "platform/system/Text.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>

enum class TPutForm {
    Inline, ///< five arguments
    Call,   ///< six arguments
};

/// A put as the client saw it; names and values are UTF-8.
struct TSentRequest {
    /// Raises when the request has no such field.
    const std::string& Value(std::string_view name) const;
    /// "name=value" for each field, in order.
    TStringList Fields() const;
    const std::string& Sql() const { return Value("SqlStr"); }

    int FuncNo = 0;
    int LongFuncNo = 0;
    TPutForm Form = TPutForm::Inline;
    int Destination = 0;
    int Flag = 0;
    /// The argument of each get that followed.
    std::vector<int> Gets;
    TStringList Names;
    TStringList Values;
    std::string Bytes;
};

struct TScriptedReply {
    int ErrorCode = 0;
    /// The packet, or the failed client's text; GBK.
    std::string Data;
};

/// `ReplyRows({"l_id", "vc_name"}, {{"1", "甲"}, {"2", "乙"}})`
TScriptedReply ReplyRows(const TStringList& names, const std::vector<TStringList>& rows = {});
/// A success that has nothing to tell.
TScriptedReply ReplyDone();
TScriptedReply ServerError(int errorNo, std::string_view errorInfo);
TScriptedReply ClientFailure(std::string_view text);

enum class TFault { ClientFailure, ServerError, TruncatedPacket, GarbageValues };
inline constexpr TFault AllFaults[] = {TFault::ClientFailure, TFault::ServerError,
                                       TFault::TruncatedPacket, TFault::GarbageValues};

/// Records every request and answers it from a script. What the script leaves open goes to
/// `Inner`, or without one ends as a server error.
class TScriptedClient : public TCommClient {
public:
    using TResponder = std::function<TScriptedReply(const TSentRequest&)>;

    /// What spoiled replies say.
    static constexpr const char* FaultText = "模拟故障";
    static constexpr int FaultNo = 99;

    explicit TScriptedClient(TCommClient* inner = nullptr) : Inner(inner) {}

    /// The standing answer to a function. Of the standing answers that fit, the latest holds.
    void Answer(int funcNo, TScriptedReply reply);
    void Answer(int funcNo, TResponder responder);
    /// The standing answer to every SQL text that contains the fragment, in whatever case.
    void AnswerSql(std::string_view fragment, TScriptedReply reply);
    /// Queues an answer that is used once, ahead of the standing ones.
    void AnswerOnce(int funcNo, TScriptedReply reply);
    /// Spoils the reply to the nth request from now; 1 is the next.
    void Spoil(int nth, TFault fault);
    /// Whether a request that was to be spoiled has not come yet.
    bool FaultPending() const { return !FFaults.empty(); }

    /// The recorded requests of one function.
    std::vector<TSentRequest> SentTo(int funcNo) const;
    /// These raise when there was no such request.
    const TSentRequest& Last() const;
    const TSentRequest& Last(int funcNo) const;

    void Put(std::uint16_t destination, std::uint16_t funcNo, const char* bytes,
             std::int32_t length, std::int32_t flag) override;
    void Put(std::uint16_t destination, std::uint16_t funcNo, std::int32_t longFuncNo,
             const char* bytes, std::int32_t length, std::int32_t flag) override;
    void Get(std::int32_t timeout) override;

    TCommClient* Inner;
    /// Every request so far; a test may clear it.
    std::vector<TSentRequest> Requests;
    /// So many gets will first bring the reply of some other function.
    int ForeignReplies = 0;

private:
    struct TRule {
        std::function<bool(const TSentRequest&)> Fits;
        TResponder Respond;
    };

    void Record(TSentRequest request);
    TScriptedReply ReplyTo(const TSentRequest& request, int timeout);
    TScriptedReply AskInner(const TSentRequest& request, int timeout);
    void Hold(int funcNo, TScriptedReply reply);

    std::deque<TRule> FRules;
    std::map<int, std::deque<TScriptedReply>> FQueued;
    std::map<int, TFault> FFaults;
    int FPutCount = 0;
    std::string FHeld;
};
