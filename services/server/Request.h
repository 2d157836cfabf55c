#pragma once

// The one road of every request:
//
//     for (const TRow& row : Request(ContractAssets).Head().Add("l_start_date", 0).Send())
//         names.emplace_back(row.Text("vc_contract_name"));

#include "platform/system/Text.h"
#include "services/server/Reply.h"

/// What a server's refusal says when it is raised.
enum class TRefusalText {
    InfoAndNumber, ///< "info[number]": the business requests of the windows
    InfoAlone,     ///< the loaders, SQL and the right check
};

/// The failure of a request that went through a call object; its message is the `ErrorText`.
/// What an inline request raises when the server refused it: its changes were undone.
class ERefused : public Exception {
public:
    using Exception::Exception;
};

class ECallError : public Exception {
public:
    ECallError(const std::string& text, int errorNo) : Exception(text), ErrorNo(errorNo) {}
    int ErrorNo;
};

/// A request of one row, written field by field.
class Request {
public:
    explicit Request(int funcNo);

    /// `version` 1, then the operator's fields.
    Request& Head();
    /// `l_op_code`, `vc_op_password` and `l_station_no`.
    Request& Operator();

    Request& Add(std::string_view name, std::string_view value);
    Request& Add(std::string_view name, int value);
    Request& Add(std::string_view name, char value);
    Request& Add(std::string_view name, double value, int decimals);
    /// A fraction would be cut to an integer without a word: give its decimals.
    Request& Add(std::string_view name, double value) = delete;

    /// The inline road: the five-argument put and one get. Raises on any failure.
    TReply Send(TRefusalText refusal = TRefusalText::InfoAndNumber) const;
    /// Through a TFuncBase call object. Raises ECallError on any failure.
    TReply Call() const;

    /// The packet, for whoever puts it in some other way.
    TPack Pack() const;

private:
    int FFuncNo;
    std::vector<std::pair<std::string, std::string>> FFields;
};
