/*
 * Checks the lookups of reference data, such as branches, exchanges, securities, switches and
 * accounts, against the test's server. Some lists are read once and then answer from memory, while
 * accounts are asked for anew. The tests change rows with Server.Execute, or have Client spoil or
 * replace a reply, and then compare the result, the requests sent and the boxes shown. Much of
 * this concerns failure: whether a lookup raises, falls back to a value or keeps what it had, and
 * whether it tries again.
 */
#include "platform/system/Lines.h"
#include "services/reference/AllStockCodes.h"
#include "services/reference/AssetGroups.h"
#include "services/reference/Branches.h"
#include "services/reference/BusinFlags.h"
#include "services/reference/Contracts.h"
#include "services/reference/Departments.h"
#include "services/reference/EntrustDirections.h"
#include "services/reference/Exchanges.h"
#include "services/reference/Projects.h"
#include "services/reference/StockCodes.h"
#include "services/reference/StockTypes.h"
#include "services/reference/Switches.h"
#include "services/reference/SysConfig.h"
#include "services/reference/SystemInfo.h"
#include "services/reference/Workgroups.h"
#include "tests/support/Failure.h"
#include "tests/support/HostTest.h"

namespace {

class ReferenceListsTest : public HostTest {
protected:
    // Changes existing rows and adds none, so a switch without a row stays without one. The
    // condition names no branch: rows that a branch has of its own for the same key and value
    // change as well.
    void SetSwitch(const TSwitch& which, std::string_view status) {
        Server.Execute(Concat("update switchset set c_status = '", status,
                              "' where l_key = ", std::to_string(which.Key),
                              " and l_value = ", std::to_string(which.Value)));
    }

    TStringList List{"left over"};
};

} // namespace

TEST_F(ReferenceListsTest, AListIsKeptOnceLoadedAndAskedForAgainAfterAFailure) {
    // Each lookup needs a list that no earlier one has loaded, since otherwise its first call
    // would succeed despite the spoiled request.
    const std::function<bool()> lookUps[] = {
        [] { return Branches().Exists(4); },
        [] { return BusinFlags().GetCaption(30401) == "证券买入"; },
        [] { return EntrustDirections().GetName("2") == "卖出"; },
        [] { return Exchanges().GetName("2") == "深圳A股"; },
        [] { return StockTypes().GetCaption("2", "A") == "记帐国债"; },
        [] { return StockCodes().GetExchangeType("009201") == "2"; },
        [] { return Departments().GetIp(2) == "192.0.2.12"; },
        [] { return SystemInfo().GetInitDate() == StartDate; },
        [] { return GetProjectargS().GetBranchId(21) == 2; },
    };
    for (const auto& finds : lookUps) {
        // The number counts requests from here on: 1 spoils the very next one, and the one after
        // it is answered normally.
        Client.Spoil(1, TFault::ServerError);
        EXPECT_FALSE(finds());
        EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
        EXPECT_TRUE(finds()) << Client.Last().Sql();
        // Forgets the requests of the successful load, so that the last check covers the third
        // call alone.
        Client.Requests.clear();
        EXPECT_TRUE(finds());
        EXPECT_THAT(Client.Requests, IsEmpty());
    }
}

TEST_F(ReferenceListsTest, WhatIsUnknownHasAFallBackOrRaises) {
    // -1 and the empty code cannot belong to an entry, so they raise without asking the server, as
    // the check on Requests shows.
    EXPECT_EQ(FailureOf([] { Departments().GetDepartment(-1); }), "营业部号[-1]不存在");
    EXPECT_EQ(FailureOf([] { StockCodes().GetStockCode(""); }), "证券代码[]不存在");
    EXPECT_THAT(Client.Requests, IsEmpty());

    EXPECT_EQ(FailureOf([] { Exchanges().FindExchange("x"); }), "交易类别[x]不存在");
    EXPECT_EQ(FailureOf([] { StockTypes().FindStockType("2", "z"); }),
              "交易类别 \"2\" 和证券类别 \"z\" 不存在");
    EXPECT_EQ(FailureOf([] { EntrustDirections().GetReportDirection("x"); }),
              "指定委托方向的申报方向空缺！");
    EXPECT_EQ(FailureOf([] { Switches().GetSwitch(-1, 9, 9); }), "未找到该开关[-1,9,9]！");
    // Where a text is wanted for display, an unknown code mostly stands for itself instead of
    // raising.
    EXPECT_EQ(BusinFlags().GetCaption(12), "12");
    EXPECT_EQ(EntrustDirections().GetName("x"), "x");
    EXPECT_EQ(Exchanges().GetName("x"), "x");
    EXPECT_EQ(Departments().GetDepartmentNo(99), "");
    // The unknown code has 10 characters and comes back cut to its first 8; its quotes do not
    // break the lookup.
    EXPECT_EQ(StockCodes().GetStockName("1' or ''='"), "1' or ''");
    // -1 tells an unknown project or account apart from every real branch id.
    EXPECT_EQ(GetProjectargS().GetBranchId(99), -1);
    EXPECT_EQ(GetWorkgroup().GetName(99), "未知帐号");
    EXPECT_EQ(GetWorkgroup().GetBranchId(99), -1);
    EXPECT_FALSE(GetWorkgroup().Exists(99));
    EXPECT_FALSE(AssetGroupExists(99));
}

TEST_F(ReferenceListsTest, TextsAreCutBetweenCharacters) {
    // In GBK the name kept is 1 + 7 × 2 = 15 bytes long, and 東 would take bytes 16 and 17. A cut
    // after 16 bytes would split it, so it is dropped whole. The stock name follows the same rule:
    // 7 bytes are kept, and 億 would take bytes 8 and 9.
    Server.Execute(
        "update branch set vc_branch_name = 'A一二三四五六七東九' where l_branch_id = 1");
    Server.Execute(
        "update stockcodes set vc_stock_name = 'A一二三億' where vc_stock_code = '609101'");
    Branches().FillBranches(List);
    EXPECT_EQ(List.at(0), "1|A一二三四五六七");
    EXPECT_EQ(StockCodes().GetStockName(" 609101 "), "A一二三");
    EXPECT_FALSE(StockCodes().LoadStockCode(" 609101 "));
}

TEST_F(ReferenceListsTest, BranchesAndTheirProjects) {
    // Branch 4 exists but is not active, so it is left out. The second argument replaces "|" as
    // separator.
    Branches().FillActiveBranches(List, ';');
    EXPECT_THAT(List, ElementsAre("1;权益投资部", "2;固定收益部", "3;量化对冲部"));
    Branches().FillProjects(List, 3);
    EXPECT_THAT(List, ElementsAre("31|衡岫对冲", "32|归帆套利"));
    Branches().FillProjects(List, 3, TSource::Active);
    EXPECT_THAT(List, ElementsAre("31|衡岫对冲"));
    // With the switch on, a fill that names no source gives what TSource::Active gave before: 32
    // is gone.
    SetSwitch(Switch::ActiveProjectsOnly, "1");
    Branches().FillProjects(List, 3);
    EXPECT_THAT(List, ElementsAre("31|衡岫对冲"));
}

TEST_F(ReferenceListsTest, FlagsDirectionsAndDepartmentsAreFiltered) {
    // The two ids lie on either side of the limit of the restricted range: 40099 is inside, 40100
    // is not.
    Server.Execute("insert into businflags values (40099, '9', '内'), (40100, '9', '外')");
    BusinFlags().FillFlags(List, "9", TFlagRange::Restricted);
    EXPECT_THAT(List, ElementsAre("40099|内"));
    // Each character of the text is a kind of its own, so "89" finds the flags of kind 9.
    BusinFlags().FillFlags(List, "89", TFlagRange::All);
    EXPECT_THAT(List, ElementsAre("40099|内", "40100|外"));

    // An empty name from the server does not blank the direction: GetName still gives a name for
    // "3" below.
    Server.Execute(
        "update entrustdirections set vc_direction_name = '' where c_entrust_direction = '3'");
    // The text "21" selects directions but does not order them; 1 still comes before 2.
    EntrustDirections().FillDirections(List, "21");
    EXPECT_THAT(List, ElementsAre("1|买入", "2|卖出"));
    EXPECT_EQ(EntrustDirections().GetName("3"), "债券融资回购");
    EXPECT_EQ(EntrustDirections().GetReportDirection("2"), "2");

    Departments().FillDepartments(List, TDepartmentKind::OtherKinds);
    EXPECT_THAT(List, ElementsAre("3|枫浦营业部"));
}

TEST_F(ReferenceListsTest, StockTypesComeOnceWithDigitsBeforeZeroBeforeLetters) {
    // Reads List anew at each call, so one helper serves all three fills. Joining the codes
    // without a separator shows repeats and order at once.
    const auto types = [&] {
        std::string codes;
        for (const std::string& item : List)
            codes += GetCol(item, 0);
        return codes;
    };
    StockTypes().FillStockTypes(List);
    EXPECT_EQ(types(), "1230ABCDEFz");
    // Compared with the full list, this fill leaves out 0 and z.
    StockTypes().FillFilteredStockTypes(List);
    EXPECT_EQ(types(), "123ABCDEF");
    StockTypes().FillExchangeStockTypes(List, "2");
    EXPECT_EQ(types(), "123A");
}

TEST_F(ReferenceListsTest, AllCodesAreReadOncePerFilterAndLeaveOutExpiredFutures) {
    using testing::Not;
    // The filter is a set of exchange codes, here 2 and 5. 009201 belongs to exchange 2, whose
    // code is the fifth column of its item.
    GetAllStockCode().FillCodes(List, "25");
    EXPECT_THAT(List, testing::Contains("009201|009201|深圳A股|星澈电子|2|XCDZ"));
    EXPECT_THAT(List, testing::Contains(StartsWith("QF01|")));
    EXPECT_THAT(List, Not(testing::Contains(StartsWith("QF00|"))));
    EXPECT_THAT(List, Not(testing::Contains(StartsWith("609101|"))));

    Client.Requests.clear();
    // Without a list the call is valid and just makes sure that the codes are loaded, which for
    // "25" they already are.
    GetAllStockCode().FillCodes(nullptr, "25");
    EXPECT_THAT(Client.Requests, IsEmpty());
    // "5" is another filter and needs a request of its own, although "25" was read before. Its
    // failure raises and is not kept, so the same call then succeeds.
    Client.Spoil(1, TFault::ServerError);
    EXPECT_THROW(GetAllStockCode().FillCodes(List, "5"), Exception);
    GetAllStockCode().FillCodes(List, "5");
    EXPECT_EQ(List.size(), 2u);
}

TEST_F(ReferenceListsTest, AFailingExchangeListGivesNoBoxPerSecurity) {
    // Every read of the exchanges fails, yet no security may be lost. The boxes are bounded by the
    // number of exchanges, because one for each security would bury the user in messages.
    Client.AnswerSql("exchangesinfo", ServerError(1, "忙"));
    GetAllStockCode().FillCodes(List);
    EXPECT_EQ(List.size(), Server.Query("select * from stockcodes").size());
    EXPECT_LE(TakeBoxes().size(), Server.Query("select * from exchangesinfo").size());
}

TEST_F(ReferenceListsTest, TheBusinessDateOutlivesAFailedReadOfTheBackupFlags) {
    // A reply without rows gives date 0 and a box, and is not kept as loaded.
    Client.AnswerOnce(6900, ReplyRows({"l_init_date"}));
    EXPECT_EQ(SystemInfo().GetInitDate(), 0);
    // The first request of the load brings the date and the second the backup flags. Only the
    // second fails, so the date must survive.
    Client.Spoil(2, TFault::ClientFailure);
    EXPECT_EQ(SystemInfo().GetInitDate(), StartDate);
    EXPECT_THAT(TakeBoxes(), ElementsAre("系统信息不存在", TScriptedClient::FaultText));

    // An explicit load reads the flags that the failed request did not bring.
    SystemInfo().Load();
    EXPECT_EQ(SystemInfo().BackupFlag3.Text(), "1");
    EXPECT_EQ(SystemInfo().BackupFlag2.Text(), "0");
}

TEST_F(ReferenceListsTest, ABranchsSwitchGoesBeforeTheCommonOneAndThatBeforeTheDefault) {
    // An empty status means off. It still counts as a setting, so the default, which is on for
    // this switch, is not used.
    SetSwitch(Switch::DirectionColours, "");
    EXPECT_TRUE(IsSwitchOn(Switch::StopLossNotices));
    EXPECT_TRUE(IsSwitchOn(Switch::StopLossNotices, 2));
    EXPECT_FALSE(IsSwitchOn(Switch::StopLossNotices, 3));
    EXPECT_FALSE(IsSwitchOn(Switch::DirectionColours));
    // No such switch is set, so the third value, its default, decides.
    EXPECT_TRUE(IsSwitchOn({9, 9, true}));
    // All five lookups together cost two requests, whatever the branch or switch.
    EXPECT_EQ(Client.Requests.size(), 2u);

    Switches().Clear();
    // Both requests fail and each shows a box. The switch falls back to its default, and the list
    // is not marked as loaded.
    Client.Answer(6900, ClientFailure("断线"));
    EXPECT_TRUE(IsSwitchOn(Switch::DirectionColours));
    EXPECT_THAT(TakeBoxes(), ElementsAre("断线", "断线"));
    EXPECT_FALSE(Switches().Loaded);
}

TEST_F(ReferenceListsTest, AReviewNeedsBothItsSwitchAndItsFlag) {
    EXPECT_FALSE(IsBusinCheckEnabled(BusinFlag::AddThreshold));
    SetSwitch(Switch::BusinessReview, "1");
    Server.Execute("update checkinfo set c_enable = '0' where l_busin_flag = 20015");
    EXPECT_TRUE(IsBusinCheckEnabled(BusinFlag::AddThreshold));
    EXPECT_FALSE(IsBusinCheckEnabled(BusinFlag::DeleteThreshold));
    EXPECT_FALSE(IsBusinCheckEnabled(BusinFlag::DeleteThreshold, TReview::Other));
    SetSwitch(Switch::OtherReview, "1");
    // The other review has a switch of its own: the flag whose ordinary review stays off passes
    // here once that switch is on.
    EXPECT_TRUE(IsBusinCheckEnabled(BusinFlag::DeleteThreshold, TReview::Other));
}

TEST_F(ReferenceListsTest, AnAccountsDepartmentIsReadAsEveryIntegerOfAReply) {
    const std::pair<const char*, int> cases[] = {{"5.0000", 5}, {" 7", 7}, {"", -1}, {"x", -1}};
    // The same account is asked for in every round, so an answer kept from the round before would
    // fail the next one. Text that is no integer gives -1, as for an unknown account.
    for (const auto& [text, branch] : cases) {
        Client.Answer(6900, ReplyRows({"l_branch_id"}, {{text}}));
        EXPECT_EQ(GetWorkgroup().GetBranchId(201), branch) << text;
    }
}

TEST_F(ReferenceListsTest, OnlyAConfigurationTextMatchesAnyOwner) {
    Server.Execute("insert into sysconfig (config_id, int_config, str_config, l_branch_id)"
                   " values (7, 42, '甲', 5)");
    // Without an owner the text is found although the row belongs to branch 5, while the number is
    // not and reads as 0. Naming branch 0 excludes the row even for the text.
    EXPECT_EQ(GetSysConfig().GetStrConfig(7), "甲");
    EXPECT_EQ(GetSysConfig().GetStrConfig(7, {.BranchId = 0}), "");
    EXPECT_EQ(GetSysConfig().TryGetIntConfig(7), 0);
    EXPECT_EQ(GetSysConfig().GetIntConfig(7, {.BranchId = 5}), 42);

    Client.Spoil(1, TFault::ServerError);
    // No value distinguishes a failed read from a missing entry, which gave 0 above.
    EXPECT_EQ(GetSysConfig().TryGetIntConfig(7), std::nullopt);
    EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
}

TEST_F(ReferenceListsTest, AccountsAssetGroupsAndContractsComeStraightFromTheServer) {
    EXPECT_EQ(GetWorkgroup().GetName(201), "砚池纯债");
    EXPECT_EQ(GetWorkgroup().GetBranchId(201), 2);
    // 55 exists for this check although the list loaded below ends at 54.
    EXPECT_TRUE(AssetGroupExists(55));
    LoadContracts(List);
    EXPECT_THAT(List, testing::Contains("7004|鹿汀置业委托"));
    EXPECT_THAT(List, testing::Not(testing::Contains(StartsWith("7008|"))));
    LoadAssetGroups(List);
    EXPECT_THAT(List, ElementsAre("51|成长组合", "52|价值组合", "53|固收组合", "54|对冲组合"));
    EXPECT_EQ(Client.Last(5190).Form, TPutForm::Call);

    Client.Answer(6900, ServerError(1, "忙"));
    Client.Answer(5190, ServerError(1, "忙"));
    EXPECT_EQ(FailureOf([&] { LoadAssetGroups(List); }), "执行5190:[1]忙");
    LoadContracts(List);
    // A failed load leaves the list as it was: these are still the four asset groups.
    EXPECT_EQ(List.size(), 4u);
    EXPECT_EQ(GetWorkgroup().GetName(201), "未知帐号");
    EXPECT_FALSE(GetWorkgroup().Exists(201));
    EXPECT_FALSE(AssetGroupExists(55));
    // Four boxes for five failures, as LoadAssetGroups raises its error instead of showing it.
    EXPECT_THAT(TakeBoxes(), ElementsAre("忙", "资金账号信息出错：忙", "取资金账号信息出错：忙",
                                         "取资产组编号信息出错：忙"));
}
