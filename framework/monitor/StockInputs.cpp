/*
 * Takes an empty exchange type as an unknown code; held "A" passes for "A" or "", not "B".
 */
#include "framework/monitor/StockInputs.h"

#include "platform/forms/Boxes.h"

bool RequireStockOf(const TKvStockInput& input, std::string_view exchangeType) {
    const std::string held = input.ExchangeType();
    const bool offered =
        input.Text().empty() || (!held.empty() && (exchangeType.empty() || held == exchangeType));
    if (!offered)
        ShowWarning("股票代码不存在！");
    return offered;
}
