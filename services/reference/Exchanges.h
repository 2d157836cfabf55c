#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"

struct TRExchange {
    std::uint8_t Reserved = 0;
    TShortString<1> c_exchange_type;
    TShortString<8> vc_exchange_name;
    TShortString<36> vc_exchange_caption;
    TShortString<32> vc_property;
    TShortString<1> c_stop;
    TShortString<1> c_square_times;
    TShortString<1> c_stockholder_register;
    std::int32_t l_account_len = 0;
    std::int32_t l_am_open_time = 0;
    std::int32_t l_am_close_time = 0;
    std::int32_t l_pm_open_time = 0;
    std::int32_t l_pm_close_time = 0;
};

/// The exchanges; loaded at the first look-up.
class TExchangeDict {
public:
    void Load();
    void Clear();

    /// Raises when there is no such exchange.
    const TRExchange& FindExchange(std::string_view exchangeType);
    /// The type itself when it is unknown.
    std::string GetName(std::string_view exchangeType);
    void FillExchanges(TStringList& list, char separator = '|');

    void* HostOnly = nullptr;
    THostList<TRExchange> Records;
    bool Loaded = false;

private:
    const TRExchange* Find(std::string_view exchangeType);
};

inline TExchangeDict& Exchanges() {
    return *HostContext->Exchanges;
}
