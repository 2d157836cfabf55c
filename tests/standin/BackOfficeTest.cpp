#include "standin/backoffice/BackOffice.h"

#include "platform/system/Clock.h"
#include "services/server/Sql.h"
#include "standin/backoffice/Logins.h"
#include "tests/support/Failure.h"
#include "tests/support/Files.h"
#include "tests/support/HostTest.h"

using testing::Not;

namespace {

class BackOffice : public HostTest {
protected:
    /// The named columns of each row, joined with "|".
    static TStringList Lines(const TReply& reply, const TStringList& columns) {
        TStringList lines;
        for (const TRow& row : reply) {
            TStringList values;
            for (const std::string& column : columns)
                values.emplace_back(row.Text(column));
            lines.push_back(Join(values, "|"));
        }
        return lines;
    }

    static Request TotalProfit(int funcNo) {
        Request request(funcNo);
        request.Head().Add("l_start_date", AddDays(Today(), -1)).Add("l_end_date", Today());
        return request;
    }

    /// Function 6885 with the thresholds 10 to 50, of which the second is not watched.
    static void Maintain(int flag, int action, std::string_view ids, int kind) {
        Request request(6885);
        request.Head().Add("l_key", kind).Add("l_action", action).Add("l_flag", flag);
        for (const char* field : {"vc_branch_id", "vc_assetgroup_id", "vc_workgroup_id"})
            request.Add(field, ids);
        for (int level = 1; level <= 5; ++level) {
            const std::string n = std::to_string(level);
            request.Add("en_ratio" + n, level * 10.0, 4)
                .Add("c_enable" + n, level == 2 ? "0" : "1");
            request.Add("vc_caption" + n, "级" + n);
        }
        request.Send();
    }
};

TEST_F(BackOffice, RunsTheDialect) {
    const std::pair<const char*, TStringList> cases[] = {
        {"SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED set rowcount 2 select x = l_branch_id"
         " from kvdatrun2.. branch order by 1 set rowcount 0"
         " set transaction isolation level read committed",
         {"1", "2"}},
        {"select x = 'it''s kvdatrun2..a + set -- 東;' -- select 2",
         {"it's kvdatrun2..a + set -- 東;"}},
        {"select x = count(*) from (select distinct * from (select y = 1 union all select 1) a) b",
         {"1"}},
        {"select x = case when 1 = 2 then 'a' else isnull(null, 'b') end, y = 2", {"b"}},
        {"select charindex(','+convert(varchar,a.l_branch_id)+',', ','+'3,1'+',') as x"
         " from kvdatrun2..branch a where a.l_branch_id<3and 1 + 1 = 2",
         {"3", "0"}},
        {"select x = charindex('', 'abc') + ascii('A')", {"65"}},
        {"select b.l_branch_id, x = l_project_id from kvdatrun2..project a, kvdatrun2..branch b"
         " where a.l_branch_id = b.l_branch_id and l_project_id in (31, 11) order by l_branch_id",
         {"11", "31"}},
        {"select x = count(*) from kvdathis2..msgsubscribe, kvdatsql2..kvbackup where 1 = 0",
         {"0"}},
        {"if exists (select * from kvdatrun2..opbranchs where l_op_code = 1002) select x = 1"
         " else if 0 = 0 select x = 2 else select x = 3",
         {"1"}},
        {"if 5 = 1 select x = 1 else if 5 = 2 select x = 2 else select x = 5", {"5"}},
        {"select x = 1e21 union all select 0.00000012 union all select 0.1 + 0.2"
         " union all select -0.0 union all select convert(varchar, 2.50) union all select null",
         {"1000000000000000000000", "0.00000012", "0.3", "0", "2.5", ""}},
    };
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(Lines(QuerySql(sql), {"x"}), expected) << sql;
}

TEST_F(BackOffice, ABatchIsAllOrNothing) {
    const std::string batch =
        "delete from kvdatrun2..tradeabledate"
        " insert into kvdatrun2..tradeabledate values (20240701, 101, '1', '609101', 'a')"
        " insert into kvdatrun2..tradeabledate select 20240702, 102, '1', '609101', 'b'"
        " if not exists (select * from kvdatrun2..tradeabledate where l_workgroup_id = '101')"
        " delete from kvdatrun2..tradeabledate"
        " else update kvdatrun2..tradeabledate set vc_reserve = 'c' where l_workgroup_id = 101";
    const auto remarks = [&] { return Server.Query("select vc_reserve from tradeabledate"); };
    const TStringList before = remarks();

    EXPECT_THAT(FailureOf([&] { ExecuteSql(batch + " delete from kvdatrun2..missing"); }),
                HasSubstr("no such table"));
    EXPECT_EQ(remarks(), before);
    ExecuteSql(batch);
    EXPECT_THAT(remarks(), ElementsAre("c", "b"));
}

TEST_F(BackOffice, WhatItCannotServeIsAServerError) {
    for (const char* sql : {"select 'open", "select (1", "select 1)", "select", "if", "begin",
                            "else", "end", "set", "set rowcount x", "select convert(", "select a =",
                            "..", "drop table branch", "select * from other..branch"}) {
        FailureOf([&] { QuerySql(sql); });
        EXPECT_EQ(Server.ErrorCode, EServerError::BadSql) << sql;
    }
    EXPECT_EQ(FailureOf([] { Request(4711).Head().Send(); }), "功能号4711不存在[2]");

    Server.Put(1, 6900, "junk", 4, 5);
    Server.Get(20);
    EXPECT_EQ(Server.ErrorCode, EServerError::BadRequest);
    Server.Get(20);
    EXPECT_EQ(Server.ErrorCode, TCommClient::ClientFailed);
}

TEST_F(BackOffice, RefusesANumericFieldThatHoldsNoNumber) {
    const auto setEstimate = [](std::string_view estimate) {
        return FailureOf([&] {
            Request(6836)
                .Head()
                .Add("l_branch_id", -1)
                .Add("vc_stock_code", "009201")
                .Add("en_estimate_price", estimate)
                .Add("en_loss_percent", "5")
                .Add("l_project_id", -1)
                .Add("l_workgroup_id", 101)
                .Add("l_assetgroup_id", -1)
                .Add("l_action_in", 0)
                .Send();
        });
    };
    const auto estimate = [&] {
        return Server.Query("select en_estimate_price from stoplossset where vc_level = 'account'"
                            " and l_object_id = 101 and vc_stock_code = '009201'");
    };
    const std::string done = FailureOf([] {});
    EXPECT_EQ(setEstimate(" 2500 "), done);
    for (const char* text : {"1,234.50", "无", "2500元", "-"})
        EXPECT_EQ(setEstimate(text),
                  Concat("参数en_estimate_price的值[", text, "]不是有效的数值[1]"));
    EXPECT_THAT(estimate(), ElementsAre("2500"));
    EXPECT_EQ(setEstimate(""), done);
    EXPECT_THAT(estimate(), ElementsAre("0")) << "an empty figure counts as 0, as it did";

    // Every function, its integers too, before it does anything.
    const std::pair<int, const char*> fields[] = {
        {7199, "l_menu_id"}, {6885, "l_key"}, {6835, "l_start_date"}, {6901, "l_count"}};
    for (const auto& [funcNo, field] : fields) {
        Request request(funcNo);
        request.Head().Add(field, "6,411").Add("SqlStr", "delete from kvdatrun2..branch");
        EXPECT_EQ(FailureOf([&] { request.Send(); }),
                  Concat("参数", field, "的值[6,411]不是有效的数值[1]"));
    }
    EXPECT_THAT(Server.Query("select count(*) > 0 from branch"), ElementsAre("1"));
}

TEST_F(BackOffice, ChecksLoginAndRights) {
    const auto ask = [](int opCode, std::string_view password, int right) {
        Request request(7199);
        request.Add("l_op_code", opCode).Add("vc_op_password", password).Add("l_menu_id", right);
        return FailureOf([&] { request.Send(); });
    };
    const std::string granted = FailureOf([] {});
    const std::string refused = "操作员代码或密码错误[3]";
    EXPECT_EQ(ask(1001, ManagerLogin().Password, -6411), granted);
    EXPECT_EQ(ask(1002, ClerkLogin().Password, -6411), "操作员没有权限[-6411][101]");
    EXPECT_EQ(ask(1001, ClerkLogin().Password, 641), refused);
    EXPECT_EQ(ask(1001, "", 641), refused);
    EXPECT_EQ(ask(77, "", 641), refused);
    Server.Execute("update operators set c_op_status = '3'");
    EXPECT_EQ(ask(1001, ManagerLogin().Password, 641), refused);
}

TEST_F(BackOffice, OneRuleGivesEveryLevel) {
    Server.Execute(
        "insert into thresholdsets values (900, 'account', 0, 10, 20, 30, 40, 50),"
        " (900, 'account', 102, 1, 2, 3, 4, 5), (900, 'global', -1, 90, 80, 70, 60, null),"
        " (900, 'contract', '7001', 0.3, 7, 8, 9, 10);"
        "update alertset set c_enable = '0' where l_key = 900 and en_ratio in (2, 5)");
    // level | threshold crossed | next level | next threshold
    const std::pair<const char*, const char*> cases[] = {
        {"'account', 101, 10, '>'", "0||1|10"},
        {"'account', 101, 35, '>'", "3|30|4|40"},
        {"'account', 101, 51, '>'", "5|50|0|"},
        {"'account', 101, null, '<'", "0||1|10"},
        {"'account', 102, 2.5, '>'", "1|1|3|3"},
        {"'account', 102, 99, '>'", "4|4|0|"},
        {"'project', 102, 99, '>'", "0||0|"},
        {"'global', 0, 75, '<'", "2|80|3|70"},
        {"'contract', '7001', 1000.4 - 1000.1 + 1e-13, '>'", "0||1|0.3"},
    };
    for (const auto& [arguments, expected] : cases) {
        const std::string query = "select alert_level(900, #), alert_threshold(900, #),"
                                  " next_level(900, #), next_threshold(900, #)";
        EXPECT_THAT(Server.Query(ReplaceAll(query, "#", arguments)), ElementsAre(expected))
            << arguments;
    }
}

TEST_F(BackOffice, TheSampleShowsEveryLevelWithinTheOperatorsScope) {
    const auto accounts = [](int status, std::string_view ids) {
        return Lines(
            TotalProfit(6802).Add("l_workgroup_status", status).Add("vc_workgroup_id", ids).Send(),
            {"l_workgroup_id", "syl_status"});
    };
    EXPECT_THAT(accounts(-1, "102,103,104,105,106,107,303,"),
                ElementsAre("102|0", "103|1", "104|2", "105|3", "106|4", "107|5"));
    EXPECT_THAT(accounts(1, "303"), ElementsAre("303|2"));
    EXPECT_THAT(
        Lines(TotalProfit(6801).Add("l_project_status", 1).Add("vc_project_id", "32").Send(),
              {"vc_project_name", "total_asset"}),
        ElementsAre("归帆套利|2845500"));

    // A project's figures are its whole, also for the clerk who sees one of its three accounts.
    const auto projects = [] {
        return Lines(TotalProfit(6801).Send(), {"l_project_id", "begin_invest", "total_profit"});
    };
    const TStringList managers = projects();
    LogInAsClerk();
    EXPECT_THAT(accounts(1, ""), ElementsAre("103|1", "201|0", "202|0"));
    EXPECT_THAT(projects(), ElementsAre("11|50000000|925100", "21|45000000|7800"));
    EXPECT_THAT(managers, testing::IsSupersetOf(projects()));
    EXPECT_THAT(Lines(TotalProfit(6800).Send(), {"l_branch_id"}), ElementsAre("2"));
    EXPECT_THAT(Lines(TotalProfit(6829).Send(), {"vc_assetgroup_name", "alert_ratio1"}),
                ElementsAre("固收组合|(-5,-2)"));
    EXPECT_THAT(Lines(Request(5190).Head().Send(), {"l_assetgroup_id"}), ElementsAre("53"));
}

TEST_F(BackOffice, MaintainsThresholdSets) {
    const auto sets = [&] {
        return Server.Query("select l_workgroup_id, l_branch_id, l_assetgroup_id, l_project_id,"
                            " sum(en_ratio), group_concat(c_enable, ''), max(vc_caption)"
                            " from alertset where l_key = 900 group by 1, 2, 3, 4");
    };
    Maintain(1, 1, "101,102,", 900);
    Maintain(2, 1, "101", 900);
    Maintain(1, 2, "-1", 900);
    Maintain(1, 2, "0", 900);
    Maintain(1, 3, "51", 900);
    Maintain(1, 4, "11", 900);
    Maintain(3, 1, "102", 900);
    EXPECT_EQ(FailureOf([] { Maintain(1, 1, "103,999", 900); }), "预警对象[999]不存在[104]");
    EXPECT_THAT(sets(), ElementsAre("-1|-1|-1|-1|150|10111|级5", "-1|-1|-1|11|150|10111|级5",
                                    "-1|-1|51|-1|150|10111|级5", "-1|0|-1|-1|150|10111|级5",
                                    "101|-1|-1|-1|150|10111|级5"));
    Maintain(3, 1, "-1", 900);
    EXPECT_EQ(sets().size(), 4u);

    const auto firstName = "select vc_caption from dictionary where l_key = 700001 and c_value = 1";
    EXPECT_THAT(Server.Query(firstName), ElementsAre("关注"));
    Maintain(2, 1, "0", 43);
    EXPECT_THAT(Server.Query(firstName), ElementsAre("级1"));
}

TEST_F(BackOffice, RefusesTheWritesOfAnOperatorWithoutTheRight) {
    const auto book = [&] {
        return Server.Query("select (select count(*) from alertset), (select count(*) from"
                            " stockriskset), (select count(*) from bondbands), (select count(*)"
                            " from stoplossset), (select group_concat(vc_caption) from dictionary"
                            " where l_key = 700001)");
    };
    const TStringList before = book();
    // SQL text gives the refusal's text alone, a function its number too.
    const std::string thresholds = "操作员没有设置预警阀值的权限[-6885]";
    LogInAsClerk();
    const std::pair<std::function<void()>, std::string> writes[] = {
        {[] { Maintain(1, 1, "0", 900); }, thresholds},
        {[] { Maintain(1, 1, "103", 43); }, thresholds},
        {[] { Maintain(3, 1, "103", 22); }, thresholds},
        {[] { ExecuteSql("delete from kvdatrun2..alertset where l_key = 22"); }, thresholds},
        {[] { ExecuteSql("update kvdatrun2..bondbands set en_float = 0"); }, thresholds},
        {[] { ExecuteSql("delete from kvdatrun2..stockriskset"); }, thresholds},
        {[] { ExecuteSql("delete from kvdatrun2..stoplossset"); },
         "操作员没有设置止损的权限[-6836]"},
    };
    for (const auto& [write, refusal] : writes)
        EXPECT_THAT(FailureOf(write), StartsWith(refusal));
    EXPECT_EQ(book(), before);

    LogInAsManager();
    Maintain(1, 1, "0", 900);
    ExecuteSql("delete from kvdatrun2..stoplossset");
    EXPECT_NE(book(), before);

    // SQL text on a connection that has proved no password yet belongs to no operator.
    TBackOffice fresh;
    try {
        fresh.Serve(6901, {{"SqlStr", "delete from kvdatrun2..alertset"}});
        ADD_FAILURE() << "a write without a login went through";
    } catch (const EServerError& refusal) {
        EXPECT_THAT(refusal.what(), StartsWith(thresholds));
    }
}

TEST_F(BackOffice, AStoredBookKeepsItsChangesAndFollowsTheCalendar) {
    const std::string path = ScratchFile("book.db");
    const auto state = "select vc_company_name, l_lastinit_date, l_init_date,"
                       " (select max(l_date) from closeprices) from systeminfo";
    TBackOffice(path).Execute("update systeminfo set vc_company_name = '改过'");
    EXPECT_THAT(ReadBytes(path), Not(HasSubstr(ManagerLogin().Password)));

    Time.Advance(24h * 15);
    EXPECT_THAT(TBackOffice(path).Query(state), ElementsAre("改过|20240701|20240702|20240701"));

    TBackOffice(path).Execute("pragma user_version = 1");
    EXPECT_THAT(TBackOffice(path).Query(state), ElementsAre(StartsWith("澄川资管|20240701")));
    WriteBytes(path, std::string(5000, 'x'));
    EXPECT_THAT(TBackOffice(path).Query(state), ElementsAre(StartsWith("澄川资管|20240701")));
}

} // namespace
