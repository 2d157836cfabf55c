#include "services/utils/DateTimes.h"

#include "platform/system/Clock.h"
#include "platform/system/Numbers.h"
#include "services/utils/Strings.h"

#include <cstdlib>

namespace {

std::string Digits(long long number, int count) {
    return PadLeft(IntToStr(number), "0", count);
}

} // namespace

int GetDate() {
    return Today();
}

int GetTime() {
    const auto now = Clock().Now();
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return time.hours().count() * 10000 + time.minutes().count() * 100 + time.seconds().count();
}

std::string TodayString() {
    return IntToStr(Today());
}

std::string DateStringBack(int days) {
    return IntToStr(AddDays(Today(), -days));
}

int TimeToSeconds(int time) {
    return time / 10000 * 3600 + time / 100 % 100 * 60 + time % 100;
}

std::string IntToTimeStr(int time) {
    return (time < 0 ? "-" : "") + Digits(std::llabs(time), 6).insert(4, ":").insert(2, ":");
}

bool IsValidTime(std::string_view text) {
    const auto number = TryStrToInt(ReplaceAll(text, " ", ""));
    if (!number || *number < 0)
        return false;
    const int time = StrToInt(Digits(*number, 6));
    return time / 10000 < 24 && time / 100 % 100 < 60 && time % 100 < 60;
}

std::string ExpandDateMask(std::string_view mask, int date) {
    if (!IsValidDate(date))
        throw EConvertError("'" + IntToStr(date) + "'不是有效的日期");
    const int year = date / 10000;
    const int month = date / 100 % 100;
    const std::chrono::weekday weekday{std::chrono::sys_days(CalendarDay(date))};

    std::string text = ReplaceAll(mask, "YYYY", Digits(year, 4));
    text = ReplaceAll(text, "YY", Digits(year % 100, 2));
    text = ReplaceAll(text, "MM", Digits(month, 2));
    text = ReplaceAll(text, "DD", Digits(date % 100, 2));
    text = ReplaceAll(text, "W", IntToStr(weekday.c_encoding() + 1));
    if (text.find('M') != text.find("MENT"))
        text = ReplaceAll(text, "M", std::string(1, "123456789ABC"[month - 1]));
    return text;
}
