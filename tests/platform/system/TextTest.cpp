/*
 * Checks the helpers for UTF-8 text: replacing, trimming and comparing, conversion to and from
 * GBK, and lines made of separated columns. The GBK tests cover whole code areas as well as
 * damaged input.
 */
#include "platform/system/Text.h"

#include "platform/system/Gbk.h"
#include "platform/system/Lines.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Text, ReplacesFromTheLeftWithoutOverlap) {
    // The first two letters become one and the search goes on behind it, so the new "a" never
    // joins the last one.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(ReplaceAll("aAa", "a", "aa"), "aaAaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, TrimsAndFoldsAsciiOnly) {
    EXPECT_EQ(Trim(" \t资产 甲\r\n"), "资产 甲");
    EXPECT_TRUE(SameText("KvGear东.ini", "kvgear东.INI"));
    EXPECT_FALSE(SameText("kvgear", "kvgea"));
    EXPECT_EQ(Join(Split(",1,,", ','), "+"), "+1++");
}

TEST(Gbk, EveryDoubleByteCodeOfTheHanAndUserAreasSurvivesTheRoundTrip) {
    EXPECT_EQ(ToGbk("a東∞"), "a\x96|\xA1\xDE");
    std::string all;
    // These are 84 lead bytes with 190 trail bytes each; 0x7F is no trail byte in GBK.
    for (int lead = 0xAA; lead <= 0xFD; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            if (trail != 0x7F)
                all += {static_cast<char>(lead), static_cast<char>(trail)};
    EXPECT_TRUE(TryToGbk(FromGbk(all)) == all);
}

TEST(Gbk, DamageStaysWhereItIs) {
    // 0xB6 opens a pair that 0x01 cannot close, so only the lead byte is replaced and 0x01 stays.
    EXPECT_EQ(FromGbk("12345678\xB6\x01x\xFF\xB6"), "12345678\uFFFD\x01x\uFFFD\uFFFD");
    for (const char* text : {"a😀b", "a한b",
                             "a\xE4\xB8"
                             "b",
                             "a\x80"
                             "b"}) {
        EXPECT_EQ(TryToGbk(text), std::nullopt);
        EXPECT_EQ(ToGbk(text), "a?b");
    }
}

TEST(Gbk, CutsBetweenCharacters) {
    const TStringList byWidth = {"", "a", "a", "a東", "a東", "a東億", "a東億"};
    // A Han character takes two columns and is not split, so width 2 still gives just "a".
    for (std::size_t width = 0; width < byWidth.size(); ++width)
        EXPECT_EQ(CutToGbkWidth("a東億", width), byWidth[width]);
}

TEST(Lines, ColumnsOutsideTheLineAreEmptyAndCanBeSet) {
    EXPECT_EQ(GetCol("a|b|c", 2), "c");
    EXPECT_EQ(GetCol("a|b|c", 3), "");
    EXPECT_EQ(GetCol("a|b|c", -1), "");
    EXPECT_THAT(GetCols("a||c|"), ElementsAre("a", "", "c"));
    // The line has two columns, so columns 2 and 3 are added empty before x becomes column 4.
    EXPECT_EQ(SetCol("a|b|", "x", 4), "a|b|||x|");
    EXPECT_EQ(SetCol("a|b", "x", 0), "x|b|");
}

TEST(Lines, ASeparatorInsideAValueShiftsNothing) {
    const std::string line = SetCol(MakeLine({"a|b", "", "東"}), "|", 1);
    EXPECT_THAT(GetCols(line), ElementsAre("a|b", "|", "東"));
    EXPECT_EQ(GetCol(MakeLine({"1,000", "a|b"}, ','), 0, ','), "1,000");
}
