#include "standin/host/HostSession.h"

#include "services/reference/Dictionaries.h"
#include "services/reference/OperatorScope.h"
#include "tests/support/Failure.h"
#include "tests/support/HostTest.h"

using HostSession = HostTest;

TEST_F(HostSession, OnlyAnAcceptedLoginReplacesTheOperator) {
    EXPECT_EQ(FailureOf([&] { Session.LogIn(1002, "wrong"); }), "操作员代码或密码错误");
    EXPECT_EQ(OperatorName(), "沈知衡");

    LogInAsClerk();
    EXPECT_EQ(OperatorName(), "陆晚晴");
    EXPECT_EQ(OpScope().OpCode, 1002);
}

TEST_F(HostSession, TheDictionaryIsReadBothWays) {
    TStringList items{"stale"};
    Dictionary().FillItems(Dict::BuySell, items, '=');
    EXPECT_THAT(items, ElementsAre("1=买入", "2=卖出"));
    EXPECT_EQ(Dictionary().CaptionOf(Dict::AlertStatus, "3"), "警戒");
    EXPECT_EQ(Dictionary().CaptionOf(Dict::AlertStatus, "-1"), "-1");
    EXPECT_EQ(Dictionary().ValueOf(Dict::ExchangeType, "深圳A股"), "2");
}
