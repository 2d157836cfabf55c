/*
 * Checks calendar arithmetic on dates held as integers such as 20240228, and that a ticker may be
 * destroyed by its own callback.
 */
#include "platform/system/Clock.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

TEST(SystemClock, CountsDaysByTheCalendar) {
    EXPECT_EQ(AddDays(2024'02'28, 2), 2024'03'01);
    EXPECT_EQ(AddDays(2024'01'01, -1), 2023'12'31);
    EXPECT_TRUE(IsValidDate(2024'02'29));
    for (const int date : {0, -2024'01'01, 2023'02'29, 2024'13'01, 2024'01'00, 2'0240'01'01})
        EXPECT_FALSE(IsValidDate(date)) << date;
}

TEST(SystemClock, ATickerMayBeDestroyedInsideItsOwnTick) {
    int argc = 0;
    std::optional<QCoreApplication> application;
    if (!qApp)
        application.emplace(argc, nullptr);

    std::string ticks;
    std::unique_ptr<TClock::TTicker> ticker;
    // The callback destroys its own ticker and then still reads mark. Forty characters need heap
    // memory, so a capture freed too early would show.
    ticker = Clock().Every({}, [&, mark = std::string(40, 'x')] {
        ticker.reset();
        ticks += mark;
    });
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(ticks, std::string(40, 'x'));
}
