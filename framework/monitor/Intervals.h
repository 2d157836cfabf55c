#pragma once

// An interval set is a threshold written as "(-inf,-0.1) (0.05,0.1) (0.2,)". Both ends belong to
// an interval; an empty or infinite end is open. The empty text holds nothing.

#include <array>
#include <string_view>

/// An end that is no number is reported in an error box, and the answer is false.
bool InIntervals(std::string_view set, double value);

/// Whether the set is well formed; its first fault is shown in an error box.
bool CheckIntervals(std::string_view set);

/// The sets of levels 1 to 5.
using TLevelIntervals = std::array<std::string_view, 5>;

/// The code of the gravest level whose set holds the value, "0" when none does, and "-1" when all
/// sets are empty.
std::string_view LevelFromIntervals(const TLevelIntervals& sets, double value);
