/*
 * Serves the table of security types, keyed by exchange and type together, from records loaded
 * when first needed. The lists and the look-ups all go through LoadedRecords, so callers need not
 * call Load first. The query puts types 1 to 9 first, then 0, capital letters, small letters and
 * the rest. One type can occur on several exchanges, which is why the general lists remove repeats
 * while the look-ups ask for both keys.
 */
#include "services/reference/StockTypes.h"

#include "services/reference/Loading.h"

namespace {

// The item's id is the type alone, without its exchange, so an id from a general list does not
// identify a single record.
constexpr TItemFields Items{&TRStockType::c_stock_type, &TRStockType::vc_stocktype_caption};

// By character codes, since the server's collation may not tell the letter cases apart.
constexpr auto Query =
    "select c_exchange_type, c_stock_type, vc_stocktype_caption, c_fund_frozen_type,"
    " l_amount_per_hand, l_buy_unit, l_sale_unit, en_face_value, en_price_step,"
    " vc_entrust_permit, vc_operate_permit, c_fund_realback, c_stock_realback,"
    " c_report_unit_type, c_default_price, en_max_percent from kvdatrun2..stocktypes"
    " order by case when c_stock_type between '1' and '9' then 1 when c_stock_type = '0' then 2"
    " when ascii(c_stock_type) between ascii('A') and ascii('Z') then 3"
    " when ascii(c_stock_type) between ascii('a') and ascii('z') then 4 else 5 end, c_stock_type";

TRStockType StockTypeOf(const TRow& row) {
    const auto text = [&](std::string_view column) { return TrimView(row.Text(column)); };
    return {
        .c_exchange_type = text("c_exchange_type"),
        .c_stock_type = text("c_stock_type"),
        .vc_stocktype_caption = text("vc_stocktype_caption"),
        .c_fund_frozen_type = text("c_fund_frozen_type"),
        .l_amount_per_hand = row.Int("l_amount_per_hand"),
        .l_buy_unit = row.Int("l_buy_unit"),
        .l_sale_unit = row.Int("l_sale_unit"),
        .en_face_value = row.Float("en_face_value"),
        .en_price_step = row.Float("en_price_step"),
        .vc_entrust_permit = text("vc_entrust_permit"),
        .vc_operate_permit = text("vc_operate_permit"),
        .c_fund_realback = text("c_fund_realback"),
        .c_stock_realback = text("c_stock_realback"),
        .c_report_unit_type = text("c_report_unit_type"),
        .c_default_price = text("c_default_price"),
        .en_max_percent = row.Float("en_max_percent"),
    };
}

} // namespace

void TStockTypeDict::Load() {
    // The row limit caps the load at MaxCodeTableRows; types beyond it in the query's order would
    // be missing from lists and look-ups alike.
    LoadRecords(*this, Uncommitted(LimitRows(Query, MaxCodeTableRows)), StockTypeOf);
}

void TStockTypeDict::Clear() {
    ClearRecords(*this);
}

// `leftOut` is taken by value because it doubles as the set of types already listed. It starts
// with the unwanted types and grows with each one accepted, so the filter depends on the records
// being visited in turn.
void TStockTypeDict::FillTypesExcept(TStringList& list, std::string leftOut, char separator) {
    Items.Fill(list, LoadedRecords(*this), separator, [&](auto& type) {
        if (IsCodeIn(leftOut, type.c_stock_type))
            return false;
        // If type 1 exists on two exchanges, the first record is accepted and adds "1" here; the
        // second then finds its type in `leftOut` and is skipped. The first record thus supplies
        // the caption.
        leftOut += type.c_stock_type.Text();
        return true;
    });
}

void TStockTypeDict::FillStockTypes(TStringList& list, char separator) {
    FillTypesExcept(list, "", separator);
}

void TStockTypeDict::FillFilteredStockTypes(TStringList& list, char separator) {
    // These types count as listed from the start, so none of their records gets through.
    FillTypesExcept(list, "0JKScdzHI", separator);
}

void TStockTypeDict::FillExchangeStockTypes(TStringList& list, std::string_view exchangeType,
                                            char separator) {
    // No check for repeats here: the exchange is fixed, so the list shows each of its records.
    Items.Fill(list, LoadedRecords(*this), separator,
               [&](auto& type) { return type.c_exchange_type.Is(exchangeType); });
}

const TRStockType* TStockTypeDict::Find(std::string_view exchangeType, std::string_view stockType) {
    return LoadedRecords(*this).First([&](auto& type) {
        // Both keys must match, because the lot size, units and price step belong to a type on one
        // exchange and may differ on another.
        return type.c_exchange_type.Is(exchangeType) && type.c_stock_type.Is(stockType);
    });
}

// The reference points to a record of the dictionary, so it must not be kept across Clear or a new
// Load. Use GetCaption where a missing pair is an ordinary case, as it does not raise.
const TRStockType& TStockTypeDict::FindStockType(std::string_view exchangeType,
                                                 std::string_view stockType) {
    if (const auto* found = Find(exchangeType, stockType))
        return *found;
    throw Exception(
        Concat("交易类别 \"", exchangeType, "\" 和证券类别 \"", stockType, "\" 不存在"));
}

std::string TStockTypeDict::GetCaption(std::string_view exchangeType, std::string_view stockType) {
    const auto* found = Find(exchangeType, stockType);
    return found ? found->vc_stocktype_caption.Text() : "";
}
