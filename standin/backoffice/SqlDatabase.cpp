/*
 * Wraps an SQLite connection so that scripts, parameters and results pass as TSqlValue and
 * failures as exceptions. Run compiles and steps a script one statement at a time, and Value and
 * InTransaction are built on it. Functions added with Define are called back by SQLite in the
 * middle of a Run; an exception from one is parked in FRaisedInFunction until RaiseLastError
 * throws it again on the C++ side.
 */
#include "standin/backoffice/SqlDatabase.h"

#include "platform/system/Numbers.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>

namespace {

/// Another host may be writing to the same file.
constexpr int BusyTimeoutMs = 5000;

/// Going through 15 significant digits drops the noise of binary arithmetic.
std::string PlainDecimal(double number) {
    // Without an exponent a double can need 309 digits before the point or more than 300 zeros
    // after it, hence the size.
    char text[400];
    // One digit before the point and 14 after it make the 15. So 0.1 + 0.2, held as
    // 0.30000000000000004, is read back as 0.3 and printed as "0.3".
    char* end = std::to_chars(text, std::end(text), number, std::chars_format::scientific, 14).ptr;
    std::from_chars(text, end, number);
    // Also catches negative zero, which would print as "-0".
    if (number == 0)
        return "0";
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

TSqlValue Read(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    // Blobs come here as well as texts, and either ends at its first zero byte.
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return std::string(text ? text : "");
    }
}

void Bind(sqlite3_stmt* statement, const TSqlParameters& parameters) {
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index) {
        const char* name = sqlite3_bind_parameter_name(statement, index);
        // SQLite gives the name with its prefix, so ":days" is looked up as "days"; a bare "?" has
        // no name. What is skipped stays null, because the statement is freshly prepared.
        const auto found = name ? parameters.find(name + 1) : parameters.end();
        if (found == parameters.end())
            continue;
        if (const auto* integer = std::get_if<std::int64_t>(&found->second))
            sqlite3_bind_int64(statement, index, *integer);
        else if (const auto* real = std::get_if<double>(&found->second))
            sqlite3_bind_double(statement, index, *real);
        else if (const auto* text = std::get_if<std::string>(&found->second))
            sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_TRANSIENT);
    }
}

// Null needs no branch: an SQL function that sets no result returns null. SQLITE_TRANSIENT makes
// SQLite copy the text, which dies with the value.
void Return(sqlite3_context* context, const TSqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        sqlite3_result_int64(context, *integer);
    else if (const auto* real = std::get_if<double>(&value))
        sqlite3_result_double(context, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_result_text(context, text->c_str(), -1, SQLITE_TRANSIENT);
}

// Lives on the heap for as long as SQLite knows the function. Raised refers to the member of the
// TSqlDatabase that defined it, so that object must stay at its address.
struct TDefinition {
    TSqlDatabase::TFunction Function;
    std::exception_ptr& Raised;
};

void CallDefinition(sqlite3_context* context, int count, sqlite3_value** values) {
    auto& definition = *static_cast<TDefinition*>(sqlite3_user_data(context));
    try {
        TSqlRow arguments;
        std::transform(values, values + count, std::back_inserter(arguments), Read);
        Return(context, definition.Function(arguments));
    } catch (...) {
        // An exception must not unwind through SQLite's C frames. It is kept here, the error
        // result makes the running step fail, and Run then raises the kept exception.
        definition.Raised = std::current_exception();
        sqlite3_result_error(context, "", 0);
    }
}

} // namespace

std::string TSqlValue::Text() const {
    if (const auto* integer = std::get_if<std::int64_t>(this))
        return IntToStr(*integer);
    if (const auto* real = std::get_if<double>(this))
        return PlainDecimal(*real);
    return IsNull() ? "" : std::get<std::string>(*this);
}

double TSqlValue::Number() const {
    // Goes through the text, so a text such as "12.5" counts as 12.5 and a real number is rounded
    // to 15 digits first.
    return TryStrToFloat(Text()).value_or(0);
}

int TSqlValue::Integer() const {
    // The clamp comes before the cast, which is undefined for a double out of range: 5000000000
    // gives 2147483647. Fractions are cut, so 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(Number(), INT_MIN, INT_MAX));
}

TSqlDatabase::TSqlDatabase(const std::string& path) : FConnection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is taken over before the
    // check, so that it gets closed and can supply the error message.
    FConnection.reset(connection);
    if (status != SQLITE_OK)
        RaiseLastError();
    sqlite3_busy_timeout(connection, BusyTimeoutMs);
}

TSqlResult TSqlDatabase::Run(std::string_view script, const TSqlParameters& parameters) {
    // SQLite is told to read up to a terminating zero, which a string_view need not have.
    const std::string text(script);
    TSqlResult last;
    for (const char* rest = text.c_str(); *rest;) {
        sqlite3_stmt* statement = nullptr;
        // Moves `rest` past the statement just compiled. Each statement is compiled only after the
        // earlier ones ran, so it can use tables that they created.
        if (sqlite3_prepare_v2(FConnection.get(), rest, -1, &statement, &rest) != SQLITE_OK)
            RaiseLastError();
        if (!statement)
            continue; // only a comment
        // Finalizes the statement on every way out, including a raise halfway through its rows.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement,
                                                                          sqlite3_finalize);
        Bind(statement, parameters);

        TSqlResult result;
        const int columnCount = sqlite3_column_count(statement);
        for (int column = 0; column < columnCount; ++column)
            result.Columns.emplace_back(sqlite3_column_name(statement, column));
        int status = SQLITE_OK;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            TSqlRow& row = result.Rows.emplace_back();
            for (int column = 0; column < columnCount; ++column)
                row.push_back(Read(sqlite3_column_value(statement, column)));
        }
        if (status != SQLITE_DONE)
            RaiseLastError();
        // A statement without columns leaves the earlier result alone: "select 1; delete from t"
        // still gives the 1.
        if (columnCount > 0)
            last = std::move(result);
    }
    return last;
}

TSqlValue TSqlDatabase::Value(std::string_view query, const TSqlParameters& parameters) {
    const TSqlResult result = Run(query, parameters);
    return result.Rows.empty() ? TSqlValue() : result.Rows.front().front();
}

void TSqlDatabase::InTransaction(const std::function<void()>& work) {
    // Takes the write lock at once, waiting up to BusyTimeoutMs, so what `work` reads cannot be
    // changed by another connection before it writes. SQLite transactions do not nest, so `work`
    // must not call InTransaction.
    Run("begin immediate");
    try {
        work();
        Run("commit");
    } catch (...) {
        // Not through Run, because a failing rollback would raise and hide the first error. SQLite
        // may already have rolled back by itself.
        sqlite3_exec(FConnection.get(), "rollback", nullptr, nullptr, nullptr);
        throw;
    }
}

void TSqlDatabase::Define(const char* name, int argumentCount, TFunction function) {
    // SQLite calls this when the connection closes, when the function is replaced and also when
    // the registration fails, so the failing path below must not delete the definition too.
    const auto release = [](void* definition) { delete static_cast<TDefinition*>(definition); };
    if (sqlite3_create_function_v2(FConnection.get(), name, argumentCount, SQLITE_UTF8,
                                   new TDefinition{std::move(function), FRaisedInFunction},
                                   CallDefinition, nullptr, nullptr, release) != SQLITE_OK)
        RaiseLastError();
}

void TSqlDatabase::Empty() {
    // With this flag set, the vacuum resets the database instead of compacting it. A vacuum cannot
    // run inside InTransaction.
    sqlite3_db_config(FConnection.get(), SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
    Run("vacuum");
    sqlite3_db_config(FConnection.get(), SQLITE_DBCONFIG_RESET_DATABASE, 0, nullptr);
}

void TSqlDatabase::RaiseLastError() {
    // The exchange clears the member, so a later SQL error is not mistaken for this one.
    if (FRaisedInFunction)
        std::rethrow_exception(std::exchange(FRaisedInFunction, nullptr));
    throw EServerError(EServerError::BadSql, sqlite3_errmsg(FConnection.get()));
}
