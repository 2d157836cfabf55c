#pragma once

#include "platform/system/Numbers.h"

#include <array>

/// One of the five stop-loss or take-profit levels.
struct TRiskLevel {
    /// "en_loss_fifth_" and the ending.
    std::string Field(std::string_view ending) const {
        constexpr const char* ordinals[] = {"first", "second", "third", "fourth", "fifth"};
        return Concat(Loss ? "en_loss_" : "en_profit_", ordinals[Number - 1], '_', ending);
    }
    /// "止损比例(5)", with the tier before the bracket.
    std::string Caption(std::string_view tier = {}) const {
        return Concat(Loss ? "止损比例" : "止盈比例", tier, '(', IntToStr(Number), ')');
    }

    bool Loss;
    int Number;
};

/// In rising order of their prices, which is that of every grid and request.
using TRiskLevels = std::array<TRiskLevel, 5>;
inline constexpr TRiskLevels LossLevels{{{true, 5}, {true, 4}, {true, 3}, {true, 2}, {true, 1}}};
inline constexpr TRiskLevels ProfitLevels{
    {{false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5}}};
