#pragma once

#include "services/HostContext.h"
#include "services/SysDictionary.h"

/// The numbers of the data dictionaries.
namespace Dict {
inline constexpr int SuspensionFlag = 1010;
inline constexpr int MessageStatus = 1135;
inline constexpr int MessageLevel = 100080;
inline constexpr int BuySell = 100081;
inline constexpr int StopLossLevel = 100114;
inline constexpr int StockRiskKind = 100116;
inline constexpr int AlertStatus = 100117;
inline constexpr int CreditRating = 100125;
inline constexpr int StockType = 301206;
inline constexpr int ExchangeType = 301301;
/// What the company calls the five levels of the asset-debt ratio.
inline constexpr int LevelNames = 700001;
} // namespace Dict

/// `Dictionary().CaptionOf(Dict::BuySell, code)`
inline TSysDictionary& Dictionary() {
    return *HostContext->Dictionary;
}

/// The dictionaries of integer values. None has entries, so a value is its own caption.
class TIntDictionary {
public:
    std::string GetCaption(int dictionaryNo, int value) const;
};

TIntDictionary& GetIntDictionary();
