#pragma once

// Dates are integers YYYYMMDD, times integers HHMMSS.

#include "platform/system/Text.h"

int GetDate();
int GetTime();

/// Today, and the day so many days before it, as "YYYYMMDD".
std::string TodayString();
std::string DateStringBack(int days);

int TimeToSeconds(int time);
/// 93005 gives "09:30:05".
std::string IntToTimeStr(int time);
/// Whether the text, its blanks aside, is such an integer and a time of day.
bool IsValidTime(std::string_view text);

/// Fills in YYYY, YY, MM, DD, W (1 is Sunday) and M (1 to 9, A, B, C). Raises EConvertError on a
/// date that does not exist.
std::string ExpandDateMask(std::string_view mask, int date);
