#pragma once

#include "platform/kvgear/Kvctrls.h"

/// Whether the input holds a code that its list offers for the exchange type, or for any while
/// the type is empty; if not, it tells the operator. An empty input passes. The list must have
/// been filled for that exchange, or for all.
bool RequireStockOf(const TKvStockInput& input, std::string_view exchangeType);
