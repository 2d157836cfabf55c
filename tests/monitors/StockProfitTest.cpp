/*
 * Runs window 642, with its pages for accounts, projects and departments, and the reminder of new
 * shares that appears as the window opens. A test scripts answers by function number or changes
 * the tables of the server, works the controls by name, and then compares the requests sent, the
 * grid and the message boxes. Requests pile up during a test, so they are cleared before a step
 * whose own requests are to be counted. Boxes wait until they are taken, which lets one comparison
 * check the messages of several steps in order.
 */
#include "tests/monitors/LevelPagesTest.h"

#include <QWidget>

namespace {

// The larger figures carry the place of their field in the row: stockprofit is the sixth field and
// holds 1006, en_dqsy the twenty-third and holds 1023. Two columns filled from each other's field
// would therefore show. The bar in the account's name must reach the grid unharmed.
constexpr const char* Holding =
    "l_workgroup_id=101 vc_workgroup_name=東|億 l_date=20240617 vc_stock_code=609101 "
    "vc_stock_name=甲 stockprofit=1006 stockratio=1007 status=0 invest=1009 syl=10 syl_status=0 "
    "en_stock_asset=1012 en_untransfered_invest=1013 fdyk_ratio=14.005 fdyk_status=0 "
    "en_dqsy_ratio=16 l_dqsy_status=0 en_fdyk_ratio=18 l_fdyk_status=0 l_op_code=0 "
    "l_validate_date=0 c_validate_status=0 en_dqsy=1023";

class StockProfitTest : public LevelPagesTest {
protected:
    // With this switch off, opening the window asks nothing of function 8848. It has to be set
    // before a window opens, or the reminder would come up in the middle of a test.
    StockProfitTest() { SetSwitch(5, 28, false); }

    static TdxTreeList& Accounts(const TForm& window) {
        return Grid(window, "dxlGroupStockProfit");
    }

    /// Selects the rows from the first to that position, and clicks the menu item.
    void ActOnRows(TForm& window, int last, std::string_view item) {
        // A plain click drops any earlier selection and a click with Shift extends it to the last
        // row, so a position of 0 selects just the first row. The requests are cleared after that,
        // leaving those of the menu item alone.
        ClickRow(Accounts(window), 0);
        ClickRow(Accounts(window), last, THeld::Shift);
        Client.Requests.clear();
        Click(window, item);
    }
};

using NewStockReminderTest = LevelPagesTest;

} // namespace

TEST_F(StockProfitTest, EachPageSendsItsOwnRequestAndFlags) {
    TForm& window = Open(642);
    EXPECT_THAT(Client.SentTo(8848), IsEmpty());
    Tick(window, "hccmWorkgroupId", "101,103");
    Tick(window, "cboFdykStatus", "1,3");
    // The click itself sends a query, so no button is pressed before the request is read. The
    // second click below puts the box back for the pages that follow.
    Click(window, "chkBonus");
    EXPECT_EQ(Sent(6805), Today + "vc_workgroup_id=101,103 vc_check=0,0,1,0,1, l_falg=0 "
                                  "vc_fdyk_status=1,3");
    Click(window, "chkBonus");

    TurnTo(window, "TabSheet2");
    Tick(window, "hccmBranchId", "3");
    Click(window, "mniHideProject");
    Tick(window, "hccmProjectId", "32");
    EXPECT_THAT(Find<TKvCheckCombo>(window, "hccmProjectId").Items(),
                ElementsAre("31|衡岫对冲", "32|归帆套利"));
    // An empty list takes away the ticks 1 and 3 made on the first page, and vc_fdyk_status then
    // goes out empty.
    Tick(window, "cboFdykStatus", "");
    EXPECT_EQ(QueryPage(window, "TabSheet2", 6804),
              Today + "vc_branch_id=3 vc_project_id=32 vc_check=0,0,1,1,0, l_falg=0 "
                      "vc_fdyk_status=");
    EXPECT_THAT(ShownColumn(Grid(window, "dxlProjectStockProfit"), "项目编号"),
                ElementsAre("32", "32", "32"));

    TurnTo(window, "TabSheet3");
    for (const char* control : {"mniIncludeFrozenProject", "hcbShowAll", "hcbxckcb", "chkValidate"})
        Click(window, control);
    EXPECT_EQ(Sent(6803), Today + "vc_branch_id=3 vc_check=0,1,0,0,1,0, l_action_in=0 l_falg=1 "
                                  "vc_fdyk_status=");
    // This changes one flag, the fourth, from 0 to 1, and the list then offers four departments.
    // The second click brings it back to three.
    Click(window, "mniHideBranch");
    EXPECT_EQ(Client.Last(6803).Value("vc_check"), "0,1,0,1,1,0,");
    EXPECT_EQ(Find<TKvCheckCombo>(window, "hccmBranchId").Items().size(), 4u);
    Click(window, "mniHideBranch");
    EXPECT_EQ(Find<TKvCheckCombo>(window, "hccmBranchId").Items().size(), 3u);

    Type(window, "edtEndDate", "20240616");
    // Clearing after the date is typed makes the empty list below speak for the button alone: the
    // refused query sends nothing.
    Client.Requests.clear();
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("起始日期不能大于终止日期！"));
    EXPECT_THAT(Client.Requests, IsEmpty());

    // Frozen departments or not, the clerk is offered his own alone.
    LogInAsClerk();
    TForm& clerks = Open(642);
    TurnTo(clerks, "TabSheet3");
    // Two clicks pass through both states of the menu item, and in each the clerk's list must hold
    // department 2 only.
    for (int toggle = 0; toggle < 2; ++toggle) {
        Click(clerks, "mniHideBranch");
        EXPECT_THAT(Find<TKvCheckCombo>(clerks, "hccmBranchId").Items(),
                    ElementsAre("2|固定收益部"));
    }
}

TEST_F(StockProfitTest, EveryFigureStandsUnderItsCaption) {
    // Five rows are sent and three are shown. The fourth has a status that cannot be read: it
    // raises the message and ends the reading, so the good fifth row is not reached, while the
    // rows before it stay. In the second and third rows an operator of 0 is shown as blank.
    Reply(6805, Holding,
          {"status=1 syl_status=2 fdyk_status=3 l_dqsy_status=4 l_fdyk_status=9 l_op_code=7 "
           "l_validate_date=20240614 c_validate_status=1",
           "", "c_validate_status=2", "c_validate_status=x", ""});
    TForm& window = Open(642);
    Click(window, "btnQuery");
    EXPECT_EQ(CaptionedRow(Accounts(window)),
              "资金帐号=101 帐号名称=東|億 日期=20240617 股票代码=609101 股票名称=甲 "
              "总盈亏=1,006.00 占总盈亏(%)=1007.00 总盈亏状态=关注 总投入成本=1,009.00 "
              "收益率(%)=10.00 收益率状态=严重关注 市值=1,012.00 成本=1,013.00 浮盈率(%)=14.01 "
              "浮盈率状态=警戒 当期损益比例(%)=16.00 当期损益比例状态=严重警戒 "
              "浮动盈亏比例(%)=18.00 浮动盈亏比例状态=超出客户通知 操作员=7 确认日期=20240614 "
              "确认状态=已确认 当期损益=1023.00");
    EXPECT_THAT(ShownColumn(Accounts(window), "确认状态"), ElementsAre("已确认", "", "未确认"));
    EXPECT_THAT(ShownColumn(Accounts(window), "操作员"), ElementsAre("7", "", ""));
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("帐号股票总盈亏查询出错：")));
}

// The first row has status 1 of one kind and 3 of another. With no kind ticked both count and the
// 3 makes it purple; with kind 1 alone only the 1 is left and it turns olive; with kinds 2 and 4
// nothing is left. The second row, with status 9, is named in the notice but stays black.
TEST_F(StockProfitTest, OnlyWatchedKindsColourAndWarn) {
    Reply(6805, Holding, {"status=1 fdyk_status=3", "vc_stock_code=2 l_fdyk_status=9", ""});
    const std::string header = "以下证券状态不正常：\n\r\n\r";
    const struct {
        const char* Kinds;
        TColor Color;
        TStringList Notices;
    } cases[] = {
        {"", clPurple, {header + "609101(甲)\n\r2(甲)\n\r"}},
        {"1", clOlive, {header + "609101(甲)\n\r"}},
        {"2,4", clBlack, {}},
    };
    TForm* window = &Open(642);
    Type(*window, "hedSecond", "0");
    Click(*window, "cbMsgBox");
    for (const auto& [kinds, color, notices] : cases) {
        Tick(*window, "cboalert", kinds);
        Click(*window, "btnQuery");
        EXPECT_THAT(RowColors(Accounts(*window)), ElementsAre(color, clBlack, clBlack)) << kinds;
        EXPECT_EQ(NoticeTexts(*window), notices) << kinds;
        // The time lets the notice of this pass disappear. Otherwise the next pass would find it
        // among its own, and the last one expects none.
        Time.Advance(12s);
    }

    Close(*window);
    window = &Open(642);
    Click(*window, "btnQuery");
    EXPECT_EQ(RowColor(Accounts(*window), 0), clBlack) << "the restored kinds hold";
}

TEST_F(StockProfitTest, TheReferenceCostSetsTheBonusAside) {
    TForm* window = &Open(642);
    // The pointer must be fetched again after the window is reopened, since the old box belongs to
    // the closed window.
    const auto* bonus = &Find<TCheckBox>(*window, "chkBonus");
    Click(*window, "chkBonus");
    Click(*window, "chkValidate");
    EXPECT_TRUE(bonus->Checked()) << "hiding confirmed rows leaves the basis alone";
    EXPECT_EQ(Client.Last(6805).Value("vc_check"), "0,0,1,0,1,");
    Click(*window, "chkValidate");
    Client.Requests.clear();
    Click(*window, "hcbxckcb");
    EXPECT_FALSE(bonus->Checked() || bonus->Enabled());
    // One click may send one request. The click also unticks the bonus box, and that change must
    // not start a query of its own.
    EXPECT_EQ(Client.SentTo(6805).size(), 1u);
    Click(*window, "hcbxckcb");
    EXPECT_TRUE(bonus->Checked() && bonus->Enabled());
    EXPECT_EQ(Accounts(*window).ColumnAt(12).Caption, "成本");

    Click(*window, "hcbxckcb");
    Close(*window);
    window = &Open(642);
    bonus = &Find<TCheckBox>(*window, "chkBonus");
    // The caption is read on the page for departments, which has not been turned to since
    // reopening: the stored choice has to reach the grids of the other pages too.
    EXPECT_EQ(Grid(*window, "dxlBranchStockProfit").ColumnAt(12).Caption, "参考成本");
    EXPECT_FALSE(bonus->Checked() || bonus->Enabled()) << "also when reopened";
}

TEST_F(StockProfitTest, RowsAreConfirmedAndTakenBack) {
    TForm& window = Open(642);
    Click(window, "mniN1");
    Click(window, "btnQuery");
    Click(window, "mniN1");
    ActOnRows(window, 0, "mniN2");
    EXPECT_THAT(TakeBoxes(), ElementsAre("请先选择一条记录！", "本条信息未确认！"));
    // ActOnRows cleared the requests before its click, so this shows that taking back an
    // unconfirmed row is refused before anything is sent.
    EXPECT_THAT(Client.Requests, IsEmpty());

    ActOnRows(window, 0, "mniN1");
    EXPECT_EQ(Client.Last(6855).Form, TPutForm::Call);
    // A confirmation names one object: on this page the account has its id and the other three ids
    // are -1.
    EXPECT_EQ(Sent(6855), "l_action_in=1 l_date=20240617 l_assetgroup_id=-1 l_branch_id=-1 "
                          "l_project_id=-1 l_workgroup_id=101 c_exchange_type=2 "
                          "vc_stock_code=009201 c_validate_status=1 l_reserve=0 vc_reserve=");
    ActOnRows(window, 0, "mniN1");
    ActOnRows(window, 2, "mniN1");
    EXPECT_THAT(TakeBoxes(), ElementsAre("操作成功！", "本条信息已经确认！", "操作成功！"));
    EXPECT_EQ(Client.SentTo(6855).front().Value("vc_stock_code"), "609101") << "the last is first";

    // The rows go out from the last to the first. The first request succeeds, the second fails,
    // and the third is not sent, hence two requests. The window still queries once afterwards,
    // because part of the work may have been done.
    Client.AnswerOnce(6855, ReplyDone());
    Client.AnswerOnce(6855, ServerError(685502, "忙"));
    ActOnRows(window, 2, "mniN2");
    EXPECT_THAT(TakeBoxes(), ElementsAre(HasSubstr("忙")));
    EXPECT_EQ(Client.SentTo(6855).size(), 2u);
    EXPECT_EQ(Client.SentTo(6805).size(), 1u);

    ActOnRows(window, 1, "mniN2");
    EXPECT_THAT(TakeBoxes(), ElementsAre("操作成功！"));
    TStringList statuses = ShownColumn(Accounts(window), "确认状态");
    statuses.resize(3);
    // The third row is still confirmed: its request was the one answered from the script above, so
    // the server never took the confirmation back.
    EXPECT_THAT(statuses, ElementsAre("未确认", "未确认", "已确认"));

    // The focus ends on a row that is not confirmed, and not selected either.
    ClickRow(Accounts(window), 2);
    // Ctrl adds the first row to the selection and then removes it again, which leaves the focus
    // there and only the third row selected. The item must follow the selection; by the focus, it
    // would complain of an unconfirmed row.
    ClickRow(Accounts(window), 0, THeld::Ctrl);
    ClickRow(Accounts(window), 0, THeld::Ctrl);
    Click(window, "mniN2");
    EXPECT_THAT(TakeBoxes(), ElementsAre("操作成功！"));

    QueryPage(window, "TabSheet3", 6803);
    ClickRow(Grid(window, "dxlBranchStockProfit"), 0);
    Click(window, "mni1");
    EXPECT_THAT(Sent(6855), HasSubstr("l_branch_id=1 l_project_id=-1 l_workgroup_id=-1"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("操作成功！"));
}

TEST_F(StockProfitTest, WithoutItsSwitchConfirmationIsOutOfSight) {
    SetSwitch(2, 38, false);
    TForm& window = Open(642);
    // The columns from 当期损益比例 onwards must be gone, so the last caption shown is the one before
    // them.
    EXPECT_EQ(ShownCaptions(Accounts(window)).back(), "浮盈率状态");
    for (const char* control : {"chkValidate", "mniN1", "mniN2", "mniN3", "mniN4", "mni1", "mniN5"})
        EXPECT_THROW(Click(window, control), Exception) << control;
}

TEST_F(StockProfitTest, ATickStoredWhileConfirmingHidesNoRowsOnceConfirmationIsOff) {
    TForm& ticking = Open(642);
    Click(ticking, "chkValidate");
    EXPECT_EQ(Client.Last(6805).Value("l_falg"), "1");
    Close(ticking);

    // Without the switch the box cannot be reached, as the test above shows. If the stored tick
    // still counted, confirmed rows would stay hidden with no way to bring them back, so l_falg
    // must be 0.
    SetSwitch(2, 38, false);
    LogInAsManager();
    Click(Open(642), "btnQuery");
    EXPECT_EQ(Client.Last(6805).Value("l_falg"), "0");
}

TEST_F(StockProfitTest, TheTimerRefreshesAtThePeriodShownEachPageThatHasQueried) {
    TForm* window = &Open(642);
    // An emptied period is replaced by 60 when the window opens again, and the steps below measure
    // that the timer really uses the value shown.
    Type(*window, "hedSecond", "");
    Close(*window);
    window = &Open(642);
    EXPECT_EQ(Find<TEdit>(*window, "hedSecond").Text(), "60");

    QueryPage(*window, "TabSheet1", 6805);
    Time.Advance(59s);
    EXPECT_EQ(Client.SentTo(6805).size(), 1u);
    Time.Advance(1s);
    EXPECT_EQ(Client.SentTo(6805).size(), 2u);
    // The second page has not queried yet, so its minute passes without a request. Nor does the
    // first page refresh behind it: the count ends at three, one from the button and one for each
    // minute spent in front.
    TurnTo(*window, "TabSheet2");
    Time.Advance(60s);
    EXPECT_THAT(Client.SentTo(6804), IsEmpty());
    TurnTo(*window, "TabSheet1");
    Time.Advance(60s);
    EXPECT_EQ(Client.SentTo(6805).size(), 3u);
}

TEST_F(StockProfitTest, SavedThresholdsChangeTheLevels) {
    TForm& window = Open(642);
    InDialog(window, "btnSet", [](TForm& dialog) {
        EXPECT_EQ(Find<TKvComboBox>(dialog, "cboKey").Items().size(), 5u);
        Choose(dialog, "cboKey", "12");
        TypeLevels(dialog, "kvedtRatio#Group", {"30", "20"});
        Click(dialog, "btnSave");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("阀值设置成功！"));
    Click(window, "btnQuery");
    EXPECT_EQ(ShownColumn(Accounts(window), "浮盈率状态").front(), "严重关注");

    LogInAsClerk();
    EXPECT_FALSE(Find(Open(642), "btnSet").Enabled());
}

TEST_F(NewStockReminderTest, ListsTheSharesUnderTheNamesOfTheirAccounts) {
    // The account's name in the answer is out of date on purpose: the dialog must show 青岚一号, which
    // it reads for itself. Account 999 does not exist and appears as 未知帐号.
    Reply(8848,
          "l_workgroup_id=101 vc_workgroup_name=旧名 vc_stock_code=1 vc_stock_name=甲 "
          "l_newstock_amount=1000 remain_day=5",
          {"", "", "l_workgroup_id=999"});
    for (const bool days : {true, false}) {
        Server.Execute(Concat("update sysconfig set int_config = ", days ? "30" : "0",
                              " where config_id = 2027"));
        Client.Requests.clear();
        // The dialog comes up while the window is still opening, so the opening itself is the
        // action that InDialog watches.
        InDialog([&] { Open(642); },
                 [&](TForm& dialog) {
                     const TdxTreeList& grid = Grid(dialog, "dxtlNewStock");
                     EXPECT_EQ(CaptionedRow(grid),
                               Concat("资金帐号=101 帐号简称=青岚一号 证券代码=1 "
                                      "证券名称=甲 新股数量=1,000.00",
                                      days ? " 新股清仓剩余天数=5" : ""));
                     EXPECT_EQ(ShownColumn(grid, "帐号简称").back(), "未知帐号");
                     // Three rows of 1000 shares add up to 3,000.00.
                     EXPECT_EQ(ShownFooter(grid).at(4), "3,000.00");
                     EXPECT_EQ(dialog.Widget()->width(), days ? 472 : 360);
                     EXPECT_EQ(Find(dialog, "hbtnOk").Widget()->x(), days ? 203 : 140);
                     dialog.Widget()->repaint();
                     Click(dialog, "hbtnOk");
                 });
        EXPECT_EQ(Client.Last(8848).Form, TPutForm::Call);
        EXPECT_EQ(Sent(8848), "");
        // Three rows name two accounts, 101 twice and 999 once, so two reads are expected: each
        // account is looked up once, and the unknown one is not asked for again.
        EXPECT_EQ(std::ranges::count_if(Client.SentTo(6900),
                                        [](const TSentRequest& read) {
                                            return Contains(read.Sql(), "where l_workgroup_id = ");
                                        }),
                  2);
    }
}

TEST_F(NewStockReminderTest, SaysNothingWithoutSharesOrAnAnswer) {
    for (const TScriptedReply& reply :
         {ReplyRows({"l_workgroup_id"}), ServerError(1, "忙"), ClientFailure("断线")}) {
        Client.Answer(8848, reply);
        // InDialog throws when no dialog appears, and that is the result wanted here. The count of
        // three windows below shows that 642 opens all the same after each of the three answers.
        EXPECT_THROW(InDialog([&] { Open(642); }, [](TForm&) {}), Exception);
    }
    EXPECT_EQ(Application().MDIChildren().size(), 3u);
}
