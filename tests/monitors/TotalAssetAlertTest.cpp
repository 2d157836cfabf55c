/*
 * Drives window 673, which watches total assets on three pages: branches through function 6880,
 * asset groups through 6849 and accounts through 6847. Each page has its own selection box, grid,
 * complaint and notice, and begins to refresh itself only after its first query. Account numbers
 * travel in three fields of limited length, so a long selection is cut up and, if need be, spread
 * over several requests whose rows are put together again.
 */
#include "platform/forms/Menus.h"
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

namespace {

// The pattern row for accounts. Its figures mostly differ, so a value under the wrong caption
// shows up. The last one, 0.14145, is a fraction shown in percent, and 14.145 has to round up to
// 14.15.
constexpr const char* Account =
    "l_workgroup_id=1 vc_workgroup_name=甲 en_total_asset=3000 status=0 en_ratio=5 next_status=1 "
    "en_next_ratio=7 en_last_total_asset=8 en_last_ratio=9 l_last_status=0 en_last_26=11 "
    "l_last_next_status=3 en_last_next_26=13 en_sz_ratio=0.14145";

class TotalAssetAlertTest : public MonitorTest {
protected:
    // The ids are set as text, so they need not be entries of the box. Clearing the requests first
    // makes the counts afterwards those of this query alone.
    void Query(TForm& window, std::string_view box, std::string_view ids) {
        Find<TKvCheckCombo>(window, box).SetText(ids);
        Client.Requests.clear();
        Click(window, "btnQuery");
    }

    /// So many ids of five digits, from 10000 on.
    static std::string ManyIds(int count) {
        TStringList ids;
        for (int id = 10000; id < 10000 + count; ++id)
            ids.push_back(std::to_string(id));
        return Join(ids, ",");
    }

    static std::string IdsIn(const TSentRequest& request) {
        // Joined without a comma, because the list is cut by length and a cut may fall inside a
        // number.
        return request.Value("s_workgroup_id_1") + request.Value("s_workgroup_id_2") +
               request.Value("s_workgroup_id_3");
    }

    const std::string Header = "以下资金帐号状态不正常：\n\r\n\r";
};

} // namespace

TEST_F(TotalAssetAlertTest, EachPageHasItsOwnRequestColumnsAndNotice) {
    // Account 1 has a status today, account 3 only one of the day before, account 2 neither. The
    // notice must name 1 and 3; a next_status of 1, which all three have, is not enough.
    Client.Answer(6847, ReplyLike(Account, {"status=1 l_last_status=2", "l_workgroup_id=2",
                                            "l_workgroup_id=3 l_last_status=4"}));
    // The first status is 0 and the second 3, and one of them is enough for the notice.
    Client.Answer(6880, ReplyLike("l_branch_id=1 vc_branch_name=乙 en_total_asset=3 "
                                  "en_last_total_asset=4 en_begin_invest=5 en_rate_1=6 en_rate_2=7 "
                                  "status_23=0 en_ratio_23=9 next_status_23=1 en_next_ratio_23=11 "
                                  "status_24=3 en_ratio_24=13 next_status_24=4 en_next_ratio_24=15 "
                                  "vc_reserve=备注 en_sz_ratio=0.17"));
    Client.Answer(6849, ReplyLike("l_assetgroup_id=1 vc_assetgroup_name=丙 en_total_asset=3 "
                                  "status=4 en_ratio=5 next_status=5 en_next_ratio=7"));
    const struct {
        const char *Page, *Box, *Grid, *Complaint, *Fields, *Cells;
        TColor Color;
        std::string Notice;
    } cases[] = {
        {"tsBranchTotal", "hccmBranchId", "dxtlBranchTotalAsset", "请选择部门",
         "l_start_date=20240617 l_end_date=20240617 vc_branch_id=1,2 vc_check= l_action_in=1 l_falg=",
         "部门编号=1 部门名称=乙 总资产=3.00 前日资产=4.00 期初投入=5.00 较期初涨跌比例(%)=6.00 "
         "较前日涨跌比例(%)=7.00 期初触发状态=正常 期初触发阀值=9.00 期初即将触发状态=关注 "
         "期初即将触发阀值=11.00 前日触发状态=警戒 前日触发阀值=13.00 前日即将触发状态=严重警戒 "
         "前日即将触发阀值=15.00 提醒事项=备注 股票市值占比(%)=17.00",
         clPurple, "以下部门状态不正常：\n\r\n\r1(乙)\n\r"},
        {"tsAssetGroupTotalAsset", "cboAssetGroup", "dxtlAssetGroupTotalAsset", "请选择资产组",
         "s_assetgroup_id=1,2",
         "资产组编号=1 资产组名称=丙 总资产=3.00 触发状态=严重警戒 触发阀值=5.00 "
         "即将触发状态=客户通知 即将触发阀值=7.00",
         clMaroon, "以下资产组状态不正常：\n\r\n\r1(丙)\n\r"},
        {"TabSheet1", "cboGroup", "dxlGroupAssetAlert", "请选择资金帐号",
         "s_workgroup_id_1=1,2 s_workgroup_id_2= s_workgroup_id_3= l_workgroup_status=-1",
         "资金帐号=1 帐号名称=甲 总资产=3,000.00 触发状态=关注 触发阀值=5.00 即将触发状态=关注 "
         "即将触发阀值=7.00 前日资产=8.00 较前日涨跌比例(%)=9.00 前日触发状态=严重关注 "
         "前日触发阀值=11.00 前日即将触发状态=警戒 前日即将触发阀值=13.00 股票市值占比(%)=14.15",
         clFuchsia, Header + "1(甲)\n\r3(甲)\n\r"},
    };
    TForm& window = Open(673);
    for (const auto& page : cases) {
        TurnTo(window, page.Page);
        // The minute also lets the notice of the previous page close, as the check below accepts a
        // single one.
        Time.Advance(60s); // nothing: a new page waits for its first query
        Click(window, "btnQuery");
        EXPECT_THAT(TakeBoxes(), ElementsAre(page.Complaint));
        Query(window, page.Box, "1,2");
        EXPECT_EQ(Join(FieldsAfterHead(Client.Last()), " "), page.Fields);
        EXPECT_EQ(CaptionedRow(Grid(window, page.Grid)), page.Cells);
        EXPECT_EQ(RowColor(Grid(window, page.Grid), 0), page.Color);
        EXPECT_THAT(NoticeTexts(window), ElementsAre(page.Notice));
    }
    Client.Requests.clear();
    TurnTo(window, "tsBranchTotal");
    Time.Advance(20s);
    EXPECT_EQ(Client.SentTo(6880).size(), 1u) << "a page that has queried goes on";
}

TEST_F(TotalAssetAlertTest, ASelectionTooLongForOneRequestLosesNoAccount) {
    TForm& window = Open(673);
    TdxTreeList& grid = Grid(window, "dxlGroupAssetAlert");
    // 127 numbers of five digits with 126 commas make 761 characters, and ",101" brings them to
    // 765, exactly three fields of 255.
    const std::string fitting = ManyIds(127) + ",101";
    ASSERT_EQ(fitting.size(), 765u);
    Query(window, "cboGroup", fitting);
    ASSERT_EQ(Client.Requests.size(), 1u);
    // The cut falls inside a number: 42 numbers with their commas take 252 characters, so the
    // first field ends in 100 and the second begins with 42, the rest of 10042.
    EXPECT_EQ(Client.Last().Value("s_workgroup_id_2"), fitting.substr(255, 255));
    EXPECT_EQ(IdsIn(Client.Last()), fitting);

    Query(window, "cboGroup", "106," + ManyIds(127) + ",107");
    // The first 128 numbers fill the 765 characters, so 107 moves to a second request. Between
    // requests the list is parted at a comma, not inside a number.
    ASSERT_EQ(Client.Requests.size(), 2u);
    EXPECT_EQ(IdsIn(Client.Requests[0]), "106," + ManyIds(127));
    EXPECT_EQ(IdsIn(Client.Requests[1]), "107");
    EXPECT_THAT(ShownColumn(grid, "资金帐号"), ElementsAre("106", "107"));
    // Two requests, but one notice for the rows of both.
    EXPECT_THAT(NoticeTexts(window), ElementsAre(Header + "106(栖梧一号)\n\r107(栖梧二号)\n\r"));

    // 0 asks for all accounts, so 107 comes back in both replies and must be shown once.
    Query(window, "cboGroup", "0," + ManyIds(127) + ",107");
    EXPECT_EQ(grid.Count(), 11) << "every account once";

    // The selection needs more than one request, and the second fails. That gives one box, and the
    // row from the first request stays.
    Client.Spoil(2, TFault::ServerError);
    Query(window, "cboGroup", "106," + ManyIds(300));
    EXPECT_THAT(TakeBoxes(), ElementsAre("帐号总资产预警查询出错：模拟故障[99]"));
    EXPECT_THAT(ShownColumn(grid, "资金帐号"), ElementsAre("106"));
}

TEST_F(TotalAssetAlertTest, FrozenAccountsComeInWithAllTickedAndGetThresholds) {
    TForm& window = Open(673);
    Click(window, "mniHideWorkGroup");
    const auto& box = Find<TKvCheckCombo>(window, "cboGroup");
    EXPECT_EQ(box.Items().front(), "0|全部");
    EXPECT_EQ(box.Items().back(), "303|归帆一号");
    // The menu item queries by itself, with 0 for all accounts. It sends l_workgroup_status=1,
    // where the ordinary query has -1.
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6847)), " "),
              "s_workgroup_id_1=0 s_workgroup_id_2= s_workgroup_id_3= l_workgroup_status=1");

    TdxTreeList& grid = Grid(window, "dxlGroupAssetAlert");
    EXPECT_EQ(ShownColumn(grid, "触发状态").back(), "客户通知");
    InDialog(window, "btnSet", [](TForm& list) {
        InDialog(list, "hbtnAdd", [](TForm& editor) {
            Tick(editor, "cboGroup", "303");
            // Five levels in falling order, entered in an editor that opens from the list dialog.
            TypeLevels(editor, "kvedtRatio#Group", {"5", "4", "3", "2", "1"});
            Click(editor, "btnSave");
        });
    });
    EXPECT_EQ(TakeBoxes().back(), "阀值设置成功！");
    // The new status has to come with the regular refresh, without a click on btnQuery.
    Time.Advance(20s);
    EXPECT_EQ(ShownColumn(grid, "触发状态").back(), "正常");

    TurnTo(window, "tsBranchTotal");
    TurnTo(window, "tsAssetGroupTotalAsset");
    EXPECT_FALSE(Find<TMenuItem>(window, "mniHideWorkGroup").Visible());
}

TEST_F(TotalAssetAlertTest, ChoicesAreKeptButNotTheHiddenDatesNorAPeriodOfZero) {
    TForm* window = &Open(673);
    Find<TKvCheckCombo>(*window, "hccmBranchId").SetText("2");
    // A stored 0 would leave the next window without refreshing, so it has to come back as 20.
    Type(*window, "hedSecond", "0");
    Close(*window);

    Time.Advance(24h);
    window = &Open(673);
    EXPECT_EQ(Find<TEdit>(*window, "hedSecond").Text(), "20");
    TurnTo(*window, "tsBranchTotal");
    Click(*window, "btnQuery");
    Time.Advance(20s);
    // One request from the button and one from the timer after 20 seconds.
    EXPECT_EQ(Client.SentTo(6880).size(), 2u);
    // The branch is the stored one, while the dates are those of the new day, not the 20240617 on
    // which the window was closed.
    EXPECT_THAT(Join(FieldsAfterHead(Client.Last(6880)), " "),
                StartsWith("l_start_date=20240618 l_end_date=20240618 vc_branch_id=2 "));
}
