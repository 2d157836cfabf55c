#pragma once

// Whether a row of the sectional stop-loss monitor has reached one of its two limits. The rules
// read what the operator sees: the texts of the cells.

#include "framework/monitor/ObjectLevel.h"
#include "monitors/profit/stoploss/AlertQueue.h"
#include "monitors/profit/stoploss/Cells.h"

enum class TAlgorithm {
    Sectional, ///< tiers of thresholds by the size of the position
    BaseDrift, ///< thresholds from a base price, which the server evaluates
};

enum class TLimit { TakeProfit, StopLoss };

std::optional<TLimit> LimitReached(const TCells& cell, TAlgorithm algorithm);
/// What tells the holding of a project or an account from all others.
std::string HoldingKey(const TCells& cell, const TObjectLevel& holder);
TStopLossAlert SectionAlert(const TCells& cell, TLimit limit, TAlgorithm algorithm,
                            const TObjectLevel& holder, std::string_view timeStamp);
