/*
 * Runs window 676, with its page of single stocks and its page of whole inventories, and the
 * dialogs that open from it. Function 6852 fills both grids, 6851 reads thresholds and 6850 writes
 * them. Most tests open a dialog through InThresholds, type into its cells, and then compare the
 * requests sent with the table stockriskset before and after. The thresholds of a stock are two
 * rows of that table, written by two requests, so several tests make a chosen request fail in
 * between. Time moves only when a test advances it, and with it the refresh of the page in front.
 */
#include "framework/grid/GridSettings.h"
#include "platform/kvgear/Kvctrls.h"
#include "tests/support/MonitorTest.h"

namespace {

class StockRiskTest : public MonitorTest {
protected:
    // Each entry names only what differs from this template, and an empty one is the template
    // itself. Its numbers are chosen for the trial: 1000 shares that cost 10000 stand at 10 each,
    // against a price of 13.2 and a total of 50000.
    void Holdings(const TStringList& rows) {
        Client.Answer(6852, ReplyLike("l_branch_id=1 l_project_id=11 c_exchange_type=1 "
                                      "vc_stock_code=A l_current_amount=1000 "
                                      "en_untransfered_invest=10000 en_last_price=13.2 "
                                      "l_total_amount=50000 color=0",
                                      rows));
    }

    /// Opens the threshold dialog of the first row of a page, "1" or "2".
    void InThresholds(TForm& window, const std::string& page,
                      const std::function<void(TForm&)>& work) {
        TurnTo(window, "TabSheet" + page);
        Click(window, "btnQuery" + page);
        const TdxTreeList& grid = Grid(window, page == "1" ? "dxtlStockAlert" : "dxtlTotalAlert");
        ClickRow(grid, 0);
        // The page's own query is forgotten here, so the work sees only what the dialog sends,
        // from its first read on.
        Client.Requests.clear();
        InDialog([&] { DoubleClickRow(grid, 0); }, work);
    }

    // The requests of the function come back in the order sent, one string for each, so a
    // comparison checks their number and order as well as their fields.
    TStringList Sent(int function) const {
        TStringList requests;
        for (const TSentRequest& request : Client.SentTo(function))
            requests.push_back(Join(FieldsAfterHead(request), " "));
        return requests;
    }

    // The values run from the fifth loss level up to the first, then from the first profit level
    // to the fifth, and there may be at most ten. An empty value still writes its field: "-20.125"
    // in first place gives " en_loss_fifth_percent=-20.125", and "" gives the name with nothing
    // after the sign.
    static std::string Percents(const TStringList& values) {
        const char* levels[] = {"loss_fifth",    "loss_fourth",  "loss_third",    "loss_second",
                                "loss_first",    "profit_first", "profit_second", "profit_third",
                                "profit_fourth", "profit_fifth"};
        std::string fields;
        for (std::size_t i = 0; i < values.size(); ++i)
            fields += Concat(" en_", levels[i], "_percent=", values[i]);
        return fields;
    }

    // Commas part the cells and " / " the rows, so the two tiers of a stock read as one text and
    // blank cells remain visible as bare commas.
    static std::string Cells(const TForm& dialog, std::string_view name) {
        const TdxTreeList& grid = Grid(dialog, name);
        TStringList rows;
        for (int row = 0; row < grid.Count(); ++row)
            rows.push_back(Join(ShownRow(grid, row), ","));
        return Join(rows, " / ");
    }
};

} // namespace

TEST_F(StockRiskTest, EitherTimerQueriesThePageInFront) {
    TForm& window = Open(676);
    Tick(window, "cboBranch1", "1");
    Tick(window, "cboProject1", "11");
    Tick(window, "cboExchange1", "2");
    // The space before the code must not be sent, and the unreadable start date typed next goes
    // out as 20240617.
    Type(window, "edtStockCode1", " 009201");
    Type(window, "edtStartDate1", "abc");
    EXPECT_THAT(Sent(6852), IsEmpty());
    Time.Advance(60s);
    const std::string stocks =
        "l_action_in=1 l_start_date=20240617 l_end_date=0 vc_branch_id=1 vc_project_id=11 "
        "vc_stock_type= vc_exchange_type=2 vc_stock_code=009201";
    // One minute brings two equal requests, one from each timer, and both ask for the first page
    // because it is in front.
    EXPECT_THAT(Sent(6852), ElementsAre(stocks, stocks));

    Type(window, "edtStartDate1", "20240617");
    TurnTo(window, "TabSheet2");
    Tick(window, "cboStockType2", "1");
    Type(window, "edtStartDate2", "20240603");
    Type(window, "edtSecond2", "10");
    Client.Requests.clear();
    // The timer set to 10 seconds fires six times in this minute and the other one once, which
    // makes seven requests. All of them are for the second page, with its own boxes and none of
    // the values entered on the first.
    Time.Advance(60s);
    EXPECT_EQ(Sent(6852),
              TStringList(7, "l_action_in=2 l_start_date=20240603 l_end_date=0 vc_branch_id= "
                             "vc_project_id= vc_stock_type=1 vc_exchange_type= vc_stock_code="));

    Client.Answer(6852, ServerError(3, "忙"));
    Time.Advance(10s);
    EXPECT_THAT(TakeBoxes(), ElementsAre("忙[3]"));
    // The failed refresh must leave the three rows of the last good one in place.
    EXPECT_EQ(Grid(window, "dxtlTotalAlert").Count(), 3);
}

TEST_F(StockRiskTest, EveryFigureStandsUnderItsCaptionAndBand) {
    TForm& window = Open(676);
    // Captions such as those of the loss levels recur under different bands, so the band is put
    // before each caption. Only the first row is read.
    const auto figures = [&](std::string_view name) {
        const TdxTreeList& grid = Grid(window, name);
        std::string text;
        for (int column = 0; column < grid.ColumnCount(); ++column)
            text +=
                Concat(grid.BandAt(grid.ColumnAt(column).BandIndex).Caption, ":",
                       grid.ColumnAt(column).Caption, "=", grid.GetDisplayValue(0, column), " ");
        return text;
    };
    Click(window, "btnQuery1");
    // The first row can be worked out from its cost of 39.5. The price 45.8 is 15.95% above it,
    // which passes the level of 12 but not 16, so 12.00 is the trigger. The fifth loss level of
    // the upper tier, -20%, gives 31.600, and that of the lower, -25%, gives 29.625. The holding
    // of 150,000 out of 70,000,000 is 0.21%.
    for (const char* part :
         {":交易类别=深圳A股 :证券代码=009201 :证券名称=星澈电子 期末结存:面值=150,000 "
          "期末结存:金额=5,925,000.00 期末结存:单价=39.500 :最新价=45.800 :市价与成本价(%)=15.95 ",
          "止损上:止损比例上(5)=31.600 止损上:止损比例上(4)=33.180 ",
          "止损上:止损比例上(1)=37.920 止盈上:止盈比例上(1)=41.080 ",
          "止盈上:止盈比例上(5)=47.400 止损下:止损比例下(5)=29.625 ",
          "止盈下:止盈比例下(5)=49.375 持仓品种规模预警:市场总股(份)数=70,000,000.00 "
          "持仓品种规模预警:品种规模比例(%)=0.21 :触发阀值(%)=12.00 :颜色=2 "})
        EXPECT_THAT(figures("dxtlStockAlert"), HasSubstr(part));

    TurnTo(window, "TabSheet2");
    Click(window, "btnQuery2");
    // A loss of 2,773,900 on 79,118,000 is -3.51%. That is past the second loss level, -3, but not
    // the third, -5, so -3.00 is the trigger.
    EXPECT_EQ(figures("dxtlTotalAlert"),
              ":部门编号=1 :部门名称=权益投资部 :证券类别=股票 :期末结存=79,118,000.00 "
              ":潜盈=-2,773,900.00 :潜盈成本比(%)=-3.51 止损:止损比例(5)=-10.00 "
              "止损:止损比例(4)=-8.00 止损:止损比例(3)=-5.00 止损:止损比例(2)=-3.00 "
              "止损:止损比例(1)=-1.00 止盈:止盈比例(1)=2.00 止盈:止盈比例(2)=4.00 "
              "止盈:止盈比例(3)=6.00 止盈:止盈比例(4)=8.00 止盈:止盈比例(5)=10.00 "
              ":触发阀值(%)=-3.00 :颜色=1 ");
}

TEST_F(StockRiskTest, RowsTakeTheColourThatTheOperatorGaveTheirCode) {
    Holdings({"", "color=2"});
    TForm& first = Open(676);
    // The colours are stored under the name of the first window, before the second one opens and
    // reads them. Code 2 becomes red, and the template's code 0, which has no entry, stays black.
    TGridSettings(Grid(first, "dxtlStockAlert"), first.Name())
        .Write(TValueColorSettings{"color", "个股预警类型", {}, {{"2", clRed}}});
    TForm& window = Open(676);
    Click(window, "btnQuery1");
    EXPECT_THAT(RowColors(Grid(window, "dxtlStockAlert")), ElementsAre(clBlack, clRed));
}

TEST_F(StockRiskTest, TheTrialStaysWithItsHolding) {
    const std::string other = "vc_stock_code=B l_current_amount=7 en_last_price=1";
    Holdings({other, ""});
    TForm& window = Open(676);
    const TdxTreeList& grid = Grid(window, "dxtlStockAlert");
    // The extra step runs after the figures are typed and before they are saved, which is the
    // moment when a refresh can move the rows under the open dialog.
    const auto trial = [&](const std::function<void()>& meanwhile) {
        InDialog(window, "btnCal", [&](TForm& dialog) {
            Type(dialog, "edtBuyAmount", "1000");
            Type(dialog, "edtBuyPrice", "12.000");
            meanwhile();
            Click(dialog, "btnSave");
        });
    };
    // The rows are captured by copy, because the returned function runs after this call has ended
    // and its parameter is gone.
    const auto tickBringing = [&](TStringList rows) {
        return [this, rows] {
            Holdings(rows);
            Time.Advance(60s);
        };
    };
    Click(window, "btnCal"); // nothing happens without rows
    Click(window, "btnQuery1");

    ClickRow(grid, 0);
    // Both rows are now selected and the focus is on the second; only that one gets the trial. It
    // adds 1000 shares at 12 to 1000 at 10: 22000 over 2000 gives 11.000, the price 13.2 is 20.00%
    // above that, and 2000 of 50000 is 4.00%.
    ClickRow(grid, 1, THeld::Ctrl);
    trial([] {});
    EXPECT_THAT(ShownColumn(grid, "试算价"), ElementsAre("", "11.000"));
    EXPECT_THAT(ShownColumn(grid, "市价与试算成本价(%)"), ElementsAre("", "20.00"));
    EXPECT_THAT(ShownColumn(grid, "品种规模比例(%)"), ElementsAre("", "4.00"));

    // The refresh moves the holding from second to third place and puts in front of it a row of
    // another stock under project 12. The trial must find its holding by what it is, not by its
    // position.
    trial(tickBringing({other, other + " l_project_id=12", ""}));
    EXPECT_THAT(ShownColumn(grid, "试算价"), ElementsAre("", "", "11.000"));
    // Here the holding is gone when the trial is saved. The result is dropped, and must not land
    // on the row that is left.
    trial(tickBringing({other}));
    EXPECT_THAT(ShownColumn(grid, "试算价"), ElementsAre(""));
}

TEST_F(StockRiskTest, AStocksTwoTiersShareOneBoundaryAndReadBack) {
    // This reads every row of the table except those of the stock under test, to show at the end
    // that saving and deleting touched nothing else.
    const auto others = [&] {
        return Server.Query(
            "select * from stockriskset where not (c_type = '1' and l_project_id = 11 and "
            "vc_stock_code = '009201')");
    };
    const auto before = others();
    TForm& window = Open(676);
    InThresholds(window, "1", [&](TForm& dialog) {
        const TdxTreeList& losses = Grid(dialog, "dxtlLoss1");
        TypeInCell(losses, 0, 1, "x");
        Press("Return");
        EXPECT_THAT(TakeBoxes(), ElementsAre("止损比例(5)必须是数字！"));
        // The refused entry leaves the cell open for editing, so the new value is typed straight
        // over it.
        TypeOver("-20.125");
        // The first column holds the boundary that the two tiers share. It is typed first as 77 in
        // the second row and then as 1200 in the first, and both requests must carry the later
        // value, 1200.
        TypeInCell(losses, 1, 0, "77");
        TypeInCell(losses, 0, 0, "1200");
        TypeInCell(Grid(dialog, "dxtlProfit1"), 1, 5, "30");
        Click(dialog, "btnModi1");
    });
    const std::string key = " l_branch_id=1 l_project_id=11 c_type=1 c_flag=";
    const std::string stock = " vc_stock_type= c_exchange_type=2 vc_stock_code=009201";
    const std::string read = "l_action_in=1" + key + stock;
    EXPECT_THAT(Sent(6851), ElementsAre(read, read)) << "on opening, and before the save";
    EXPECT_THAT(Sent(6850),
                ElementsAre(Concat("l_action_in=2", key, "1", stock,
                                   Percents(Split("-20.125,-16,-12,-8,-4,4,8,12,16,20", ',')),
                                   " en_balance=1200"),
                            Concat("l_action_in=2", key, "2", stock,
                                   Percents(Split("-25,-20,-15,-10,-5,5,10,15,20,30", ',')),
                                   " en_balance=1200")));
    EXPECT_THAT(TakeBoxes(), ElementsAre("修改个股预警阀值成功！"));
    // The last request is the query of the page, so the window behind the dialog already shows the
    // new thresholds.
    EXPECT_EQ(Client.Last().FuncNo, 6852);

    InThresholds(window, "1", [&](TForm& dialog) {
        // A click on a header could sort the rows, and a tier is known by its row: the first is
        // sent with c_flag=1, the second with 2. The rows must therefore not move.
        ClickHeader(Grid(dialog, "dxtlLoss1"), 1);
        EXPECT_EQ(Grid(dialog, "dxtlLoss1").RowAt(0), 0) << "the tiers keep their places";
        EXPECT_EQ(Cells(dialog, "dxtlLoss1"),
                  "1200,-20.125,-16,-12,-8,-4 / 1200,-25,-20,-15,-10,-5");
        Click(dialog, "btnDel1");
    });
    // Deleting takes one request although there are two tiers. Its ten percents are empty and its
    // balance is 0.
    EXPECT_THAT(Sent(6850), ElementsAre(Concat("l_action_in=3", key, "1", stock,
                                               Percents(TStringList(10)), " en_balance=0")));
    EXPECT_THAT(TakeBoxes(), ElementsAre("删除个股预警阀值成功！"));
    EXPECT_EQ(ShownColumn(Grid(window, "dxtlStockAlert"), "触发阀值(%)").front(), "0.00");
    EXPECT_EQ(others(), before);
}

TEST_F(StockRiskTest, TheStockDialogChecksItsKeyAndStaysOpenOnFailures) {
    InDialog(Open(676), "btnSet1", [&](TForm& dialog) {
        // The button is clicked before each choice, so each attempt stops at the next missing part
        // of the key: department, project, exchange and, with the delete after the loop, the code.
        for (const auto& [box, value] :
             {std::pair{"cboBranch1", "1"}, {"cboProject", "11"}, {"cboExchange1", "2"}}) {
            Click(dialog, "btnAdd1");
            Choose(dialog, box, value);
        }
        Click(dialog, "btnDel1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("部门名称不能为空！", "项目名称不能为空！",
                                             "交易类别不能为空！", "证券代码不能为空！"));
        // With the second tier gone from the table, reading must fill the first row and leave the
        // second blank.
        Server.Execute("delete from stockriskset where c_type = '1' and c_flag = '2'");
        Type(dialog, "edtStockCode1", "009201");
        Press("Return");
        EXPECT_EQ(Cells(dialog, "dxtlProfit1"), "500,4,8,12,16,20 / ,,,,,");
        EXPECT_THAT(Sent(6850), IsEmpty());

        Click(dialog, "btnAdd1");
        EXPECT_EQ(Sent(6850).size(), 1u) << "no second tier after a refused first";
        // The third request of the save is the one that fails, and the dialog reports both the
        // fault and the failed change.
        Client.Spoil(3, TFault::ClientFailure);
        Click(dialog, "btnModi1");
        Client.Answer(6851, ServerError(3, "忙"));
        // Choosing another project reads its thresholds, and that read fails. Both rows must be
        // blank afterwards, or the levels of project 11 would seem to belong to project 12.
        Choose(dialog, "cboProject", "12");
        EXPECT_THAT(TakeBoxes(), ElementsAre("该预警阀值已经存在[105]", "模拟故障",
                                             "修改个股预警阀值失败！", "阀值查询出错：忙[3]"));
        EXPECT_EQ(Cells(dialog, "dxtlProfit1"), ",,,,, / ,,,,,");
        EXPECT_TRUE(dialog.Showing());
    });
}

TEST_F(StockRiskTest, AFailedSecondTierLeavesTheStockAsItWas) {
    const auto stored = [this] {
        return Server.Query("select * from stockriskset where c_type = '1' and l_project_id = 11 "
                            "and vc_stock_code = '009201' order by c_flag");
    };
    const auto before = stored();
    InThresholds(Open(676), "1", [&](TForm& dialog) {
        TypeInCell(Grid(dialog, "dxtlLoss1"), 0, 1, "-30");
        // The stock's tiers are read, the first is modified, and the second fails.
        Client.Spoil(3, TFault::ClientFailure);
        Click(dialog, "btnModi1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("模拟故障", "修改个股预警阀值失败！"));
        // The first tier had already been changed when the second failed, so an equal table means
        // that the old values were written back.
        EXPECT_EQ(stored(), before);

        // This time the fourth request fails too, the one that puts the first tier back. The table
        // is left changed, the message has to say so, and the cells keep what was typed so that
        // the operator can save again.
        Client.Spoil(3, TFault::ClientFailure);
        Client.Spoil(4, TFault::ClientFailure);
        Click(dialog, "btnModi1");
        EXPECT_THAT(TakeBoxes(), ElementsAre("模拟故障\n原阀值未能恢复，请核对后重新设置：模拟故障",
                                             "修改个股预警阀值失败！"));
        EXPECT_NE(stored(), before);
        EXPECT_EQ(Cells(dialog, "dxtlLoss1").substr(0, 8), "500,-30,");
        EXPECT_TRUE(dialog.Showing());
        Close(dialog);
    });
}

TEST_F(StockRiskTest, ASaveWhoseReplyIsLostLeavesTheStockAsItWas) {
    const auto stored = [this] {
        return Server.Query("select * from stockriskset where c_type = '1' and l_project_id = 11 "
                            "and vc_stock_code = '009201' order by c_flag");
    };
    const auto before = stored();
    Server.Execute("create temp table kept as select * from stockriskset");
    InThresholds(Open(676), "1", [&](TForm& dialog) {
        TypeInCell(Grid(dialog, "dxtlLoss1"), 0, 1, "-30");
        // The server has done the request, but its reply is lost: the read, the first tier, the
        // second.
        for (int nth : {1, 2, 3}) {
            // Each pass starts from the kept copy, so that whatever the previous one left behind
            // cannot hide or cause a difference.
            Server.Execute("delete from stockriskset; insert into stockriskset select * from kept");
            // A lost reply looks like a failure although the row has been written. The dialog must
            // therefore also put back the tier whose own request failed, not only those reported
            // as done.
            Client.Spoil(nth, TFault::TruncatedPacket);
            Click(dialog, "btnModi1");
            TakeBoxes();
            EXPECT_EQ(stored(), before) << "lost reply to request " << nth;
        }
        Close(dialog);
    });
}

TEST_F(StockRiskTest, AStockIsSavedOnlyUnderAnExchangeThatHoldsIt) {
    InThresholds(Open(676), "1", [&](TForm& dialog) {
        EXPECT_EQ(Find<TKvStockInput>(dialog, "edtStockCode1").Text(), "009201");
        // Code 009201 belongs to exchange 2, so under exchange 1 neither an add nor a change may
        // be sent.
        Choose(dialog, "cboExchange1", "1");
        for (const char* button : {"btnAdd1", "btnModi1"})
            Click(dialog, button);
        EXPECT_THAT(TakeBoxes(), ElementsAre("股票代码不存在！", "股票代码不存在！"));
        EXPECT_THAT(Sent(6850), IsEmpty());
        Type(dialog, "edtStockCode1", "609101");
        Press("Tab");
        EXPECT_THAT(TakeBoxes(), IsEmpty());
        // The code was accepted under exchange 1 a moment ago. Changing the exchange makes it
        // wrong, and leaving the box again must notice this although the text is the same.
        Choose(dialog, "cboExchange1", "2");
        Focus(dialog, "edtStockCode1");
        Press("Tab");
        EXPECT_THAT(TakeBoxes(), ElementsAre("股票代码不存在！"));
        Close(dialog);
    });
}

TEST_F(StockRiskTest, ADoubleClickOpensTheThresholdsOfTheRowUnderThePointer) {
    TForm& window = Open(676);
    Click(window, "btnQuery1");
    const TdxTreeList& grid = Grid(window, "dxtlStockAlert");
    const std::string second = ShownColumn(grid, "证券代码").at(1);
    ClickRow(grid, 0);
    // The first row is selected, and Ctrl keeps the double click from simply replacing that
    // selection. The dialog must still open for the second row, the one that was clicked.
    InDialog([&] { DoubleClickRow(grid, 1, THeld::Ctrl); },
             [&](TForm& dialog) {
                 EXPECT_EQ(Find<TKvStockInput>(dialog, "edtStockCode1").Text(), second);
                 Close(dialog);
             });
}

TEST_F(StockRiskTest, AnInventoryHasOneRow) {
    InThresholds(Open(676), "2", [&](TForm& dialog) {
        EXPECT_EQ(Cells(dialog, "dxtlLoss2"), "-10,-8,-5,-3,-1");
        // No thresholds are stored for this type, so the cells must turn blank and not keep those
        // of the type before.
        Choose(dialog, "cboStockType", "A");
        EXPECT_EQ(Cells(dialog, "dxtlLoss2"), ",,,,");
        // These grids have no column for a balance, so column 0 is already a level. Loss column 4
        // is the first loss level and profit column 1 the second profit level, which puts -2 and 3
        // in the fifth and seventh places of the ten; the rest are sent empty.
        TypeInCell(Grid(dialog, "dxtlLoss2"), 0, 4, "-2");
        TypeInCell(Grid(dialog, "dxtlProfit2"), 0, 1, "3");
        Click(dialog, "btnAdd2");
    });
    const std::string key = " l_branch_id=1 l_project_id=-1 c_type=2 c_flag= vc_stock_type=A "
                            "c_exchange_type= vc_stock_code=";
    EXPECT_EQ(Sent(6851).back(), "l_action_in=2" + key);
    EXPECT_THAT(Sent(6850),
                ElementsAre(Concat("l_action_in=1", key, Percents(Split(",,,,-2,,3,,,", ',')),
                                   " en_balance=0")));
    EXPECT_THAT(TakeBoxes(), ElementsAre("增加总库存预警阀值成功！"));
}

// A stock without tiers: an add whose first tier never reached the server leaves it without
// tiers, which is what was stored; the putting back finds nothing to delete, and that is no
// failure to put back.
TEST_F(StockRiskTest, AnAddThatNeverArrivedOverNoTiersSaysNothingOfAFailedPutBack) {
    const auto stored = [this] {
        return Server.Query("select * from stockriskset where c_type = '1' and l_project_id = 11 "
                            "and vc_stock_code = '009201' order by c_flag");
    };
    InThresholds(Open(676), "1", [&](TForm& dialog) {
        // The tiers are deleted only after the dialog has read them, so its cells are still filled
        // while the table holds nothing for the stock.
        Server.Execute("delete from stockriskset where c_type = '1' and l_project_id = 11 "
                       "and vc_stock_code = '009201'");
        const auto before = stored();
        TypeInCell(Grid(dialog, "dxtlLoss1"), 0, 1, "-30");
        TypeInCell(Grid(dialog, "dxtlLoss1"), 1, 1, "-40");
        // The tiers are read, and the first add fails in the client.
        Client.Spoil(2, TFault::ClientFailure);
        Click(dialog, "btnAdd1");
        // The fault must be the only message: a second one, saying that the old thresholds could
        // not be restored, would be untrue.
        EXPECT_THAT(TakeBoxes(), ElementsAre(TScriptedClient::FaultText));
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(dialog.Showing());
        Close(dialog);
    });
}
