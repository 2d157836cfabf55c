#pragma once

#include "platform/forms/Form.h"

#include <unordered_set>

struct TStopLossAlert {
    /// Alerts with the same key are the same alert.
    std::string Key;
    std::string Message;
    std::string Level;
};

/// The time of day as the messages carry it: "[10:15:02]".
std::string TimeStamp();

/// Gives every alert a notice of its own, once in the life of the window.
class TAlertQueue {
public:
    using TColorOfLevel = std::function<TColor(std::string_view level)>;

    explicit TAlertQueue(TForm& window) : FWindow(window) {}

    /// Queues the alert, unless its key is pending or has been shown.
    void Offer(TStopLossAlert alert);
    bool HasPending() const { return !PendingAlerts.empty(); }
    /// The dropped alerts may be offered again.
    void DropPending();
    /// Raises the pending notices, titled like "项目止损(1/3)条"; an empty title stays empty.
    void Announce(std::string_view title, const TColorOfLevel& colorOf = {});

private:
    TForm& FWindow;
    std::vector<TStopLossAlert> PendingAlerts;
    /// Of the pending alerts and of those shown.
    std::unordered_set<std::string> FKnownKeys;
};
