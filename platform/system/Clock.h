#pragma once

#include <chrono>
#include <functional>
#include <memory>

/// The source of all time in the program, so that tests can put in one that they wind by hand.
class TClock {
public:
    /// Ticks until it is destroyed, which may happen inside its own tick.
    struct TTicker {
        virtual ~TTicker() = default;
    };

    virtual ~TClock() = default;

    /// The wall clock.
    virtual std::chrono::local_seconds Now() = 0;
    /// A steady count that ignores changes of the wall clock.
    virtual std::chrono::milliseconds Elapsed() = 0;
    virtual void Sleep(std::chrono::milliseconds pause) = 0;
    /// Calls `tick` from the message loop once per period.
    virtual std::unique_ptr<TTicker> Every(std::chrono::milliseconds period,
                                           std::function<void()> tick) = 0;
};

TClock& Clock();
/// Null brings the system's clock back.
void SetClock(TClock* clock);

/// Dates are integers YYYYMMDD.
int DateOf(std::chrono::year_month_day day);
std::chrono::year_month_day CalendarDay(int date);
bool IsValidDate(int date);
int AddDays(int date, int days);
/// Today by Clock().
int Today();
