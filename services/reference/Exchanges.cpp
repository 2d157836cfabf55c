#include "services/reference/Exchanges.h"

#include "services/reference/Loading.h"

namespace {

constexpr TItemFields Items{&TRExchange::c_exchange_type, &TRExchange::vc_exchange_name};

TRExchange ExchangeOf(const TRow& row) {
    return {
        .c_exchange_type = row.Text("c_exchange_type"),
        .vc_exchange_name = row.Text("vc_exchange_name"),
        .vc_exchange_caption = row.Text("vc_exchange_caption"),
        .vc_property = row.Has("vc_property") ? row.Text("vc_property") : "",
        .c_stop = row.Text("c_stop"),
        .c_square_times = row.Text("c_square_times"),
        .c_stockholder_register = row.Text("c_stockholder_register"),
        .l_account_len = row.Int("l_account_len"),
        .l_am_open_time = row.Int("l_am_open_time"),
        .l_am_close_time = row.Int("l_am_close_time"),
        .l_pm_open_time = row.Int("l_pm_open_time"),
        .l_pm_close_time = row.Int("l_pm_close_time"),
    };
}

} // namespace

void TExchangeDict::Load() {
    LoadRecords(*this, "select * from kvdatrun2..exchangesinfo", ExchangeOf);
}

void TExchangeDict::Clear() {
    ClearRecords(*this);
}

const TRExchange* TExchangeDict::Find(std::string_view exchangeType) {
    return LoadedRecords(*this).First(
        [&](auto& exchange) { return exchange.c_exchange_type.Is(exchangeType); });
}

const TRExchange& TExchangeDict::FindExchange(std::string_view exchangeType) {
    if (const auto* found = Find(exchangeType))
        return *found;
    throw Exception(Concat("交易类别[", exchangeType, "]不存在"));
}

std::string TExchangeDict::GetName(std::string_view exchangeType) {
    const auto* found = Find(exchangeType);
    return found ? found->vc_exchange_name.Text() : std::string(exchangeType);
}

void TExchangeDict::FillExchanges(TStringList& list, char separator) {
    Items.Fill(list, LoadedRecords(*this), separator);
}
