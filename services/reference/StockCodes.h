#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"

struct TRStockCode {
    TShortString<255> vc_stock_code;
    TShortString<255> vc_report_code;
    TShortString<1> c_exchange_type;
    std::byte Gap1[6]{};
    long double en_uplimited_price = 0;
    std::byte Gap2[4]{};
    long double en_downlimited_price = 0;
    double en_last_price = 0;
    TShortString<48> vc_stock_name;
    TShortString<1> c_stock_type;
    std::byte Gap3[5]{};
    long double l_turnover_amount = 0;
    std::byte Gap4[4]{};
    long double l_total_amount = 0;
    std::int32_t Reserved = 0;
    TShortString<255> vc_frozen_code;
};

/// The securities, each loaded when it is first asked for.
class TStockCodeDict {
public:
    /// Among those loaded so far; else null.
    const TRStockCode* Find(std::string_view code) const;
    /// Whether a record was added.
    bool LoadStockCode(std::string_view code);
    /// Raises when there is no such security.
    const TRStockCode& GetStockCode(std::string_view code);

    bool Exists(std::string_view code);
    /// Empty for an unknown code.
    std::string GetStockType(std::string_view code);
    std::string GetExchangeType(std::string_view code);
    /// At most 8 bytes of the name, or of the code when it is unknown.
    std::string GetStockName(std::string_view code);
    /// The same for each code; after a failure the server is not asked for the rest.
    TStringList GetStockNames(const TStringList& codes);

    void* HostOnly = nullptr;
    THostList<TRStockCode> Records;

private:
    /// As LoadStockCode, but raises on a failure.
    bool ReadStockCode(std::string_view code);
    const TRStockCode* FindOrLoad(std::string_view code);
};

inline TStockCodeDict& StockCodes() {
    return *HostContext->StockCodes;
}
