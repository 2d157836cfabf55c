#include "tests/support/ScriptedClient.h"

#include "platform/system/Gbk.h"
#include "platform/system/Numbers.h"
#include "services/server/Packetx.h"

#include <algorithm>

namespace {

/// The same columns and number of rows, filled with what no reader expects.
TScriptedReply Garbled(const TScriptedReply& reply) {
    if (reply.ErrorCode != 0 || reply.Data.empty())
        return reply;
    const TStringList garbage = {"", "x|'<b>=&", "-99999999999", "1e999", "東億", "-1", "1.2.3"};
    const TUnpack packet(reply.Data);
    const TUnpackSection& section = packet.GetSection(0);
    TStringList names;
    std::vector<TStringList> rows(section.RowCount());
    for (int column = 0; column < section.ColumnCount(); ++column) {
        names.emplace_back(section.ColumnName(column));
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(garbage[(row + column + 1) % garbage.size()]);
    }
    return ReplyRows(names, rows);
}

TScriptedReply Spoiled(TScriptedReply reply, TFault fault) {
    if (fault == TFault::GarbageValues)
        return Garbled(reply);
    if (reply.ErrorCode != 0 || reply.Data.empty())
        reply = ReplyDone();
    reply.Data.pop_back();
    return reply;
}

} // namespace

const std::string& TSentRequest::Value(std::string_view name) const {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end())
        throw std::logic_error(Concat("request ", IntToStr(FuncNo), " has no field ", name));
    return Values.at(found - Names.begin());
}

TStringList TSentRequest::Fields() const {
    TStringList fields;
    for (std::size_t i = 0; i < Names.size(); ++i)
        fields.push_back(Names[i] + '=' + Values[i]);
    return fields;
}

TScriptedReply ReplyRows(const TStringList& names, const std::vector<TStringList>& rows) {
    TPack packet;
    TPackSection& section = packet.GetSection(0);
    section.SetRange(names.size(), rows.size());
    for (const std::string& name : names)
        section.AddField(name);
    for (const TStringList& row : rows) {
        if (row.size() != names.size())
            throw std::logic_error("a scripted row does not fit its columns: " + Join(row, "|"));
        for (const std::string& value : row)
            section.AddValue(value);
    }
    return {0, packet.Bytes()};
}

TScriptedReply ReplyDone() {
    return ReplyRows({"error_no", "error_info"}, {{"0", ""}});
}

TScriptedReply ServerError(int errorNo, std::string_view errorInfo) {
    const TStringList row = {IntToStr(errorNo), std::string(errorInfo)};
    return {errorNo, ReplyRows({"error_no", "error_info"}, {row}).Data};
}

TScriptedReply ClientFailure(std::string_view text) {
    return {TCommClient::ClientFailed, ToGbk(text)};
}

void TScriptedClient::Answer(int funcNo, TScriptedReply reply) {
    Answer(funcNo, [reply = std::move(reply)](const TSentRequest&) { return reply; });
}

void TScriptedClient::Answer(int funcNo, TResponder responder) {
    FRules.push_front({[funcNo](const TSentRequest& request) { return request.FuncNo == funcNo; },
                       std::move(responder)});
}

void TScriptedClient::AnswerSql(std::string_view fragment, TScriptedReply reply) {
    const auto fits = [fragment = LowerCase(fragment)](const TSentRequest& request) {
        return std::ranges::count(request.Names, "SqlStr") > 0 &&
               Contains(LowerCase(request.Sql()), fragment);
    };
    FRules.push_front({fits, [reply = std::move(reply)](const TSentRequest&) { return reply; }});
}

void TScriptedClient::AnswerOnce(int funcNo, TScriptedReply reply) {
    FQueued[funcNo].push_back(std::move(reply));
}

void TScriptedClient::Spoil(int nth, TFault fault) {
    FFaults[FPutCount + nth] = fault;
}

std::vector<TSentRequest> TScriptedClient::SentTo(int funcNo) const {
    std::vector<TSentRequest> sent = Requests;
    std::erase_if(sent, [funcNo](const TSentRequest& request) { return request.FuncNo != funcNo; });
    return sent;
}

const TSentRequest& TScriptedClient::Last() const {
    return Requests.at(Requests.size() - 1);
}

const TSentRequest& TScriptedClient::Last(int funcNo) const {
    const auto found =
        std::ranges::find(Requests.rbegin(), Requests.rend(), funcNo, &TSentRequest::FuncNo);
    if (found == Requests.rend())
        throw std::logic_error("no request " + IntToStr(funcNo) + " was sent");
    return *found;
}

void TScriptedClient::Put(std::uint16_t destination, std::uint16_t funcNo, const char* bytes,
                          std::int32_t length, std::int32_t flag) {
    Record({.FuncNo = funcNo,
            .Form = TPutForm::Inline,
            .Destination = destination,
            .Flag = flag,
            .Bytes = std::string(bytes, length)});
}

void TScriptedClient::Put(std::uint16_t destination, std::uint16_t funcNo, std::int32_t longFuncNo,
                          const char* bytes, std::int32_t length, std::int32_t flag) {
    Record({.FuncNo = funcNo,
            .LongFuncNo = longFuncNo,
            .Form = TPutForm::Call,
            .Destination = destination,
            .Flag = flag,
            .Bytes = std::string(bytes, length)});
}

void TScriptedClient::Get(std::int32_t timeout) {
    Requests.at(Requests.size() - 1).Gets.push_back(timeout);
    const TSentRequest request = Last();
    if (ForeignReplies > 0) {
        --ForeignReplies;
        return Hold(request.FuncNo + 1, ReplyRows({"foreign"}, {{"1"}}));
    }

    const auto fault = FFaults.extract(FPutCount);
    if (!fault)
        Hold(request.FuncNo, ReplyTo(request, timeout));
    else if (fault.mapped() == TFault::ClientFailure)
        Hold(request.FuncNo, ClientFailure(FaultText));
    else if (fault.mapped() == TFault::ServerError)
        Hold(request.FuncNo, ServerError(FaultNo, FaultText));
    else
        Hold(request.FuncNo, Spoiled(ReplyTo(request, timeout), fault.mapped()));
}

void TScriptedClient::Record(TSentRequest request) {
    const TUnpack packet(request.Bytes);
    const TUnpackSection& section = packet.GetSection(0);
    for (int column = 0; column < section.ColumnCount(); ++column) {
        request.Names.emplace_back(section.ColumnName(column));
        request.Values.emplace_back(section.FieldAt(0, column).GetAsString());
    }
    Requests.push_back(std::move(request));
    ++FPutCount;
}

TScriptedReply TScriptedClient::ReplyTo(const TSentRequest& request, int timeout) {
    if (auto& queued = FQueued[request.FuncNo]; !queued.empty()) {
        TScriptedReply reply = std::move(queued.front());
        queued.pop_front();
        return reply;
    }
    for (const TRule& rule : FRules)
        if (rule.Fits(request))
            return rule.Respond(request);
    if (Inner)
        return AskInner(request, timeout);
    return ServerError(1, "no answer is scripted for function " + IntToStr(request.FuncNo));
}

TScriptedReply TScriptedClient::AskInner(const TSentRequest& request, int timeout) {
    const std::string& bytes = request.Bytes;
    if (request.Form == TPutForm::Inline)
        Inner->Put(request.Destination, request.FuncNo, bytes.data(), bytes.size(), request.Flag);
    else
        Inner->Put(request.Destination, request.FuncNo, request.LongFuncNo, bytes.data(),
                   bytes.size(), request.Flag);
    Inner->Get(timeout);
    if (Inner->ErrorCode == ClientFailed)
        return {ClientFailed, Inner->Data};
    return {Inner->ErrorCode, std::string(Inner->Data, Inner->DataLength)};
}

void TScriptedClient::Hold(int funcNo, TScriptedReply reply) {
    FHeld = std::move(reply.Data);
    ReplyFuncNo = funcNo;
    ErrorCode = reply.ErrorCode;
    Data = FHeld.c_str();
    DataLength = FHeld.size();
}
