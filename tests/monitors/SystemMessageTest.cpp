/*
 * Drives window 669, where the operator's own messages are polled and a second page,
 * tsSystemMessages, queries the messages of everyone. Both use function 6843 and differ in
 * l_action_in, 0 for the poll and 1 for the page. On that page the focused message decides which
 * subscribers are fetched through 6900, and btnDel cancels through 5209, for one subscriber or for
 * all, depending on the list clicked last. The tests read the requests, the grids and the message
 * boxes.
 */
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

namespace {

class SystemMessageTest : public MonitorTest {
protected:
    // Opening the window already sends a poll before the page is queried, so an answer set for one
    // use is taken by the poll. Boxes are left for the caller to collect.
    TForm& OpenAndQueryAll(const char* from = "20240617") {
        TForm& window = Open(669);
        TurnTo(window, "tsSystemMessages");
        Type(window, "hedBeginDate", from);
        Click(window, "btnQry");
        return window;
    }

    std::string Asked(int function) { return Join(FieldsAfterHead(Client.Last(function)), " "); }
    static TdxTreeList& Messages(const TForm& window) { return Grid(window, "dxTLSysQryTotal"); }
    static TdxTreeList& Subscribers(const TForm& window) {
        return Grid(window, "dxTLSysQryDetail");
    }
};

} // namespace

TEST_F(SystemMessageTest, EveryFieldStandsUnderItsCaption) {
    TForm& window = OpenAndQueryAll();
    // Both lists show the same message, the third row, but in different column order: the first
    // puts the subject before the text, the second the text before the subject.
    const std::string subject =
        "部门编号=1 部门名称=权益投资部 项目编号=13 项目名称=栖梧精选 资金帐号=107 "
        "资金帐号名称=栖梧二号 证券帐号=B880000107 交易类别=上海A股 证券代码=609106 "
        "证券名称=屿帆航运 业务标志=证券卖出 ";
    const std::string text = "消息内容=屿帆航运跌停，帐号接近止损线 备注=已电话通知 ";
    EXPECT_EQ(CaptionedRow(Grid(window, "dxtlSystemMessage"), 2),
              "生成日期=20240617 生成时间=94108 消息标识=风控预警 消息级别=紧急 操作员号=1001 "
              "操作员名称=沈知衡 " +
                  subject + text + "结束日期=20240617");
    EXPECT_EQ(CaptionedRow(Messages(window), 2),
              "生成日期=20240617 生成时间=94108 消息编号=3 消息标识=风控预警 消息级别=紧急 "
              "消息生成柜员号=1001 消息生成柜员名称=沈知衡 " +
                  text + subject + "结束日期=20240617");
    EXPECT_EQ(CaptionedRow(Subscribers(window)),
              "生成日期=20240617 消息编号=1 订阅操作员号=1001 订阅操作员名称=沈知衡 消息状态=已读 "
              "部门名称=权益投资部 读取日期=20240617 读取时间=91702 分发日期=20240617 "
              "分发时间=91502");
}

TEST_F(SystemMessageTest, ThePollRestsInTheDialogAndThenGoesOnWithItsConditions) {
    TForm& window = Open(669);
    Time.Advance(30s);
    // One poll on opening and one after 30 seconds.
    EXPECT_EQ(Client.SentTo(6843).size(), 2u);

    InDialog(window, "btnQuery", [](TForm& dialog) {
        Type(dialog, "hedBeginDate", "20240610");
        Tick(dialog, "hccmbMsgID", "1");
        Tick(dialog, "hccmbMsgLevel", "2,3");
        Tick(dialog, "hccmbBranchID", "1");
        EXPECT_EQ(Find<TKvCheckCombo>(dialog, "hccmbGroupID").Items().size(), 7u);
        Tick(dialog, "hccmbProjectID", "13");
        Tick(dialog, "hccmbGroupID", "106");
        Tick(dialog, "hccmbExchType", "1");
        Type(dialog, "hedStockCode", "609105");
        Click(dialog, "btnOK");
    });
    const std::string conditions =
        "l_menu_id=669 l_action_in=0 l_begin_date=20240610 l_end_date=20240617 vc_msg_id=1 "
        "vc_msg_level=2,3 vc_operator_id=1001 vc_branch_id=1 vc_project_id=13 vc_workgroup_id=106 "
        "vc_exchange_type=1 vc_stock_code=609105";
    // No time has passed since btnOK, so the dialog itself has caused this poll.
    EXPECT_EQ(Asked(6843), conditions);
    EXPECT_EQ(Grid(window, "dxtlSystemMessage").Count(), 1);

    InDialog(window, "btnQuery", [&](TForm& dialog) {
        Tick(dialog, "hccmbMsgID", "2");
        // The count starts anew inside the dialog. The single request found 30 seconds after it
        // closes shows that the polls due in the 100 seconds are not made up.
        Client.Requests.clear();
        Time.Advance(100s);
        EXPECT_THAT(Client.Requests, IsEmpty());
    });
    Time.Advance(30s);
    EXPECT_EQ(Client.SentTo(6843).size(), 1u) << "a cancelled dialog leaves the poll going";
    EXPECT_EQ(Asked(6843), conditions);
    Type(window, "hedSecond", "5");
    // The new period is typed into a box, and Tab leaves it so that the value is taken up.
    Press("Tab");
    Time.Advance(5s);
    EXPECT_EQ(Client.SentTo(6843).size(), 2u);
}

TEST_F(SystemMessageTest, UntilADayIsChosenThePollAsksForTodaysMessagesAlsoAfterMidnight) {
    TForm& window = Open(669);
    // At 30 seconds the 14 hours would bring 1680 polls, so the period is 0 while the clock passes
    // midnight.
    Type(window, "hedSecond", "0");
    Press("Tab");
    Time.Advance(14h);
    Type(window, "hedSecond", "30");
    Press("Tab");
    Time.Advance(30s);
    EXPECT_THAT(Asked(6843), HasSubstr("l_begin_date=20240618 l_end_date=20240618"));

    InDialog(window, "btnQuery", [](TForm& dialog) {
        Type(dialog, "hedBeginDate", "20240610");
        Click(dialog, "btnOK");
    });
    Time.Advance(30s);
    // Once chosen, the begin date stays at 20240610 instead of moving with the day.
    EXPECT_THAT(Asked(6843), HasSubstr("l_begin_date=20240610 l_end_date=20240618"));
}

TEST_F(SystemMessageTest, FailuresAreShownAndLeaveWindowAndRowsAsTheyAre) {
    Client.AnswerOnce(6843, ClientFailure("断线"));
    TForm& window = OpenAndQueryAll();
    EXPECT_THAT(TakeBoxes(), ElementsAre("断线"));
    // The poll on opening used up the one failure. This one succeeds and brings the four rows that
    // must survive the errors below.
    Time.Advance(30s);

    Client.Answer(6843, ServerError(3, "忙"));
    Time.Advance(30s);
    Click(window, "btnQry");
    Type(window, "hedEndDate", "20240616");
    Click(window, "btnQry");
    // The poll and the query each show the server's error. The third click has an end before its
    // begin, 20240616 against 20240617, and gets its own text with no further server error.
    EXPECT_THAT(TakeBoxes(), ElementsAre("错误号:3\r\n错误信息:忙", "错误号:3\r\n错误信息:忙",
                                         "起始日期大于结束日期，此查询无意义！"));
    EXPECT_EQ(Grid(window, "dxtlSystemMessage").Count(), 4);
    EXPECT_EQ(Messages(window).Count(), 4);
}

TEST_F(SystemMessageTest, WithoutTheRightThereAreOnlyOnesOwnMessages) {
    LogInAsClerk();
    TForm& window = Open(669);
    EXPECT_FALSE(Find(window, "tsSystemMessages").Visible());
    EXPECT_EQ(Client.Last(6843).Value("vc_operator_id"), "1002");
}

TEST_F(SystemMessageTest, TheSubscribersFollowTheFocusedMessage) {
    TForm& window = OpenAndQueryAll("20240616");
    EXPECT_EQ(Asked(6843), "l_menu_id=669 l_action_in=1 l_begin_date=20240616 l_end_date=20240617 "
                           "vc_msg_id= vc_msg_level= vc_operator_id= vc_branch_id= vc_project_id= "
                           "vc_workgroup_id= vc_exchange_type= vc_stock_code=");
    // The first message is of the day before, so its subscribers come from the history database.
    EXPECT_THAT(Client.Last(6900).Sql(), HasSubstr("kvdathis2..msgsubscribe"));
    EXPECT_THAT(ShownColumn(Subscribers(window), "生成日期"), ElementsAre("20240616", "20240616"));
    Press("Down");
    // The focused message is looked up by its date and its number together.
    EXPECT_THAT(Client.Last(6900).Sql(),
                HasSubstr("a.l_date= 20240617 and a.l_msg_serial_no= 1 and b.l_branch_id"));
    Press("End");
    EXPECT_THAT(ShownColumn(Subscribers(window), "消息编号"), ElementsAre("4", "4"));

    Press("Space");
    EXPECT_FALSE(OnView(Subscribers(window)));
    DoubleClickRow(Messages(window), 1);
    EXPECT_TRUE(OnView(Subscribers(window)));

    // The number becomes part of the SQL text, so one that is not a plain number has to end in a
    // box before a request to 6900 goes out.
    Client.Answer(6843, ReplyLike("l_date=20240617 l_msg_serial_no=1;drop"));
    Client.Requests.clear();
    Press("F5");
    EXPECT_EQ(TakeBoxes().size(), 1u);
    EXPECT_THAT(Client.SentTo(6900), IsEmpty());
}

TEST_F(SystemMessageTest, CancellingLooksAtAllSubscribersWhateverTheFilterShows) {
    TForm& window = OpenAndQueryAll();
    const auto cancel = [&](const TdxTreeList& grid) {
        // The click puts the focus into the grid, which settles whether btnDel means one
        // subscriber or the whole message.
        ClickRow(grid, 0);
        Click(window, "btnDel");
        return TakeBoxes();
    };
    const std::string one = "发给【沈知衡】的日期为20240617，编号为1的消息";
    const std::string all = "发给【所有人】的日期为20240617，编号为1的消息";

    // This answers just the first question with No; the calls after it go through to the request.
    Answers = {mrNo};
    EXPECT_THAT(cancel(Subscribers(window)), ElementsAre("请确认是否作废" + one + "？"));
    Client.AnswerOnce(5209, ServerError(3, "忙"));
    EXPECT_EQ(cancel(Subscribers(window)).back(), "错误号:3\r\n错误信息:忙");
    EXPECT_EQ(cancel(Subscribers(window)).back(), "作废操作成功！");
    EXPECT_EQ(Asked(5209), "l_menu_id=669 l_action_in=0 l_date=20240617 l_msg_serial_no=1 "
                           "l_subscribe_op=1001 c_msg_status=2");
    EXPECT_EQ(cancel(Subscribers(window)).back(), one + "已经被作废，此操作无效！");

    // The filter leaves only the cancelled subscriber in view. Judged by the rows shown, the
    // message would seem fully cancelled and be refused, though another subscriber is still open.
    Tick(window, "kvchckcmbstatus", "2");
    EXPECT_THAT(ShownColumn(Subscribers(window), "消息状态"), ElementsAre("作废"));
    EXPECT_THAT(cancel(Messages(window)),
                ElementsAre("请确认是否作废" + all + "？", "作废操作成功！"));
    // 0 stands for all subscribers.
    EXPECT_EQ(Client.Last(5209).Value("l_subscribe_op"), "0");
    EXPECT_THAT(ShownColumn(Subscribers(window), "消息状态"), ElementsAre("作废", "作废"));
    EXPECT_EQ(cancel(Messages(window)).back(), all + "已经全部被作废，此操作无效！");
    // The failed attempt, the one for 1001 and the one for all. The No and the two refusals sent
    // nothing.
    EXPECT_EQ(Client.SentTo(5209).size(), 3u);
}
