#pragma once

#include "platform/system/Text.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <variant>

struct sqlite3;

/// The server's answer to a request that it will not serve: `error_no` and `error_info`.
class EServerError : public Exception {
public:
    enum : int { BadRequest = 1, UnknownFunction = 2, BadLogin = 3, BadSql = 4 };

    EServerError(int errorNo, const std::string& info) : Exception(info), ErrorNo(errorNo) {}
    int ErrorNo;
};

/// Null, an integer, a real number or a text.
struct TSqlValue : std::variant<std::monostate, std::int64_t, double, std::string> {
    using variant::variant;

    bool IsNull() const { return index() == 0; }
    /// Numbers come as plain decimals of at most 15 digits, null as an empty text.
    std::string Text() const;
    /// What is no number counts as 0.
    double Number() const;
    int Integer() const;
};

using TSqlRow = std::vector<TSqlValue>;
/// Values by their name without the leading ":".
using TSqlParameters = std::map<std::string, TSqlValue, std::less<>>;

struct TSqlResult {
    TStringList Columns;
    std::vector<TSqlRow> Rows;
};

/// A connection to an SQLite database. Every failure raises EServerError.
class TSqlDatabase {
public:
    using TFunction = std::function<TSqlValue(const TSqlRow& arguments)>;

    explicit TSqlDatabase(const std::string& path);
    TSqlDatabase(const TSqlDatabase&) = delete;

    /// Runs every statement and gives the result of the last one that has columns. A parameter
    /// that is not among the given ones is null.
    TSqlResult Run(std::string_view script, const TSqlParameters& parameters = {});
    /// The first value of the result; null when it has no row.
    TSqlValue Value(std::string_view query, const TSqlParameters& parameters = {});
    /// Undoes all that `work` changed when it raises.
    void InTransaction(const std::function<void()>& work);

    /// Adds an SQL function. What it raises comes out of the Run that called it.
    void Define(const char* name, int argumentCount, TFunction function);
    /// Drops everything, even from a file that is damaged.
    void Empty();

private:
    [[noreturn]] void RaiseLastError();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> FConnection;
    std::exception_ptr FRaisedInFunction;
};
