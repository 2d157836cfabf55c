/*
 * Looks up securities by code in a cache that grows one record at a time. A look-up trims the
 * code, searches the records and, if need be, reads one row from the server and searches again. A
 * record once added is not read again, so its prices remain those of the moment it was loaded. An
 * unknown code is not remembered, so asking for it again queries the server again.
 */
#include "services/reference/StockCodes.h"

#include "services/reference/Loading.h"

namespace {

TRStockCode StockCodeOf(const TRow& row) {
    const auto text = [&](std::string_view column) { return TrimView(row.Text(column)); };
    return {
        .vc_stock_code = text("vc_stock_code"),
        .vc_report_code = text("vc_report_code"),
        .c_exchange_type = text("c_exchange_type"),
        .en_uplimited_price = row.Float("en_uplimited_price"),
        .en_downlimited_price = row.Float("en_downlimited_price"),
        .en_last_price = row.Float("en_last_price"),
        .vc_stock_name = text("vc_stock_name"),
        .c_stock_type = text("c_stock_type"),
        .l_turnover_amount = row.Float("l_turnover_amount"),
        .l_total_amount = row.Float("l_total_amount"),
        .vc_frozen_code = text("vc_frozen_code"),
    };
}

std::string NameOr(const TRStockCode* stock, std::string_view code) {
    // Counted in GBK bytes, where a Chinese character takes two: four such characters fill it.
    constexpr std::size_t NameWidth = 8;
    return CutToGbkWidth(stock ? stock->vc_stock_name.Text() : code, NameWidth);
}

} // namespace

const TRStockCode* TStockCodeDict::Find(std::string_view code) const {
    // Converted once, before the scan, so that each record needs only a comparison of bytes.
    const auto gbk = TryToGbk(code);
    return Records.First([&](auto& stock) { return stock.vc_stock_code.Gbk() == gbk; });
}

bool TStockCodeDict::LoadStockCode(std::string_view code) {
    bool added = false;
    ReportFailure("", [&] { added = ReadStockCode(code); });
    return added;
}

bool TStockCodeDict::ReadStockCode(std::string_view code) {
    const auto query = Concat(
        "select vc_stock_code, vc_report_code, c_exchange_type, vc_stock_name, c_stock_type,"
        " en_uplimited_price, en_downlimited_price, en_last_price, l_turnover_amount,"
        " l_total_amount, vc_frozen_code from kvdatrun2..stockcodes where vc_stock_code = ",
        StrToSQLStr(TrimView(code)), " order by c_stock_type, c_exchange_type, vc_stock_code desc");
    const auto reply = ReadSql(query, 1);
    if (reply.Empty())
        return false;
    // Only the first row is used, so the query's order decides which security wins when a code
    // occurs under several types or exchanges.
    const auto stock = StockCodeOf(reply.Front());
    // Checks the code the server returned, which may be written differently from the one asked
    // for; this keeps a record from being added twice.
    if (Find(stock.vc_stock_code.Text()))
        return false;
    Records.Add(stock);
    return true;
}

const TRStockCode* TStockCodeDict::FindOrLoad(std::string_view code) {
    code = TrimView(code);
    if (code.empty())
        return nullptr;
    if (const auto* found = Find(code))
        return found;
    // The result is ignored, since false may mean a failure, no such code or a record already
    // there; the second Find settles what the caller gets.
    LoadStockCode(code);
    return Find(code);
}

const TRStockCode& TStockCodeDict::GetStockCode(std::string_view code) {
    if (const auto* found = FindOrLoad(code))
        return *found;
    throw Exception(Concat("证券代码[", code, "]不存在"));
}

bool TStockCodeDict::Exists(std::string_view code) {
    return FindOrLoad(code);
}

std::string TStockCodeDict::GetStockType(std::string_view code) {
    const auto* found = FindOrLoad(code);
    return found ? found->c_stock_type.Text() : "";
}

std::string TStockCodeDict::GetExchangeType(std::string_view code) {
    const auto* found = FindOrLoad(code);
    return found ? found->c_exchange_type.Text() : "";
}

std::string TStockCodeDict::GetStockName(std::string_view code) {
    return NameOr(FindOrLoad(code), code);
}

TStringList TStockCodeDict::GetStockNames(const TStringList& codes) {
    // The whole loop sits in one ReportFailure and calls ReadStockCode, not LoadStockCode, so that
    // the first exception ends the loop and is reported once.
    ReportFailure("", [&] {
        for (const std::string& code : codes)
            if (!Find(TrimView(code)))
                ReadStockCode(code);
    });
    TStringList names;
    // A second pass over all codes gives one name per code in the same order, even if loading
    // stopped early; codes without a record stand in for their names.
    for (const std::string& code : codes)
        names.push_back(NameOr(Find(TrimView(code)), code));
    return names;
}
