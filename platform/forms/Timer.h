#pragma once

#include "platform/forms/Component.h"
#include "platform/system/Clock.h"

enum class TTimerState { Stopped, Running };

/// Ticks while it is enabled, its interval is above 0 and its form is showing. No tick comes
/// while the handler of an earlier one is still running.
class TTimer : public TComponent {
public:
    TTimer(TComponent* owner, std::string name, int interval,
           TTimerState state = TTimerState::Running);
    std::string ClassName() const override { return "TTimer"; }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    /// In milliseconds.
    int Interval() const { return FInterval; }
    void SetInterval(int interval);
    /// A period too long for the interval becomes the longest one.
    void SetSeconds(int seconds);

    TNotifyEvent OnTimer;

private:
    void Restart();
    void Tick();

    int FInterval;
    bool FEnabled;
    bool FTicking = false;
    std::unique_ptr<TClock::TTicker> FTicker;
};
