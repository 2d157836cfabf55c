/*
 * Takes the balance monitor, window 680, through one continuous run: the idle timer, the choice of
 * departments and projects, the request 6867 and a refresh that fails over rows already shown.
 */
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

using BalanceMonitorTest = MonitorTest;

TEST_F(BalanceMonitorTest, ItSumsTheBalancesAndKeepsThemOverAFailure) {
    Client.Answer(6867,
                  ReplyLike("l_branch_id=1 vc_branch_name=甲 l_project_id=3 vc_project_name=乙 "
                            "en_current_balance=5000 en_monitor_current_balance=600 c_status=1",
                            {"", ""}));
    TForm& window = Open(680);
    Time.Advance(120s);
    EXPECT_THAT(Client.SentTo(6867), IsEmpty()) << "the timer waits for the first query";

    Tick(window, "hccmbProjectId", "11,21");
    // Choosing department 2 narrows the projects: 11 leaves the list although it was ticked, and
    // the request goes out with 21 alone.
    Tick(window, "hccmBranchId", "2");
    Focus(window, "hccmbProjectId");
    EXPECT_THAT(Find<TKvCheckCombo>(window, "hccmbProjectId").Items(), ElementsAre("21|砚池稳健"));
    Click(window, "kvbtnbtnQuery");
    const TSentRequest sent = Client.Last(6867);
    EXPECT_EQ(sent.Form, TPutForm::Call);
    EXPECT_EQ(sent.Names.front(), "l_op_code");
    EXPECT_EQ(Join(FieldsAfterHead(sent), " "),
              "l_menu_id=680 l_qry_date=20240617 vc_branch_id=2 vc_project_id=21 vc_workgroup_id= "
              "vc_check_options= vc_reserve= l_action_in=0");

    Client.Answer(6867, ServerError(3, "忙"));
    // The first query has set the timer going. This refresh fails, so the rows checked next are
    // those of the query before.
    Time.Advance(60s);
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("资金余额监控查询失败！")));
    TdxTreeList& grid = Grid(window, "dxtlProjectBalance");
    EXPECT_EQ(CaptionedRow(grid),
              "部门编号=1 部门名称=甲 项目编号=3 项目名称=乙 资金余额=5,000 监控资金余额=600");
    EXPECT_TRUE(grid.ShowFooter());
    // The footer adds up two equal rows: 2 x 5,000 and 2 x 600.
    EXPECT_THAT(ShownFooter(grid), testing::IsSupersetOf({"10,000", "1,200"}));
}
