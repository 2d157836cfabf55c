/*
 * Drives the net price window, opened as 678, and checks the requests it sends, the rows and
 * colours it shows and the notices it raises. Its product page asks function 6856 and its account
 * page asks 6883. The product query already runs at opening, so a test sets its answers and rights
 * before it calls Open. The account page is a form of its own inside the window, which is why its
 * grid and buttons are looked up through AccountPage.
 */
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

namespace {

class NetPriceControlTest : public MonitorTest {
protected:
    // The turn to the tab has to come before the lookup: the account page sends its first request
    // at the first visit, not when the window opens.
    static TForm& AccountPage(TForm& window) {
        TurnTo(window, "tsGroupNetPrice");
        return Find<TForm>(window, "frmGroupNetPrice");
    }

    // Takes the right away from all operators, as the statement filters by menu id alone. Call it
    // before Open, which decides what pages to show.
    void Revoke(int right) {
        Server.Execute("delete from oprights where l_menu_id = " + std::to_string(right));
    }
};

} // namespace

TEST_F(NetPriceControlTest, ProductsAreWatchedByTheirValuationToo) {
    // The numbers mostly follow the field's position in the reply, so a column bound to the wrong
    // field shows a wrong number.
    Client.Answer(
        6856,
        ReplyLike(
            "l_date=1 l_assetgroup_id=2 vc_assetgroup_name=甲 vc_product_id=P4 "
            "vc_product_name=乙 en_net_asset_now=6000 en_net_price_now=7 en_net_asset=8 "
            "en_product_share=9 en_net_price=10 en_receive_balance=11 en_pay_balance=12 "
            "en_receive_pay=13 en_pay_glf=14 en_pay_tgf=15 en_pay_yjtc=16 en_pay_yjglf=17 "
            "en_pay_otherf=18 en_glf=19 en_tgf=20 en_yjtc=21 en_yjglf=22 en_otherf=23 status=0 "
            "en_ratio=25 en_net_asset_last=26 en_product_share_last=27 en_net_price_last=28 "
            "en_ad_ratio=0.29 l_gz_net_price_status=3 en_gz_net_price_ratio=31 en_cw=0.32 "
            "en_ratio1=33 en_ratio2=34 en_ratio3=35 en_ratio4=36 en_ratio5=37 l_project_id=38 "
            "vc_project_name=丙 en_cw_sz=0.4",
            {"", "l_gz_net_price_status=0", "status=x"}));
    // Opening has already queried, so the error box is waiting. The third row's status x cannot be
    // read, which ends the reading but leaves the two rows before it.
    TForm& window = Open(678);
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("产品净值查询出错：")));
    TdxTreeList& grid = Grid(window, "dxtlNetPrice");
    // Fractions are shown as percentages: en_ad_ratio 0.29 becomes 29.00% and en_cw_sz 0.4 becomes
    // 40.00%.
    EXPECT_EQ(CaptionedRow(grid),
              "日期=1 资产组编号=2 资产组名称=甲 产品编号=P4 产品名称=乙 资产净值=6,000.00 "
              "单位净值=7.0000 估值资产净值=8.00 产品份额=9.00 估值单位净值=10.0000 应收金额=11.00 "
              "应付金额=12.00 应收应付差额=13.00 应付管理费=14.00 应付托管费=15.00 "
              "应付业绩提成=16.00 应付佣金管理费=17.00 应付其他费用=18.00 累计管理费=19.00 "
              "累计托管费=20.00 累计业绩提成=21.00 累计佣金管理费=22.00 累计其他费=23.00 "
              "单位净值状态=正常 单位净值触发阀值=25.0000 上日资产净值=26.00 上日产品份额=27.00 "
              "上日单位净值=28.0000 较上日涨跌幅比例=29.00% 估值单位净值状态=警戒 "
              "估值单位净值触发阀值=31.0000 成本/资产净值=32.00% 关注值=33.0000 严重关注值=34.0000 "
              "警戒值=35.0000 严重警戒值=36.0000 客户通知值=37.0000 项目编号=38 项目名称=丙 "
              "市值/资产净值=40.00%");
    // The first row is normal by status (0) but at 3 by l_gz_net_price_status, and that alone
    // makes it purple and puts it in the notice. The second row has 0 in both and stays black and
    // unnamed.
    EXPECT_THAT(RowColors(grid), ElementsAre(clPurple, clBlack));
    EXPECT_THAT(NoticeTexts(window), ElementsAre("以下资产组状态不正常：\n\r\n\r甲(P4)\n\r"));
}

TEST_F(NetPriceControlTest, TheConditionsGoIntoTheProductRequest) {
    TForm& window = Open(678);
    Tick(window, "cboStatus", "1,3");
    Type(window, "hedStartDate", "20240610");
    Type(window, "hedEndDate", "20240609");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("起始日期不能大于结束日期！"));
    // The one request counted is that of the opening; a start date after the end date is refused
    // before anything is sent.
    EXPECT_EQ(Client.SentTo(6856).size(), 1u);

    Type(window, "hedEndDate", "20240611");
    Click(window, "mniN5");
    Tick(window, "cboAssetGroup", "55");
    Click(window, "btnQuery");
    EXPECT_EQ(Client.Last(6856).Form, TPutForm::Inline);
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6856)), " "),
              "l_action_in=1 l_start_date=20240610 l_end_date=20240611 vc_assetgroup_id=55 "
              "vc_status=1,3");
}

TEST_F(NetPriceControlTest, TheAccountPageIsMadeOnceAndAsksThroughACallObject) {
    // The product page queries at opening too. Its answer is cut down to a bare status column, so
    // the single notice expected below is that of the accounts.
    Client.Answer(6856, ReplyRows({"status"}));
    Client.Answer(6883,
                  ReplyLike("l_date=1 l_workgroup_id=2 vc_workgroup_name=甲 "
                            "en_net_asset_now=4 en_begin_invest=5 en_net_price_now=6 status=2 "
                            "en_ratio=8 en_ratio1=9 en_ratio2=10 en_ratio3=11 en_ratio4=12 "
                            "en_ratio5=13"));
    TForm& window = Open(678);
    EXPECT_THAT(Client.SentTo(6883), IsEmpty());
    AccountPage(window);
    // Leaving the page and coming back must find the same form: a second one would query again and
    // make two requests.
    TurnTo(window, "tsAssetNetPrice");
    TForm& page = AccountPage(window);
    ASSERT_EQ(Client.SentTo(6883).size(), 1u);
    const TSentRequest sent = Client.Last(6883);
    EXPECT_EQ(sent.Form, TPutForm::Call);
    // FieldsAfterHead leaves the head out, so the head's first field is checked here by name.
    EXPECT_EQ(sent.Names.front(), "l_op_code");
    // Conditions left blank are still sent, with empty values.
    EXPECT_EQ(
        Join(FieldsAfterHead(sent), " "),
        "l_action_in=0 l_start_date=20240617 l_end_date=20240617 vc_workgroup_id= vc_status=");
    TdxTreeList& grid = Grid(page, "dxGroupNetPrice");
    EXPECT_EQ(CaptionedRow(grid),
              "日期=1 资金帐号=2 资金帐号名称=甲 资产净值=4.00 期初投入=5.00 单位净值=6.0000 "
              "单位净值状态=严重关注 单位净值触发阀值=8.0000 关注值=9.0000 严重关注值=10.0000 "
              "警戒值=11.0000 严重警戒值=12.0000 客户通知值=13.0000");
    EXPECT_EQ(RowColor(grid, 0), clFuchsia);
    EXPECT_THAT(NoticeTexts(window), ElementsAre("以下资金帐号状态不正常：\n\r\n\r2(甲)\n\r"));

    // A failed query empties this grid; the row of the earlier answer does not stay.
    Client.Answer(6883, ServerError(3, "忙"));
    Click(page, "hbtnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("帐户净值查询出错：")));
    EXPECT_EQ(grid.Count(), 0);
}

TEST_F(NetPriceControlTest, EachPageRefreshesAtItsPeriodFromItsFirstQuery) {
    TForm& window = Open(678);
    Time.Advance(20s);
    // One request from the opening and one from a tick within the 20 seconds.
    EXPECT_EQ(Client.SentTo(6856).size(), 2u);
    TForm& page = AccountPage(window);
    Time.Advance(40s);
    // The account page counts from its own first visit: one query then and two ticks in 40
    // seconds.
    EXPECT_EQ(Client.SentTo(6883).size(), 3u);

    Client.Requests.clear();
    InDialog(page, "hbtnConfigSet", [&](TForm& list) {
        Time.Advance(60s);
        EXPECT_THAT(Client.SentTo(6883), IsEmpty()) << "the dialog pauses the timer";
        InDialog(list, "hbtnAdd", [](TForm& editor) {
            Tick(editor, "cboGroup", "101");
            Type(editor, "kvedtRatio5Group", "9.5");
            Click(editor, "btnSave");
        });
    });
    EXPECT_EQ(TakeBoxes().back(), "阀值设置成功！");
    // The time has not moved since the dialog closed, so closing it queries by itself. That
    // request is the first of the three counted below, and two ticks make up the rest.
    EXPECT_EQ(ShownColumn(Grid(page, "dxGroupNetPrice"), "单位净值状态").front(), "客户通知");
    Time.Advance(40s);
    EXPECT_EQ(Client.SentTo(6883).size(), 3u);
}

TEST_F(NetPriceControlTest, EachWindowOwnsItsAccountPageAndStoresItUnderItsOwnMenuId) {
    TForm& first = Open(678);
    TForm& second = Open(678);
    // Changes the session's current menu id while both windows are open. A page that stored its
    // settings under the session's id, and not its window's, would not find them again under 678.
    Session.Context.MenuId = 641;
    TForm& kept = AccountPage(second);
    AccountPage(first);
    Close(first);

    // The first window is closed by now, so this click fails if the two windows shared one account
    // page.
    Click(kept, "hbtnQuery");
    Type(kept, "edtSecond", "0");
    // Column 2 is 资金帐号名称, behind the date and the account number; it is expected in front when the
    // window is opened again.
    DragColumn(Grid(kept, "dxGroupNetPrice"), 2, 0);
    Close(second);

    TForm& again = AccountPage(Open(678));
    EXPECT_EQ(ShownCaptions(Grid(again, "dxGroupNetPrice")).front(), "资金帐号名称");
    // The period of 0 typed above does not come back; the new window shows 60.
    EXPECT_EQ(Find<TEdit>(again, "edtSecond").Text(), "60");
}

TEST_F(NetPriceControlTest, RightsThatTheServerSendsWithDecimalsShowTheirPages) {
    // Compared as text, 678.0000 and 6781.0 would match neither id and both pages would be hidden.
    Client.AnswerSql("l_menu_id in (678,6781)",
                     ReplyRows({"l_menu_id"}, {{"678.0000"}, {"6781.0"}}));
    TForm& window = Open(678);
    EXPECT_TRUE(Find(window, "tsAssetNetPrice").Visible());
    EXPECT_TRUE(Find(window, "tsGroupNetPrice").Visible());
}

TEST_F(NetPriceControlTest, APageWithoutItsRightIsNeitherShownNorAsked) {
    Revoke(678);
    TForm& accountsOnly = Open(678);
    // With the product right gone the window opens on the account page without a turn to its tab.
    EXPECT_TRUE(OnView(Grid(accountsOnly, "dxGroupNetPrice")));
    EXPECT_FALSE(OnView(Grid(accountsOnly, "dxtlNetPrice")));

    Revoke(6781);
    TForm& nothing = Open(678);
    EXPECT_FALSE(OnView(Grid(nothing, "dxtlNetPrice")));
    // Covers both windows, since the requests were not cleared in between. The single 6883 request
    // below is that of the first window; the one without rights asks nothing.
    EXPECT_THAT(Client.SentTo(6856), IsEmpty());
    EXPECT_EQ(Client.SentTo(6883).size(), 1u);
}
