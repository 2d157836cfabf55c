/*
 * Runs OnTimer at a fixed interval through a ticker that exists only while the timer is enabled
 * and its interval is above 0. Changing either setting replaces the ticker and starts a full new
 * period; setting the same value again leaves the current period running.
 */
#include "platform/forms/Timer.h"

#include "platform/forms/Form.h"

#include <algorithm>
#include <climits>
#include <utility>

TTimer::TTimer(TComponent* owner, std::string name, int interval, TTimerState state)
    : TComponent(owner, std::move(name)), FInterval(interval),
      FEnabled(state == TTimerState::Running) {
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (std::exchange(FEnabled, enabled) != enabled)
        Restart();
}

void TTimer::SetInterval(int interval) {
    if (std::exchange(FInterval, interval) != interval)
        Restart();
}

void TTimer::SetSeconds(int seconds) {
    // The clamp keeps the product within int: at most 2147483 * 1000. Negative seconds become 0,
    // which stops the ticking.
    SetInterval(std::clamp(seconds, 0, INT_MAX / 1000) * 1000);
}

void TTimer::Restart() {
    FTicker.reset();
    if (FEnabled && FInterval > 0)
        FTicker = Clock().Every(std::chrono::milliseconds(FInterval), [this] { Tick(); });
}

void TTimer::Tick() {
    const auto* form = dynamic_cast<const TForm*>(Owner());
    // A tick is dropped, not postponed, while OnTimer is still running, as in a nested event loop,
    // or while the owning form is not showing.
    if (FTicking || (form && !form->Showing()))
        return;
    const THandlerScope scope;
    FTicking = true;
    Dispatch(OnTimer);
    FTicking = false;
}
