#pragma once

#include "framework/monitor/AlertLevels.h"
#include "platform/system/Text.h"

#include <map>
#include <optional>

/// A department's thresholds of the floating profit ratio, which depend on how much of its assets
/// a holding is. It serves one refresh, and sends no read twice.
class TBranchBands {
public:
    explicit TBranchBands(int branchId) : FBranchId(branchId) {}

    /// Raises when the band cannot be found, or lacks some of its thresholds.
    AlertLevel EvaluateBranchLevel(double holdingRatio, double profitRatio);

private:
    /// Nothing after a failure, which has been shown.
    using TValues = std::optional<std::vector<double>>;

    double FindRatioBand(double holdingRatio);
    std::vector<double> GetBandThresholds(double band);
    const TValues& RunAlertSql(std::string_view columns, std::string_view field,
                               std::string_view rest);

    int FBranchId;
    std::map<std::string, TValues> FRead;
};
