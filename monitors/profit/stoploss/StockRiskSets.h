#pragma once

// The thresholds behind the sectional stop-loss monitor: the server's table stockriskset.

#include "services/server/Reply.h"

#include <array>

/// The values of these two are the server's c_type and c_flag.
enum class TRiskSetType : char { Project = '3', Account = '4', BaseDrift = '5' };
enum class TTierKind : char { StopLoss = '3', TakeProfit = '4', BaseDrift = '5' };

/// The fields of the percentages, from the first to the fifth.
using TPercentFields = std::array<const char*, 5>;
inline constexpr TPercentFields LossFields{"en_loss_first_percent", "en_loss_second_percent",
                                           "en_loss_third_percent", "en_loss_fourth_percent",
                                           "en_loss_fifth_percent"};
inline constexpr TPercentFields ProfitFields{"en_profit_first_percent", "en_profit_second_percent",
                                             "en_profit_third_percent", "en_profit_fourth_percent",
                                             "en_profit_fifth_percent"};

/// One row of a set. A sectional tier has a bound and one first percentage; a base-drift row has
/// all else.
struct TRiskTier {
    std::optional<TTierKind> Kind;
    int Level = 0;
    double Bound = 0;
    std::array<double, 5> LossPercents{};
    std::array<double, 5> ProfitPercents{};
    double BasePrice = 0;
    double MaxClosePrice = 0;
    int BaseDate = 0;
    char CheckType = '0';
};

/// The key of a threshold set. Every operation raises when it fails.
struct TStockRiskSet {
    /// Rows of en_balance and the ten percentages.
    TReply Read(TTierKind kind) const;
    /// Every row of the set as it is stored.
    std::vector<TRiskTier> Stored() const;
    void Delete() const;
    /// Deletes the set and adds the tiers one by one. When a request fails, the set is put back
    /// as it was.
    void Replace(const std::vector<TRiskTier>& tiers) const;

    bool operator==(const TStockRiskSet&) const = default;

    TRiskSetType Type;
    int BranchId;
    int ProjectId;
    int WorkgroupId;
    std::string StockTypes;
    std::string ExchangeType;
    std::string StockCode;

private:
    std::string Where(std::string_view types) const;
};
