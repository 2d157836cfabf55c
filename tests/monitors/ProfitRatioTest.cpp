/*
 * Drives the profit ratio window, opened as 641, both with the test server's own data and with
 * rows built field by field. Reply sets the answer to 6802, the account page's request, and a
 * click on btnRefresh then fetches it, as the window asks nothing before its first query. Rounds
 * that query repeatedly advance the time by 12 seconds, so that the notice of one round has closed
 * before the next is looked at.
 */
#include "platform/kvgear/Kvctrls.h"
#include "platform/system/Lines.h"
#include "tests/support/MonitorTest.h"

namespace {

class ProfitRatioTest : public MonitorTest {
protected:
    /// Answers the account page with normal rows, but for the fields given for each. The names
    /// may be arranged otherwise first.
    void Reply(const std::vector<std::map<std::string, std::string>>& accounts,
               const std::function<void(TStringList& names)>& arrange = {}) {
        // The rows below are filled by walking this list, so when arrange reorders or drops a
        // name, its value moves or goes with it.
        TStringList names = Split(
            "l_start_date,l_end_date,l_workgroup_id,vc_workgroup_name,begin_profit,end_profit,"
            "total_profit,total_profit_status,en_ratio,status,begin_invest,total_asset,total_syl,"
            "total_syl_status,syl,syl_status,stock_profit,stock_en_ratio,stock_status,"
            "untransfered_invest,price_asset,float_en_ratio,en_enable_balance,en_net_value,"
            "current_syl,current_syl_status,alert_ratio1,alert_ratio2,alert_ratio3,alert_ratio4,"
            "alert_ratio5",
            ',');
        if (arrange)
            arrange(names);
        std::vector<TStringList> rows;
        // Each map is copied because the defaults are added to it.
        for (auto fields : accounts) {
            // Here and below, emplace leaves a field alone that the test has given. The id must be
            // taken before the row is added: the first row sees a size of 0 and becomes account 1.
            fields.emplace("l_workgroup_id", std::to_string(rows.size() + 1));
            fields.emplace("vc_workgroup_name", "甲");
            TStringList& row = rows.emplace_back();
            // A field not given becomes 0, which is a normal level, or blank for the alert
            // intervals. For a field already given, emplace returns the existing entry.
            for (const std::string& name : names)
                row.push_back(
                    fields.emplace(name, name.starts_with("alert") ? "" : "0").first->second);
        }
        Client.Answer(6802, ReplyRows(names, rows));
    }

    static TdxTreeList& Accounts(const TForm& window) { return Grid(window, "dxlGroupProfit"); }
    const std::string Header = "以下资金帐号状态不正常：\n\r\n\r";
};

} // namespace

TEST_F(ProfitRatioTest, AnOperatorQueriesChangesAThresholdAndFindsHisChoicesAgain) {
    TForm* window = &Open(641);
    Click(*window, "btnRefresh");
    EXPECT_THAT(RowColors(Accounts(*window)),
                testing::IsSupersetOf({clBlack, clOlive, clFuchsia, clPurple, clMaroon, clRed}));
    EXPECT_THAT(NoticeTexts(*window), ElementsAre(StartsWith(Header + "103(")));
    // Account 101 starts out normal, so the red expected after the threshold change can come from
    // that change alone.
    EXPECT_EQ(RowColor(Accounts(*window), 0), clBlack);

    InDialog(*window, "btnSet", [](TForm& list) {
        InDialog(list, "hbtnAdd", [](TForm& editor) {
            Tick(editor, "cboGroup", "101");
            Type(editor, "kvedtRatio5Group", "500");
            Click(editor, "btnSave");
        });
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("是否确认保存预警阀值设置？", "阀值设置成功！"));
    Click(*window, "btnRefresh");
    EXPECT_EQ(RowColor(Accounts(*window), 0), clRed);

    // These choices, the period and the column order must all survive the closing of the window.
    Tick(*window, "cboWorkgroup", "101,103");
    Type(*window, "hedSecond", "5");
    // Column 3 holds 帐号名称, which is why that caption is expected in front after reopening.
    DragColumn(Accounts(*window), 3, 0);
    const TStringList captions = ShownCaptions(Accounts(*window));
    Close(*window);

    window = &Open(641);
    EXPECT_EQ(captions.front(), "帐号名称");
    EXPECT_EQ(ShownCaptions(Accounts(*window)), captions);
    Click(*window, "btnRefresh");
    EXPECT_THAT(ShownColumn(Accounts(*window), "资金帐号"), ElementsAre("101", "103"));
    // Cleared so that the count sees the tick alone: one request within 5 seconds shows that the
    // stored period is in force.
    Client.Requests.clear();
    Time.Advance(5s);
    EXPECT_EQ(Client.SentTo(6802).size(), 1u);
}

TEST_F(ProfitRatioTest, EachPageSendsItsOwnRequest) {
    TForm& window = Open(641);
    // The date is typed once and must reach the requests of all four pages.
    Type(window, "edtDate", "20240603");
    Click(window, "chkBonus");
    const struct {
        const char* Page;
        int Function;
        const char* Fields;
        const char* Box;
        const char* Header;
    } cases[] = {
        {"TabSheet1", 6802, "l_workgroup_status=-1 vc_workgroup_id=", "cboWorkgroup",
         "以下资金帐号状态不正常："},
        {"TabSheet2", 6801, "l_project_status=-1 vc_project_id=", "cboProject",
         "以下项目状态不正常："},
        {"TabSheet3", 6800, "vc_branch_id=", "cboBranch", "以下部门状态不正常："},
        {"TabSheet4", 6829, "l_workgroup_status=-1 vc_assetgroup_id=", "hccmbAssetGroup",
         "以下资产组状态不正常："},
    };
    for (const auto& [page, function, fields, box, header] : cases) {
        TurnTo(window, page);
        Click(window, "btnRefresh");
        EXPECT_EQ(Join(FieldsAfterHead(Client.Last(function)), " "),
                  Concat("l_start_date=20240603 l_end_date=20240617 ", fields, " vc_check=1,"));
        EXPECT_THAT(NoticeTexts(window), ElementsAre(StartsWith(header)));
        // The page in view shows its own selection box and hides those of the other three.
        for (const auto& other : cases)
            EXPECT_EQ(OnView(Find(window, other.Box)), other.Box == box) << page << other.Box;
        Time.Advance(12s);
    }

    // The menu item queries by itself, without btnRefresh, and l_workgroup_status goes from -1 to
    // 1. The window is still on the last page of the table, hence 6829.
    Click(window, "mniComputeFrozenGroup");
    EXPECT_EQ(Client.Last(6829).Value("l_workgroup_status"), "1");

    Type(window, "edtDate", "20240618");
    Client.Requests.clear();
    Click(window, "btnRefresh");
    Click(window, "mniComputeFrozenGroup");
    // The button and the menu item check the date separately, each with its own wording, and
    // neither sends a request.
    EXPECT_THAT(TakeBoxes(), ElementsAre("起始日期不能大于今天！", "基期不能大于今天"));
    EXPECT_THAT(Client.Requests, IsEmpty());
}

TEST_F(ProfitRatioTest, EveryFigureStandsInItsOwnField) {
    // Covers the edges of formatting: 1234.565 rounds to 1,234.57, -0.001 shows as 0.00 without a
    // minus sign, and the bar in the name must not split its cell. The float ratio of 22 lies in
    // both (0,30) and (22,inf), so the bound itself counts as inside and the higher level wins,
    // giving 客户通知.
    Reply({{{"vc_workgroup_name", "東|億"},
            {"begin_profit", "1234.565"},
            {"end_profit", "-0.001"},
            {"total_profit", "7"},
            {"total_profit_status", "1"},
            {"en_ratio", "9"},
            {"status", "2"},
            {"begin_invest", "11"},
            {"total_asset", "12"},
            {"total_syl", "13"},
            {"total_syl_status", "3"},
            {"syl", "15"},
            {"syl_status", "4"},
            {"stock_profit", "17"},
            {"stock_en_ratio", "18"},
            {"stock_status", "9"},
            {"untransfered_invest", "20"},
            {"price_asset", "21"},
            {"float_en_ratio", "22"},
            {"alert_ratio2", "(0,30)"},
            {"alert_ratio5", "(22,inf)"},
            {"en_enable_balance", "24"},
            {"en_net_value", "1.23456"},
            {"current_syl", "26"},
            {"current_syl_status", "7"}}});
    TForm& window = Open(641);
    Click(window, "btnRefresh");
    // Level numbers outside the normal range differ by column: 9 in stock_status reads 超出客户通知,
    // while 7 in current_syl_status reads 未知.
    EXPECT_EQ(
        Join(GetCols(Accounts(window).Lines().at(0)), " "),
        "0 0 1 東|億 1,234.57 0.00 7.00 关注 9.00 严重关注 11.00 12.00 13.00 警戒 15.00 严重警戒 "
        "17.00 18.00 超出客户通知 20.00 21.00 22.00 客户通知 24.00 1.2346 26.00 未知");
}

TEST_F(ProfitRatioTest, TheSwitchDecidesWhichLevelsColourAndShow) {
    Reply({{{"total_profit_status", "4"}}, {{"status", "1"}, {"stock_status", "3"}}});
    for (const bool totals : {false, true}) {
        // The switch is set before the login and the opening, so that both take place under the
        // new value.
        SetSwitch(2, 37, totals);
        LogInAsManager();
        TForm& window = Open(641);
        Click(window, "btnRefresh");
        // Without totals the second row takes the higher of its levels 1 and 3, purple, and the
        // first row's total level is ignored. With totals that level of 4 gives maroon and the
        // second row's levels no longer count.
        EXPECT_THAT(RowColors(Accounts(window)),
                    ElementsAre(totals ? clMaroon : clBlack, totals ? clBlack : clPurple));
        // Column 6 holds total_profit.
        EXPECT_EQ(Accounts(window).ColumnAt(6).Visible, totals);
    }
}

TEST_F(ProfitRatioTest, TheNoticeListsThreeRowsOfTheWatchedKinds) {
    // The third row warns through its float level alone: an interval without bounds takes in the
    // default float_en_ratio of 0. The second row is normal throughout.
    Reply({{{"status", "1"}, {"stock_status", "2"}},
           {},
           {{"alert_ratio3", "(,)"}},
           {{"syl_status", "9"}},
           {{"status", "5"}},
           {{"status", "5"}}});
    TForm& window = Open(641);
    const struct {
        const char* Kinds;
        TStringList Notices;
    } cases[] = {
        {"", {Header + "1(甲)\n\r3(甲)\n\r4(甲)\n\r......"}},
        {"5,6", {Header + "1(甲)\n\r3(甲)\n\r"}},
        {"3", {}},
    };
    for (const auto& [kinds, notices] : cases) {
        Tick(window, "cboalert", kinds);
        Click(window, "btnRefresh");
        EXPECT_EQ(NoticeTexts(window), notices) << kinds;
        Time.Advance(12s);
    }
}

TEST_F(ProfitRatioTest, AnUnreadableIntervalIsReportedOnceAndTheLevelsBelowItStillWarn) {
    // Level 5 cannot be read, but the unbounded interval of level 2 still applies to the float
    // ratio of 0, so the account is named in the notice as well.
    Reply({{{"alert_ratio5", "(x,1)"}, {"alert_ratio2", "(,)"}}});
    TForm& window = Open(641);
    Click(window, "btnRefresh");
    EXPECT_THAT(TakeBoxes(), ElementsAre("区间转换发现非法数字！\n(x,1)"));
    EXPECT_THAT(NoticeTexts(window), ElementsAre(Header + "1(甲)\n\r"));
}

TEST_F(ProfitRatioTest, UnreadableIntervalsOfManyRowsGiveOneBoxThatLeavesTheTimerGoing) {
    const std::map<std::string, std::string> unreadable{{"alert_ratio5", "(x,1)"},
                                                        {"alert_ratio4", "(1,y) (2,3)"}};
    Reply({unreadable, unreadable, unreadable});
    TForm& window = Open(641);
    Click(window, "btnRefresh");
    // Three rows with the same two bad fields are told as two texts, each once. The whole field is
    // quoted, even where one of its intervals, such as (2,3), can be read.
    EXPECT_THAT(TakeBoxes(), ElementsAre("区间转换发现非法数字！\n(x,1)、(1,y) (2,3)"));
    // The box is still open here, and the time below advances beneath it.
    EXPECT_EQ(OpenBoxTexts().size(), 1u);

    Time.Advance(60s);
    EXPECT_EQ(Client.SentTo(6802).size(), 2u) << "the box holds no tick up";
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "the same sets are not told again";
    // A text not told before does give a box, so what is remembered is the text and not merely
    // that a box was shown.
    Reply({{{"alert_ratio5", "(z,1)"}}});
    Time.Advance(60s);
    EXPECT_THAT(TakeBoxes(), ElementsAre("区间转换发现非法数字！\n(z,1)"));
}

TEST_F(ProfitRatioTest, TheFloatLevelIsReadWhereEachReplyPutsItsFields) {
    TForm& window = Open(641);
    const std::map<std::string, std::string> floating{{"float_en_ratio", "22"},
                                                      {"alert_ratio5", "(22,inf)"}};
    // The second round sends the same fields in reverse order. Positions remembered from the first
    // reply would then read the wrong fields.
    for (const bool reversed : {false, true}) {
        Reply({floating}, [&](TStringList& names) {
            if (reversed)
                std::ranges::reverse(names);
        });
        Click(window, "btnRefresh");
        // Column 22 holds the level worked out from float_en_ratio and the alert intervals.
        EXPECT_EQ(GetCol(Accounts(window).Lines().at(0), 22), "客户通知") << reversed;
        Time.Advance(12s);
    }

    // The ratio of 22 would still match alert_ratio5, yet a missing interval field is an error and
    // the row is not shown with a level from the remaining ones.
    Reply({floating}, [](TStringList& names) { std::erase(names, "alert_ratio3"); });
    Click(window, "btnRefresh");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasSubstr("找不到列 alert_ratio3")));
    EXPECT_EQ(Accounts(window).Count(), 0);
}

TEST_F(ProfitRatioTest, TheBoxesChooseBetweenSoundAndNotice) {
    TForm& window = Open(641);
    for (const bool sound : {false, true})
        for (const bool notice : {false, true}) {
            Find<TCheckBox>(window, "chkSound").SetChecked(sound);
            Find<TCheckBox>(window, "chkMsgBox").SetChecked(notice);
            // Sounds adds up over the rounds, so it is emptied to count those of this one.
            Sounds.clear();
            Click(window, "btnRefresh");
            // Choosing the notice alone also plays the sound. It plays once when both are chosen,
            // and silence needs both boxes off.
            EXPECT_EQ(std::ranges::count(Sounds, "msgsound"), sound || notice ? 1 : 0);
            EXPECT_EQ(NoticesOf(window).size(), notice ? 1u : 0u);
            Time.Advance(12s);
        }
}

TEST_F(ProfitRatioTest, AFailureShowsTheRowsReadAndNeverStacksBoxes) {
    TForm& window = Open(641);
    Time.Advance(120s);
    EXPECT_THAT(Client.SentTo(6802), IsEmpty()) << "the timer waits for the first query";

    // The unreadable status in the second row ends the reading, so the third row is missing
    // although nothing is wrong with it. The first is shown and still raises its notice.
    Reply({{{"status", "1"}}, {{"status", "x"}}, {}});
    Click(window, "btnRefresh");
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("帐号盈亏增幅查询出错：")));
    EXPECT_EQ(Accounts(window).Count(), 1);
    EXPECT_EQ(NoticesOf(window).size(), 1u);

    Client.Answer(6802, ServerError(3, "忙"));
    // Lets five minutes pass while the error box is open. A tick that queried in that time would
    // meet the same failure and add a second box.
    WhileBoxIsOpen = [&] { Time.Advance(300s); };
    Click(window, "btnRefresh");
    EXPECT_THAT(TakeBoxes(), ElementsAre("帐号盈亏增幅查询出错：忙[3]"));
    EXPECT_EQ(Accounts(window).Count(), 0);

    // Without the hook the time stands still during a box again, and the row that arrives next
    // comes from a tick after the box has closed.
    WhileBoxIsOpen = nullptr;
    Reply({{}});
    Time.Advance(60s);
    EXPECT_EQ(Accounts(window).Count(), 1);
}

TEST_F(ProfitRatioTest, TheSelectionKeepsItsPlaceWhileThatExists) {
    TForm& window = Open(641);
    Reply({{}, {}, {}});
    Click(window, "btnRefresh");
    ClickRow(Accounts(window), 2);
    // Leaves a half-typed date with the focus in its box. The ticks still fetch, as the move to
    // two rows below shows.
    Type(window, "edtDate", "2024");
    Time.Advance(60s);
    EXPECT_THAT(Accounts(window).SelectedRows(), ElementsAre(2));
    EXPECT_TRUE(Find(window, "edtDate").Focused()) << "a tick does not interrupt typing";

    // The place is kept by row index. With two rows left, index 2 no longer exists and the
    // selection falls back to the first row.
    Reply({{}, {}});
    Time.Advance(60s);
    EXPECT_THAT(Accounts(window).SelectedRows(), ElementsAre(0));
}

TEST_F(ProfitRatioTest, ThresholdsNeedTheRightAtOpeningAndAtTheClick) {
    TForm& window = Open(641);
    // The button was enabled at opening, but the right is asked for again at the click, and a
    // refusal there ends in an exception.
    Client.AnswerOnce(7199, ServerError(1, "无权限"));
    EXPECT_THROW(InDialog(window, "btnSet", [](TForm&) {}), Exception);

    // The login comes before Open because the button's state is settled when the window opens.
    LogInAsClerk();
    EXPECT_FALSE(Find(Open(641), "btnSet").Enabled());
}
