/*
 * Translates alert levels between code, name, rank and font colour by searching one table.
 * Whatever the table lacks gets the Unknown entry, with rank 0 and no colour. One-digit codes skip
 * the search through a table of names made at compile time.
 */
#include "framework/monitor/AlertLevels.h"

#include "platform/forms/Graphics.h"
#include "platform/system/Numbers.h"
#include "services/server/Packetx.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct TLevel {
    AlertLevel Code;
    std::string_view Name;
    // Entries that state no rank count as 0; a higher number is graver.
    int Rank = 0;
    std::optional<TColor> Color;
};

// clang-format off
constexpr TLevel Levels[] = {
    {AlertLevel::Normal,             "正常"},
    {AlertLevel::Attention,          "关注",     1, clOlive},
    {AlertLevel::SeriousAttention,   "严重关注", 2, clFuchsia},
    {AlertLevel::Warning,            "警戒",     3, clPurple},
    {AlertLevel::SeriousWarning,     "严重警戒", 4, clMaroon},
    {AlertLevel::ClientNotice,       "客户通知", 5, clRed},
    {AlertLevel::BeyondClientNotice, "超出客户通知"},
};
// clang-format on

constexpr TLevel Unknown{AlertLevel{-1}, "未知"};

// The member pointer lets one search serve both codes and names. The reference stays valid, as
// both possible targets are static.
constexpr const TLevel& FindLevel(auto TLevel::*field, auto value) {
    const auto found = std::ranges::find(Levels, value, field);
    return found == std::end(Levels) ? Unknown : *found;
}

/// The names of the codes of one digit, which are those the server sends.
constexpr auto DigitNames = [] {
    std::array<std::string_view, 10> names;
    for (int code = 0; code < std::ssize(names); ++code)
        names[code] = FindLevel(&TLevel::Code, AlertLevel{code}).Name;
    return names;
}();

} // namespace

std::string_view AlertLevelName(std::string_view code) {
    // "3" reads DigitNames[3] without any parsing; other texts, such as "3.00", go through
    // LevelCode.
    if (code.size() == 1 && code[0] >= '0' && code[0] <= '9')
        return DigitNames[code[0] - '0'];
    return NameOf(LevelCode(code));
}

AlertLevel LevelCode(std::string_view code) {
    // Whole numbers are tried first; text that is no number at all is left to ReplyInt.
    if (const auto level = TryReplyInt(code))
        return AlertLevel{*level};
    // A number with other decimals, or out of range, names no level.
    return TryStrToFloat(code) ? Unknown.Code : AlertLevel{ReplyInt(code)};
}

std::string_view NameOf(AlertLevel level) {
    return FindLevel(&TLevel::Code, level).Name;
}

int AlertLevelRank(std::string_view name) {
    return FindLevel(&TLevel::Name, name).Rank;
}

std::string GraverAlertLevel(std::string_view a, std::string_view b) {
    // Equal ranks give b. For "警戒" (3) and "关注" (1) the result is "警戒".
    return std::string(AlertLevelRank(a) > AlertLevelRank(b) ? a : b);
}

void SetAlertLevelFont(std::string_view name, TFont& font) {
    // A level without a colour leaves the font as it was.
    if (const auto color = FindLevel(&TLevel::Name, name).Color)
        font.Color = *color;
}
