/*
 * Checks how alert codes become names, and how a name gives its rank and font colour, including
 * codes that match no level.
 */
#include "framework/monitor/AlertLevels.h"

#include "platform/forms/Graphics.h"
#include "platform/system/Numbers.h"

#include <gmock/gmock.h>

TEST(AlertLevels, EachCodeHasItsNameRankAndColour) {
    // Differs from the colours of all the levels, so a font that was left alone can be told from
    // one that was set.
    constexpr TColor Unchanged = Rgb(1, 2, 3);
    const std::tuple<const char*, const char*, int, TColor> cases[] = {
        {"0", "正常", 0, Unchanged},
        {"1", "关注", 1, Rgb(128, 128, 0)},
        {"2", "严重关注", 2, Rgb(255, 0, 255)},
        {"3", "警戒", 3, Rgb(128, 0, 128)},
        {"4", "严重警戒", 4, Rgb(128, 0, 0)},
        {"5", "客户通知", 5, Rgb(255, 0, 0)},
        {"9", "超出客户通知", 0, Unchanged},
        {"6", "未知", 0, Unchanged},
        {"-1", "未知", 0, Unchanged},
    };
    for (const auto& [code, name, rank, color] : cases) {
        TFont font{.Color = Unchanged};
        SetAlertLevelFont(name, font);
        EXPECT_EQ(AlertLevelName(code), name);
        EXPECT_EQ(AlertLevelRank(name), rank) << name;
        EXPECT_EQ(font.Color, color) << name;
    }
    EXPECT_EQ(AlertLevelName("3.0000"), "警戒");
    // Other decimals make no level's code, nor does a number that no int holds.
    for (const char* code : {"4.9999", "-0.5", "-1.5", "0.5", "4294967300"})
        EXPECT_EQ(AlertLevelName(code), "未知") << code;
    EXPECT_THROW(AlertLevelName(""), EConvertError);
    EXPECT_THROW(AlertLevelName("警戒"), EConvertError);
}

TEST(AlertLevels, TheGraverNameWinsAndOfEqualsTheSecond) {
    EXPECT_EQ(GraverAlertLevel("警戒", "关注"), "警戒");
    EXPECT_EQ(GraverAlertLevel("关注", "警戒"), "警戒");
    // The second name has rank 0 and loses to rank 1. In the next line both have rank 0, so the
    // second is taken.
    EXPECT_EQ(GraverAlertLevel("关注", "超出客户通知"), "关注");
    EXPECT_EQ(GraverAlertLevel("正常", "未知"), "未知");
}
