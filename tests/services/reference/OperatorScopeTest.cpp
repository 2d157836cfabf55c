/*
 * Checks what the fills of OpScope() put into a list for the operator of the session, and which
 * menu rights he is given. A test changes rows through Server, the login or Session, calls a fill,
 * and compares the ids or whole items then in List. Client keeps the requests sent, and its Answer
 * makes a function number reply with prepared rows or an error. Messages meant for the user are
 * collected with TakeBoxes.
 */
#include "services/reference/OperatorScope.h"

#include "platform/system/Lines.h"
#include "tests/support/HostTest.h"

namespace {

class OperatorScopeTest : public HostTest {
protected:
    /// The ids in the list.
    std::string Ids() const {
        // Column 0 alone is joined, so a comparison covers which items there are and their order,
        // but not their names. An empty list gives "".
        TStringList ids;
        for (const std::string& item : List)
            ids.push_back(GetCol(item, 0));
        return Join(ids, ",");
    }

    // Starts with an item of its own, so that a fill which merely appends, or returns without
    // touching the list, fails the comparison.
    TStringList List{"left over"};
};

} // namespace

// Each row gives one fill and the ids expected for two operators. Branch 4, project 32 and asset
// group 55 need TSource::All here; account 303 needs it too, unless its project 32 is named. An id
// list may end in a comma ("2,3,"), and a blank one restricts nothing: " " gives the same projects
// as FillProjects.
TEST_F(OperatorScopeTest, EachOperatorIsOfferedHisOwnObjects) {
    using enum TSource;
    // clang-format off
    const struct { std::function<void()> Fill; const char* Manager; const char* Clerk; } cases[] = {
        {[&] { OpScope().FillBranches(List); },                            "1,2,3",   "2"},
        {[&] { OpScope().FillBranches(List, TBranchMode::Granted, All); }, "1,2,3,4", "2"},
        {[&] { OpScope().FillBranches(List, TBranchMode::GrantedAndOwn); }, "1,2,3",  "2"},
        {[&] { OpScope().FillBranches(List, TBranchMode::Reachable); },    "1,2,3",   "2"},
        {[&] { OpScope().FillProjects(List); },                   "11,12,13,21,31",    "11,21"},
        {[&] { OpScope().FillProjects(List, All); },              "11,12,13,21,31,32", "11,21"},
        {[&] { OpScope().FillProjectsInBranches(List, "2,3,"); }, "21,31",             "21"},
        {[&] { OpScope().FillProjectsInBranches(List, " "); },    "11,12,13,21,31",    "11,21"},
        {[&] { OpScope().FillBranchProjects(List, 1); },          "11,12,13",          "11"},
        {[&] { OpScope().FillAssetGroups(List); },                "51,52,53,54",       "53"},
        {[&] { OpScope().FillAssetGroups(List, All); },           "51,52,53,54,55",    "53"},
        {[&] { OpScope().FillWorkgroups(List); },
         "101,102,103,104,105,106,107,201,202,301,302", "103,201,202"},
        {[&] { OpScope().FillWorkgroupsInBranches(List, "3"); },      "301,302",         ""},
        {[&] { OpScope().FillWorkgroupsInBranches(List, "3", All); }, "301,302,303",     ""},
        {[&] { OpScope().FillWorkgroupsInProjects(List, "11,32"); },  "101,102,103,303", "103"},
        {[&] { OpScope().FillProjectWorkgroups(List, 11); },          "101,102,103",     "103"},
        {[&] { OpScope().FillOperators(List); },                      "1001",            "1002"},
    };
    // clang-format on
    for (const auto& [fill, manager, clerk] : cases) {
        LogInAsManager();
        fill();
        EXPECT_EQ(Ids(), manager) << Client.Last().Sql();
        // The clerk's fill works on the list the manager's has left, so it must also remove rows
        // that the clerk may not see, down to an empty list for branch 3.
        LogInAsClerk();
        fill();
        EXPECT_EQ(Ids(), clerk) << Client.Last().Sql();
    }
}

TEST_F(OperatorScopeTest, AnOperatorWithoutBranchRightsReachesHisOwnBranchOrAll) {
    // With 0 as own branch, rights in opbranchs alone can lead to a branch, so the one row kept
    // for branch 3 decides.
    Session.Context.OpBranchId = 0;
    Server.Execute("delete from opbranchs where l_op_code = 1001 and l_branch_id <> 3");
    OpScope().FillBranches(List, TBranchMode::Reachable);
    EXPECT_EQ(Ids(), "3");
    // Having neither rights nor an own branch does not shut the operator out: he gets the three
    // branches of a default fill, still without branch 4.
    Server.Execute("delete from opbranchs where l_op_code = 1001");
    OpScope().FillBranches(List, TBranchMode::Reachable);
    EXPECT_EQ(Ids(), "1,2,3");
    // An own branch ends that fallback. Without any row in opbranchs he now gets branch 2 alone.
    Session.Context.OpBranchId = 2;
    OpScope().FillBranches(List, TBranchMode::Reachable);
    EXPECT_THAT(List, ElementsAre("2|固定收益部"));
}

TEST_F(OperatorScopeTest, AccountsAreChosenByKindStatusAndProperty) {
    using enum TAccountKind;
    // Project 11 holds 101, 102 and 103, of which just 101 counts as Main; 106 and 107 come from
    // project 13.
    OpScope().FillWorkgroupsInProjects(List, "11,13", TSource::All, Main);
    EXPECT_EQ(Ids(), "101,106,107");
    OpScope().FillWorkgroupsInProjects(List, "", TSource::All, MainWithSubAccounts);
    EXPECT_EQ(Ids(), "101,104");
    // The operator is an argument here, so the session stays as it is. Of the accounts 103, 201
    // and 202 that the clerk is offered, 103 is not Main and drops out.
    OpScope().FillWorkgroupsOf(List, 1002, TSource::Active, Main);
    EXPECT_EQ(Ids(), "201,202");
    // 101 is not among the accounts the clerk is offered himself, so a main account can be listed
    // here without that.
    OpScope().FillWorkgroupsOf(List, 1002, TSource::Active, MainWithSubAccounts);
    EXPECT_THAT(List, ElementsAre("101|青岚一号"));

    // Project 0 means every project. The stray quote must neither break the statement nor keep
    // status 2 from matching.
    OpScope().FillProjectWorkgroups(List, 0, {.Statuses = "2'"});
    EXPECT_EQ(Ids(), "303");
    OpScope().FillProjectWorkgroups(List, 0, {.Property = 'G'});
    EXPECT_EQ(Ids(), "101,103,104,105,106,107,202,301,302");
    // Both accounts the manager has in project 31, 301 and 302, were just found with property G,
    // so the reversed match leaves nothing.
    OpScope().FillProjectWorkgroups(List, 31,
                                    {.Property = 'G', .Match = TWorkgroupFilter::TMatch::Without});
    EXPECT_EQ(Ids(), "");
}

TEST_F(OperatorScopeTest, AnAccountThatNoIntHoldsIsRefusedNotTakenForAnother) {
    // 2147483647 is the largest int; the next number would become -2147483648 if it were cut to 32
    // bits. Each account also gets a row for project 31 and one for the operator's rights, so that
    // the fill can find it.
    Server.Execute("insert into workgroup values (2147483647, 3, '甲', 2147483647, '1', 'G'),"
                   " (2147483648, 3, '乙', 2147483648, '1', 'G')");
    Server.Execute("insert into projectgroup values (31, 2147483647), (31, 2147483648)");
    Server.Execute("insert into opworkgroups values (1001, 2147483647), (1001, 2147483648)");
    OpScope().FillProjectWorkgroups(List, 31, {.Property = 'G'});
    EXPECT_THAT(TakeBoxes(),
                ElementsAre(testing::EndsWith("出错：\r\n'2147483648'超出整数的范围")));
    // One id that does not fit refuses the whole fill, including the valid 301, 302 and
    // 2147483647.
    EXPECT_THAT(List, IsEmpty());

    Server.Execute("delete from workgroup where l_workgroup_id = 2147483648");
    OpScope().FillProjectWorkgroups(List, 31, {.Property = 'G'});
    EXPECT_EQ(Ids(), "301,302,2147483647");
}

TEST_F(OperatorScopeTest, ProjectsOfABranchFollowTheMode) {
    using enum TProjectMode;
    OpScope().FillBranchProjects(List, 1, Entrusted);
    EXPECT_EQ(Ids(), "11,12");
    // The text names branches, not projects: 3 leads to project 31, while 11 neither selects
    // project 11 nor is taken for branch 1. Without a text, as in the next call, the mode finds
    // nothing.
    OpScope().FillBranchProjects(List, 0, EntrustedInList, TSource::All, "11,3");
    EXPECT_EQ(Ids(), "31");
    OpScope().FillBranchProjects(List, 0, EntrustedInList);
    EXPECT_EQ(Ids(), "");

    LogInAsClerk();
    // The clerk gains branch 3, which brings 31 and 32, and project 13 by entrustment, which
    // brings 13 but not its neighbour 12.
    Server.Execute("insert into opbranchs values (1002, 3)");
    Server.Execute("insert into projectentruster values (13, 1002, '1')");
    OpScope().FillBranchProjects(List, TOperatorScope::EveryBranch, Reachable);
    EXPECT_EQ(Ids(), "0,11,13,21,31,32");
    EXPECT_EQ(List.at(0), "0|全部");
    // With this switch on, 32 disappears from branch 3, while the leading item for all projects
    // stays.
    Server.Execute("update switchset set c_status = '1' where l_key = 4 and l_value = 13");
    OpScope().FillBranchProjects(List, 3, Reachable);
    EXPECT_EQ(Ids(), "0,31");
    // Without an own branch the clerk reaches the whole of branch 1, including project 12, which
    // was missing before.
    Session.Context.OpBranchId = 0;
    OpScope().FillBranchProjects(List, 1, Reachable);
    EXPECT_EQ(Ids(), "0,11,12,13");
}

TEST_F(OperatorScopeTest, ItemsComeOnceInTheOrderOfTheirIdsWithTheirNamesWhole) {
    // As text the ids would sort 10, 100, 9; as numbers 9 comes first, and "9.0000" is the same id
    // as "9". The name contains "|", the separator of the item, and the GBK form of 東 ends in that
    // byte too.
    Client.Answer(6900, ReplyRows({"l_workgroup_id", "vc_workgroup_name"},
                                  {{"10", "東|億"}, {"9", "甲"}, {"100", "乙"}, {"9.0000", "甲"}}));
    OpScope().FillWorkgroups(List);
    EXPECT_EQ(Ids(), "9,10,100");
    EXPECT_EQ(GetCol(List.at(1), 1), "東|億");
    EXPECT_EQ(Client.Last().Form, TPutForm::Inline);
}

// Each text is refused before a request is made, with one box per fill.
TEST_F(OperatorScopeTest, AnIdListThatIsNoListOfNumbersNeverReachesTheServer) {
    OpScope().FillProjectsInBranches(List, "1) or (1=1");
    OpScope().FillWorkgroupsInBranches(List, "1;");
    OpScope().FillWorkgroupsInProjects(List, "x");
    EXPECT_THAT(Client.Requests, IsEmpty());
    EXPECT_EQ(TakeBoxes().size(), 3u);
}

TEST_F(OperatorScopeTest, AFailedFillSaysWhatFailedAndLeavesTheListEmpty) {
    // The answer stays in force for the whole test, so it serves all rows of the table and the two
    // rights at the end.
    Client.Answer(6900, ServerError(7, "忙"));
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { OpScope().FillBranches(List); }, "读取柜员可操作部门出错：忙"},
        {[&] { OpScope().FillProjects(List); }, "读取柜员可操作项目出错：忙"},
        {[&] { OpScope().FillWorkgroups(List); }, "读取柜员可操作资金帐号出错：忙"},
        {[&] { OpScope().FillAssetGroups(List); }, "读取柜员可操作资产组出错：执行6900:[7]忙"},
        {[&] { OpScope().FillOperators(List); }, "取所有员工信息出错：忙"},
        {[&] { OpScope().FillBranchProjects(List, 2); },
         "读取柜员可操作项目（部门\"2\"内）出错：\r\n忙"},
        {[&] { OpScope().FillProjectsInBranches(List, "1,2"); },
         "读取柜员(部门\"1,2\"内)可操作项目出错：\r\n忙"},
        {[&] { OpScope().FillWorkgroupsInBranches(List, "1"); },
         "读取柜员(部门\"1\"内)可操作帐号出错：\r\n忙"},
        {[&] { OpScope().FillWorkgroupsInProjects(List, "11"); },
         "读取柜员可操作资金帐号(在项目“11”内)出错：忙"},
        {[&] { OpScope().FillProjectWorkgroups(List, 11, {"1"}); },
         "读取柜员可操作资金帐号（项目\"11\"内，帐号状态为1）出错：\r\n忙"},
    };
    for (const auto& [fill, message] : cases) {
        // Refilled for each row, as the list emptied by the row before would otherwise pass the
        // last check unearned.
        List = {"left over"};
        fill();
        EXPECT_THAT(TakeBoxes(), ElementsAre(message));
        EXPECT_THAT(List, IsEmpty()) << message;
    }

    // A failed read grants nothing: the answer is false or empty, and a box tells why.
    EXPECT_FALSE(OpScope().HasMenuRight(MenuRight::ClearanceSale));
    EXPECT_THAT(GetSubMenuRights({678}), IsEmpty());
    EXPECT_THAT(TakeBoxes(), ElementsAre("读取菜单信息出错：忙", "查询子菜单失败执行6900错[7]忙"));
}

TEST_F(OperatorScopeTest, ColleaguesAreLoadedOnceAndAreThoseOfTheOwnBranch) {
    // The rows must exist before the first fill, because colleagues are read once. Operator 1
    // drops out for status 3, operator 3 for belonging to branch 2.
    Server.Execute("insert into operators (l_op_code, vc_op_name, l_branch_id, c_op_status)"
                   " values (1, '注销', 1, '3'), (2, '冻结', 1, '2'), (3, '别部', 2, '1')");
    OpScope().FillOperators(List);
    EXPECT_EQ(Ids(), "2,1001");
    // "23" asks for status 2 or 3, yet operator 1 with status 3 still does not appear.
    OpScope().FillOperators(List, "23");
    EXPECT_THAT(List, ElementsAre("2|冻结"));
    EXPECT_EQ(Client.Requests.size(), 1u);
}

TEST_F(OperatorScopeTest, RightsAreTheServersToGrant) {
    EXPECT_TRUE(OpScope().CheckRight(Right::ProfitRatioThresholds));
    EXPECT_THAT(Client.Last(7199).Names,
                ElementsAre("version", "l_op_code", "vc_op_password", "l_station_no", "l_menu_id"));
    // Two numbers ask for the menus from 641 to 643. With 0 as the second, the answer is 6781 and
    // not 678 itself. A comma follows each id, the last one too.
    EXPECT_EQ(OpScope().GetMenuRights(641, 643), "641,642,643,");
    EXPECT_EQ(OpScope().GetMenuRights(678, 0), "6781,");
    EXPECT_THAT(GetSubMenuRights({678, 6781}), ElementsAre("678", "6781"));

    LogInAsClerk();
    EXPECT_FALSE(OpScope().CheckRight(Right::ProfitRatioThresholds));
    EXPECT_FALSE(OpScope().HasMenuRight(MenuRight::AllSystemMessages));
    EXPECT_THAT(GetSubMenuRights({678, 6781}), ElementsAre("678"));
    // A plain refusal shows no box; below, a request that fails does show one and also counts as
    // refused.
    EXPECT_THAT(TakeBoxes(), IsEmpty());

    Client.Answer(7199, ClientFailure("断线"));
    EXPECT_FALSE(OpScope().CheckRight(641, TOnRefusal::ShowError));
    EXPECT_THAT(TakeBoxes(), ElementsAre("断线"));
}
