#include "tests/support/TestClock.h"

#include "platform/forms/Application.h"

#include <algorithm>

using namespace std::chrono;

struct TTestClock::TWoundTicker : TTicker {
    TWoundTicker(TTestClock& clock, milliseconds period, std::function<void()> tick)
        : Clock(clock), Period(period), Due(clock.FElapsed + period), Tick(std::move(tick)) {
        Clock.FTickers.push_back(this);
    }
    ~TWoundTicker() override { Clock.FTickers.remove(this); }

    TTestClock& Clock;
    milliseconds Period;
    milliseconds Due;
    std::function<void()> Tick;
};

TTestClock::TTestClock(int date) : FStart(local_days(CalendarDay(date)) + 10h) {
    SetClock(this);
}

TTestClock::~TTestClock() {
    SetClock(nullptr);
}

void TTestClock::Advance(milliseconds time) {
    const milliseconds end = FElapsed + time;
    for (;;) {
        const auto next = std::ranges::min_element(FTickers, {}, &TWoundTicker::Due);
        if (next == FTickers.end() || (*next)->Due > end)
            break;
        FElapsed = std::max(FElapsed, (*next)->Due);
        (*next)->Due = FElapsed + (*next)->Period;
        const auto tick = (*next)->Tick;
        tick();
        ProcessMessages();
    }
    FElapsed = std::max(FElapsed, end);
}

void TTestClock::SetTime(int time) {
    const seconds ofDay = hours(time / 10000) + minutes(time / 100 % 100) + seconds(time % 100);
    FStart += floor<days>(Now()) + ofDay - Now();
}

local_seconds TTestClock::Now() {
    return FStart + floor<seconds>(FElapsed);
}

std::unique_ptr<TClock::TTicker> TTestClock::Every(milliseconds period,
                                                   std::function<void()> tick) {
    return std::make_unique<TWoundTicker>(*this, period, std::move(tick));
}
