/*
 * Exercises window 663, which queries holdings with 6835, colours and announces those that cross a
 * stop price, and stores settings with 6836. The tests script the holdings, let a click or the
 * simulated timer query them, and read the result from grids, notices, sounds and message boxes.
 * Settings reach 6836 either from the dialog or row by row from an imported workbook or table, and
 * the tests compare the values sent. Alerts already announced and codes already reported as
 * unpriced are remembered between queries, so the order of the replies within a test matters.
 */
#include "platform/kvgear/Kvctrls.h"
#include "platform/system/Registry.h"
#include "services/reference/Switches.h"
#include "tests/support/BoxSteps.h"
#include "tests/support/Files.h"
#include "tests/support/MonitorTest.h"
#include "tests/support/StopLossRows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const std::string Workbook = FIXTURE_DIR "/stop-loss.xls";
const std::string Table = FIXTURE_DIR "/stop-loss.dbf";

class StockLossTest : public MonitorTest {
protected:
    // The answer stays in force for later queries, those of the timer included, until another one
    // replaces it.
    void Reply(const std::vector<TFieldValues>& rows) { Client.Answer(6835, StopLossReply(rows)); }
    // A holding that is not told otherwise has a last price of 10, so a loss price of 11 lies
    // above it and counts as crossed. A profit price has to lie below it instead, for example at
    // 9.
    static TFieldValues Crossing(const char* code, const char* field, const char* price = "11") {
        return {{"vc_stock_code", code}, {field, price}};
    }
    /// A holding whose prices cannot be judged.
    static TFieldValues Unpriced(const std::string& code, const char* account = "101") {
        // The blank last price is what prevents a judgement. The account tells apart several
        // holdings of one code.
        return {{"vc_stock_code", code}, {"l_workgroup_id", account}, {"en_last_price", ""}};
    }
    // The codes are given already joined by the list mark. The header names the page, and the
    // default is that of the project page.
    static std::string UnpricedBox(std::string_view codes,
                                   std::string_view header = "项目股票止损预警") {
        return Concat(header, "查询出错：证券", codes, "的价格不是有效的数值，未作止损判断");
    }
    static TdxTreeList& Projects(const TForm& window) {
        return Grid(window, "dxtlProjectStockLoss");
    }
    /// The titles of the notices that a query brings, which are closed again.
    static TStringList Announced(TForm& window) {
        Click(window, "btnQuery");
        const TStringList titles = NoticeTitles(window);
        // Closing the notices here means that the next call reports only what its own query
        // raised.
        for (TForm* notice : NoticesOf(window))
            Close(*notice);
        return titles;
    }
    /// The values behind the head of each request that stored a setting.
    TStringList Saved() const {
        TStringList saved;
        // The first four values are the head and are skipped, so a request must hold at least that
        // many. The rest is joined in the order sent, which makes a position in the text stand for
        // a field.
        for (const TSentRequest& request : Client.SentTo(6836))
            saved.push_back(Join({request.Values.begin() + 4, request.Values.end()}, ","));
        return saved;
    }
    /// The boxes that it brings.
    TStringList Import(TForm& window, const std::string& file) {
        // Forgetting earlier requests makes Saved() afterwards list this import alone. The file
        // has to be set before the click, because the click is what asks for it.
        Client.Requests.clear();
        FileToChoose = file;
        Click(window, "btnImport");
        return TakeBoxes();
    }
    static std::string Imported(const std::string& file) { return "文件'" + file + "'导入成功！"; }
    static std::string NoneImported(const std::string& file) {
        return "文件'" + file + "'没有导入任何数据，请检查！";
    }
    /// The box of a workbook whose rows stop at a blank kind in row 7, with a row below it.
    static std::string StoppedAtRow7(const std::string& file) {
        return "文件'" + file + "'第7行类型为空，导入到此为止，第8行未导入！";
    }
};

} // namespace

TEST_F(StockLossTest, ASavedSettingChangesTheRowAndRaisesItsNotice) {
    TForm& window = Open(663);
    Tick(window, "cboProject", "21");
    EXPECT_THAT(Announced(window), IsEmpty());
    EXPECT_THAT(Sounds, IsEmpty());

    // The click selects the first row and Down moves to the second, so Return must open the dialog
    // for the row the keyboard reached and not for the one clicked.
    ClickRow(Projects(window), 0);
    Press("Down");
    InDialog([] { Press("Return"); },
             [](TForm& dialog) {
                 Type(dialog, "edtProjectLossPrice", "99");
                 // The typed sign and the thousands separator are both dropped: -1,500 is sent as
                 // 1500.
                 Type(dialog, "edtProjectAbsolute", "-1,500");
                 Click(dialog, "btnSave");
             });
    EXPECT_EQ(Client.Last(6836).Form, TPutForm::Inline);
    // Values that were not typed come from the row, such as the estimate 98.100. A project setting
    // sends -2 as its account, -1 as its asset group and 2 as l_action_in.
    EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6836)), " "),
              "l_branch_id=2 c_exchange_type=1 vc_stock_type=B vc_stock_code=019902 "
              "en_estimate_price=98.100 en_loss_percent=18 en_profit_percent=17 l_project_id=21 "
              "l_workgroup_id=-2 en_pre_loss_percent=14 en_loss_price=99 en_profit_price=0.000 "
              "en_pre_profit_percent=12 en_absolute_balance=1500 en_alert_loss_percent=9 "
              "en_alert_profit_percent=8 l_assetgroup_id=-1 l_action_in=2");
    // No query is clicked after the save. The dialog's success alone makes the monitor query
    // again, which shows 99.000 and raises the notice.
    EXPECT_EQ(ShownColumn(Projects(window), "设置止损价格").at(1), "99.000");
    EXPECT_THAT(NoticeTexts(window), ElementsAre(HasSubstr("设置止损价：99")));
}

TEST_F(StockLossTest, EachPageSendsItsOwnBoxesAndTheyAreRemembered) {
    TForm* window = &Open(663);
    TurnTo(*window, "tsAssetGroupStock");
    Tick(*window, "cboAssetGroup", "51");
    TurnTo(*window, "tsStock");
    Tick(*window, "cboBranch", "1");
    Tick(*window, "cboProject", "11");
    Tick(*window, "cboWorkgroup", "101,102");
    EXPECT_EQ(Find<TKvCheckCombo>(*window, "cboWorkgroup").Items().size(), 3u);
    Click(*window, "chkLossset");
    Type(*window, "edtDayNum", "7");
    // Closing is what stores the boxes, and the second window has to send them without being told
    // again.
    Close(*window);

    window = &Open(663);
    // Without rows there is nothing to announce, so only the requests matter in the loop.
    Reply({});
    const std::pair<const char*, const char*> cases[] = {
        {"tsProjectStockLoss", "vc_branch_id=1 l_cost_price=0 vc_project_id=11 vc_workgroup_id= "
                               "vc_assetgroup_id= l_action_in=2"},
        {"tsStock", "vc_branch_id=1 l_cost_price=0 vc_project_id=11 vc_workgroup_id=101,102 "
                    "vc_assetgroup_id= l_action_in=0"},
        {"tsAssetGroupStock", "vc_branch_id= l_cost_price=1 vc_project_id= vc_workgroup_id= "
                              "vc_assetgroup_id=51 l_action_in=1"},
        {"tsBranchStockLoss", "vc_branch_id=1 l_cost_price=0 vc_project_id= vc_workgroup_id= "
                              "vc_assetgroup_id= l_action_in=3"},
    };
    // A remembered box is sent only by the pages that use it: the accounts 101,102 appear for
    // tsStock and stay blank on the project page, although both are restored. The asset group page
    // alone sends a cost price flag of 1 by itself.
    for (const auto& [page, fields] : cases) {
        TurnTo(*window, page);
        Click(*window, "btnQuery");
        EXPECT_EQ(Join(FieldsAfterHead(Client.Last(6835)), " "),
                  Concat(fields, " l_start_date=20240617 l_flag=1 l_day_num=7 l_bonus_profit=0"));
        EXPECT_EQ(Find(*window, "chkBonusCheck").Enabled(), Contains(page, "AssetGroup"));
    }
    // The loop ends on the branch page, where the bonus box is disabled until the cost price is
    // ticked. Unticking the cost price has to clear the bonus box too, or a disabled box would go
    // on sending 1.
    Click(*window, "chkCostPrice");
    Click(*window, "chkBonusCheck");
    Click(*window, "btnQuery");
    EXPECT_EQ(Client.Last(6835).Value("l_bonus_profit"), "1");
    Click(*window, "chkCostPrice");
    EXPECT_FALSE(Find<TCheckBox>(*window, "chkBonusCheck").Checked());
}

TEST_F(StockLossTest, EveryFigureStandsUnderItsCaptionAndOtherTypesAreLeftOut) {
    // The bar inside the name is plain text and has to reach the cell uncut.
    TFieldValues figures{{"vc_stock_name", "東|億"}};
    // The fields get consecutive numbers, from 21 for the estimate to 43 for the cost price. As no
    // two are equal, a column bound to the wrong field shows up at once: 止损价格 must show 24, the
    // fourth number.
    for (int value = 21;
         const std::string& field :
         Split("estimate_price,loss_percent,profit_percent,loss_price,profit_price,"
               "alert_loss_percent,alert_profit_percent,alert_loss_price,alert_profit_price,"
               "pre_loss_percent,pre_profit_percent,pre_loss_price,pre_profit_price,loss_price_set,"
               "profit_price_set,percent,close_price,max_last_price,loss_price_1,pre_loss_price_1,"
               "absolute_balance,fxed,cost_price",
               ','))
        figures["en_" + field] = std::to_string(value++);
    // The second holding has type A, which the ticks 1,2 leave out. This is why the grids below
    // count one row.
    Reply({figures, {{"vc_stock_type", "A"}}});
    TForm& window = Open(663);
    Tick(window, "kvchckStocktype", "1,2");
    const auto shown = [&](const char* page, const char* name) {
        TurnTo(window, page);
        Announced(window);
        const TdxTreeList& grid = Grid(window, name);
        EXPECT_EQ(grid.Count(), 1);
        std::string cells;
        // Captions and cells are read together, column by column, so the text also fixes the
        // column order and the number format: the quantity is 1,000 on the stock page but 1000 on
        // the asset group page.
        for (int column = 0; column < grid.ColumnCount(); ++column)
            cells +=
                Concat(grid.ColumnAt(column).Caption, '=', grid.GetDisplayValue(0, column), ' ');
        return cells;
    };
    EXPECT_EQ(shown("tsStock", "dxtlStockLoss"),
              "项目编号=11 项目简称=项 资金帐号=101 帐号简称=帐 交易类别=上海A股 证券类别=股票 "
              "证券代码=609101 证券名称=東|億 持仓量=1,000 最新价=10.000 证券估值=21.000 "
              "止损比例%=22 止盈比例%=23 止损价格=24.000 止盈价格=25.000 买卖方向=买入 "
              "止损警戒比例%=26 止盈警戒比例%=27 止损警戒价格=28.000 止盈警戒价格=29.000 "
              "止损预警比例%=30 止盈预警比例%=31 止损预警价格=32.000 止盈预警价格=33.000 "
              "设置止损价格=34.000 设置止盈价格=35.000 盈亏比例%=36 前日收盘价=37.000 "
              "t个交易日内最高收盘价=38.000 止损价△=39.000 止损预警价△=40.000 "
              "止损绝对值(盈亏金额)=41.00 颜色=8 风险额度=42.000 ");
    EXPECT_THAT(shown("tsBranchStockLoss", "dxtlBranchStockLoss"),
                StartsWith("部门编号=1 部门简称=部 交易类别="));
    // The earlier pages sounded as well, because the loss price 24 lies above the last price 10.
    // Clearing leaves the sound of the asset group page alone.
    Sounds.clear();
    EXPECT_EQ(shown("tsAssetGroupStock", "dxtlAssetGroup"),
              "资产组号=51 资产组名称=组 交易类别=上海A股 证券类别=股票 证券代码=609101 "
              "证券名称=東|億 持仓量=1000 最新价=10.000 成本价=43.000 止损比例%=22 止损价格=24.000 "
              "风险额度=42.000 ");
    EXPECT_EQ(RowColor(Grid(window, "dxtlAssetGroup"), 0), clGreen);
    EXPECT_THAT(Sounds, ElementsAre("msgsound")) << "an asset group sounds without a notice";
}

TEST_F(StockLossTest, AnAlertIsAnnouncedOnceAndItsNotifierGoesWithItsNotice) {
    TForm& window = Open(663);
    // A notice brings a component owned by the window. The count must be back at this value once
    // the notices are closed, or a window left open all day would keep gathering them.
    const std::size_t components = window.Components().size();
    // Four holdings yield two notices: the repeated A counts once, the plain holding crosses
    // nothing, and B is the second.
    Reply({Crossing("A", "en_pre_loss_price"),
           Crossing("A", "en_pre_loss_price"),
           {},
           Crossing("B", "en_loss_price")});
    EXPECT_THAT(Announced(window), ElementsAre("项目止损(1/2)条", "项目止损(2/2)条"));
    EXPECT_EQ(window.Components().size(), components);

    Sounds.clear();
    EXPECT_THAT(Announced(window), IsEmpty());
    EXPECT_EQ(Sounds.size(), 1u) << "one sound, however many alerts stand";

    // A was announced for its pre-loss price. Crossing the loss price is a different alert, so it
    // is announced anew.
    Reply({Crossing("A", "en_loss_price")});
    // The first step lets the timer query once. The hour after it brings many more queries, which
    // neither close the notice nor add another.
    Time.Advance(30s);
    Time.Advance(3600s);
    EXPECT_THAT(NoticeTitles(window), ElementsAre("项目止损(1/1)条")) << "it waits to be closed";
}

TEST_F(StockLossTest, AlertsWaitForTheSwitchAndTakeTheColoursOfTheGrid) {
    const TRegistryKey colors(RegistryRoot + "frmStockLoss\\DXTLSTOCKLOSS");
    // Level 8 has the stored colour 255, which is red, while level 7 has a value but no colour and
    // is shown in blue. A text without a level of its own, as for C, is black.
    colors.WriteString("Values", "8|7|");
    colors.WriteString("Colors", "255|");
    SetSwitch(4, 25, false);
    TForm& window = Open(663);
    Reply({Crossing("A", "en_loss_price"), Crossing("B", "en_pre_loss_price"),
           Crossing("C", "en_profit_price", "9")});
    // With the switch off the three alerts are found but held back.
    EXPECT_THAT(Announced(window), IsEmpty());

    SetSwitch(4, 25, true);
    // Switches are kept once read, so the new value counts only after they are cleared.
    Switches().Clear();
    // This reply has no rows. The three notices that follow are therefore the alerts held since
    // the first query, and their titles take the name of the page now in front.
    Reply({});
    TurnTo(window, "tsStock");
    Click(window, "btnQuery");
    EXPECT_THAT(NoticeTitles(window),
                ElementsAre("帐号止损(1/3)条", "帐号止损(2/3)条", "帐号止损(3/3)条"));
    std::vector<QColor> shown;
    for (TForm* notice : NoticesOf(window))
        shown.push_back(Find(*notice, "lblText").Widget()->palette().windowText().color());
    EXPECT_THAT(shown, ElementsAre(QColor(Qt::red), QColor(Qt::blue), QColor(Qt::black)));
}

TEST_F(StockLossTest, TheOptionalRulesFollowTheirSettings) {
    // Each holding meets one optional rule and no other.
    const std::vector<TFieldValues> holdings{
        {{"vc_stock_code", "zyjj"}, {"en_alert_profit_price", "9"}},
        {{"vc_stock_code", "zsjj"}, {"en_alert_loss_price", "11"}},
        {{"vc_stock_code", "Trzsbl"}, {"en_close_price", "9"}, {"en_loss_price_1", "9.5"}},
        {{"vc_stock_code", "Trzsyj"}, {"en_close_price", "9"}, {"en_pre_loss_price_1", "9.5"}},
        {{"vc_stock_code", "zsjdz"}, {"en_cost_price", "12"}, {"en_absolute_balance", "1500"}},
    };
    struct TCase {
        const char* Setting;
        bool DayRules, FirstBuy, AlertPrices, Absolute;
        const char* Levels;
        const char* Alerted;
    };
    // Setting 9027 and switch 2/32 lead to the same result, as either one turns the day rules on.
    // The levels stand in the order of the holdings, with a dash for a row without one.
    const TCase cases[] = {
        {"none", false, false, false, false, "- - - - -", ""},
        {"9027", true, false, false, false, "- - 8 7 -", "Trzsbl Trzsyj"},
        {"2/32", false, true, false, false, "- - 8 7 -", "Trzsbl Trzsyj"},
        {"2/34", false, false, true, false, "3 6 - - -", "zyjj zsjj"},
        {"止损绝对值预警", false, false, false, true, "- - - - 8", "zsjdz"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Setting);
        Server.Execute(Concat("update sysconfig set str_config = '", test.DayRules ? "1" : "0",
                              "' where config_id = 9027"));
        SetSwitch(2, 32, test.FirstBuy);
        SetSwitch(2, 34, test.AlertPrices);
        // The settings are written behind the program's back, so its kept copies are cleared
        // before the window opens and reads them.
        Switches().Clear();
        TForm& window = Open(663);
        // The box is remembered from the window of the previous case, so it is clicked only where
        // its state differs from the one wanted.
        if (Find<TCheckBox>(window, "chkAbsolut").Checked() != test.Absolute)
            Click(window, "chkAbsolut");
        Reply(holdings);
        Click(window, "btnQuery");

        TStringList levels;
        for (const std::string& line : Projects(window).Lines()) {
            const std::string level = Projects(window).GetFieldByName(line, "color");
            levels.push_back(level.empty() ? "-" : level);
        }
        EXPECT_EQ(Join(levels, " "), test.Levels);
        TStringList alerted;
        // Notices are matched by the code in their text and not counted, so a failure names the
        // rule that was announced wrongly or left out.
        for (const std::string& text : NoticeTexts(window))
            for (const TFieldValues& holding : holdings)
                if (Contains(text, Concat("证券代码：", holding.at("vc_stock_code"))))
                    alerted.push_back(holding.at("vc_stock_code"));
        EXPECT_EQ(Join(alerted, " "), test.Alerted);
        // The next case opens a new window and must not find notices of this one.
        for (TForm* notice : NoticesOf(window))
            Close(*notice);
        Close(window);
    }
}

TEST_F(StockLossTest, HoldingsWithoutPricesAreNamedAndTheOthersAnnounced) {
    TForm& window = Open(663);
    Time.Advance(60s);
    EXPECT_THAT(Client.SentTo(6835), IsEmpty()) << "the timer waits for the first query";
    Reply({{}, {}, {}, {}});
    Click(window, "btnQuery");

    // B has no prices at all, while C below has a last price but a loss price that is no number.
    // Both kinds end up in the same box.
    TFieldValues unlisted{{"vc_stock_code", "B"}, {"en_last_price", ""}, {"en_close_price", ""}};
    Reply({Crossing("A", "en_loss_price"), unlisted, Crossing("C", "en_loss_price", "无")});
    EXPECT_THAT(Announced(window), ElementsAre("项目止损(1/1)条"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("项目股票止损预警查询出错：证券B、C的价格不是有效的数值，"
                                         "未作止损判断"));
    EXPECT_THAT(ShownColumn(Projects(window), "最新价"), ElementsAre("10.000", "", "10.000"));
    // A blank price is shown as 0.000, yet text that is no number is shown as it came, so the user
    // can see the reason.
    EXPECT_THAT(ShownColumn(Projects(window), "止损价格"), ElementsAre("11.000", "0.000", "无"));
    TStringList levels;
    for (int row = 0; row < Projects(window).Count(); ++row)
        levels.push_back(
            Projects(window).GetFieldByName(Projects(window).Lines().at(row), "color"));
    // Rows that could not be judged have no level and so look like rows without an alert. The box
    // is what tells them apart.
    EXPECT_THAT(levels, ElementsAre("8", "", ""));

    Client.Answer(6835, ServerError(3, "忙"));
    // Five minutes pass while the error is on screen. Only one box may result, so the timer must
    // not query and fail again behind it.
    WhileBoxIsOpen = [&] { Time.Advance(300s); };
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("项目股票止损预警查询出错：忙[3]"));
    EXPECT_EQ(Projects(window).Count(), 3) << "a failed request keeps the rows";

    // A was announced by the first of these queries and is still known after the failed one, so
    // the count is 1/1 and not 2.
    Reply({Crossing("A", "en_loss_price"), Crossing("B", "en_loss_price")});
    EXPECT_THAT(Announced(window), ElementsAre("项目止损(1/1)条"))
        << "B's alert, once it has prices";
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(StockLossTest, IdsThatTheServerSendsWithDecimalsAreSavedAsTheirIntegers) {
    // The list and the rows both carry ids such as 52.0000. The dialog has to find the group in
    // spite of the decimals and send 52, as a server field for integers would be given.
    Client.AnswerSql("assetgroup", ReplyRows({"l_assetgroup_id", "vc_assetgroup_name"},
                                             {{"51.0000", "甲"}, {"52.0000", "乙"}}));
    Reply({{{"l_assetgroup_id", "52.0000"}, {"en_loss_percent", "5"}}});
    TForm& window = Open(663);
    TurnTo(window, "tsAssetGroupStock");
    Click(window, "btnQuery");
    ClickRow(Grid(window, "dxtlAssetGroup"), 0);
    InDialog(window, "btnSet", [&](TForm& dialog) { Click(dialog, "btnSave"); });
    // The last two values are the asset group and l_action_in, so the ending stands for group 52
    // on the asset group page.
    ASSERT_THAT(Saved(), ElementsAre(testing::EndsWith(",52,1")));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(StockLossTest, TheProjectPagesRightCountsAlsoWithDecimals) {
    // The rights query is answered with 6631.0000. Compared as text it would not equal 6631, and
    // the page would stay hidden.
    Client.AnswerSql("l_menu_id IN (6631)", ReplyRows({"l_menu_id"}, {{"6631.0000"}}));
    EXPECT_TRUE(Find(Open(663), "tsProjectStockLoss").Visible());
}

TEST_F(StockLossTest, TheBoxNamesEachUnpricedCodeOnceAndTenAtMost) {
    TForm& window = Open(663);
    TurnTo(window, "tsStock");
    // B is unpriced in three accounts and C in one. The box lists them once each in the order of
    // their first appearance, and A has its prices and is left out.
    Reply({Unpriced("B", "101"), Unpriced("C", "101"), Unpriced("B", "102"),
           Crossing("A", "en_loss_price"), Unpriced("B", "103")});
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(UnpricedBox("B、C", "资金帐号股票止损预警")));
    // Taking the texts does not close this box. It stays open beside the window, which the next
    // steps rely on.
    ASSERT_EQ(OpenBoxes().size(), 1u);
    const QWidget* const first = OpenBoxes().front();

    std::vector<TFieldValues> many;
    // Codes 10 to 34 make 25 securities with two holdings each, so 50 rows. Ten codes are named
    // and the rest is counted by code, 15, and not by row.
    for (int code = 10; code < 35; ++code)
        for (const char* account : {"101", "102"})
            many.push_back(Unpriced("S" + std::to_string(code), account));
    Reply(many);
    Click(window, "btnQuery");
    const std::string named = UnpricedBox(
        "S10、S11、S12、S13、S14、S15、S16、S17、S18、S19及其他15只证券", "资金帐号股票止损预警");
    EXPECT_THAT(TakeBoxes(), ElementsAre(named));
    ASSERT_THAT(OpenBoxTexts(), ElementsAre(named)) << "the new text replaces the box";
    EXPECT_EQ(OpenBoxes().front(), first) << "in the box itself, which is not made anew";
    const QWidget& box = *OpenBoxes().front();
    // The limit of ten keeps the text short, and here the whole frame has to fit on the screen.
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(box.frameGeometry()));
    EXPECT_EQ(box.windowTitle().toStdString(), "错误");
}

TEST_F(StockLossTest, TheBoxIsRaisedAgainOnlyWhenThePagesUnpricedCodesChange) {
    TForm& window = Open(663);
    Reply({Unpriced("B"), Unpriced("C")});
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(UnpricedBox("B、C")));

    struct TStep {
        const char* Ticks;
        TScriptedReply Reply;
        TStringList Boxes;
    };
    // The codes are compared as a set, so another order or a second account changes nothing. A
    // failed query shows its own error but leaves the remembered codes alone. Once all are priced
    // the memory is empty, and that is why B counts as new in the last step.
    const TStep steps[] = {
        {"the same codes", StopLossReply({Unpriced("C"), Unpriced("B", "102"), Unpriced("B")}), {}},
        {"a failed query", ServerError(3, "忙"), {"项目股票止损预警查询出错：忙[3]"}},
        {"the same codes after the failure", StopLossReply({Unpriced("B"), Unpriced("C")}), {}},
        {"a code fewer", StopLossReply({Unpriced("B")}), {UnpricedBox("B")}},
        {"all priced", StopLossReply({{}}), {}},
        {"the code again", StopLossReply({Unpriced("B")}), {UnpricedBox("B")}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Ticks);
        Client.Answer(6835, step.Reply);
        // The timer and not a click runs these steps, so the rule is tested where a repeated box
        // would disturb most.
        Time.Advance(30s);
        EXPECT_THAT(TakeBoxes(), testing::ElementsAreArray(step.Boxes));
        // Once all are priced, the box names nothing that stands.
        EXPECT_EQ(OpenBoxTexts().empty(), step.Ticks == std::string_view("all priced"));
    }

    // The project page already reported B, but the stock page has a memory of its own and reports
    // it again. Turning back must not have reset the first one.
    TurnTo(window, "tsStock");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(UnpricedBox("B", "资金帐号股票止损预警")))
        << "each page remembers its own";
    TurnTo(window, "tsProjectStockLoss");
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}

TEST_F(StockLossTest, WhileTheBoxIsOpenTheTimerGoesOnQueryingAndAnnouncing) {
    TForm& window = Open(663);
    Reply({Unpriced("B")});
    Click(window, "btnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre(UnpricedBox("B")));
    ASSERT_THAT(OpenBoxTexts(), ElementsAre(UnpricedBox("B")));

    Sounds.clear();
    // The count is taken after the first query, so that exactly one more proves that the timer ran
    // once behind the open box.
    const std::size_t queries = Client.SentTo(6835).size();
    Reply({Unpriced("B"), Crossing("A", "en_loss_price")});
    Time.Advance(30s);
    EXPECT_EQ(Client.SentTo(6835).size(), queries + 1);
    // The second line is A, whose loss price was crossed while the box for B was open.
    EXPECT_EQ(Projects(window).GetFieldByName(Projects(window).Lines().at(1), "color"), "8");
    EXPECT_THAT(NoticeTitles(window), ElementsAre("项目止损(1/1)条"));
    EXPECT_THAT(Sounds, testing::Not(IsEmpty()));
    EXPECT_THAT(OpenBoxTexts(), ElementsAre(UnpricedBox("B")));
    Acknowledge(UnpricedBox("B"));
    EXPECT_THAT(OpenBoxTexts(), IsEmpty());
    Time.Advance(30s);
    EXPECT_THAT(TakeBoxes(), IsEmpty()) << "closed, it does not return for the same codes";

    // A different code raises the box again even though the previous one was acknowledged.
    Reply({Unpriced("C")});
    Time.Advance(30s);
    EXPECT_THAT(TakeBoxes(), ElementsAre(UnpricedBox("C")));
    Close(window);
    EXPECT_THAT(OpenBoxTexts(), IsEmpty()) << "the box closes with its window";
}

TEST_F(StockLossTest, WithoutRightsThereIsNoProjectPageNoSettingAndNoImport) {
    TForm& window = Open(663);
    // The refusal of 7199 ends the import before a setting is sent and without a box from the
    // import itself.
    Client.Answer(7199, ServerError(1, "无权限"));
    EXPECT_THAT(Import(window, Workbook), IsEmpty());
    EXPECT_THAT(Saved(), IsEmpty());

    // The rights are those of the login at the time a window opens. The clerk's window starts on
    // tsStock, as the project page is hidden.
    LogInAsClerk();
    TForm& clerks = Open(663);
    EXPECT_FALSE(Find(clerks, "tsProjectStockLoss").Visible());
    EXPECT_TRUE(Find<TTabSheet>(clerks, "tsStock").Active());
    EXPECT_FALSE(Find(clerks, "btnSet").Enabled());
    EXPECT_FALSE(Find(clerks, "btnImport").Enabled());
}

TEST_F(StockLossTest, TheDialogSendsTheIdsOfItsPage) {
    // With the alert prices switched off the dialog does not show their edits. The row's 3 must
    // still be sent, or saving would wipe a value the user cannot see.
    SetSwitch(2, 34, false);
    Reply({{{"en_loss_percent", "5"}, {"en_alert_loss_percent", "3"}}});
    TForm& window = Open(663);
    // The values compared run in this order: branch, exchange, kind, code, estimate, loss and
    // profit percent, project, account, eight further figures, asset group and l_action_in. A page
    // shows itself in the ids: -1,-1 for a batch, -3,-3 for the branch page, and a real group such
    // as 51 on the asset group page.
    const auto save = [&](const char* page, const std::function<void(TForm&)>& work) {
        TurnTo(window, page);
        InDialog(window, "btnSet", [&](TForm& dialog) {
            work(dialog);
            Click(dialog, "btnSave");
        });
        return Saved().back();
    };
    EXPECT_EQ(save("tsStock",
                   [](TForm& dialog) {
                       Choose(dialog, "cboExchange", "2");
                       Tick(dialog, "cboStockType", "A");
                       Focus(dialog, "edtStockCode");
                       Type(dialog, "edtLossPercent", "4");
                   }),
              "1,2,A,,,4,,-1,-1,,,,,0,,,-1,0")
        << "a batch keeps its exchange on the way through the code edit";
    EXPECT_EQ(
        save("tsStock",
             [](TForm& dialog) { EXPECT_FALSE(OnView(Find(dialog, "edtAlertLossPercent"))); }),
        "1,1,1,609101,0.000,5,0,11,101,0,0.000,0.000,0,0,3,0,-1,0");
    EXPECT_THAT(save("tsStock",
                     [](TForm& dialog) {
                         Focus(dialog, "cboProject");
                         Focus(dialog, "cboWorkgroup");
                     }),
                HasSubstr(",5,0,11,101,"))
        << "passing through the boxes keeps the row's project and account";
    // Only the code is typed. The exchange 2 and the kind 3 are derived from it and replace
    // whatever the dialog held.
    EXPECT_EQ(
        save("tsBranchStockLoss", [](TForm& dialog) { Type(dialog, "hedtBranchCode", "169303"); }),
        "1,2,3,169303,,,,-3,-3,,,,,0,,,-1,3");
    // This page has not been queried yet, so the dialog starts without a code and percentage. The
    // save then queries the page, and the dialog below opens on 609101.
    EXPECT_EQ(save("tsAssetGroupStock", [](TForm&) {}), "-1,0,,,0,,0,-1,-1,0,0,0,0,0,0,0,51,1");

    Client.Requests.clear();
    // Only the first save is refused. The dialog must stay open with its input, so that the second
    // click sends the same values again.
    Client.AnswerOnce(6836, ServerError(9, "拒绝"));
    InDialog(window, "btnSet", [&](TForm& dialog) {
        Type(dialog, "edtLossPercent2", "6");
        Click(dialog, "btnSave");
        EXPECT_THAT(TakeBoxes(), ElementsAre("拒绝"));
        EXPECT_TRUE(dialog.Showing());
        EXPECT_THAT(Client.SentTo(6835), IsEmpty()) << "the monitor waits for a good save";
        Click(dialog, "btnSave");
        EXPECT_FALSE(dialog.Showing());
    });
    const std::string typed = "-1,1,1,609101,0,6,0,-1,-1,0,0,0,0,0,0,0,51,1";
    EXPECT_THAT(Saved(), ElementsAre(typed, typed));
    // Two saves were sent but one succeeded, and only that one makes the monitor query.
    EXPECT_EQ(Client.SentTo(6835).size(), 1u);
}

TEST_F(StockLossTest, BothFormatsAreImportedRowByRow) {
    TForm& window = Open(663);
    // Rows 2 to 6 give the five settings, and the blank kind in row 7 ends the reading. Imported
    // settings have 16 values, as the two alert percentages of the dialog are not among them.
    EXPECT_THAT(Import(window, Workbook), ElementsAre(StoppedAtRow7(Workbook)));
    EXPECT_THAT(Saved(), ElementsAre("1,1,1,609101,8.5,11,14,11,-2,6,7.25,15.5,13,9000,-1,2",
                                     "-1,,3,,8.5,11,14,-2,-2,6,7.25,15.5,13,9000,-1,2",
                                     "1,2,1,009201,8.5,11,14,11,101,6,7.25,15.5,13,9000,-1,0",
                                     "2,,A,,8.5,11,14,-1,-1,6,7.25,15.5,13,9000,-1,0",
                                     "-1,1,1,609102,0,11,0,-1,-1,0,0,0,0,0,51,1"));

    EXPECT_THAT(Import(window, Table), ElementsAre(Imported(Table)));
    ASSERT_EQ(Saved().size(), 3u) << "the last record is a deleted one";
    // The values equal those of the workbook's third setting except the last: a table sends -1 as
    // l_action_in where the workbook sends 0.
    EXPECT_EQ(Saved()[0], "1,2,1,009201,8.5,11,14,11,101,6,7.25,15.5,13,9000,-1,-1");
    TurnTo(window, "tsStock");
    Click(window, "btnQuery");
    // The imported profit price 15.5 comes back with the next query, which proves that the
    // settings were stored and not merely sent.
    EXPECT_EQ(ShownColumn(Grid(window, "dxtlStockLoss"), "设置止盈价格").at(0), "15.500");
}

TEST_F(StockLossTest, ATableWithNumericIdsIsReadByItsIds) {
    const std::string numeric = FIXTURE_DIR "/stop-loss-numeric.dbf";
    TForm& window = Open(663);
    EXPECT_THAT(Import(window, numeric), ElementsAre(Imported(numeric)));
    // Numeric id fields must give the same plain text as character ones: the first setting equals
    // the first of the other table.
    EXPECT_THAT(Saved(), ElementsAre("1,2,1,009201,8.5,11,14,11,101,6,7.25,15.5,13,9000,-1,-1",
                                     "2,1,C,019903,8.5,11,14,21,202,6,7.25,15.5,13,9000,-1,-1"));
}

TEST_F(StockLossTest, AnImportReadsFiguresAsShownAndStopsAtOneThatIsNone) {
    TForm& window = Open(663);
    // The faulty second row differs by format. A workbook cell is checked before sending, so one
    // request goes out and the box names the cell. A table's value goes out and is refused, which
    // makes two.
    const struct {
        std::string File;
        TStringList Boxes;
        std::size_t Sent;
    } cases[] = {
        {FIXTURE_DIR "/stop-loss-typed.xls",
         {"阀值导入时发生异常！单元格K3：'无'不是有效的数值"},
         1},
        {FIXTURE_DIR "/stop-loss-typed.dbf",
         {"参数en_loss_percent的值[无]不是有效的数值", "止损阀值导入错误！"},
         2},
    };
    const char* const stored = "select vc_stock_code, en_estimate_price, en_absolute_balance"
                               " from stoplossset where vc_level = 'account' and l_object_id = 101";
    for (const auto& [file, boxes, sent] : cases) {
        // Both files store the same setting, so the one left by the first has to go, or the second
        // could pass without writing anything.
        Server.Execute("delete from stoplossset where vc_level = 'account' and l_object_id = 101");
        EXPECT_THAT(Import(window, file), testing::ElementsAreArray(boxes));
        ASSERT_EQ(Saved().size(), sent) << file;
        // Figures are read as displayed and sent as plain numbers, 2500 and 1234.5. The good row
        // stays stored although the import stops at the next one.
        EXPECT_THAT(Saved().front(), StartsWith("1,2,1,009201,2500,11,14,11,101,6,7.25,15.5,13,"
                                                "1234.5,"));
        EXPECT_THAT(Server.Query(stored), ElementsAre("009201|2500|1234.5")) << file;
    }
}

TEST_F(StockLossTest, AnImportOfAnOfficeSuitesFilesReadsWhatItShowsAndSaysWhatItLeft) {
    TForm& window = Open(663);
    const auto file = [](const char* name) { return Concat(FIXTURE_DIR "/", name); };
    // The percentages 12.5, 25 and 12.5 are sent without their sign, while a sign in a price field
    // stops the import at J3. In the merged pair only the top cell has a kind, so row 3 counts as
    // blank. The message lists rows 3 and 5 as left out and skips the empty row 4. The table with
    // a date in LOSSPER is turned down before anything is sent.
    const struct {
        std::string File;
        std::string Box;
        TStringList Saved;
    } cases[] = {
        // 0.125 in a percent format, "12.5%" typed and a formula in a percent format; then a
        // price in a percent format.
        {file("stop-loss-percent.xls"),
         "阀值导入时发生异常！单元格J3：'7.25%'不是有效的数值",
         {"1,2,1,009201,8.5,12.5,25,11,101,12.5,7.25,15.5,13,9000,-1,0"}},
        // A2:A3 merged, row 4 blank.
        {file("stop-loss-gaps.xls"),
         Concat("文件'", file("stop-loss-gaps.xls"),
                "'第3行类型为空，导入到此为止，第3、5行未导入！"),
         {"1,2,1,009201,8.5,11,14,11,101,6,7.25,15.5,13,9000,-1,0"}},
        {file("stop-loss-second-sheet.xls"), NoneImported(file("stop-loss-second-sheet.xls")), {}},
        {file("stop-loss-empty.dbf"), NoneImported(file("stop-loss-empty.dbf")), {}},
        {file("stop-loss-deleted.dbf"),
         Imported(file("stop-loss-deleted.dbf")),
         {"1,2,1,009201,8.5,11,14,11,101,6,7.25,15.5,13,9000,-1,-1"}},
        {file("stop-loss-date.dbf"), file("stop-loss-date.dbf") + "的字段LOSSPER不是数值字段", {}},
    };
    for (const auto& [name, box, saved] : cases) {
        EXPECT_THAT(Import(window, name), ElementsAre(box));
        EXPECT_THAT(Saved(), testing::ElementsAreArray(saved)) << name;
    }
}

TEST_F(StockLossTest, AnImportAsksAboutRowsOutsideTheScope) {
    // The clerk needs this right for the import to start at all. The department limits are checked
    // separately, for each row.
    Server.Execute("insert into oprights values (1002, -6836)");
    LogInAsClerk();
    TForm& window = Open(663);
    const auto asked = [](const char* object) {
        return Concat("对", object, "没有权限，是否继续？");
    };
    // The clerk's department is 2: the rows of account 101 and project 12 lie in department 1.
    EXPECT_THAT(Import(window, Table),
                ElementsAre(asked("部门1"), asked("部门3"), asked("部门1"), NoneImported(Table)));
    EXPECT_THAT(Saved(), IsEmpty()) << "its one row of department 2 is a deleted record";
    const std::string numeric = FIXTURE_DIR "/stop-loss-numeric.dbf";
    // Only the first of the two rows lies outside the department, and the other is imported after
    // the question.
    EXPECT_THAT(Import(window, numeric), ElementsAre(asked("部门1"), Imported(numeric)));

    EXPECT_THAT(Import(window, Workbook), ElementsAre(asked("部门1"), asked("部门1"),
                                                      asked("资产组51"), StoppedAtRow7(Workbook)));
    // Five rows were read and three asked about, which leaves two.
    EXPECT_EQ(Saved().size(), 2u);

    for (const std::string& file : {Table, Workbook}) {
        // Answering no ends the whole import: no second question follows, and no box reports
        // success or a count.
        Answers = {mrNo};
        EXPECT_THAT(Import(window, file), ElementsAre(asked("部门1")));
    }
}

TEST_F(StockLossTest, AnImportStopsAtItsFirstFaultWithoutSuccess) {
    TForm& window = Open(663);
    EXPECT_THAT(Import(window, FIXTURE_DIR "/stop-loss-bad-kind.xls"),
                ElementsAre("预警类型错误！请检查EXCEL文件！"));
    // The row before the unknown kind has been sent and is not taken back.
    EXPECT_EQ(Saved().size(), 1u);
    EXPECT_THAT(Import(window, FIXTURE_DIR "/stop-loss-bad-id.xls"),
                ElementsAre(StartsWith("阀值导入时发生异常！")));
    // A table of another layout is refused with the name of the missing field, and a file that
    // does not exist is reported before it is read.
    EXPECT_THAT(Import(window, FIXTURE_DIR "/holdings.dbf"), ElementsAre(HasSubstr("stockcode")));
    EXPECT_THAT(Import(window, "none.xls"), ElementsAre("文件'none.xls'不存在，请检查！"));

    for (const std::string& file : {Workbook, Table}) {
        // One refusal is enough to stop. The later rows would be accepted, yet a single request is
        // all that may go out.
        Client.AnswerOnce(6836, ServerError(9, "拒绝"));
        EXPECT_THAT(Import(window, file), ElementsAre("拒绝", "止损阀值导入错误！"));
        EXPECT_EQ(Saved().size(), 1u);

        const std::string bytes = ReadBytes(file);
        // The last four characters are the extension, so the copies are named cut.XLS and cut.DBF.
        // The format must be recognised in capitals as well.
        const std::string cut = ScratchFile("cut" + UpperCase(file.substr(file.size() - 4)));
        // The cuts leave nothing, 20 bytes or half of the file. Which message appears is left
        // open, but there must be exactly one and it must not claim success.
        for (const std::size_t size : {std::size_t{0}, std::size_t{20}, bytes.size() / 2}) {
            WriteBytes(cut, bytes.substr(0, size));
            EXPECT_THAT(Import(window, cut), ElementsAre(testing::Not(Imported(cut))))
                << cut << size;
        }
    }
}
