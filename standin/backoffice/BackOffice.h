#pragma once

#include "platform/kvgear/Comm32c.h"
#include "standin/backoffice/SqlDatabase.h"

#include <optional>

/// A back-office server in the host's own process, on a sample book of funds.
class TBackOffice : public TCommClient {
public:
    /// A fresh book in memory.
    TBackOffice();
    /// The book in that file, which is made when it is missing or out of date.
    explicit TBackOffice(const std::string& path);

    void Put(std::uint16_t destination, std::uint16_t funcNo, const char* bytes,
             std::int32_t length, std::int32_t flag) override;
    void Put(std::uint16_t destination, std::uint16_t funcNo, std::int32_t longFuncNo,
             const char* bytes, std::int32_t length, std::int32_t flag) override;
    void Get(std::int32_t timeout) override;

    /// Serves a request that is already unpacked. Raises EServerError where Get reports one.
    TSqlResult Serve(int funcNo, const TSqlParameters& fields);

    /// Runs SQLite's own SQL on the book, past every check.
    void Execute(std::string_view sql);
    /// The same, giving each row as its values joined with "|".
    TStringList Query(std::string_view sql);

private:
    struct TPending {
        int FuncNo = 0;
        std::string Packet;
    };

    TSqlDatabase FBook;
    /// The fields of the request being served, which views read through request(name).
    TSqlParameters FFields;
    /// The operator whose password the connection last proved. SQL text carries no operator, so
    /// what it writes is his.
    TSqlValue FLogin;
    bool FServing = false;
    std::optional<TPending> FPending;
    std::string FReply;
};
