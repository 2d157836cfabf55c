/*
 * Drives a grid with simulated clicks, drags and keys, and compares what it shows with the lines
 * it stores. ClickRow and ShownRow count rows from the top of the display, while SelectedRows,
 * SetValue and SetLine count stored lines, so the two numberings part once a header click has
 * sorted the grid. Columns keep the index they were added with, even after a drag. The layout
 * tests save one grid's layout to the registry and load it into a second grid.
 */
#include "tests/platform/kvgear/GridFixture.h"

#include "platform/kvgear/private/GridView.h"
#include "platform/system/Registry.h"

#include <QScrollBar>

namespace {

class GridTest : public GridFixture {
protected:
    TGridView& View() { return As<TGridView>(Grid); }

    /// Takes any number, and remembers what it was asked.
    void MakeEditable(TdxTreeList& grid) {
        // Assigning this handler is what makes a grid editable; without it TypeInCell throws. The
        // text is recorded before it is checked, so Asked holds refused texts too.
        grid.OnEditValidate = [this](int, int, const std::string& text) {
            Asked.push_back(text);
            return TryStrToFloat(text).has_value();
        };
    }

    TStringList Asked;
};

TEST_F(GridTest, SortsNumbersAsNumbersAndTextsInGbkOrder) {
    // Compared as text, 12.5% would come before 9%. By code point 中 (4E2D) would come before 啊
    // (554A) and 波 (6CE2), but GBK puts it last of the three.
    const struct {
        TStringList Cells;
        TStringList Ascending;
    } cases[] = {
        {{"1,200.5", "-3", "", "90"}, {"", "-3", "90", "1,200.5"}},
        {{"12.5%", "∞", "9%", "-∞"}, {"-∞", "9%", "12.5%", "∞"}},
        {{"中", "啊", "10", "9", "波"}, {"10", "9", "啊", "波", "中"}},
    };
    AddColumns(Grid, {"值"});
    ClickHeader(Grid, 0);
    for (const auto& [cells, ascending] : cases) {
        Grid.ClearMyItems();
        Grid.AddMyItems(cells);
        EXPECT_EQ(ShownColumn(Grid, 0), ascending);
        // Sorting rearranges the display only; the stored lines keep the order they were added in.
        EXPECT_EQ(Grid.Lines(), cells);
    }
}

TEST_F(GridTest, EqualCellsKeepTheirOrderInBothDirections) {
    AddColumns(Grid, {"级别", "名称"});
    Grid.AddMyItems({"1|a", "2|b", "1|c", "2|d"});
    ClickHeader(Grid, 0);
    EXPECT_THAT(ShownColumn(Grid, 1), ElementsAre("a", "c", "b", "d"));
    ClickHeader(Grid, 0);
    // Merely turning the ascending result round would give d, b, c, a. Ties must stay in stored
    // order.
    EXPECT_THAT(ShownColumn(Grid, 1), ElementsAre("b", "d", "a", "c"));
}

TEST_F(GridTest, LinesColoursAndSelectionFollowTheirRows) {
    FillHoldings();
    ClickRow(Grid, 1);
    ClickHeader(Grid, 2);
    DragColumn(Grid, 2, 0);
    EXPECT_THAT(ShownCaptions(Grid), ElementsAre("盈亏", "代码", "名称"));
    EXPECT_THAT(ShownRow(Grid, 0), ElementsAre("-30.00", "000300", "沪深"));
    EXPECT_THAT(RowColors(Grid), ElementsAre(clRed, clBlack, clBlack));
    EXPECT_EQ(PaintOf(Grid, 0).Font.Color, clRed);
    const QPoint corner = View().CellRect(0, 0).topRight() + QPoint(-3, 3);
    EXPECT_EQ(FromQColor(View().viewport()->grab().toImage().pixelColor(corner)),
              TGridModel::SelectionTint);

    Grid.InsertLine(0, "1|新|-99|");
    Grid.SetValue(3, 2, "-500");
    EXPECT_THAT(ShownColumn(Grid, 1), ElementsAre("茅台", "新", "沪深", "浦发"));
    EXPECT_EQ(Grid.GetCurrentLine(), "000300|沪深|-30.00|");
    EXPECT_THAT(Grid.SelectedRows(), ElementsAre(2));
    EXPECT_THROW(Grid.SetLine(4, ""), Exception);
}

TEST_F(GridTest, AValueWithTheSeparatorStaysInItsField) {
    FillHoldings();
    for (const char* definition : {"code|ftString", "name|ftString", "profit|ftFloat|2"})
        Grid.AddFieldDef(definition);
    // If the separator split the value, 乙 would land in the profit field.
    Grid.SetValue(0, 1, "甲|乙");
    EXPECT_THAT(ShownRow(Grid, 0), ElementsAre("600000", "甲|乙", "1,200.50"));
    EXPECT_EQ(Grid.GetFieldByName(Grid.Lines()[0], "profit"), "1,200.50");
    EXPECT_EQ(Grid.GetFieldByName(Grid.Lines()[0], "prof"), "");
}

TEST_F(GridTest, SelectsByMouseAndKeyboard) {
    FillHoldings();
    std::string events;
    Grid.OnClick = [&] { events += 'c'; };
    Grid.OnDblClick = [&] { events += 'd'; };
    ClickHeader(Grid, 2);
    DoubleClickRow(Grid, 0);
    ClickRow(Grid, 2, THeld::Ctrl);
    EXPECT_THAT(Grid.SelectedRows(), ElementsAre(1, 0));
    ClickRow(Grid, 1, THeld::Shift);
    EXPECT_THAT(Grid.SelectedRows(), ElementsAre(2, 0));
    EXPECT_EQ(events, "cdcc");

    Press("Home");
    Press("Shift+Down");
    EXPECT_THAT(Grid.SelectedRows(), ElementsAre(1, 2));
    Grid.SetMultiSelect(false);
    Press("Shift+End");
    Press("Ctrl+A");
    EXPECT_THAT(Grid.SelectedRows(), ElementsAre(0));
}

TEST_F(GridTest, ADoubleClickActsOnTheRowUnderThePointerWhateverKeyIsHeld) {
    FillHoldings();
    std::string events;
    Grid.OnClick = [&] { events += 'c'; };
    // The row under the pointer must be the only one selected by now, whatever the first click
    // did. With a key held, each double-click adds two c before its d.
    Grid.OnDblClick = [&] {
        events += Concat('d', IntToStr(Grid.FocusedRow()), ' ');
        EXPECT_THAT(Grid.SelectedRows(), ElementsAre(Grid.FocusedRow()));
    };
    ClickRow(Grid, 0);
    // The first click of the pair ticks row 2 and the second would untick it.
    DoubleClickRow(Grid, 2, THeld::Ctrl);
    // Here the first click unticks row 2, which the double-click must tick again.
    ClickRow(Grid, 1, THeld::Ctrl);
    DoubleClickRow(Grid, 2, THeld::Ctrl);
    DoubleClickRow(Grid, 1, THeld::Shift);
    EXPECT_EQ(events, "cccd2 cccd2 ccd1 ");
}

TEST_F(GridTest, AReadOnlyGridCannotBeOvertypedAndPassesItsKeysOn) {
    FillHoldings();
    std::vector<TKey> keys;
    Grid.OnKeyDown = [&](TKey key) { keys.push_back(key); };
    EXPECT_THROW(TypeInCell(Grid, 0, 2, "5"), Exception);
    Press("5");
    Press("Return");
    EXPECT_THAT(keys, ElementsAre(TKey::Other, TKey::Enter));
    EXPECT_EQ(Grid.GetDisplayValue(0, 2), "1,200.50");
    Press("Tab");
    EXPECT_TRUE(Window.btnSave.Focused());
}

TEST_F(GridTest, SavingNeverMissesTheTypedValueNorTakesARefusedOne) {
    FillHoldings();
    MakeEditable(Grid);
    TypeInCell(Grid, 1, 2, "abc");
    EXPECT_FALSE(Grid.Validate());
    Click(Window, "btnSave");
    ClickRow(Grid, 0);
    EXPECT_THAT(Window.Saved, IsEmpty());
    EXPECT_EQ(Grid.GetCurrentLine(), "000300|沪深|-30.00|");

    TypeOver("7.5");
    Click(Window, "btnSave");
    EXPECT_THAT(Window.Saved, testing::Contains("000300|沪深|7.5|"));
}

TEST_F(GridTest, TheKeyboardAloneFillsAnEditableGrid) {
    AddColumns(Grid, {"甲", "乙"});
    Grid.AddMyItems({"0|0|", "0|0|"});
    MakeEditable(Grid);
    Focus(Window, "dxlGrid");
    for (const char* key :
         {"1", "2", "Tab", "3", "Down", "4", "Return", "Shift+Tab", "9", "Esc", "F2", "Tab", "Tab"})
        Press(key);
    EXPECT_THAT(Grid.Lines(), ElementsAre("12|3|", "0|4|"));
    EXPECT_THAT(Asked, ElementsAre("12", "3", "4"));
    EXPECT_TRUE(Window.btnSave.Focused());
}

TEST_F(GridTest, EscLeavesTheEditorAndThenTheDialog) {
    TfrmGrid dialog(Window, fsDialog);
    AddColumns(dialog.Grid, {"甲"});
    dialog.Grid.AddMyItems({"1"});
    MakeEditable(dialog.Grid);
    InDialog([&] { dialog.ShowModal(); },
             [&](TForm&) {
                 TypeInCell(dialog.Grid, 0, 0, "x");
                 Press("Esc");
                 EXPECT_TRUE(dialog.Showing());
                 Press("Esc");
                 EXPECT_TRUE(dialog.Closed());
             });
    // Giving up an edit with Esc must not put its text to the handler.
    EXPECT_THAT(Asked, IsEmpty());
}

TEST_F(GridTest, ColumnsGrowToTheirTextsUntilTheOperatorSizesThem) {
    Grid.AddColumn({"金额", 40});
    Grid.AddColumn({"名称", 200});
    // The long amount is in the last of 5000 lines, so measuring just the first ones would miss
    // it.
    TStringList lines(5000, "1|甲");
    lines.back() = "-1,234,567,890.12|甲";
    Grid.AddMyItems(lines);
    ClickRow(Grid, 4999);
    EXPECT_EQ(View().CutTextAt(View().CellRect(4999, 0).center()), "");
    EXPECT_GT(View().HeaderRect(0).width(), 90);
    EXPECT_EQ(View().HeaderRect(1).width(), 200);
    // Growing changes the drawn width alone; Width keeps the 40 it was given until the operator
    // drags the edge.
    EXPECT_EQ(Grid.ColumnAt(0).Width, 40);

    SizeColumn(Grid, 0, 50);
    EXPECT_EQ(Grid.ColumnAt(0).Width, 50);
    EXPECT_EQ(View().CutTextAt(View().CellRect(4999, 0).center()), "-1,234,567,890.12");
    EXPECT_FALSE(Grid.GetSortedColumn());
}

TEST_F(GridTest, SqueezedColumnsAllComeIntoViewAndCutNoText) {
    Grid.AddColumn({"金额", 40});
    Grid.AddColumn({"名称", 900});
    Grid.AddColumn({"备注", 700});
    Grid.SqueezeColumns();
    Grid.AddMyItems(TStringList(500, "-1,234,567,890.12|甲|乙"));
    ClickRow(Grid, 0);
    EXPECT_EQ(View().HeaderRect(2).right(), View().viewport()->rect().right());
    EXPECT_EQ(View().CutTextAt(View().CellRect(0, 0).center()), "");
    EXPECT_EQ(Grid.ColumnAt(1).Width, 900);
}

TEST_F(GridTest, FixedColumnsStayAndNoColumnLeavesItsBand) {
    FillWide(10);
    // 代码 and 名称 are fixed, so a column dropped at position 0 stops at position 2, the first place
    // in its own band.
    DragColumn(Grid, 3, 0);
    EXPECT_THAT(Join(ShownCaptions(Grid), " "), StartsWith("代码 名称 比例1 比例0 比例2"));
    ClickCell(Grid, 0, 26);
    EXPECT_EQ(Grid.FocusedColumn(), 26);
    EXPECT_EQ(View().HeaderRect(0).left(), 0);
    EXPECT_LT(View().HeaderRect(2).left(), 0);
}

TEST_F(GridTest, ARefreshKeepsTheScrollPositionAndPaintsOnlyWhatIsInView) {
    FillWide(100000);
    ClickRow(Grid, 70000);
    const int top = View().verticalScrollBar()->value();
    int painted = 0;
    Grid.OnCustomDrawCell = [&](TCellPaint&) {
        ++painted;
        throw Exception("no box may come of this");
    };
    TStringList lines = Grid.Lines();
    // Finding this address again in Grid.Lines() after the move proves that the 100000 lines were
    // taken over, not copied.
    const std::string* block = lines.data();
    Grid.ClearMyItems();
    // The old scroll position has to survive a moment in which the grid is empty and has nothing
    // to scroll.
    Settle();
    Grid.AddMyItems(std::move(lines));
    Grid.SelectRow(0);
    Settle();
    EXPECT_EQ(Grid.Lines().data(), block);
    EXPECT_EQ(View().verticalScrollBar()->value(), top);
    EXPECT_THAT(painted, testing::AllOf(testing::Gt(0), testing::Lt(1000)));
}

class GridLayoutTest : public GridFixture {
protected:
    /// Another grid with these columns, after it has loaded what Grid has stored.
    TdxTreeList& Reopened(const TStringList& captions) {
        // The columns must exist before loading, because the stored layout is matched against
        // them.
        TdxTreeList& grid = Application().CreateForm<TfrmGrid>().Grid;
        AddColumns(grid, captions);
        grid.LoadFromRegistry("grid");
        return grid;
    }
};

TEST_F(GridLayoutTest, ComesBackAsTheOperatorLeftIt) {
    AddColumns(Grid, {"甲", "乙", "丙"});
    // Leaves 乙, 丙, 甲 on display. The calls below still use the original indexes: 2 is 丙, and
    // hiding 1 removes 乙.
    DragColumn(Grid, 0, 2);
    SizeColumn(Grid, 2, 133);
    ClickHeader(Grid, 2);
    ClickHeader(Grid, 2);
    Grid.SetColumnVisible(1, false);
    Grid.RenameColumn(0, "我的|\"名称\"");
    Grid.SetShowGrid(false);
    Grid.SetShowFooter(true);
    Grid.SetMyTitle("日报");
    Grid.SetFont({.Name = "黑体", .Bold = true});
    Grid.SaveToRegistry("grid");

    const TdxTreeList& grid = Reopened({"甲", "乙", "丙"});
    EXPECT_THAT(ShownCaptions(grid), ElementsAre("丙", "我的|\"名称\""));
    EXPECT_EQ(grid.ColumnAt(2).Width, 133);
    EXPECT_EQ(grid.GetSortedColumn().value().Index, 2);
    EXPECT_TRUE(grid.GetSortedColumn()->Descending);
    EXPECT_TRUE(!grid.ShowGrid() && grid.ShowFooter());
    EXPECT_EQ(grid.GetMyTitle(), "日报");
    EXPECT_EQ(grid.Font(), Grid.Font());
}

TEST_F(GridLayoutTest, NoCaptionEndsUpOverAnotherColumn) {
    AddColumns(Grid, {"甲", "比例", "比例", "丁"});
    Grid.RenameColumn(2, "止盈");
    Grid.SetColumnCaption(3, "项目");
    DragColumn(Grid, 2, 0);
    Grid.SaveToRegistry("grid");

    // The layout still applies when columns are missing or added at the end. In the fourth case 新
    // shifts the rest: index 2 is again called 比例 but is now the first of the two, so 止盈 would sit
    // over the wrong column. The layout is then ignored as a whole.
    const struct {
        TStringList Made;
        TStringList Shown;
    } cases[] = {
        {{"甲", "比例", "比例", "丁"}, {"止盈", "甲", "比例", "丁"}},
        {{"甲", "比例", "比例"}, {"止盈", "甲", "比例"}},
        {{"甲", "比例", "比例", "丁", "戊"}, {"止盈", "甲", "比例", "丁", "戊"}},
        {{"甲", "新", "比例", "比例"}, {"甲", "新", "比例", "比例"}},
        {{"子", "丑", "寅"}, {"子", "丑", "寅"}},
    };
    for (const auto& [made, shown] : cases)
        EXPECT_EQ(ShownCaptions(Reopened(made)), shown);
}

TEST_F(GridLayoutTest, DamageIsIgnored) {
    // The last text is well-formed JSON with unusable values, such as a negative width and an
    // order that repeats an index, so parsing alone does not catch it.
    for (const char* stored :
         {"", "\xFF\x01", R"({"columns":[{"firstCaption":"甲")", R"({"columns":[1,[]],"order":7})",
          R"({"columns":[{"firstCaption":"甲","firstBand":0,"width":-5,"band":2000000000,
              "visible":"no"}],"order":[9,9,-1],"sorted":5})"}) {
        TRegistryKey("grid").WriteString("Layout", stored);
        const TdxTreeList& grid = Reopened({"甲", "乙"});
        EXPECT_THAT(ShownCaptions(grid), ElementsAre("甲", "乙")) << stored;
        EXPECT_EQ(grid.ColumnAt(0).Width, 80);
        EXPECT_FALSE(grid.GetSortedColumn());
    }
}

} // namespace
