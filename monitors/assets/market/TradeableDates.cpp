/*
 * Reads and changes the table `tradeabledate` by building SQL text and running it at once. The
 * lists are narrowed to the operator's accounts, except for the codes of one given account. The
 * existence test and the writers pick a record through Where, whose four fields act as its key.
 * Adding and modifying share Update, so both write the date and the remark in the same way.
 */
#include "monitors/assets/market/TradeableDates.h"

#include "platform/system/Numbers.h"
#include "services/HostContext.h"
#include "services/server/Sql.h"

namespace {

// The condition names the alias a, so a query that uses it must give `tradeabledate` that alias.
std::string OfOperator() {
    return Concat("a.l_workgroup_id in (select l_workgroup_id from kvdatrun2..opworkgroups"
                  " where l_op_code = ",
                  IntToStr(HostContext->OpCode), ")");
}

// Starts with a space because callers append it to a select list. The join supplies the account
// names as b and drops accounts that the view lacks.
std::string FromActiveAccounts() {
    return " from kvdatrun2..tradeabledate a, kvdatrun2..vworkgroupview b"
           " where a.l_workgroup_id = b.l_workgroup_id and " +
           OfOperator();
}

// The remark is left out, so records that differ in nothing else count as the same one.
std::string Where(const TTradeableDate& record) {
    return Concat(" where l_workgroup_id = ", IntToStr(record.WorkgroupId),
                  " and c_exchange_type = ", StrToSQLStr(record.ExchangeType),
                  " and vc_stock_code = ", StrToSQLStr(record.StockCode),
                  " and l_tradeable_date = ", IntToStr(record.Date));
}

// The condition uses the date inside the record, while the set clause writes the new one. The
// record must therefore hold its key as stored, not as it is to become.
std::string Update(const TTradeableDate& record, int date, std::string_view remark) {
    return Concat("update kvdatrun2..tradeabledate set l_tradeable_date = ", IntToStr(date),
                  ", vc_reserve = ", StrToSQLStr(remark), Where(record));
}

} // namespace

TReply ReadTradeableDates() {
    return ReadSql("select * from kvdatrun2..tradeabledate a where " + OfOperator());
}

TReply ReadTradeableWorkgroups() {
    return QuerySql("select distinct a.l_workgroup_id, b.vc_workgroup_name" + FromActiveAccounts());
}

TStringList ReadTradeableStockCodes(int workgroupId) {
    // Both forms keep the alias a, which the select list below relies on.
    const std::string rows =
        workgroupId > 0
            ? " from kvdatrun2..tradeabledate a where a.l_workgroup_id = " + IntToStr(workgroupId)
            : FromActiveAccounts();
    TStringList codes;
    for (const TRow& row : QuerySql("select distinct a.vc_stock_code" + rows))
        codes.emplace_back(row.Text("vc_stock_code"));
    return codes;
}

bool TradeableDateExists(const TTradeableDate& record) {
    return !QuerySql("select vc_stock_code from kvdatrun2..tradeabledate" + Where(record)).Empty();
}

void AddTradeableDate(const TTradeableDate& record) {
    // The insert names no columns, so these values must stand in the column order of the table.
    const TStringList values{IntToStr(record.Date), IntToStr(record.WorkgroupId),
                             StrToSQLStr(record.ExchangeType), StrToSQLStr(record.StockCode),
                             StrToSQLStr(record.Remark)};
    // Test and write go out as one text. For a record that exists, the update sets the date to the
    // value it already has, so the remark is what changes.
    ExecuteSql(Concat("if not exists (select 1 from kvdatrun2..tradeabledate", Where(record),
                      ") insert into kvdatrun2..tradeabledate values (", Join(values, ", "),
                      ") else ", Update(record, record.Date, record.Remark)));
}

void ModifyTradeableDate(const TTradeableDate& record, int newDate, std::string_view newRemark) {
    ExecuteSql(Update(record, newDate, newRemark));
}

void DeleteTradeableDate(const TTradeableDate& record) {
    ExecuteSql("delete from kvdatrun2..tradeabledate" + Where(record));
}
