#pragma once

// Which stop-loss or take-profit rule a holding meets. The prices are the server's; one that is no
// number raises EConvertError.

#include "framework/monitor/ObjectLevel.h"
#include "monitors/profit/stoploss/AlertQueue.h"
#include "services/server/Reply.h"

/// What turns the optional rules on.
struct TRuleSwitches {
    /// Either of these two turns on the rules of the previous close.
    bool DayRules = false;
    bool FirstBuy = false;
    bool AlertPrices = false;
    bool Absolute = false;
};

/// For the holding of a project, an account or a department: the level of the first rule that it
/// meets; empty when it meets none.
std::string_view StopLossLevel(const TRow& holding, const TRuleSwitches& switches);
/// The alert of that rule.
std::optional<TStopLossAlert> StopLossAlert(const TRow& holding, const TRuleSwitches& switches,
                                            const TObjectLevel& holder, std::string_view timeStamp);

/// The only level of an asset group's holding.
inline constexpr std::string_view BelowLossPrice = "3";
std::string_view AssetGroupLossLevel(const TRow& holding);
