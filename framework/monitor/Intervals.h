#pragma once

// An interval set is a threshold written as "(-inf,-0.1) (0.05,0.1) (0.2,)". Both ends belong to
// an interval; an empty or infinite end is open. The empty text holds nothing.

#include "platform/system/Text.h"

#include <array>
#include <optional>
#include <string_view>

inline constexpr std::string_view UnreadableIntervals = "区间转换发现非法数字！";

/// Nothing when an end of the set that it comes to is no number.
std::optional<bool> TryInIntervals(std::string_view set, double value);
/// An end that is no number is reported in an error box, and the answer is false.
bool InIntervals(std::string_view set, double value);

/// Whether the set is well formed; its first fault is shown in an error box.
bool CheckIntervals(std::string_view set);

/// The sets of levels 1 to 5.
using TLevelIntervals = std::array<std::string_view, 5>;

/// The code of the gravest level whose set holds the value, "0" when none does, and "-1" when all
/// sets are empty. A set with an end that is no number holds nothing: it is added to the list of
/// unreadable sets where one is given, and else reported as InIntervals does.
std::string_view LevelFromIntervals(const TLevelIntervals& sets, double value,
                                    TStringList* unreadable = nullptr);
