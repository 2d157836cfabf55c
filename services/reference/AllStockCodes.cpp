#include "services/reference/AllStockCodes.h"

#include "services/reference/Exchanges.h"
#include "services/reference/Loading.h"
#include "services/utils/DateTimes.h"

#include <map>

namespace {

constexpr std::string_view FuturesExchange = "5";

std::string CodesQuery(std::string_view exchangeTypes) {
    std::string from = "kvdatrun2..stockcodes a";
    const auto filter = StrToSQLStr(exchangeTypes);
    auto where = Concat("(", filter, " = '' or charindex(a.c_exchange_type, ", filter, ") > 0)");
    if (Contains(exchangeTypes, FuturesExchange)) {
        from += " left join kvdatrun2..futurescodes b"
                " on a.c_exchange_type = b.c_exchange_type and a.vc_stock_code = b.vc_stock_code";
        where += Concat(" and (a.c_exchange_type not in ('5', 'a', 'b', 'c') or b.l_end_date >= ",
                        IntToStr(GetDate()), ")");
    }
    return Concat("set rowcount 0 select a.vc_stock_code, a.vc_report_code, a.c_exchange_type,"
                  " a.vc_stock_name, a.vc_assistant_code from ",
                  from, " where ", where,
                  " order by a.c_stock_type, a.c_exchange_type, a.vc_stock_code");
}

TStringList ReadCodeLines(std::string_view exchangeTypes) {
    // Each name is looked up once: a failing exchange list would give a box per security.
    std::map<std::string, std::string, std::less<>> exchangeNames;
    TStringList lines;
    for (const TRow& row : ReadSql(CodesQuery(exchangeTypes))) {
        const auto type = row.Text("c_exchange_type");
        auto name = exchangeNames.find(type);
        if (name == exchangeNames.end())
            name = exchangeNames.emplace(type, Exchanges().GetName(type)).first;
        lines.push_back(
            MakeLine({row.Text("vc_stock_code"), row.Text("vc_report_code"), name->second,
                      row.Text("vc_stock_name"), type, row.Text("vc_assistant_code")}));
    }
    return lines;
}

} // namespace

void TAllStockCode::FillCodes(TStringList& list, std::string_view exchangeTypes) {
    FillCodes(nullptr, exchangeTypes);
    list = Lines;
}

void TAllStockCode::FillCodes(std::nullptr_t, std::string_view exchangeTypes) {
    if (!Lines.empty() && exchangeTypes == ExchangeTypes)
        return;
    Lines = ReadCodeLines(exchangeTypes);
    ExchangeTypes = exchangeTypes;
}

TAllStockCode& GetAllStockCode() {
    static TAllStockCode codes;
    return codes;
}
