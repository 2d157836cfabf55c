#pragma once

#include "services/HostContext.h"
#include "services/reference/HostTypes.h"

/// A server switch, and how it counts when the server does not have it.
struct TSwitch {
    int Key;
    int Value;
    bool OnByDefault = false;
};

namespace Switch {
/// The stop-loss monitor applies its rules of the days since the first purchase.
inline constexpr TSwitch FirstBuyRules{2, 32};
/// Stop-loss and take-profit have warning percentages and prices ahead of their limits.
inline constexpr TSwitch StopLossAlertPrices{2, 34};
/// The total profit ratio monitor shows, and colours by, total profit and total yield.
inline constexpr TSwitch TotalProfitStatus{2, 37};
/// The operator can confirm the alerts of the stock profit ratio monitor.
inline constexpr TSwitch ConfirmAlerts{2, 38};
/// Changes wait for a second operator's review.
inline constexpr TSwitch BusinessReview{4, 11};
/// Lists of a branch's projects leave out the inactive ones.
inline constexpr TSwitch ActiveProjectsOnly{4, 13};
/// The stop-loss monitors raise notices.
inline constexpr TSwitch StopLossNotices{4, 25};
/// The review that is not the counter's.
inline constexpr TSwitch OtherReview{4, 72};
inline constexpr TSwitch NewStockReminder{5, 28};
/// Grids show purchases in red and sales in green.
inline constexpr TSwitch DirectionColours{5, 58, true};
} // namespace Switch

struct TRSwitchSet {
    std::int32_t l_branch_id = 0;
    std::int32_t l_key = 0;
    std::int32_t l_value = 0;
    THostText vc_caption;
    TShortString<1> c_status;
    std::int32_t Reserved = 0;
};

/// The server's switches, loaded at the first look-up. A branch's own setting goes first.
class TSwitchDict {
public:
    static constexpr int EveryBranch = -1;

    /// Whether the common switches or those of the branches could be read.
    bool Load();
    void Clear();
    /// Raises when there is no such switch.
    bool GetSwitch(int branchId, int key, int value);

    bool Loaded = false;
    THostList<TRSwitchSet> Records;
};

inline TSwitchDict& Switches() {
    return *HostContext->Switches;
}

/// `IsSwitchOn(Switch::ConfirmAlerts)`. Never raises, but may ask the server and show its failure.
bool IsSwitchOn(const TSwitch& which, int branchId = TSwitchDict::EveryBranch);

/// The SQL condition that the switch is on, for queries that let the server look.
std::string SwitchIsOnSql(const TSwitch& which);
