#pragma once

// An interval set is a threshold written as "(-inf,-0.1) (0.05,0.1) (0.2,)". Both ends belong to
// an interval; an empty or infinite end is open. The empty text holds nothing.

#include "platform/system/Text.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view UnreadableIntervals = "区间转换发现非法数字！";

/// Whether the set is well formed; its first fault is shown in an error box.
bool CheckIntervals(std::string_view set);

/// The sets of levels 1 to 5.
using TLevelIntervals = std::array<std::string_view, 5>;

/// An interval set read once, to be asked about many values.
class TIntervalSet {
public:
    explicit TIntervalSet(std::string_view set);
    /// Nothing when no interval before one that cannot be read holds the value.
    std::optional<bool> TryHolds(double value) const;
    /// As it was written, trimmed.
    const std::string& Text() const { return FText; }

private:
    struct TInterval {
        double Lower;
        double Upper;
    };
    /// Up to the first that cannot be read.
    std::vector<TInterval> FIntervals;
    bool FUnreadable = false;
    std::string FText;
};

/// The sets of levels 1 to 5, read once.
class TLevelIntervalSets {
public:
    explicit TLevelIntervalSets(const TLevelIntervals& sets);
    /// The code of the gravest level whose set holds the value, "0" when none does, and "-1" when
    /// all sets are empty. A set with an end that is no number holds nothing, and is added to
    /// `unreadable`.
    std::string_view LevelOf(double value, TStringList& unreadable) const;

private:
    std::vector<TIntervalSet> FSets;
};

/// Reads each distinct choice of the five sets once. The rows of a reply share a few.
class TLevelIntervalsCache {
public:
    TLevelIntervalsCache() = default;
    TLevelIntervalsCache(const TLevelIntervalsCache&) = delete;
    TLevelIntervalsCache& operator=(const TLevelIntervalsCache&) = delete;

    const TLevelIntervalSets& Of(const TLevelIntervals& sets);
    /// For the next reply.
    void Clear();

private:
    using TTexts = std::array<std::string, 5>;
    std::map<TTexts, TLevelIntervalSets> FRead;
    /// The one asked for last, which the next row most likely wants again.
    const std::pair<const TTexts, TLevelIntervalSets>* FLast = nullptr;
};
