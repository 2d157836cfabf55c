/*
 * Pins down how intervals written as text are read and queried. TryHolds answers true, false or,
 * when the search meets an end that is no number, nullopt. LevelOf asks five such sets from level
 * 5 down to level 1 and adds the unreadable ones it passes to a list, and the cache must give the
 * same answers when the same sets are asked for again. CheckIntervals is the strict counterpart
 * for typed text: it refuses what TryHolds merely passes over and tells the user why in a message
 * box.
 */
#include "framework/monitor/Intervals.h"

#include "tests/support/UiTest.h"

using IntervalsTest = UiTest;

TEST_F(IntervalsTest, BothEndsBelongAndEmptyOrInfiniteOnesAreOpen) {
    // Infinity is read in either case and an absent end means no bound, so (,) holds -1e300. The
    // unclosed (1,2 answers false rather than nullopt.
    const std::tuple<const char*, double, bool> cases[] = {
        {"", 0, false},
        {"(,)", -1e300, true},
        {"(-INF,0)", 0, true},
        {"(-INF,0)", -5, true},
        {"(-INF,0)", 0.001, false},
        {"(0.05,0.1)", 0.05, true},
        {"(0.05,0.1)", 0.1, true},
        {"(0.05,0.1)", 0.049, false},
        {" ( 2 , Inf ) ", 3, true},
        {"(1,2) (3,4)", 2.5, false},
        {"(1,2)(3,4)", 4, true},
        {"(1,2),(3,4)", 3, true},
        {"(1,2", 1, false},
    };
    for (const auto& [set, value, holds] : cases)
        EXPECT_EQ(TIntervalSet(set).TryHolds(value), holds) << set << " " << value;
}

TEST_F(IntervalsTest, AnEndThatIsNoNumberEndsTheSearch) {
    // The value 1 lies in (0,9), yet (a,2) before it has already ended the search.
    for (const char* set : {"(a,2)(0,9)", "(0,5%)", "(1)"})
        EXPECT_EQ(TIntervalSet(set).TryHolds(1), std::nullopt) << set;
    // What stands before it still answers.
    EXPECT_EQ(TIntervalSet("(0,2) (a,3)").TryHolds(1), true);
    // 2.5 is past (0,2), so the search goes on to the unreadable interval; 1 never got that far.
    EXPECT_EQ(TIntervalSet("(0,2) (a,3)").TryHolds(2.5), std::nullopt);
}

TEST_F(IntervalsTest, TheGravestLevelThatHoldsTheValueWins) {
    TStringList unreadable;
    const auto level = [&](const TLevelIntervals& sets, double value) {
        return TLevelIntervalSets(sets).LevelOf(value, unreadable);
    };
    EXPECT_EQ(level({"(0.05,0.1)", "", "", "", "(0.08,inf)"}, 0.09), "5");
    EXPECT_EQ(level({"(0.05,0.1)", "", "", "", "(0.08,inf)"}, 0.06), "1");
    EXPECT_EQ(level({"", "", "(1,2)", "", ""}, 2), "3");
    EXPECT_EQ(level({"", "", "(1,2)", "", ""}, 3), "0");
    // -1 says that all five sets are blank, 0 that there are intervals but none holds the value.
    EXPECT_EQ(level({"", " ", "", "", ""}, 3), "-1");
    EXPECT_THAT(unreadable, IsEmpty());
}

TEST_F(IntervalsTest, SetsReadOnceAnswerAsWhenReadEachTime) {
    const TLevelIntervals choices[] = {
        {"(0.05,0.1)", "", "", "", "(0.08,inf)"},
        {"", "", "(1,2)", "", ""},
        {"", " ", "", "", ""},
        {"(0,1)", " (a,2) ", "", "", ""},
        {"(a,1)", "", "", "", "(2,3)"},
    };
    const double values[] = {0.06, 0.09, 1.5, 2.5};
    // Under each choice, the level of each value and the set that could not be read on the way.
    using TAnswer = std::pair<std::string_view, std::string_view>;
    // With (0,1) at level 1 and (a,2) at level 2, 0.06 passes the unreadable set on the way down
    // and still ends at 1. With (a,1) at level 1, 2.5 is caught at level 5 first, so nothing is
    // noted.
    const std::array<TAnswer, std::size(values)> answers[] = {
        {{{"1", ""}, {"5", ""}, {"5", ""}, {"5", ""}}},
        {{{"0", ""}, {"0", ""}, {"3", ""}, {"0", ""}}},
        {{{"-1", ""}, {"-1", ""}, {"-1", ""}, {"-1", ""}}},
        {{{"1", "(a,2)"}, {"1", "(a,2)"}, {"0", "(a,2)"}, {"0", "(a,2)"}}},
        {{{"0", "(a,1)"}, {"0", "(a,1)"}, {"0", "(a,1)"}, {"5", ""}}},
    };
    TLevelIntervalsCache cache;
    for (int round = 0; round < 2; ++round)
        for (std::size_t choice = 0; choice < std::size(choices); ++choice)
            for (std::size_t at = 0; at < std::size(values); ++at) {
                const auto& [level, unreadableSet] = answers[choice][at];
                TStringList unreadable;
                EXPECT_EQ(cache.Of(choices[choice]).LevelOf(values[at], unreadable), level)
                    << round << " " << choice << " " << values[at];
                // An unreadable set is named at every value that reaches it.
                EXPECT_EQ(Join(unreadable, ";"), unreadableSet)
                    << round << " " << choice << " " << values[at];
            }
    cache.Clear();
    TStringList unreadable;
    EXPECT_EQ(cache.Of(choices[1]).LevelOf(2, unreadable), "3");
}

TEST_F(IntervalsTest, TheCheckNamesTheFirstFault) {
    for (const char* set : {"", "  ", "(1,2) (3,4)", "(,)", "(-INF, -0.1)(0.1 ,inf)"})
        EXPECT_TRUE(CheckIntervals(set)) << set;

    // The quoted text starts at the fault: (1,2) 3,4) (5,6) is quoted from 3,4) on.
    const std::pair<const char*, const char*> cases[] = {
        {"(1,2", "(1,2 必须被包含在括号内！"},
        {"(1,2) 3,4) (5,6)", "3,4) (5,6) 必须被包含在括号内！"},
        {"(1,2)x(3,4)", "x(3,4) 必须被包含在括号内！"},
        {"1,2)", "1,2) 缺少左括号，请修改后继续！"},
        {"(1,2)(3)(4)", "(3) 缺少逗号，请修改后继续！"},
        {"(INF,2)", "(inf,2) 左端点不能填写为inf，请修改后继续！"},
        {"(1,-inf)", "(1,-inf) 右端点不能填写为-inf，请修改后继续！"},
        {"(1,2,3)", "(1,2,3) 输入项必须为实数，-inf， inf或者空（代表该方向无穷），请修改后继续！"},
        {"(5,5)", "(5,5) 必须保持递增有序（5<5不成立），请修改后继续！"},
    };
    for (const auto& [set, message] : cases) {
        EXPECT_FALSE(CheckIntervals(set)) << set;
        EXPECT_THAT(TakeBoxes(), ElementsAre(Concat("格式错误：区间 ", message)));
    }
}
