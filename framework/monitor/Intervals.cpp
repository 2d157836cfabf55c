/*
 * Checks, reads and asks the interval sets that serve as thresholds. CheckIntervals judges a text
 * as typed and names its first fault, while TIntervalSet reads a stored text without showing
 * anything and remembers whether it met an end that is no number. TLevelIntervalSets asks five
 * such sets for the level of a value, and TLevelIntervalsCache spares reading the same five texts
 * for row after row.
 */
#include "framework/monitor/Intervals.h"

#include "platform/forms/Boxes.h"
#include "platform/system/Numbers.h"

#include <algorithm>
#include <limits>

namespace {

constexpr auto None = std::string_view::npos;
constexpr double Infinity = std::numeric_limits<double>::infinity();

struct TEnds {
    std::string_view Lower;
    std::string_view Upper;
};

/// The trimmed ends of a text that closes with ")"; nothing without a comma between them.
std::optional<TEnds> EndsOf(std::string_view interval) {
    interval.remove_suffix(1);
    // Whatever stands before the bracket is dropped, such as the space between two intervals.
    // "(0.2,)" gives "0.2" and an empty upper end.
    if (const auto open = interval.find('('); open != None)
        interval.remove_prefix(open + 1);
    const auto comma = interval.find(',');
    if (comma == None)
        return std::nullopt;
    return TEnds{TrimView(interval.substr(0, comma)), TrimView(interval.substr(comma + 1))};
}

/// An open end is worth `open`; nothing for one that is no number.
std::optional<double> EndValue(std::string_view end, double open) {
    // The sign is not looked at, because the caller says by `open` which side it asks for.
    if (end.empty() || SameText(end, "inf") || SameText(end, "-inf"))
        return open;
    return TryStrToFloat(end);
}

/// What is wrong with a lower-case text from "(" to ")"; empty when nothing is.
std::string IntervalFault(std::string_view interval) {
    const auto ends = EndsOf(interval);
    if (!ends)
        return "缺少逗号";
    if (ends->Lower == "inf")
        return "左端点不能填写为inf";
    if (ends->Upper == "-inf")
        return "右端点不能填写为-inf";
    const auto lower = EndValue(ends->Lower, -Infinity);
    const auto upper = EndValue(ends->Upper, Infinity);
    if (!lower || !upper)
        return "输入项必须为实数，-inf， inf或者空（代表该方向无穷）";
    // Equal ends are refused too, while "(,)" passes as the whole line.
    if (*lower >= *upper)
        return Concat("必须保持递增有序（", ends->Lower, "<", ends->Upper, "不成立）");
    return {};
}

/// The first fault of a lower-case set, behind the text that has it; empty when there is none.
std::string SetFault(std::string_view set) {
    for (auto rest = TrimView(set); !rest.empty();) {
        const auto open = rest.find('(');
        const auto close = rest.find(')');
        // An interval must begin the rest, so "5 (1,2)" fails here, but "1,2)" goes on to be told
        // that its left bracket is missing.
        if (close == None || (open != None && open > 0))
            return Concat(rest, " 必须被包含在括号内！");
        const auto interval = rest.substr(0, close + 1);
        const auto fault = open == None ? "缺少左括号" : IntervalFault(interval);
        if (!fault.empty())
            return Concat(interval, " ", fault, "，请修改后继续！");
        rest = TrimView(rest.substr(close + 1));
    }
    return {};
}

} // namespace

bool CheckIntervals(std::string_view set) {
    // In lower case, since IntervalFault compares "inf" and "-inf" letter by letter.
    const auto fault = SetFault(LowerCase(set));
    if (!fault.empty())
        ShowError("格式错误：区间 " + fault);
    return fault.empty();
}

TIntervalSet::TIntervalSet(std::string_view set) : FText(TrimView(set)) {
    // The order of the ends is not checked: "(0.2,0.1)" is kept and holds no value. Text behind
    // the last ")" is ignored.
    for (auto close = set.find(')'); close != None; close = set.find(')')) {
        const auto ends = EndsOf(set.substr(0, close + 1));
        const auto lower = ends ? EndValue(ends->Lower, -Infinity) : std::nullopt;
        const auto upper = ends ? EndValue(ends->Upper, Infinity) : std::nullopt;
        if (!lower || !upper) {
            FUnreadable = true;
            return;
        }
        FIntervals.push_back({*lower, *upper});
        set.remove_prefix(close + 1);
    }
}

// With "(0,1) (x,2)", 0.5 gives true and 1.5 gives nothing, because the unread part might hold it.
std::optional<bool> TIntervalSet::TryHolds(double value) const {
    if (std::ranges::any_of(FIntervals, [&](const TInterval& interval) {
            return interval.Lower <= value && value <= interval.Upper;
        }))
        return true;
    return FUnreadable ? std::nullopt : std::optional(false);
}

TLevelIntervalSets::TLevelIntervalSets(const TLevelIntervals& sets) {
    // FSets then stays empty, which LevelOf answers with "-1" rather than "0".
    if (std::ranges::all_of(sets, [](auto set) { return TrimView(set).empty(); }))
        return;
    for (const std::string_view set : sets)
        FSets.emplace_back(set);
}

std::string_view TLevelIntervalSets::LevelOf(double value, TStringList& unreadable) const {
    if (FSets.empty())
        return "-1";
    constexpr TLevelIntervals Codes{"1", "2", "3", "4", "5"};
    // From level 5 down, so the gravest wins: with "(0.1,)" for level 1 and "(0.2,)" for level 2,
    // 0.3 gives "2". Sets below the level found are not asked, and so not reported.
    for (auto level = FSets.size(); level-- > 0;) {
        const std::optional<bool> held = FSets[level].TryHolds(value);
        if (held.value_or(false))
            return Codes[level];
        if (!held)
            unreadable.push_back(FSets[level].Text());
    }
    return "0";
}

const TLevelIntervalSets& TLevelIntervalsCache::Of(const TLevelIntervals& sets) {
    // Comparing with the last choice first saves building five strings for a row that repeats it.
    if (!FLast || !std::ranges::equal(sets, FLast->first)) {
        TTexts texts;
        std::ranges::copy(sets, texts.begin());
        const auto found = FRead.find(texts);
        // A std::map leaves its elements in place when others are added, so this pointer and the
        // references handed out hold until Clear.
        FLast = found != FRead.end() ? &*found : &*FRead.emplace(texts, sets).first;
    }
    return FLast->second;
}

void TLevelIntervalsCache::Clear() {
    FRead.clear();
    FLast = nullptr;
}
