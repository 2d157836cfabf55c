#pragma once

#include "platform/system/Clock.h"

#include <list>

/// A clock that moves only when it is wound. It is the program's clock while it lives.
class TTestClock : public TClock {
public:
    /// Starts at 10:00 on the given day, YYYYMMDD.
    explicit TTestClock(int date);
    ~TTestClock() override;

    /// Lets the time pass, and the tickers tick in their order.
    void Advance(std::chrono::milliseconds time);
    /// Sets the wall clock alone, to HHMMSS of the same day.
    void SetTime(int time);

    std::chrono::local_seconds Now() override;
    std::chrono::milliseconds Elapsed() override { return FElapsed += Pace; }
    /// Moves on without a tick.
    void Sleep(std::chrono::milliseconds pause) override { FElapsed += pause; }
    std::unique_ptr<TTicker> Every(std::chrono::milliseconds period,
                                   std::function<void()> tick) override;

    /// How far each look at Elapsed moves the clock on, without a tick: long work without the wait.
    std::chrono::milliseconds Pace{0};

private:
    struct TWoundTicker;

    std::chrono::local_seconds FStart;
    std::chrono::milliseconds FElapsed{0};
    std::list<TWoundTicker*> FTickers;
};
