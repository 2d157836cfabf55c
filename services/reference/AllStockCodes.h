#pragma once

#include "platform/system/Text.h"

/// Every security of some exchanges, for the inputs that complete a code.
class TAllStockCode {
public:
    /// `exchangeTypes` holds the wanted exchanges' characters; empty takes all. The server is
    /// asked only when they differ from the last ones. Raises when that fails.
    void FillCodes(TStringList& list, std::string_view exchangeTypes = {});
    /// Brings `Lines` up to date without copying them.
    void FillCodes(std::nullptr_t, std::string_view exchangeTypes = {});

    std::string ExchangeTypes;
    /// Code, report code, exchange name, name, exchange type and assistant code.
    TStringList Lines;
};

TAllStockCode& GetAllStockCode();
