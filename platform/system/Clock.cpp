#include "platform/system/Clock.h"

#include <QDateTime>
#include <QTimer>

#include <thread>

using namespace std::chrono;

namespace {

class TSystemTicker : public TClock::TTicker {
public:
    TSystemTicker(milliseconds period, std::function<void()> tick)
        : FTick(std::make_shared<std::function<void()>>(std::move(tick))) {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            const auto running = FTick; // the tick may destroy its ticker
            (*running)();
        });
        FTimer.start(period);
    }

private:
    std::shared_ptr<std::function<void()>> FTick;
    QTimer FTimer;
};

class TSystemClock : public TClock {
public:
    local_seconds Now() override {
        const QDateTime now = QDateTime::currentDateTime();
        return local_seconds(seconds(now.toSecsSinceEpoch() + now.offsetFromUtc()));
    }

    milliseconds Elapsed() override {
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    }

    void Sleep(milliseconds pause) override { std::this_thread::sleep_for(pause); }

    std::unique_ptr<TTicker> Every(milliseconds period, std::function<void()> tick) override {
        return std::make_unique<TSystemTicker>(period, std::move(tick));
    }
};

TClock* Substitute = nullptr;

} // namespace

TClock& Clock() {
    static TSystemClock system;
    return Substitute ? *Substitute : system;
}

void SetClock(TClock* clock) {
    Substitute = clock;
}

int DateOf(year_month_day day) {
    return int(day.year()) * 10000 + unsigned(day.month()) * 100 + unsigned(day.day());
}

year_month_day CalendarDay(int date) {
    return {year(date / 10000), month(date / 100 % 100), day(date % 100)};
}

bool IsValidDate(int date) {
    return date >= 1'01'01 && date <= 9999'12'31 && CalendarDay(date).ok();
}

int AddDays(int date, int days) {
    return DateOf(sys_days(CalendarDay(date)) + std::chrono::days(days));
}

int Today() {
    return DateOf(year_month_day(floor<days>(Clock().Now())));
}
