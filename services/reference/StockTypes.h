#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"

struct TRStockType {
    std::uint8_t Reserved = 0;
    TShortString<1> c_exchange_type;
    TShortString<1> c_stock_type;
    TShortString<8> vc_stocktype_caption;
    TShortString<1> c_fund_frozen_type;
    std::int32_t l_amount_per_hand = 0;
    std::int32_t l_buy_unit = 0;
    std::int32_t l_sale_unit = 0;
    double en_face_value = 0;
    double en_price_step = 0;
    TShortString<20> vc_entrust_permit;
    TShortString<10> vc_operate_permit;
    TShortString<1> c_fund_realback;
    TShortString<1> c_stock_realback;
    TShortString<1> c_report_unit_type;
    TShortString<1> c_default_price;
    double en_max_percent = 0;
};

/// The kinds of security on each exchange; loaded at the first look-up.
class TStockTypeDict {
public:
    void Load();
    void Clear();

    /// Each type once, whatever its exchanges.
    void FillStockTypes(TStringList& list, char separator = '|');
    /// Likewise, without the types 0, H, I, J, K, S, c, d and z.
    void FillFilteredStockTypes(TStringList& list, char separator = '|');
    void FillExchangeStockTypes(TStringList& list, std::string_view exchangeType,
                                char separator = '|');

    /// Raises when the exchange has no such type.
    const TRStockType& FindStockType(std::string_view exchangeType, std::string_view stockType);
    /// Empty when the exchange has no such type.
    std::string GetCaption(std::string_view exchangeType, std::string_view stockType);

    void* HostOnly = nullptr;
    THostList<TRStockType> Records;
    bool Loaded = false;

private:
    const TRStockType* Find(std::string_view exchangeType, std::string_view stockType);
    void FillTypesExcept(TStringList& list, std::string leftOut, char separator);
};

inline TStockTypeDict& StockTypes() {
    return *HostContext->StockTypes;
}
