#pragma once

#include <string>

/// Whose holdings a request of the stop-loss monitor is about; the values are the server's.
enum class THolder { Unstated = -1, Account = 0, AssetGroup = 1, Project = 2, Branch = 3 };

/// The stop-loss settings of one security, or without a code of all securities of a type.
/// The figures go to the server as they were typed.
struct TStopLossSetting {
    /// False after a failure, which it has reported.
    bool Send() const;

    THolder Holder;
    int BranchId = -1;
    std::string ProjectId = "-1";
    std::string WorkgroupId = "-1";
    int AssetGroupId = -1;

    std::string ExchangeType;
    std::string StockType;
    std::string StockCode;

    std::string EstimatePrice = "0";
    std::string AbsoluteLoss = "0";
    std::string LossPrice = "0";
    std::string LossPercent = "0";
    std::string PreLossPercent = "0";
    std::string PreProfitPercent = "0";
    std::string ProfitPercent = "0";
    std::string ProfitPrice = "0";

    /// The import formats do not have these two, and leave them out of the request.
    bool HasAlertPercents = false;
    std::string AlertLossPercent = "0";
    std::string AlertProfitPercent = "0";
};

/// In a project's setting: the account, and the project when none is named.
inline constexpr const char* ProjectWide = "-2";
/// In a department's setting: the project and the account.
inline constexpr const char* BranchWide = "-3";
