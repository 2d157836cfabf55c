#include "services/Kvutilsx.h"
#include "tests/support/Failure.h"
#include "tests/support/TestClock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TStringList Sorted(TStringList lines, char order = SortAscending) {
    SortItems(lines, 0, '|', order);
    return lines;
}

} // namespace

TEST(SortItems, SortsNumbersAsShownAndAnythingElseInGbkOrder) {
    EXPECT_THAT(Sorted({"∞", "1,000", " 12.5%", "-∞"}), ElementsAre("-∞", " 12.5%", "1,000", "∞"));
    EXPECT_THAT(Sorted({"9", "+∞", "10"}, SortDescending), ElementsAre("+∞", "10", "9"));
    EXPECT_THAT(Sorted({"9", "中", "abc", "啊", "10"}), ElementsAre("10", "9", "abc", "啊", "中"));
    EXPECT_THAT(Sorted({"9|", "|", "10|"}), ElementsAre("|", "10|", "9|"));
    EXPECT_THAT(Sorted({"1|a", "1|b", "1|c"}), ElementsAre("1|c", "1|b", "1|a"));
    EXPECT_THAT(Sorted({}), ElementsAre());
}

TEST(SortItems, SurvivesTheWorstPivots) {
    constexpr int Count = 60'000;
    TStringList risingThenFalling;
    for (int i = 0; i < Count; ++i)
        risingThenFalling.push_back(IntToStr(i < Count / 2 ? 2 * i : 2 * (Count - i) - 1));
    const TStringList sorted = Sorted(risingThenFalling);
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(sorted[i], IntToStr(i));
}

TEST(LineLists, LookUpTrimmedColumns) {
    const TStringList lines = {"1|a", "2| B ", "3|B"};
    EXPECT_EQ(GetIndexByStr(lines, 1, '|', "B  "), 1);
    EXPECT_EQ(GetIndexByStr(lines, 1, '|', "b"), -1);
    EXPECT_EQ(GetFirstColByStr(lines, 1, '|', "B"), "2");
    EXPECT_EQ(GetFirstColByStr(lines, 1, '|', "b"), "");
    EXPECT_THAT(SplitByBar("a||c"), ElementsAre("a", ""));
    EXPECT_THAT(SplitByBar("a"), ElementsAre());
}

TEST(LineLists, TheLargestValueOfAColumnIsReadAsItIsShown) {
    EXPECT_EQ(MaxColumnValue({"a|1,234.5|", "b|-3|"}, 1), 1234.5);
    EXPECT_EQ(MaxColumnValue({"a|-7|", "b|-3|"}, 1), -3);
    EXPECT_EQ(MaxColumnValue({}, 1), -9e9);
}

TEST(Figures, GetTheirCommasAndLoseThem) {
    EXPECT_EQ(FloatAsComma(-1234.5675, true), "-1,234.568");
    EXPECT_EQ(StrAsComma("1234.50"), "1,234.50");
    EXPECT_EQ(StrAsComma("abc"), "0");
    EXPECT_EQ(TruncAsComma(-9999999999.9), "-9,999,999,999");
    EXPECT_EQ(RemovePercent("1,2%3%"), "123%");
    EXPECT_EQ(RemovePercent("1,200"), "1,200");
    for (const auto& [figure, decimals] : {std::pair{"12", 0},
                                           {"12.", 0},
                                           {"12.340", 2},
                                           {" -0.125 ", 3},
                                           {"1,234.5", 1},
                                           {".0001", 4}})
        EXPECT_EQ(DecimalsOf(figure), decimals) << figure;
}

// The edits take what the number reader takes, exponents among them: "1e-4" must not pass as a
// whole number and then be stored as 0.
TEST(Figures, AnExponentCountsInTheDecimalsThatAFigureNeeds) {
    for (const auto& [figure, decimals] : {std::pair{"1e-4", 4},
                                           {"2.5E-3", 4},
                                           {"1.25e2", 0},
                                           {"5e0", 0},
                                           {"100e-2", 0},
                                           {"1.5e+1", 0},
                                           {"1200", 0}})
        EXPECT_EQ(DecimalsOf(figure), decimals) << figure;
}

TEST(Strings, PadToAWidthInGbkBytes) {
    EXPECT_EQ(PadLeft("东", "", 4), "  东");
    EXPECT_EQ(PadLeft("1", "ab", 4), "abab1");
    EXPECT_EQ(PadLeft("东方", "0", 3), "东");
}

TEST(DateTimes, TimesAreSixDigits) {
    EXPECT_EQ(IntToTimeStr(93005), "09:30:05");
    EXPECT_EQ(IntToTimeStr(-5), "-00:00:05");
    EXPECT_EQ(IntToTimeStr(1234567), "12:34:56");
    EXPECT_EQ(TimeToSeconds(10203), 3723);
    EXPECT_TRUE(IsValidTime("23 59 59"));
    for (const char* text : {"240000", "96000", "60", "-5", "9:30", ""})
        EXPECT_FALSE(IsValidTime(text)) << text;
}

TEST(DateTimes, DaysAreCountedBackAcrossMonths) {
    const TTestClock clock(20240305);
    EXPECT_EQ(TodayString(), "20240305");
    EXPECT_EQ(DateStringBack(30), "20240204");
}

TEST(DateTimes, MasksAreFilledIn) {
    EXPECT_EQ(ExpandDateMask("YYYY-MM-DD W", 2024'01'05), "2024-01-05 6");
    EXPECT_EQ(ExpandDateMask("YY.M.DD MENT", 2009'11'01), "09.B.01 BENT");
    EXPECT_EQ(ExpandDateMask("STATEMENT M MM", 2009'11'01), "STATEMENT M 11");
    EXPECT_THROW(ExpandDateMask("", 0), EConvertError);
}

TEST(Param, KeepsOneValueForEachName) {
    TParam bag;
    bag.SetValue("Kind", "1");
    bag.SetValue("KIND", "");
    EXPECT_EQ(bag.GetValueDef("kind", "none"), "");
    EXPECT_EQ(bag.GetValueDef(" kind", "none"), "none");
    EXPECT_EQ(FailureOf([&] { bag.GetValue("x"); }), "Param类,参数不存在x");
    EXPECT_EQ(FailureOf([&] { bag.GetValueDef(" ", ""); }), "Param类,参数不能为空");
    EXPECT_EQ(FailureOf([&] { bag.SetValue("a=b", ""); }), "Param类,参数不能包含\"=\"");
    EXPECT_EQ(FailureOf([&] { bag.SetValue("a", "="); }), "Param类,值不能包含\"=\"");
    EXPECT_EQ(bag.Items.size(), 1u);
}
