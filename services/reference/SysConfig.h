#pragma once

#include <optional>
#include <string>

namespace Config {
/// Text: the alert kinds whose threshold changes are reviewed, each between two "|".
inline constexpr int ReviewedAlertKinds = 1050;
/// Integer: not 0 when new stocks must be sold within a number of days.
inline constexpr int NewStockClearanceDays = 2027;
/// Integers: the grids' default numbers of decimals.
inline constexpr int AmountPrecision = 9005;
inline constexpr int PricePrecision = 9006;
/// Text: the algorithms of the sectional stop-loss monitor, separated by ";".
inline constexpr int SectionLossAlgorithms = 9025;
/// Text: "1" turns on the stop-loss monitor's T-day rules.
inline constexpr int StopLossDayRules = 9027;
} // namespace Config

/// For whom a configuration value holds; -1 stands for nobody in particular.
struct TConfigOwner {
    int BranchId = -1;
    int OpCode = -1;
    int ProjectId = -1;
};

/// The server's configuration table. Every read asks the server and shows its failure.
class TSysConfig {
public:
    /// An owner's -1 matches any row. Empty without a row or after a failure.
    std::string GetStrConfig(int configId, TConfigOwner owner = {}) const;
    /// An owner's -1 matches only -1. 0 without a row or after a failure.
    int GetIntConfig(int configId, TConfigOwner owner = {}) const;
    /// The same, but nothing after a failure.
    std::optional<int> TryGetIntConfig(int configId, TConfigOwner owner = {}) const;
    /// The same, but a failure raises, for a caller that reports it in its own words.
    int ReadIntConfig(int configId, TConfigOwner owner = {}) const;
};

TSysConfig& GetSysConfig();
