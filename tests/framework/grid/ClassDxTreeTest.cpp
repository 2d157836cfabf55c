/*
 * Checks how a grid wrapper turns column tables and replies into lines, footers, row colours,
 * titles and stored layouts. A test usually opens a TfrmBook, which adds the shown columns and
 * then their raw twins, calls Load where registry state matters, and fills the grid from a reply.
 * Colour settings are written to the registry and taken up by InitColors before painting is read.
 * Layouts pass from one window to the next through the key that LayoutKey names, so windows opened
 * in turn stand for sessions of the program.
 */
#include "framework/grid/ReportTitle.h"
#include "platform/system/Numbers.h"
#include "services/utils/Figures.h"
#include "tests/framework/grid/WrapperTest.h"
#include "tests/support/Files.h"

#include <utility>

using ClassDxTreeTest = WrapperTest;

// The table leaves out a caption, then a field name, and each is found from the other:
// c_entrust_direction gets 委托方向, and 业务标志 reads l_busin_flag. The field en_absent is not in the
// reply, and costs its own cell only.
TEST_F(ClassDxTreeTest, LinesShowNamesKeepRawTwinsAndSurviveMissingFields) {
    TfrmBook book({{"c_entrust_direction", ""},
                   {"", "业务标志"},
                   {"en_absent", "缺", 80, Fixed(2)},
                   {"level", "等级", 80, DictCaption(100114)},
                   {"en_balance", "余额", 80, Fixed(2)}});
    const TReply reply = ReplyOf({"en_balance", "level", "l_busin_flag", "c_entrust_direction"},
                                 {{"1234.567", "8", "10701", "2"}});
    book.Wrapper.FillGrid(reply);

    // Five shown cells come first and the five raw ones follow in the same order, so 1,234.57 in
    // cell 4 has its twin 1234.567 in cell 9. The missing field leaves both of its cells empty.
    const std::string line = "卖出|资金存入||达到止损价|1,234.57|2|10701||8|1234.567|";
    EXPECT_THAT(book.Grid.Lines(), ElementsAre(line));
    EXPECT_EQ(book.Wrapper.BuildRowText(reply.Front()), line);
    EXPECT_THAT(ShownCaptions(book.Grid),
                ElementsAre("委托方向", "业务标志", "缺", "等级", "余额"));
    EXPECT_EQ(book.Grid.ColumnAt(3).Alignment, taLeftJustify);
    EXPECT_EQ(book.Grid.ColumnAt(4).Alignment, taRightJustify);
    // Values are read from the raw twin, so callers get 1234.567 and not the rounded text. An
    // unknown field gives an empty text instead of an error.
    EXPECT_EQ(book.Wrapper.GetRowValue(0, "en_balance"), "1234.567");
    EXPECT_EQ(book.Wrapper.GetSelectedValue("level"), "8");
    EXPECT_EQ(book.Wrapper.GetRowValue(0, "unknown"), "");
}

TEST_F(ClassDxTreeTest, AnUnreadableListIsReportedOncePerReplyAndLeavesTheCodes) {
    for (const char* field : {"c_exchange_type", "l_busin_flag", "c_entrust_direction"}) {
        SCOPED_TRACE(field);
        TfrmBook book(TColumns{{field, "类别"}});
        Client.Answer(6900, ClientFailure("断线"));
        // Three rows with two different codes give one box per fill, so a failed list is not
        // reported again for each row. The second fill reports it anew, and the cells show the
        // plain codes both times.
        for (int refresh = 0; refresh < 2; ++refresh) {
            book.Wrapper.FillGrid(ReplyOf({field}, {{"1"}, {"2"}, {"1"}}));
            EXPECT_THAT(TakeBoxes(), ElementsAre("断线"));
            EXPECT_THAT(ShownColumn(book.Grid, "类别"), ElementsAre("1", "2", "1"));
        }
    }
}

TEST_F(ClassDxTreeTest, AFailingRuleOfTheWindowLeavesTheRowsAsTheyWere) {
    TfrmBook book({{"status", "状态", 80, Fixed(0).ShownAs(LevelName)}});
    book.Wrapper.FillGrid(ReplyOf({"status"}, {{"3"}}));
    // The first row of this reply could be shown, but the second raises. The old line is still
    // there afterwards, so lines must all be made before the grid gives up its rows.
    EXPECT_THROW(book.Wrapper.FillGrid(ReplyOf({"status"}, {{"1"}, {"?"}})), EConvertError);
    EXPECT_THAT(book.Grid.Lines(), ElementsAre("警戒|3|"));
}

// Column 2 sorts downwards by price: 1234.5, 7.5, 0, -3.5. Shown positions therefore differ from
// the order of the reply, which is what the index arguments below are about.
TEST_F(ClassDxTreeTest, RowsAreFoundAndChangedInASortedGrid) {
    TfrmBook book(Holdings);
    book.Grid.SetSortedColumn({{2, true}});
    book.Wrapper.FillGrid(HoldingRows);
    EXPECT_THAT(ShownColumn(book.Grid, "名称"), ElementsAre("丁", "甲", "丙", "乙"));
    EXPECT_EQ(book.Wrapper.GetSelectedValue("vc_stock_name"), "丁");
    // Only one row is selected after a fill, so asking for a second selected row gives an empty
    // text.
    EXPECT_EQ(book.Wrapper.GetSelectedValue("vc_stock_name", 1), "");

    // SetNodeText counts rows as they were added, so 0 is 甲, shown second. SetCellText counts them
    // as shown, so 0 is 丁. The separator in a|b must stay inside its cell and not push later cells
    // along.
    book.Wrapper.SetNodeText(0, "vc_stock_name", "a|b");
    book.Wrapper.SetCellText(0, "vc_stock_name", "首");
    book.Wrapper.SetNodeText(1, "unknown", "x");
    EXPECT_THAT(ShownColumn(book.Grid, "名称"), ElementsAre("首", "a|b", "丙", "乙"));

    TStringList lines{"1|甲|0|0|", "2|乙|0|0|"};
    // Of the lines given, the last one is changed: color is the fourth field, so its cell 3
    // becomes 8. An unknown field changes nothing.
    book.Wrapper.SetLineField(lines, "color", "8");
    book.Wrapper.SetLineField(lines, "unknown", "x");
    EXPECT_THAT(lines, ElementsAre("1|甲|0|0|", "2|乙|0|8|"));
}

// The raw values add up to 12000.5 + 345.4 + 0 = 12345.9. The column without decimals cuts this to
// 12,345, the one with three shows 12,345.90, and the first column gives its place to the row
// count.
TEST_F(ClassDxTreeTest, TheFooterCountsAndSumsOncePerChangeOfRows) {
    TfrmBook book({{"n", "数", 80, WholeNumber, Summed},
                   {"n", "整", 80, Fixed(0).ShownAs(Money), Summed},
                   {"n", "无", 80, Fixed(2)},
                   {"n", "分", 80, Fixed(3), Summed}});
    book.Wrapper.FillGrid(ReplyOf({"n"}, {{"12000.5"}, {"345.4"}, {""}}));
    EXPECT_THAT(ShownFooter(book.Grid), ElementsAre("累计[3]", "12,345", "", "12,345.90"));

    // Lines added straight to the grid do not renew the footer, so it still counts 3 until
    // TotalsChanged is called. The text -- adds nothing to its sum, while 0.1 brings the last
    // column to 12,346.00.
    book.Grid.AddMyItems({"1|--|1|0.1|"});
    EXPECT_EQ(ShownFooter(book.Grid)[0], "累计[3]");
    book.Wrapper.TotalsChanged();
    EXPECT_THAT(ShownFooter(book.Grid), ElementsAre("累计[4]", "12,345", "", "12,346.00"));

    book.Wrapper.FillGrid(ReplyOf({"n"}));
    EXPECT_EQ(book.Grid.Count(), 0);
    EXPECT_THAT(book.Grid.SelectedRows(), IsEmpty());
    // With no rows even the count disappears, instead of showing 累计[0].
    EXPECT_THAT(ShownFooter(book.Grid), testing::Each(""));
}

TEST_F(ClassDxTreeTest, ShowColumnsTakesEveryFieldWhoseNameOccurs) {
    TfrmBook book({{"balance", "甲"}, {"en_balance", "乙", 80, Fixed(2)}, {"en_price", "甲"}});
    // The argument is searched for field names, not compared with them. The name balance occurs
    // inside en_balance, so both columns are hidden and only en_price stays.
    book.Wrapper.ShowColumns("en_balance", false);
    EXPECT_THAT(ShownCaptions(book.Grid), ElementsAre("甲"));
    // Two columns bear the caption 甲. IndexOfCaption passes over the hidden one and gives 2, while
    // IndexOfColumnCaption counts hidden columns too and gives 0.
    EXPECT_EQ(book.Wrapper.IndexOfCaption("甲"), 2);
    EXPECT_EQ(book.Wrapper.IndexOfColumnCaption("甲"), 0);
    EXPECT_EQ(book.Wrapper.IndexOfColumnCaption("丙"), -1);
}

TEST_F(ClassDxTreeTest, ALayoutLastsUntilTheColumnsVersionIsRaised) {
    {
        TfrmBook book(Holdings);
        book.Load(1);
        book.Grid.SetColumnVisible(1, false);
        book.Grid.SetFont({.Size = 12});
        // The menu id is 0 here, yet the windows below find this layout when they load with
        // MenuId.
        book.Wrapper.SaveLayout(book, 0);
    }
    // An equal or lower version keeps the hidden column hidden. Version 2 drops the stored
    // columns, and a second load with 2 does not bring them back. The font size is no matter of
    // columns and outlasts each version.
    for (const auto& [version, kept] : {std::pair{1, true}, {0, true}, {2, false}, {2, false}}) {
        TfrmBook book(Holdings);
        book.Load(version);
        EXPECT_EQ(book.Grid.ColumnAt(1).Visible, !kept) << version;
        EXPECT_EQ(book.Grid.Font().Size, 12);
    }
    EXPECT_EQ(LayoutKey().ReadInteger("ColumnsVersion"), 2);
}

// A layout stored under the base root serves as the starting point of an instance that has none of
// its own.
TEST_F(ClassDxTreeTest, ANewHostInstanceStartsFromTheSharedFontSizeAndFixedColumns) {
    const TRegistryKey shared(Concat(BaseRegistryRoot, "frmBook\\dxlBook641"));
    shared.WriteInteger("ColumnsVersion", 4);
    shared.WriteInteger("FontSize", 11);
    shared.WriteInteger("SplitCol", 2);
    // LayoutKey builds its path from RegistryRoot at each call, so from here on it means the
    // second instance's key, while shared still points below the base root.
    const std::string usualRoot = std::exchange(RegistryRoot, RegistryRootOf("2"));

    TfrmBook book(Holdings);
    // Version 5 is above the shared 4, yet the font size and the fixed columns are still taken
    // over. SplitCol 2 is the index of the last fixed column, so columns 0 to 2 lie in band 0 and
    // column 3 in band 1.
    book.Load(5);
    EXPECT_EQ(book.Grid.Font().Size, 11);
    EXPECT_TRUE(book.Grid.BandAt(0).FixedLeft);
    EXPECT_EQ(book.Grid.ColumnAt(2).BandIndex, 0);
    EXPECT_EQ(book.Grid.ColumnAt(3).BandIndex, 1);
    EXPECT_EQ(LayoutKey().ReadInteger("ColumnsVersion"), 5);
    // The new version is written to the instance's own key. Raising it in the shared key would
    // alter the starting point of other instances.
    EXPECT_EQ(shared.ReadInteger("ColumnsVersion"), 4);
    RegistryRoot = usualRoot;
}

TEST_F(ClassDxTreeTest, FixedColumnsMoveNoFigureUnderAnotherBandsCaption) {
    // A split at 0 would push 名称 out of band 0 and under 期末结存, and a split at 2 would pull 金额 out
    // from under it. Neither happens: a table with bands of its own keeps its columns where they
    // are.
    for (const int splitCol : {0, 2}) {
        LayoutKey().WriteInteger("SplitCol", splitCol);
        TfrmBook book({{"a", "代码"},
                       {"b", "名称"},
                       {"c", "金额", 80, {}, {.Band = 1}},
                       {"d", "比例", 80, {}, {.Visible = false, .Band = 2}}});
        book.Grid.SetBand(1, {"期末结存"});
        book.Load();
        EXPECT_TRUE(book.Grid.BandAt(0).FixedLeft);
        EXPECT_EQ(book.Grid.ColumnAt(1).BandIndex, 0);
        EXPECT_EQ(book.Grid.ColumnAt(2).BandIndex, 1);
        // The one column of band 2 is hidden, so the band must not show an empty heading.
        EXPECT_FALSE(book.Grid.BandAt(2).Visible);
    }
}

TEST_F(ClassDxTreeTest, ValuesColourRowsByFirstCharacterOrSign) {
    TfrmBook book(Holdings);
    book.Load();
    EXPECT_FALSE(book.Grid.OnCustomDrawCell);
    book.Wrapper.FillGrid(HoldingRows);
    const TGridSettings settings = book.Wrapper.Settings();

    settings.Write({"color", "等级", TColorMatch::FirstCharacter, {{"1", clRed}, {"2", clGreen}}});
    book.Wrapper.InitColors();
    // The value 12 begins with 1 and is red like 1, while 3 is not listed and stays black.
    EXPECT_THAT(RowColors(book.Grid), ElementsAre(clRed, clGreen, clRed, clBlack));
    // The selected row is painted the other way round: its colour fills the cell, and the text
    // takes the grid's background.
    EXPECT_EQ(PaintOf(book.Grid, 0).Color, clRed);
    EXPECT_EQ(PaintOf(book.Grid, 0).Font.Color, book.Grid.Color());

    settings.Write({"en_price", "价格", TColorMatch::Sign, {{"-", clGreen}, {"+", clRed}}});
    book.Wrapper.InitColors();
    book.Grid.AddMyItems({"600004|戊|停牌|0|"});
    // Zero has no sign, and neither has a text such as 停牌, so both rows stay black.
    EXPECT_THAT(RowColors(book.Grid), ElementsAre(clRed, clGreen, clBlack, clRed, clBlack));

    // The colours are read by position beside the stored values. The entry for - is no number, so
    // the given fallback is used, while + still finds 255, which is clRed. A value that is not
    // listed gives nullopt.
    SettingsKey().WriteString("Colors", "x|255|");
    EXPECT_EQ(settings.ColorOf("-", clBlue), clBlue);
    EXPECT_EQ(settings.ColorOf("+", clBlue), clRed);
    EXPECT_EQ(settings.ColorOf("="), std::nullopt);
}

TEST_F(ClassDxTreeTest, BackgroundsAlternateAsRowsAreShown) {
    TfrmBook book(Holdings, "frmBook");
    // The sort makes the order on screen differ from the order of adding. Shown rows 1 to 3 were
    // added as 0, 2 and 1, so stripes that followed the adding would not alternate here.
    book.Grid.SetSortedColumn({{2, true}});
    book.Wrapper.FillGrid(HoldingRows);
    const TColor own = book.Grid.Color();
    const std::pair<TBackColorMode, std::vector<TColor>> cases[] = {
        {TBackColorMode::Shared, {clPurple, clBlue, clPurple}},
        {TBackColorMode::Own, {clMaroon, clOlive, clMaroon}},
        {TBackColorMode::Plain, {own, own, own}},
    };
    for (const auto& [mode, expected] : cases) {
        // The pair after the mode is the grid's own, and the next is shared. Even shown rows take
        // the first colour of a pair and odd ones the second, so rows 1 to 3 begin and end with
        // the second. Row 0 is left out because it is selected.
        book.Wrapper.Settings().Write({mode, {clOlive, clMaroon}, {clBlue, clPurple}});
        book.Wrapper.InitColors();
        EXPECT_THAT(expected, ElementsAre(PaintOf(book.Grid, 1).Color, PaintOf(book.Grid, 2).Color,
                                          PaintOf(book.Grid, 3).Color));
    }

    TfrmBook unset(Holdings, "frmUnset");
    unset.Wrapper.FillGrid(HoldingRows);
    const std::vector<TColor> unsetColors{PaintOf(unset.Grid, 1).Color,
                                          PaintOf(unset.Grid, 2).Color};
    EXPECT_THAT(unsetColors, ElementsAre(own, own))
        << "the shared stripes are for grids that have been set up";
}

TEST_F(ClassDxTreeTest, DirectionsColourRowsAndPaintingAsksNothing) {
    TfrmBook book(TColumns{{"c_entrust_direction", "方向"}, {"color", "等级"}});
    book.Load();
    book.Wrapper.FillGrid(
        ReplyOf({"c_entrust_direction", "color"}, {{"1", "8"}, {"4", "0"}, {"Z", "0"}}));
    // No colour field has been chosen yet, and the direction codes colour the rows by themselves:
    // 1 is red, 4 is green, and Z has no colour.
    EXPECT_THAT(RowColors(book.Grid), ElementsAre(clRed, clGreen, clBlack));

    // The direction still colours the rows that the operator's own field does not.
    book.Wrapper.Settings().Write({"color", "等级", TColorMatch::FirstCharacter, {{"8", clBlue}}});
    book.Wrapper.InitColors();
    LogInAsManager();
    EXPECT_THAT(RowColors(book.Grid), ElementsAre(clBlue, clGreen, clBlack));
    // Colours must come from what the rows already hold, since a request sent while painting would
    // be repeated at each repaint.
    EXPECT_THAT(Client.Requests, IsEmpty());
}

// The colours and the footer are asked for after the wrapper is gone. Whatever the wrapper hangs
// on the grid must therefore own or share its data, and not refer back to the wrapper.
TEST_F(ClassDxTreeTest, TheGridOutlivesItsWrapper) {
    TForm form(Application(), {"TfrmBook"});
    TdxTreeList grid(&form, "dxlBook");
    {
        TClassDxTree wrapper(grid, "frmBook");
        wrapper.AddColumns(Holdings);
        wrapper.Settings().Write({"color", "等级", TColorMatch::FirstCharacter, {{"2", clRed}}});
        wrapper.InitColors();
        wrapper.FillGrid(HoldingRows);
    }
    EXPECT_EQ(RowColor(grid, 1), clRed);
    EXPECT_EQ(ShownFooter(grid)[0], "累计[4]");
}

TEST_F(ClassDxTreeTest, PrecisionsAreTheSystemsUnlessTheKeyHasItsOwn) {
    SettingsKey().WriteString("PrecMode", "1");
    SettingsKey().WriteString("AmountPrec", "1");
    SettingsKey().WriteString("PricePrec", "0");
    const TColumns columns{{"n", "量", 80, Amount}, {"n", "价", 80, Price}};
    const TRow row = ReplyOf({"n"}, {{"1000"}}).Front();
    // Without a key, and with no Load, the window knows no settings of its own and takes the
    // system's two and three decimals.
    EXPECT_EQ(TfrmBook(columns).Wrapper.BuildRowText(row), "1,000.00|1,000.000|");
    // The key gives amounts one decimal. Its price precision of 0 does not count as a setting, so
    // prices keep the system's three.
    EXPECT_EQ(TfrmBook(columns, "frmBook").Wrapper.BuildRowText(row), "1,000.0|1,000.000|");
    // The second window sends nothing more, because the system's precisions are kept once read.
    // That is why they must be forgotten before the failure below can be tried.
    EXPECT_EQ(Client.Requests.size(), 2u);

    ForgetSystemPrecisions();
    Client.Spoil(1, TFault::ServerError);
    // The spoilt reading leaves amounts without decimals, and prices still have three.
    EXPECT_EQ(TfrmBook(columns).Wrapper.BuildRowText(row), "1,000|1,000.000|");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text, Concat("取价格数量精度失败", Client.FaultText));
    EXPECT_EQ(Boxes[0].Type, mtCustom);
    Boxes.clear();
    Client.Requests.clear();
    EXPECT_EQ(TfrmBook(columns).Wrapper.BuildRowText(row), "1,000|1,000.000|");
    EXPECT_THAT(Client.Requests, IsEmpty()) << "a failed read is not repeated";
}

// A bracketed name that has no value vanishes with its brackets, as do () and (a=b). A bracket
// that is never closed stays as typed, and so does YYYY while no date is held.
TEST_F(ClassDxTreeTest, TitlesAreBuiltFromTheirTokens) {
    TParam tokens;
    tokens.SetValue("name", "(一部)");
    const std::pair<const char*, const char*> cases[] = {
        {"(name)报表(name)", "(一部)报表(一部)"},
        {"(other)报表", "报表"},
        {"报()表(a=b)", "报表"},
        {"YYYY报表(name", "YYYY报表(name"},
    };
    for (const auto& [format, title] : cases)
        EXPECT_EQ(ExpandTitle(format, tokens), title);
    tokens.SetValue("edt_config_date", "20240617");
    EXPECT_EQ(ExpandTitle("YYYY年MM月", tokens), "2024年06月");
}

TEST_F(ClassDxTreeTest, TheExportBearsTheBuiltTitleAndTheGridKeepsItsOwn) {
    TfrmBook book(Holdings);
    book.Load();
    book.Wrapper.FillGrid(HoldingRows);
    // This is the answer the file dialog gets, so it must be set before SaveToFile.
    FileToChoose = ScratchFile("book.csv");
    book.Wrapper.SaveToFile();
    EXPECT_THAT(ReadBytes(*FileToChoose), HasSubstr("持仓报表"));
    // The grid must keep the pattern with its token. If the built title were stored in it, a later
    // export could not put in a new branch name.
    EXPECT_EQ(book.Grid.GetMyTitle(), "持仓(vc_config_branch_name)报表");
}

// The kind comes from the format where that decides it, and otherwise from the field:
// en_loss_percent and l_project_id both lack a format, yet one is figures and the other texts.
// Fixed(2) shown as a level name counts as texts, and avg_asset stays unknown.
TEST_F(ClassDxTreeTest, AColumnIsOfFiguresOrTextsAsItsFieldIs) {
    const struct {
        TColumn Column;
        TCellKind Kind;
    } columns[] = {
        {{"en_loss_percent", "止损比例%"}, TCellKind::Figures},
        {{"l_current_amount", "持仓量", 60, WholeFigure}, TCellKind::Figures},
        {{"l_current_amount", "持仓量", 60, WholeNumber.ShownAs(Converted(StrAsComma))},
         TCellKind::Figures},
        {{"en_balance", "余额", 80, Money}, TCellKind::Figures},
        {{"en_ratio", "比例", 80, GivenPercent}, TCellKind::Figures},
        {{"l_project_id", "项目编号"}, TCellKind::Texts},
        {{"l_date", "日期"}, TCellKind::Texts},
        {{"vc_stock_code", "证券代码"}, TCellKind::Texts},
        {{"c_exchange_type", "交易类别", 60, ExchangeName()}, TCellKind::Unknown},
        {{"status", "状态", 80, Fixed(2).ShownAs(LevelName)}, TCellKind::Texts},
        {{"level", "等级", 80, DictCaption(100114)}, TCellKind::Texts},
        {{"avg_asset", "日平均市值"}, TCellKind::Unknown},
    };
    TColumns table;
    for (const auto& [column, kind] : columns)
        table.push_back(column);
    TfrmBook book(table);
    for (int index = 0; index < std::ssize(columns); ++index)
        EXPECT_EQ(book.Grid.ColumnAt(index).Kind, columns[index].Kind)
            << columns[index].Column.Caption;
}
