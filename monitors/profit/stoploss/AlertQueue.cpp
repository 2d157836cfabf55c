#include "monitors/profit/stoploss/AlertQueue.h"

#include "framework/notice/PopupForm.h"
#include "platform/system/Numbers.h"
#include "services/utils/DateTimes.h"

#include <utility>

std::string TimeStamp() {
    return Concat('[', IntToTimeStr(GetTime()), ']');
}

void TAlertQueue::Offer(TStopLossAlert alert) {
    if (FKnownKeys.insert(alert.Key).second)
        PendingAlerts.push_back(std::move(alert));
}

void TAlertQueue::DropPending() {
    for (const TStopLossAlert& alert : PendingAlerts)
        FKnownKeys.erase(alert.Key);
    PendingAlerts.clear();
}

void TAlertQueue::Announce(std::string_view title, const TColorOfLevel& colorOf) {
    // While a notice slides in, the operator may query again or close the window.
    const std::vector<TStopLossAlert> alerts = std::exchange(PendingAlerts, {});
    for (int number = 1; const TStopLossAlert& alert : alerts) {
        if (FWindow.Closed())
            return;
        // A new notifier counts all slots as free, so no notice is lost for want of one.
        TPopForm& notifier = FWindow.Create<TPopForm>();
        notifier.OnNoticeClosed = [&notifier] { notifier.Release(); };
        notifier.NotifyHandle = &FWindow;
        if (!title.empty())
            notifier.Title =
                Concat(title, '(', IntToStr(number++), '/', IntToStr(std::ssize(alerts)), ")条");
        notifier.Text = alert.Message;
        notifier.Popup(colorOf ? colorOf(alert.Level) : clBlack);
    }
}
