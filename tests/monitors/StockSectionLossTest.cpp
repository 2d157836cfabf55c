/*
 * Drives window 679 and its threshold dialog through simulated clicks and typing, and checks the
 * results against a test database, the recorded client requests and the message boxes. Request
 * 6862 fetches the alert rows and 6861 writes the sets in stockriskset; a save is a delete
 * followed by one add per tier. The fixture turns grids and requests into plain strings, so a test
 * compares whole rows or whole writes at once. Replies, configuration and prepared faults have to
 * be in place before the click or timer step that uses them, because the windows act at once.
 */
#include "platform/forms/Menus.h"
#include "platform/kvgear/Kvctrls.h"
#include "services/server/Sql.h"
#include "tests/support/MonitorTest.h"

namespace {

// Shared helpers for the tests below. The fake client keeps what was sent and gives out prepared
// replies, while Server is the database behind the requests that are not scripted.
class StockSectionLossTest : public MonitorTest {
protected:
    /// Holdings of project 11 as code and last price, with the limits 12 and 8.
    void Reply(std::vector<TStringList> rows) {
        // Each caller gives only code and price; the four values added here complete the six
        // columns named below. {"A", "12"} becomes A, 12, branch 1, project 11, upper limit 12,
        // lower limit 8. The vector is taken by value, so the caller's rows do not change.
        for (TStringList& row : rows)
            row.insert(row.end(), {"1", "11", "12", "8"});
        // This reply stands until the next call of Reply. A reply set with AnswerOnce is used up
        // first, after which this one applies again.
        Client.Answer(6862, ReplyRows({"vc_stock_code", "en_last_price", "l_branch_id",
                                       "l_project_id", "en_effect_profit", "en_effect_loss"},
                                      rows));
    }
    void Configure(const char* algorithms) {
        Server.Execute(
            Concat("update sysconfig set str_config = '", algorithms, "' where config_id = 9025"));
    }
    /// Leaves the sets that cover whole departments.
    void DropSetsOfSecurities() {
        Server.Execute("delete from stockriskset where vc_stock_code <> ''");
    }
    std::string Queried() const { return Join(FieldsAfterHead(Client.Last(6862)), " "); }
    /// The rows of project 11's set for 009201, which its row's dialog replaces.
    TStringList StoredTiers() {
        // The fixed order by flag and level lets two reads be compared as lists: they are equal
        // only if the same tiers are stored with the same values.
        return Server.Query("select * from stockriskset where c_type = '3' and l_project_id = 11 "
                            "and vc_stock_code = '009201' order by c_flag, l_level");
    }
    /// The values behind the head of each write.
    TStringList Written() const {
        TStringList written;
        // The first three values are operator code, password and station number, which the
        // expectations leave out. What remains starts at c_type, so "3,1,11,-1" reads as type 3,
        // branch 1, project 11, workgroup -1.
        for (const TSentRequest& request : Client.SentTo(6861))
            written.push_back(Join({request.Values.begin() + 3, request.Values.end()}, ","));
        return written;
    }
    static TdxTreeList& Projects(const TForm& window) {
        return Grid(window, "dxtlProjectSectionAlert");
    }
    static void Fill(const TForm& dialog, const char* name, int row, const char* caption,
                     const char* text) {
        // The column is looked up by its caption, so a test names what the operator sees and does
        // not depend on the column's position.
        const TdxTreeList& grid = Grid(dialog, name);
        TypeInCell(grid, row, ColumnOf(grid, caption), text);
    }
    // Double-clicks row 0 and runs the work inside the dialog this opens. Work that ends in a
    // successful save or deletion needs no Close, whereas the other blocks close the dialog
    // themselves.
    static void InDialogOfRow(const TdxTreeList& grid, const std::function<void(TForm&)>& work) {
        InDialog([&] { DoubleClickRow(grid, 0); }, work);
    }
    /// The project page of a window that has queried.
    static const TdxTreeList& QueriedProjects(TForm& window) {
        // Without this query the grid has no rows to double-click. The reference returned belongs
        // to the window, so it is good only while that window is open.
        Click(window, "kvbtnbtnQuery");
        return Projects(window);
    }
    // Four consecutive percentages of a write. The fields run from the fifth loss to the first and
    // then from the first profit to the fifth, so this covers either losses five to two or profits
    // two to five.
    const std::string Zeros = "0.000,0.000,0.000,0.000";
};

} // namespace

TEST_F(StockSectionLossTest, TiersAreSavedReadBackAndDeletedAndTheRowFollows) {
    DropSetsOfSecurities();
    TForm& window = Open(679);
    Click(window, "kvbtnbtnQuery");
    EXPECT_EQ(RowColor(Projects(window), 0), clRed);
    // Sets are counted relative to those already stored, so the checks below hold whatever else
    // the test data contains: two tiers added must give others + 2, and their deletion must give
    // others again.
    const auto sets = [] { return ReadSql("select c_type from kvdatrun2..stockriskset").Count(); };
    const int others = sets();

    InDialogOfRow(Projects(window), [&](TForm& dialog) {
        EXPECT_FALSE(Find(dialog, "tabtsGroupSections").Visible());
        EXPECT_FALSE(OnView(Find(dialog, "kvedtBaseDate")));
        Press("Return");
        EXPECT_THAT(Written(), IsEmpty()) << "Enter in the code input saves nothing";
        // The grid's second row becomes level 2, even though the first row is left empty. The
        // comma counts as a thousands separator here, so the amount goes out as 100000.00.
        Fill(dialog, "dxtlLoss1", 1, "设置值", "100,000");
        Fill(dialog, "dxtlProfit1", 0, "止盈比例", "30.5");
        Click(dialog, "kvbtnbtnAdd1");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("添加项目层阀值成功！"));
    const std::string key = "3,1,11,-1,1,2,009201,0," + Zeros + ",0.000,";
    // The first write is the delete: no flag, level 0 and action 3. The adds carry action 1, with
    // flag 3 for a loss tier and flag 4 for a profit tier. Row 1 of the loss grid therefore gives
    // "3,2,1", and row 0 of the profit grid gives "4,1,1".
    EXPECT_THAT(Written(), ElementsAre(key + "0.000," + Zeros + ",0.00,,0,3,0.00,0.00,0",
                                       key + "0.000," + Zeros + ",100000.00,3,2,1,0.00,0.00,0",
                                       key + "30.500," + Zeros + ",0.00,4,1,1,0.00,0.00,0"));
    EXPECT_EQ(Client.Last(6861).Form, TPutForm::Call);
    EXPECT_EQ(Join(Client.Last(6861).Names, " "),
              "l_op_code vc_op_password l_station_no c_type l_branch_id l_project_id "
              "l_workgroup_id vc_stock_type c_exchange_type vc_stock_code c_check_type "
              "en_loss_fifth_percent en_loss_fourth_percent en_loss_third_percent "
              "en_loss_second_percent en_loss_first_percent en_profit_first_percent "
              "en_profit_second_percent en_profit_third_percent en_profit_fourth_percent "
              "en_profit_fifth_percent en_balance c_flag l_level l_action_in en_base_price "
              "en_max_close_price l_base_date");
    // The query button is not clicked again after the save, so the changed colour shows that
    // saving refreshes the rows by itself.
    EXPECT_EQ(RowColor(Projects(window), 0), clBlack);

    InDialogOfRow(Projects(window), [&](TForm& dialog) {
        // The tier saved as level 2 comes back in the first row: reading a set closes the gaps
        // that were left while typing.
        EXPECT_THAT(ShownRow(Grid(dialog, "dxtlLoss1"), 0), ElementsAre("100000", "0"));
        EXPECT_THAT(ShownColumn(Grid(dialog, "dxtlProfit1"), "止盈比例"),
                    ElementsAre("30.5", "", "", "", ""));
        // Only the first question is answered with Cancel. Once the list is used up the next
        // question is accepted, so the first click leaves both tiers and the second deletes them.
        Answers = {mrCancel};
        Click(dialog, "kvbtnbtnDel1");
        EXPECT_EQ(sets(), others + 2);
        Click(dialog, "kvbtnbtnDel1");
    });
    EXPECT_EQ(TakeBoxes().back(), "删除项目层阀值成功！");
    EXPECT_EQ(sets(), others);
    EXPECT_EQ(RowColor(Projects(window), 0), clRed);
}

TEST_F(StockSectionLossTest, TheDialogOfARowShowsTheSetOfItsSecurity) {
    TForm& window = Open(679);
    // Opens the dialog of the first row, compares the loss percentages and closes it without
    // saving, so each check starts from the same stored sets.
    const auto expectTiers = [](const TdxTreeList& rows, const char* name, TStringList percents) {
        InDialogOfRow(rows, [&](TForm& dialog) {
            EXPECT_EQ(ShownColumn(Grid(dialog, name), "止损比例"), percents);
            Close(dialog);
        });
    };
    TurnTo(window, "tsGroupStockSectionLoss");
    expectTiers(Grid(window, "dxtlGroupSectionAlert"), "dxtlLoss2", {"15", "10", "", "", ""});
    TurnTo(window, "tsProjectStockSectionLoss");
    expectTiers(Projects(window), "dxtlLoss1", {"15", "10", "", "", ""});
    Click(window, "mniN11");
    // After mniN11 a set fills a single row with several percentage columns, where the other
    // layout has five tier rows. Hence one value is expected instead of five.
    expectTiers(Projects(window), "dxtlLoss1", {"12"});
}

TEST_F(StockSectionLossTest, PassingThroughTheBoxesKeepsWhatIsChosenInThem) {
    TForm& window = Open(679);
    InDialog(window, "btnSet", [&](TForm& dialog) {
        const auto chosen = [&] {
            return Concat(Find<TKvComboBox>(dialog, "kvcmbProject2").GetAsString(), ",",
                          Find<TKvComboBox>(dialog, "kvcmbWorkgroup2").GetAsString());
        };
        TurnTo(dialog, "tabtsGroupSections");
        Choose(dialog, "kvcmbBranch2", "1");
        Choose(dialog, "kvcmbProject2", "12");
        Choose(dialog, "kvcmbWorkgroup2", "105");
        // The project box is entered both before and after the workgroup box, so that neither
        // direction of travel may reset the other box's choice.
        for (const char* box : {"kvcmbExg2", "kvcmbProject2", "kvcmbWorkgroup2", "kvcmbProject2"})
            Focus(dialog, box);
        EXPECT_EQ(chosen(), "12,105");
        Fill(dialog, "dxtlLoss2", 0, "止损比例", "7");
        Click(dialog, "kvbtnbtnAdd2");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("添加账号层阀值成功！"));
    // Each also holds for an empty list; the success box checked above is what shows that a save
    // took place. The leading 4 marks an account set, where a project set has 3.
    EXPECT_THAT(Written(), testing::Each(StartsWith("4,1,12,105,")));

    InDialog(window, "btnSet", [&](TForm& dialog) {
        Choose(dialog, "kvcmbBranch1", "1");
        Choose(dialog, "kvcmbProject1", "0");
        Focus(dialog, "kvcmbExg1");
        Focus(dialog, "kvcmbProject1");
        EXPECT_EQ(Find<TKvComboBox>(dialog, "kvcmbProject1").GetAsString(), "0")
            << "全部 stays on offer and chosen";
        Close(dialog);
    });
}

TEST_F(StockSectionLossTest, ASetWithoutAStockTypeIsReadBack) {
    TForm& window = Open(679);
    // Fills in branch, project and workgroup but no stock type, exchange or code. Using the same
    // steps for saving and reading makes both dialogs address the same set.
    const auto chooseAccount = [](TForm& dialog) {
        TurnTo(dialog, "tabtsGroupSections");
        Choose(dialog, "kvcmbBranch2", "1");
        Choose(dialog, "kvcmbProject2", "11");
        Choose(dialog, "kvcmbWorkgroup2", "102");
    };
    InDialog(window, "btnSet", [&](TForm& dialog) {
        chooseAccount(dialog);
        Fill(dialog, "dxtlLoss2", 0, "止损比例", "7");
        Click(dialog, "kvbtnbtnAdd2");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("添加账号层阀值成功！"));
    InDialog(window, "btnSet", [&](TForm& dialog) {
        chooseAccount(dialog);
        Focus(dialog, "kvtkStockCode2");
        EXPECT_THAT(ShownColumn(Grid(dialog, "dxtlLoss2"), "止损比例"),
                    ElementsAre("7", "", "", "", ""));
        Close(dialog);
    });
}

TEST_F(StockSectionLossTest, EachAlgorithmSendsItsOwnRequestAndTheChoiceIsRemembered) {
    Reply({});
    // A pointer rather than a reference, because the test closes this window and continues with a
    // second one to see what was remembered.
    TForm* window = &Open(679);
    Type(*window, "kvedtStartDate", "20240603");
    TurnTo(*window, "tsGroupStockSectionLoss");
    Tick(*window, "hccmBranchId", "1");
    Tick(*window, "hccmbProjectId", "12");
    Tick(*window, "hccmGroupId", "104");
    Click(*window, "kvbtnbtnQuery");
    EXPECT_EQ(Client.Last(6862).Form, TPutForm::Call);
    EXPECT_EQ(Queried(), "l_menu_id=679 vc_branch_id=1 vc_workgroup_id=104 vc_project_id=12 "
                         "l_start_date=20240603 vc_compute_type=1 vc_check=1,0, vc_reserve= "
                         "l_action_in=1");
    EXPECT_FALSE(Find<TMenuItem>(*window, "mniBaseDriftAlert").Enabled());
    TurnTo(*window, "tsProjectStockSectionLoss");
    // Turning the page is enough to send a new request; l_action_in changes from 1 for the account
    // page to 0 for the project page.
    EXPECT_THAT(Queried(), HasSubstr("vc_compute_type=1 vc_check=1,0, vc_reserve= l_action_in=0"));
    Click(*window, "mniN21");
    Close(*window);

    window = &Open(679);
    Click(*window, "chkBonus");
    Click(*window, "kvbtnbtnQuery");
    // Nothing was ticked or typed in this window, so branch 1, project 12 and the start date come
    // from the first one. The workgroup is not carried over and goes out empty.
    EXPECT_EQ(Queried(), "l_menu_id=679 vc_branch_id=1 vc_workgroup_id= vc_project_id=12 "
                         "l_start_date=20240603 vc_compute_type= vc_check=0,2, vc_reserve= "
                         "l_action_in=2");
    EXPECT_EQ(Find<TKvCheckCombo>(*window, "hccmGroupId").Items().size(), 2u);
    TurnTo(*window, "tsGroupStockSectionLoss");
    TurnTo(*window, "tsProjectStockSectionLoss");
    // On this same page the button sent l_action_in=2, while coming back to it by turning pages
    // sends 0.
    EXPECT_EQ(Client.Last(6862).Value("l_action_in"), "0");
}

TEST_F(StockSectionLossTest, TheConfigurationOverrulesAStoredAlgorithm) {
    Reply({});
    const struct {
        const char *Algorithms, *Check, *Column;
        // Menu tells whether the operator may choose an algorithm, AccountPage whether the account
        // page is offered. The text " 1 " gives the same result as an empty setting, so blanks
        // around the value must not matter.
        bool Menu, AccountPage;
    } cases[] = {
        {"2", "1,3,", "预警状态", true, false},
        {"7", "1,0,", "收益率%", true, true},
        {"", "1,0,", "收益率%", false, true},
        {" 1 ", "1,0,", "收益率%", false, true},
    };
    for (const auto& [algorithms, check, lastColumn, menu, accountPage] : cases) {
        SCOPED_TRACE(algorithms);
        // The setting is written before the window opens, and the window is closed at the end of
        // the round, so each case starts under its own configuration.
        Configure(algorithms);
        TForm& window = Open(679);
        Click(window, "kvbtnbtnQuery");
        EXPECT_EQ(Client.Last(6862).Value("vc_check"), check);
        EXPECT_EQ(ShownCaptions(Projects(window)).back(), lastColumn);
        EXPECT_EQ(Find<TMenuItem>(window, "mniAlgorithm").Visible(), menu);
        EXPECT_EQ(Find(window, "tsGroupStockSectionLoss").Visible(), accountPage);
        Close(window);
    }
}

TEST_F(StockSectionLossTest, EveryFigureStandsUnderItsCaption) {
    const TStringList names = Split(
        "l_branch_id,vc_branch_name,l_project_id,vc_project_name,l_workgroup_id,vc_workgroup_name,"
        "c_exchange_type,c_stock_type,vc_stock_code,vc_stock_name,l_current_amount,en_base_price,"
        "l_base_date,en_cost_price,en_max_close_price,en_max_zhd_percent,en_syl,en_last_price,"
        "en_zhd_percent,en_effect_profit,en_effect_loss,en_effect_profit_ratio,en_set_profit,"
        "en_effect_loss_ratio,en_set_loss,vc_status",
        ',');
    // Nearly every field has a value of its own, so a figure under the wrong caption changes the
    // expected text. Formatting shows too: 1000 becomes 1,000.00, a lower limit of 0.5 becomes
    // 0.500, and exchange code 2 is shown by its name.
    Client.Answer(6862, ReplyRows(names, {Split("1,部,11,项,101,帐,2,3,S,名,1000,1.08,20240603,4,5,"
                                                "6,7,8,9,10,0.5,12,13,14,15,正常",
                                                ',')}));
    TForm& window = Open(679);
    const auto shown = [](const TdxTreeList& grid) {
        std::string cells;
        for (const std::string& caption : ShownCaptions(grid))
            cells += Concat(caption, '=', ShownColumn(grid, caption).at(0), ' ');
        return cells;
    };
    // Choosing the menu item fetches the rows without a click on the query button.
    Click(window, "mniN3");
    EXPECT_EQ(shown(Projects(window)),
              "部门编号=1 部门名称=部 项目编号=11 项目名称=项 交易类别=深圳A股 证券类别=开放基金 "
              "证券代码=S 证券名称=名 基准价=1.08 基准日期=20240603 历史最高价=5.00 "
              "历史最高价涨跌比例=6.00 最新价=8.00 涨跌比例=9.00 预警状态=正常 ");
    TurnTo(window, "tsGroupStockSectionLoss");
    EXPECT_EQ(shown(Grid(window, "dxtlGroupSectionAlert")),
              "部门编号=1 部门名称=部 项目编号=11 项目名称=项 资金账号=101 帐号名称=帐 "
              "交易类别=深圳A股 证券类别=开放基金 证券代码=S 证券名称=名 持仓量=1,000.00 "
              "成本价=4.00 历史最高价=5.00 最新价=8.00 止盈位=10.000 止损位=0.500 "
              "止盈设置值=12.000 止盈设置比例%=13.000 止损设置值=14.000 止损设置比例%=15.000 "
              "收益率%=7.00 ");
}

TEST_F(StockSectionLossTest, QueriesAndTicksColourAndAnnounceEachAlertOnce) {
    TForm& window = Open(679);
    // With the price column renamed by the operator, the colouring below must still find the
    // price, so it cannot go by the caption.
    Projects(window).RenameColumn(ColumnOf(Projects(window), "最新价"), "现价");
    Reply({{"A", "12"}, {"B", "10"}, {"C", "8"}, {"C", "7"}});
    // Two minutes pass without a request: the timer starts to query only after the operator has
    // done so once.
    Time.Advance(120s);
    EXPECT_THAT(Client.SentTo(6862), IsEmpty());
    Click(window, "kvbtnbtnQuery");
    // With limits 12 and 8, a price of 12 is red, 10 stays black, and 8 and 7 are green, so
    // reaching a limit already counts. The two rows of C share one notice, which makes two notices
    // for three coloured rows.
    EXPECT_THAT(RowColors(Projects(window)), ElementsAre(clRed, clBlack, clGreen, clGreen));
    EXPECT_THAT(NoticeTitles(window), ElementsAre("项目层预警(1/2)条", "项目层预警(2/2)条"));

    Sounds.clear();
    Click(window, "kvbtnbtnQuery");
    // Repeating the same alerts still plays one sound but adds no notice; the list below has just
    // two more entries, both from the next tick.
    EXPECT_EQ(Sounds.size(), 1u);
    // B is new as an alert, and A moves from the upper limit to the lower one. Both are announced,
    // so a change of side counts as a new alert for the same security.
    Reply({{"B", "12"}, {"A", "8"}});
    Time.Advance(60s);
    EXPECT_THAT(RowColors(Projects(window)), ElementsAre(clRed, clGreen));
    EXPECT_THAT(NoticeTitles(window),
                ElementsAre(testing::_, testing::_, "项目层预警(1/2)条", "项目层预警(2/2)条"));
    Sounds.clear();
    Time.Advance(60s);
    EXPECT_EQ(NoticesOf(window).size(), 4u);
    EXPECT_EQ(Sounds.size(), 1u);

    Reply({{"C", "12"}});
    // The failure is used by the click, and the reply with C at 12 waits for the tick after it.
    Client.AnswerOnce(6862, ClientFailure("断线"));
    Sounds.clear();
    Click(window, "kvbtnbtnQuery");
    EXPECT_THAT(TakeBoxes(), ElementsAre("止损止盈预警查询失败！"));
    EXPECT_THAT(RowColors(Projects(window)), ElementsAre(clRed, clGreen));
    EXPECT_EQ(NoticesOf(window).size(), 4u);
    EXPECT_THAT(Sounds, IsEmpty()) << "the rows kept from before are not judged again";
    Time.Advance(60s);
    EXPECT_THAT(RowColors(Projects(window)), ElementsAre(clRed));
    EXPECT_EQ(NoticesOf(window).size(), 5u) << "the tick after a failure judges its new rows";
}

TEST_F(StockSectionLossTest, WithNoticesOffRowsAreOnlyColouredAlsoByTheTimer) {
    // The switch is set before the window opens. Colours must still follow the price from 12 to 8
    // on the tick, without sound or notice.
    SetSwitch(4, 25, false);
    Reply({{"A", "12"}});
    TForm& window = Open(679);
    Click(window, "kvbtnbtnQuery");
    EXPECT_EQ(RowColor(Projects(window), 0), clRed);
    Reply({{"A", "8"}});
    Time.Advance(60s);
    EXPECT_EQ(RowColor(Projects(window), 0), clGreen);
    EXPECT_THAT(Sounds, IsEmpty());
    EXPECT_THAT(NoticesOf(window), IsEmpty());
}

TEST_F(StockSectionLossTest, NoFailedWriteOrTypingSlipEndsInSuccess) {
    InDialog(Open(679), "btnSet", [&](TForm& dialog) {
        // Returns the box texts and the number of 6861 writes caused by this one click. Clearing
        // the requests first keeps earlier attempts out of the count, so "after 0" means that the
        // input was refused before anything was sent.
        const auto save = [&] {
            Client.Requests.clear();
            Click(dialog, "kvbtnbtnAdd2");
            return Join(TakeBoxes(), ";") + " after " + std::to_string(Written().size());
        };
        TurnTo(dialog, "tabtsGroupSections");
        EXPECT_EQ(save(), "部门编号不能为空！ after 0");
        Choose(dialog, "kvcmbBranch2", "1");
        EXPECT_EQ(save(), "项目编号不能为空！ after 0");
        Choose(dialog, "kvcmbProject2", "12");
        Choose(dialog, "kvcmbWorkgroup2", "105");
        Client.Requests.clear();
        Type(dialog, "kvtkStockCode2", "a'b");
        Press("Tab");
        EXPECT_THAT(TakeBoxes(), ElementsAre("股票代码不存在！"));
        // The quote in the typed code must arrive doubled in the SQL text, otherwise it would end
        // the string literal early.
        EXPECT_THAT(Client.Last(6900).Sql(), HasSubstr("vc_stock_code = 'a''b'"));
        TypeOver("");

        Answers = {mrCancel};
        EXPECT_EQ(save(), "没有输入阀值，确定要删除该阀值？ after 0");
        // Unlike the 100,000 accepted as an amount, "1,5" is not a number, so a comma is not read
        // as a decimal point.
        Fill(dialog, "dxtlLoss2", 0, "止损比例", "1,5");
        EXPECT_EQ(save(), "止损比例必须是数字！ after 0");
        TypeOver("1.5555");
        EXPECT_EQ(save(), "止损比例最多只能有3位小数！ after 0");
        TypeOver("1.5");
        Fill(dialog, "dxtlLoss2", 0, "设置值", "100000.456");
        EXPECT_EQ(save(), "设置值最多只能有2位小数！ after 0");
        TypeOver("");
        Fill(dialog, "dxtlProfit2", 0, "止盈比例", "9");
        // A delete whose outcome is unknown is sent again, to put back the empty set.
        Client.AnswerOnce(6861, ClientFailure("断线"));
        EXPECT_THAT(save(), testing::EndsWith("断线 after 2"));
        // The delete succeeds and the first add is refused. The third write is the delete that
        // begins the putting back; no adds follow it, as there was no set before.
        Client.AnswerOnce(6861, ReplyDone());
        Client.AnswerOnce(6861, ServerError(5, "拒绝"));
        EXPECT_EQ(save(), "执行6861:[5]拒绝 after 3");

        // A delete that finds no record is no failure, since the set is gone either way, and both
        // adds follow. The error number is the same 5 as in the refusal above, so the text has to
        // tell them apart.
        Client.AnswerOnce(6861, ServerError(5, "没有记录"));
        EXPECT_EQ(save(), "添加账号层阀值成功！ after 3");
        EXPECT_THAT(Written().at(1), StartsWith("4,1,12,105,,,,0," + Zeros + ",1.500,0.000,"));
    });
}

TEST_F(StockSectionLossTest, AFailedSaveLeavesTheSetAsItWasAndWhatWasTyped) {
    const auto before = StoredTiers();
    InDialogOfRow(QueriedProjects(Open(679)), [&](TForm& dialog) {
        Fill(dialog, "dxtlLoss1", 0, "止损比例", "9");
        // The set is read, deleted, and its first tier added; the second add fails.
        Client.Spoil(4, TFault::ClientFailure);
        Click(dialog, "kvbtnbtnAdd1");
        EXPECT_THAT(TakeBoxes(), ElementsAre(testing::EndsWith("模拟故障")));
        EXPECT_EQ(StoredTiers(), before);

        Client.Spoil(4, TFault::ClientFailure);
        // Request 5 is the first of the putting back. When it fails as well, the old set cannot
        // return, and the box must say so besides naming the first error.
        Client.Spoil(5, TFault::ClientFailure);
        // The tier is not typed again before this click; the dialog must have kept the 9 through
        // the failed save.
        Click(dialog, "kvbtnbtnAdd1");
        EXPECT_THAT(TakeBoxes(), ElementsAre(HasSubstr("模拟故障\n原阀值未能恢复")));
        EXPECT_NE(StoredTiers(), before);
        EXPECT_EQ(ShownColumn(Grid(dialog, "dxtlLoss1"), "止损比例").at(0), "9");
        EXPECT_TRUE(dialog.Showing());
        Close(dialog);
    });
}

TEST_F(StockSectionLossTest, ASaveWhoseReplyIsLostLeavesTheSetAsItWas) {
    const auto before = StoredTiers();
    Server.Execute("create temp table kept as select * from stockriskset");
    InDialogOfRow(QueriedProjects(Open(679)), [&](TForm& dialog) {
        Fill(dialog, "dxtlLoss1", 0, "止损比例", "9");
        // The server has done the request, but its reply is lost: the read, the delete, the
        // first add, the second.
        for (int nth : {1, 2, 3, 4}) {
            // Each round starts from the same stored set, so a round that fails to put it back
            // cannot spoil the next one.
            Server.Execute("delete from stockriskset; insert into stockriskset select * from kept");
            Client.Spoil(nth, TFault::TruncatedPacket);
            Click(dialog, "kvbtnbtnAdd1");
            EXPECT_THAT(TakeBoxes(), testing::SizeIs(1)) << nth;
            EXPECT_EQ(StoredTiers(), before) << "lost reply to request " << nth;
        }
        Close(dialog);
    });
}

TEST_F(StockSectionLossTest, SavingNoTierAsksAndIsReportedAsTheDeletionThatItIs) {
    const auto tiers = [] {
        return ReadSql("select c_flag from kvdatrun2..stockriskset where c_type = '3' and "
                       "l_project_id = 11 and vc_stock_code = '009201'")
            .Count();
    };
    InDialogOfRow(QueriedProjects(Open(679)), [&](TForm& dialog) {
        // The captions cover both grids, so the check for visible columns skips those a grid does
        // not show. Rows 0 and 1 of the two grids hold the four tiers counted below; one left
        // filled would turn the deletion into an ordinary save.
        for (const char* name : {"dxtlLoss1", "dxtlProfit1"})
            for (int row : {0, 1})
                for (const char* caption : {"设置值", "止损比例", "止盈比例"})
                    if (OnView(Grid(dialog, name)) &&
                        Grid(dialog, name).ColumnAt(ColumnOf(Grid(dialog, name), caption)).Visible)
                        Fill(dialog, name, row, caption, "");
        Answers = {mrCancel};
        Click(dialog, "kvbtnbtnAdd1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("没有输入阀值，确定要删除该阀值？"));
        EXPECT_THAT(Written(), IsEmpty());
        EXPECT_EQ(tiers(), 4);
        // This time the question is accepted. The box must speak of a deletion, although the add
        // button was clicked.
        Click(dialog, "kvbtnbtnAdd1");
    });
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("没有输入阀值，确定要删除该阀值？", "删除项目层阀值成功！"));
    EXPECT_EQ(tiers(), 0);
}

TEST_F(StockSectionLossTest, ASetIsStoredUnderTheExchangeOfItsStockAndTheGridsFollowTheChoice) {
    InDialogOfRow(QueriedProjects(Open(679)), [&](TForm& dialog) {
        const auto losses = [&] { return ShownColumn(Grid(dialog, "dxtlLoss1"), "止损比例"); };
        // The second list holds five empty strings, one for each tier row of a grid without a set.
        const TStringList own{"15", "10", "", "", ""}, none(5);
        EXPECT_EQ(losses(), own);
        Type(dialog, "kvtkStockCode1", "609101");
        Focus(dialog, "kvcmbStockType1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("股票代码不存在！")) << "Shenzhen has no 609101";
        TypeOver("009201");
        Choose(dialog, "kvcmbExg1", "1");
        // The set of 009201 is stored under exchange 2, so switching to exchange 1 must empty the
        // grid instead of leaving tiers that belong to another key.
        EXPECT_EQ(losses(), none);
        Click(dialog, "kvbtnbtnAdd1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("股票代码不存在！"));
        EXPECT_THAT(Written(), IsEmpty());

        Type(dialog, "kvtkStockCode1", "609101");
        Focus(dialog, "kvcmbStockType1");
        // The grid was empty just before, so the percentages seen here were read for 609101 and
        // are not left over from 009201, whose tiers look the same.
        EXPECT_EQ(losses(), own);
        Fill(dialog, "dxtlLoss1", 0, "止损比例", "9");
        Click(dialog, "kvbtnbtnAdd1");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("添加项目层阀值成功！"));
    // The sixth value is the exchange: 1 for this security, where the first test has 2 for 009201.
    // It must hold for the delete as well as for the adds.
    EXPECT_THAT(Written(), Each(StartsWith("3,1,11,-1,1,1,609101,0,")));
}

TEST_F(StockSectionLossTest, ADoubleClickOpensTheRowUnderThePointer) {
    const TdxTreeList& rows = QueriedProjects(Open(679));
    // Stops the test if the data no longer has this security in the fourth row, as the check on
    // the dialog would then mean nothing.
    ASSERT_EQ(ShownColumn(rows, "证券代码").at(3), "509301");
    // Row 0 is selected first, and Ctrl is held during the double click, so the selected row and
    // the row under the pointer may differ. The dialog must take the latter.
    ClickRow(rows, 0);
    InDialog([&] { DoubleClickRow(rows, 3, THeld::Ctrl); },
             [](TForm& dialog) {
                 EXPECT_EQ(Find<TKvStockInput>(dialog, "kvtkStockCode1").Text(), "509301");
                 Close(dialog);
             });
}

TEST_F(StockSectionLossTest, BaseDriftNeedsItsPricesOrAPastDate) {
    DropSetsOfSecurities();
    TForm& window = Open(679);
    Click(window, "mniN11");
    InDialog(window, "btnSet", [&](TForm& dialog) {
        EXPECT_FALSE(Find(dialog, "tabtsGroupSections").Visible());
        Choose(dialog, "kvcmbBranch1", "1");
        Choose(dialog, "kvcmbProject1", "11");
        Click(dialog, "kvbtnbtnAdd1");
        // The date equals the current day of the test and is refused, because a base date must lie
        // before today.
        Type(dialog, "kvedtBaseDate", "20240617");
        Click(dialog, "kvbtnbtnAdd1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("请输入基准日期！", "基准日期应小于当日！"));
        EXPECT_THAT(Written(), IsEmpty());

        TypeOver("20240614");
        Type(dialog, "kvedtBasePrice", "1250.5");
        Type(dialog, "kvedtMaxPrice", "15");
        // The date is emptied again after both prices are filled in, so this save shows that the
        // prices are enough without a date.
        Type(dialog, "kvedtBaseDate", "");
        Fill(dialog, "dxtlLoss1", 0, "止损比例5", "5");
        Fill(dialog, "dxtlLoss1", 0, "止损比例", "1");
        Fill(dialog, "dxtlProfit1", 0, "止盈比例2", "7");
        Click(dialog, "kvbtnbtnAdd1");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre("添加项目层阀值成功！"));
    // After the delete there is a single add, with all percentages in one row. Loss 5 goes to the
    // first percentage field as 5.000, the plain loss to the fifth as 1.000, and profit 2 to the
    // seventh as 7.000. The missing date is sent as 0.
    EXPECT_THAT(Written(), ElementsAre(StartsWith("5,1,11,-1,,,,0,"),
                                       "5,1,11,-1,,,,0,5.000,0.000,0.000,0.000,1.000,0.000,7.000,"
                                       "0.000,0.000,0.000,0.00,5,-1,1,1250.50,15.00,0"));
    EXPECT_EQ(ShownColumn(Projects(window), "基准价").at(0), "1,250.50");
}

// The first add is carried out but its reply is lost; the delete that begins the putting back is
// refused. Adding the old tiers on top leaves the new tier beside them: either the set is as it
// was, or the operator is told that it is not.
TEST_F(StockSectionLossTest, APutBackWhoseDeleteIsRefusedSaysSo) {
    const auto before = StoredTiers();
    InDialogOfRow(QueriedProjects(Open(679)), [&](TForm& dialog) {
        Fill(dialog, "dxtlLoss1", 0, "止损比例", "9");
        // The read, the delete, the first add; then the delete of the putting back.
        Client.Spoil(3, TFault::TruncatedPacket);
        Client.Spoil(4, TFault::ServerError);
        Click(dialog, "kvbtnbtnAdd1");
        // The new tier stays, where the old set stood: the operator is told.
        EXPECT_NE(StoredTiers(), before);
        // Exactly one box is expected, so the failure of the save and the warning about the old
        // set have to come together.
        EXPECT_THAT(TakeBoxes(), ElementsAre(testing::HasSubstr("原阀值未能恢复")));
        Close(dialog);
    });
}
