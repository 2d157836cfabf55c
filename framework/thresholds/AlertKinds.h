#pragma once

#include "platform/system/Text.h"

/// The values of `alertset.l_key` that code refers to. Monitors share some of them.
namespace AlertKind {
inline constexpr int CirculatingShares = 4;
inline constexpr int ContractAssets = 5;
inline constexpr int PriceRise = 6;
inline constexpr int TotalAccountValue = 7;
inline constexpr int FinancingValue = 8;
inline constexpr int GuaranteeValue = 9;
inline constexpr int FloatProfitBands = 10;
inline constexpr int PriceAmplitude = 14;
inline constexpr int ProjectHolding = 20;
inline constexpr int TotalProfit = 32;
inline constexpr int TotalIncome = 33;
inline constexpr int StockProfit = 100;
} // namespace AlertKind

/// A kind that the maintenance window and its editor offer.
struct TAlertKind {
    enum class TMeasure { Percent, Absolute, Intervals };

    int Key;
    const char* Name;
    TMeasure Measure = TMeasure::Percent;
    int Decimals = 2;
    /// "<" or ">" where it is the kind's own; otherwise the monitor decides.
    const char* Sign = nullptr;
    /// Single levels can be switched off.
    bool Switchable = false;
    /// The levels have the company's own names, which the operator may change.
    bool OwnLevelNames = false;

    bool HasIntervals() const { return Measure == TMeasure::Intervals; }
};

/// The known kinds of a list such as "3,49,", in their fixed order.
std::vector<TAlertKind> AlertKindsIn(std::string_view kindList);

/// The items of a box that offers these kinds.
TStringList KindItems(const std::vector<TAlertKind>& kinds);
