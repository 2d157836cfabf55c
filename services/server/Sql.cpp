#include "services/server/Sql.h"

#include "platform/system/Numbers.h"
#include "services/server/FuncBaseClass.h"

namespace {

Request SqlRequest(int funcNo, std::string_view sql) {
    return Request(funcNo).Add("SqlStr", sql);
}

} // namespace

std::string StrToSQLStr(std::string_view text) {
    return "'" + ReplaceAll(text, "'", "''") + "'";
}

std::string SqlNumber(std::string_view text) {
    return FloatToStr(StrToFloat(text));
}

std::string SqlIdList(std::string_view ids) {
    TStringList numbers = Split(TrimView(ids), ',');
    if (numbers.back().empty())
        numbers.pop_back();
    for (std::string& number : numbers)
        number = IntToStr(ReplyInt(number));
    return Join(numbers, ",");
}

std::string Uncommitted(std::string_view query) {
    return Concat("set transaction isolation level read uncommitted ", query,
                  " set transaction isolation level read committed");
}

std::string LimitRows(std::string_view query, int maxRows) {
    return Concat("set rowcount ", IntToStr(maxRows), " ", query, " set rowcount 0");
}

TReply QuerySql(std::string_view sql, TRefusalText refusal) {
    return SqlRequest(SqlQueryFunction, sql).Send(refusal);
}

TReply ReadSql(std::string_view query, TRefusalText refusal) {
    return QuerySql(Uncommitted(query), refusal);
}

TReply ReadSql(std::string_view query, int maxRows) {
    return ReadSql(LimitRows(query, maxRows));
}

TReply CallSql(std::string_view sql) {
    return SqlRequest(SqlQueryFunction, sql).Call();
}

TReply CallSql6900(std::string_view sql) {
    TFunc6900 call;
    call.SqlText = sql;
    if (!call.Execute())
        throw ECallError(call.ErrorText, call.ErrorNo);
    return call.Reply;
}

void ExecuteSql(std::string_view statements, TRefusalText refusal) {
    SqlRequest(SqlStatementFunction, statements).Send(refusal);
}
