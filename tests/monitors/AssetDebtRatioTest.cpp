/*
 * Drives the debt ratio monitor, window 682, from its query to the grid, the notices and the two
 * sibling modules that take over a selected account. Query scripts the reply of call 6879 and
 * clicks the button, after which the tests read captions, colours and notice texts as a user would
 * see them. The clock is simulated, so the refresh timer and the reminder can be tested to the
 * second. Settings outlive a window: tests that close and reopen it rely on what was ticked
 * before.
 */
#include "framework/thresholds/LevelNames.h"
#include "platform/forms/Menus.h"
#include "platform/kvgear/Kvctrls.h"
#include "platform/system/Environment.h"
#include "tests/support/Files.h"
#include "tests/support/MonitorTest.h"

namespace {

class AssetDebtRatioTest : public MonitorTest {
protected:
    /// Opens the window with all accounts and the notices ticked.
    TForm& OpenReady() {
        TForm& window = Open(682);
        Tick(window, "cboGroup", "0");
        Find<TCheckBox>(window, "cbMsgBox").SetChecked(true);
        return window;
    }

    // Each entry of rows makes one row of the reply. The fields it names replace those of the
    // template, and an empty entry is the template itself. The figures run on as 3, 4, 6, 7 and so
    // forth, so that a value under a wrong caption shows.
    void Query(TForm& window, const TStringList& rows) {
        Client.Answer(
            6879,
            ReplyLike("l_workgroup_id=104 vc_workgroup_name=甲 en_enable_balance=3 en_sz_balance=4 "
                      "en_total_asset=1200000 en_begin_invest=6 en_loan_balance=7 "
                      "en_debt_ratio=8000 status=0 en_ratio=10 next_status=1 en_next_ratio=12 "
                      "en_t0_balance=0 l_assetgroup_id=14 vc_assetgroup_name=乙 en_pzbl=16 "
                      "en_ratio_3=17 en_diff_3=18 en_require_bal_3=19 en_ratio_5=20 en_diff_5=21 "
                      "en_require_bal_5=22 en_cw_sz=23.4 l_date=25 vc_property= "
                      "en_loan_bal_noprofit=1000000",
                      rows));
        Time.Advance(12s); // the notices so far close
        Click(window, "btnQuery");
    }

    static TdxTreeList& Accounts(const TForm& window) { return Grid(window, "dxtlAssetDebtRatio"); }
    const std::string Header = "以下资金帐号达到设置值：\n\r\n\r";
};

} // namespace

TEST_F(AssetDebtRatioTest, EveryFigureStandsUnderItsCaptionWithTheCompanysLevelNames) {
    // Level 5 gets its name from the dictionary, and status 9 is shown as beyond that same level,
    // so the new name must appear in both.
    Server.Execute(
        "update dictionary set vc_caption = '平仓' where l_key = 700001 and c_value = '5'");
    TForm& window = OpenReady();
    Choose(window, "hcmbCalWay", "2");
    Query(window, {"status=5 en_t0_balance=13", "status=9 en_total_asset=1600000",
                   "status=7 en_loan_bal_noprofit=0 en_total_asset=-5", "next_status=5"});
    EXPECT_EQ(Client.Last(6879).Form, TPutForm::Call);
    EXPECT_EQ(Client.Last(6879).Names.front(), "version");
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6879)), " "),
              "s_workgroup_id=0 l_workgroup_status=-1 l_cal_way=2 l_date=20240617");
    TdxTreeList& grid = Accounts(window);
    EXPECT_EQ(
        CaptionedRow(grid),
        "资金账号=104 账号简称=甲 可用资金=3.00 持仓市值=4.00 资产总额=1,200,000.00 "
        "期初投入=6.00 贷款负债=7.00 资产负债比(%)=8,000.00% 当前状态=平仓 触发阀值(%)=10.00% "
        "即将触发状态=关注 即将触发阀值(%)=12.00% T+0借款余额=13.00 资产组编号=14 "
        "资产组名称=乙 配资比例(%)=16.00% 警戒阀值(%)=17.00% 警戒差值(%)=18.00% "
        "应追加资金(预警)=19.00 客户通知阀值(%)=20.00% 客户通知差值(%)=21.00% "
        "应追加资金(止损)=22.00 仓位=23.4% 需追加资金=300,000.00 日期=25");
    EXPECT_THAT(ShownColumn(grid, "当前状态"), ElementsAre("平仓", "超出平仓", "未知", "正常"));
    // The figures fit one and a half times the loan less the assets: 1,500,000 - 1,200,000 =
    // 300,000. Assets of 1,600,000 leave nothing to add, and the result stops at zero. Without a
    // loan it is zero as well, even for assets of -5, where the same sum would give 5.
    EXPECT_THAT(ShownColumn(grid, "需追加资金"),
                ElementsAre("300,000.00", "0.00", "0.00", "300,000.00"));
    // Standing at level 5 paints a row red. Having it merely as the next level, as in the last
    // row, does not.
    EXPECT_THAT(RowColors(grid), ElementsAre(clRed, clBlack, clBlack, clBlack));
}

TEST_F(AssetDebtRatioTest, ALevelThatTheCompanyHasNotNamedKeepsItsStandardName) {
    Server.Execute("delete from dictionary where l_key = 700001 and c_value = '5'");
    TForm& window = OpenReady();
    Query(window, {"status=5", "status=9"});
    EXPECT_THAT(ShownColumn(Accounts(window), "当前状态"), ElementsAre("客户通知", "超出客户通知"));
}

TEST_F(AssetDebtRatioTest, StatusesAreReadAsEveryIntegerOfAReply) {
    TForm& window = OpenReady();
    Click(window, "chkAlert");
    // Numbers may arrive with decimals. 5.0000 must still match level 5, and 0.0000 must count as
    // not triggered, so that chkAlert hides the third row.
    Query(window, {"status=5.0000", "status=9.0000", "status=0.0000"});
    EXPECT_THAT(ShownColumn(Accounts(window), "当前状态"), ElementsAre("客户通知", "超出客户通知"));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(AssetDebtRatioTest, TheFiltersDecideWhichRowsShow) {
    TForm& window = OpenReady();
    // The ticks add up from case to case. G6 falls under chkUmbrella and 5 under chkStruct; with
    // both ticked, either kind shows. chkAlert then drops account 2, whose status is 0, so the
    // fourth case has nothing left. The last case has chkAlert alone and shows 1 and 3.
    const struct {
        const char* Toggled;
        TStringList Shown;
    } cases[] = {
        {"chkUmbrella", {"2"}}, {"chkStruct", {"2", "3"}},   {"chkAlert", {"3"}},
        {"chkStruct", {}},      {"chkUmbrella", {"1", "3"}},
    };
    for (const auto& [toggled, shown] : cases) {
        Click(window, toggled);
        Query(window, {"l_workgroup_id=1 status=1", "l_workgroup_id=2 vc_property=G6",
                       "l_workgroup_id=3 vc_property=5 status=2"});
        EXPECT_EQ(ShownColumn(Accounts(window), "资金账号"), shown) << toggled;
        // Account 2 has not triggered, so it raises no notice when it shows alone.
        EXPECT_EQ(NoticesOf(window).empty(), shown.empty() || shown == TStringList{"2"});
    }
}

TEST_F(AssetDebtRatioTest, TheT0ReminderNeedsItsColumnAndItsTime) {
    const TStringList rows{"status=1 en_t0_balance=2500"};
    const std::string level = Header + "104(甲)\n\r";
    TForm* window = &OpenReady();
    // It is three o'clock and 2,500 is owed, yet no reminder comes, because the T+0借款余额 column is
    // still hidden.
    Time.SetTime(150000);
    Query(*window, rows);
    EXPECT_THAT(NoticeTexts(*window), ElementsAre(level));

    Accounts(*window).SetColumnVisible(ColumnOf(Accounts(*window), "T+0借款余额"), true);
    InDialog(*window, "KvBitBtn1", [](TForm&) {});
    EXPECT_TRUE(OnView(Find(*window, "kvedtT0Time")));
    Close(*window);

    window = &Open(682);
    // Each Query moves the clock on by 12 seconds: 14:29:52 is too early for the reminder,
    // 14:30:04 is not.
    Time.SetTime(142940);
    Query(*window, rows);
    EXPECT_THAT(NoticeTexts(*window), ElementsAre(level));
    Query(*window, rows);
    EXPECT_THAT(NoticeTexts(*window), ElementsAre(level + "104(甲存在T+0借款余额:2,500.00)\n\r"));

    // Only rows that triggered: a due loan is such a trigger, at any level.
    Click(*window, "chkAlert");
    Query(*window, {"status=0 en_t0_balance=2500", "l_workgroup_id=105 status=0"});
    EXPECT_THAT(ShownColumn(Accounts(*window), "资金账号"), ElementsAre("104"));
    EXPECT_THAT(NoticeTexts(*window), ElementsAre(Header + "104(甲存在T+0借款余额:2,500.00)\n\r"));
}

TEST_F(AssetDebtRatioTest, AFailedCallEmptiesTheGridAndABadRowEndsIt) {
    TForm& window = OpenReady();
    Query(window, {"", "status=x", ""});
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("取资产负债比信息出错：")));
    // The row before the bad one stays, and the good one after it is not added.
    EXPECT_EQ(Accounts(window).Count(), 1);

    Client.Answer(6879, ServerError(3, "忙"));
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(),
                ElementsAre(AllOf(HasSubstr("忙"), Not(HasSubstr("取资产负债比信息出错")))));
    EXPECT_EQ(Accounts(window).Count(), 0);
}

TEST_F(AssetDebtRatioTest, ItRefreshesItselfOnlyWhileThatIsTickedAndNeverAtOpening) {
    TForm* window = &Open(682);
    Click(*window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("请选择资金帐号"));
    Tick(*window, "cboGroup", "101");
    // Two minutes bring no request, since chkAutoRefresh is not ticked yet.
    Time.Advance(120s);
    EXPECT_THAT(Client.SentTo(6879), IsEmpty());
    Click(*window, "chkAutoRefresh");
    Close(*window);

    window = &Open(682);
    EXPECT_EQ(Client.SentTo(6879).size(), 1u);
    Time.Advance(60s);
    EXPECT_EQ(Client.SentTo(6879).size(), 2u);

    InDialog(*window, "btnSet", [&](TForm& list) {
        EXPECT_EQ(CurrentAlertKinds, "43,");
        // The timer is held while the list is open and CurrentAlertKinds is set. Closing the list
        // must end both, or the refresh below would not come.
        Time.Advance(120s);
        EXPECT_EQ(Client.SentTo(6879).size(), 2u);
        InDialog(list, "hbtnAdd", [](TForm& editor) {
            Tick(editor, "cboGroup", "101");
            Type(editor, "kvedtRatio5Group", "500");
            Click(editor, "btnSave");
        });
    });
    EXPECT_EQ(TakeBoxes().back(), "阀值设置成功！");
    EXPECT_EQ(CurrentAlertKinds, "");
    Time.Advance(60s);
    EXPECT_THAT(RowColors(Accounts(*window)), ElementsAre(clRed));
}

TEST_F(AssetDebtRatioTest, TheSelectedAccountIsHandedToTheSiblingModules) {
    TForm& window = OpenReady();
    const auto clickBoth = [&] {
        Click(window, "btnClearanceSale");
        Click(window, "mniRisk");
        return TakeBoxes();
    };
    // Each in a folder of its own: a library that was loaded once stays so.
    std::deque<TTemporaryFolder> folders;
    // A deque grows without moving its elements, so the earlier folders stay in place. The second
    // name is in upper case while the messages say rw_peril.dll: the lookup must not depend on
    // case.
    const auto install = [&](const std::string& bytes) {
        SetHostDirectory(folders.emplace_back().Path);
        for (const char* name : {"rw_trademgr.dll", "RW_PERIL.DLL"})
            WriteBytes(HostDirectory() + name, bytes);
    };
    Query(window, {"l_workgroup_id=999", "l_workgroup_id=201"});
    EXPECT_THAT(clickBoth(), ElementsAre("请选择一条记录！", "请选择一条记录！"));
    // Account 999 is unknown. The sale stops at the missing library, the risk module at the
    // account.
    ClickRow(Accounts(window), 0);
    EXPECT_THAT(clickBoth(),
                ElementsAre("当前目录下不存在rw_trademgr.dll文件！", "资金帐号或者部门不存在！"));

    ClickRow(Accounts(window), 1);
    const std::string home = HostDirectory();
    // Three stages follow: bytes that do not load, a library that loads but does not take the
    // account over, and one that does.
    install("no library");
    EXPECT_THAT(clickBoth(), ElementsAre("加载rw_trademgr.dll失败！", "加载rw_peril.dll失败！"));
    install(ReadBytes(EMPTY_LIBRARY));
    EXPECT_THAT(clickBoth(), ElementsAre("请到新清仓卖出界面下达委托！", "请到风控参数界面查询！"));
    install(ReadBytes(SIBLING_LIBRARY));
    EXPECT_THAT(clickBoth(), IsEmpty());
    // The hand-over must leave the session on the monitor's own menu.
    EXPECT_EQ(int{Session.Context.MenuId}, 682);

    // Rights are looked up at the click, so a window that is already open loses them at once.
    // AuxList still holds just the two earlier hand-overs, which shows that neither module was
    // called again.
    Server.Execute("delete from oprights where l_menu_id in (382, 4042)");
    EXPECT_THAT(clickBoth(),
                ElementsAre("没有新清仓卖出【382】的菜单权限！", "没有帐号风控设置的菜单权限！"));
    EXPECT_THAT(*Session.Context.AuxList,
                ElementsAre("ClearanceSale 201, own handle", "WorkGroupRisk 2 201, own handle"));
    // The host directory outlasts this test's folders and must not stay on one of them.
    SetHostDirectory(home);

    // A window opened without the right hides both ways to the sale instead of refusing the click.
    TForm& withoutRight = Open(682);
    EXPECT_FALSE(Find(withoutRight, "btnClearanceSale").Visible());
    EXPECT_FALSE(Find<TMenuItem>(withoutRight, "mniClearanceSale").Visible());
}
