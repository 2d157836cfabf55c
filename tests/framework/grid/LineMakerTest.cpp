/*
 * Checks the step below the wrapper: how one row of a reply becomes a line of cells, and how
 * columns are put on a grid and found again. A TLineMaker is made from a table and a reply, and
 * then gives a line for each row handed to it, calling the format or rule of each column. The grid
 * tests work on a bare TdxTreeList and check that tags, hidden fields and sorting agree with the
 * cell positions in such lines.
 */
#include "framework/grid/LineMaker.h"

#include "framework/grid/Fieldnames.h"
#include "framework/grid/GridColumns.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "tests/framework/grid/WrapperTest.h"
#include "tests/support/Failure.h"

using LineMakerTest = WrapperTest;
using GridColumnsTest = WrapperTest;

TEST_F(LineMakerTest, EachFormatGivesItsText) {
    const struct {
        TCellFormat Format;
        const char* Received;
        const char* Shown;
    } cases[] = {
        {AsReceived, "東|0012.50", "東|0012.50"},
        {WholeNumber, "12345.9", "12,345"},
        {WholeNumber, "35000000000", "35,000,000,000"},
        {TimeOfDay, "93005", "09:30:05"},
        {Fixed(2), "-1234.565", "-1,234.57"},
        {Fixed(2), "", "0.00"},
        {Percent(2), "0.1234", "12.34%"},
        {Money, "1234.5", "1,234.50"},
        {Money, "-0.995", "-1.00"},
        {Money, "1e3", "1,000.00"},
        {Price.ShownAs(CommaDecimals(4)), "12.34565", "12.3457"},
        {TwoDecimals, "1234.5", "1234.50"},
        {LevelName, "3", "警戒"},
        {LevelName, "5.0000", "客户通知"},
        {LevelName, "9", "超出客户通知"},
        {DictCaption(100114), "8", "达到止损价"},
        {DictCaption(-5), "7.0", "7"},
        {Fixed(3).ShownAs(Money), "1000", "1,000.00"},
        {WholeNumber.ShownAs(AsReceived), "600000", "600000"},
    };
    for (const auto& [format, received, shown] : cases) {
        const TReply reply = ReplyOf({"other", "value"}, {{"x", received}});
        // The table asks for value before other, the reverse of the reply, so cells must be found
        // by field name. The first case also carries a separator, which GetCols has to give back
        // inside one cell.
        TLineMaker maker({{"value", "", 80, format}, {"other"}}, reply);
        EXPECT_THAT(GetCols(maker.Line(reply.Front())), ElementsAre(shown, "x"));
        // Texts made outside a line, as for a sum or a rule's own, come from the converter.
        if (const TCellFormat::TConvert convert = format.Converter()) {
            EXPECT_EQ(convert(received), shown) << received;
        }
    }
}

TEST_F(LineMakerTest, ComputesCellsAndRaisesOnWhatItCannotMake) {
    const TReply reply = ReplyOf({"c_exchange_type", "status"}, {{"1", "x"}, {"2", "0"}});
    const auto twice = [](const TRow& row) { return IntToStr(2 * row.Int("c_exchange_type")); };
    TLineMaker maker(
        {{"c_exchange_type"}, {"twice", "", 80, Computed(twice)}, {"status", "", 80, LevelName}},
        reply);
    // The row that fails must leave the maker usable, for the next call makes the other row's line
    // with the same one.
    EXPECT_THROW(maker.Line(reply[0]), EConvertError);
    EXPECT_EQ(maker.Line(reply[1]), "2|4|正常|");

    // A plain column has to find its field, and the message names the one that is absent. The
    // computed column above needs no field called twice in the reply.
    const TColumns absent{{"en_absent", "缺"}};
    EXPECT_THAT(FailureOf([&] { TLineMaker(absent, reply).Line(reply[0]); }),
                HasSubstr("en_absent"));
}

// While a line is being made, a rule may step to another row of the same reply. The cells after it
// must still come from the row that was asked for.
TEST_F(LineMakerTest, RulesMayReadOtherRowsOfTheReply) {
    const TReply reply = ReplyOf({"id", "name", "value"}, {{"1", "甲", "10"}, {"2", "乙", "20"}});
    // The index crosses the two rows over: id 1 reads reply[1], and id 2 reads reply[0].
    const auto other = [&](const TRow& row) { return reply[2 - row.Int("id")]; };
    const auto otherName = [&](const TRow& row) { return std::string(other(row).Text("name")); };
    const auto withLast = [&](std::string_view value) {
        return Concat(value, "/", reply[1].Text("id"));
    };
    TLineMaker maker({{"id"},
                      {"other", "", 80, Computed(otherName)},
                      {"name"},
                      {"value", "", 80, Converted(withLast)},
                      {"value"}},
                     reply);
    // The cell 甲 follows a rule that has just read 乙, and 10 follows one that has read the last
    // row's id, so a reading position shared between rows would show here.
    EXPECT_EQ(maker.Line(reply[0]), "1|乙|甲|10/2|10|");
    EXPECT_EQ(maker.Line(reply[1]), "2|甲|乙|20/2|20|");
}

TEST_F(GridColumnsTest, PlainColumnsAreTaggedAlignedAndFoundByField) {
    TForm form(Application(), {"TfrmPlain"});
    TdxTreeList grid(&form, "grid");
    // A width of -1 makes no column, but the field keeps its place in the line. There are two
    // columns, and level is still found in the third cell.
    AddGridColumns(grid, {{"id", "编号"},
                          {"name", "名称", 120, {}, {.Alignment = taLeftJustify}},
                          {"level", "", -1}});
    ASSERT_EQ(grid.ColumnCount(), 2);
    // Tags count from 1, so the column at index 1 has tag 2.
    EXPECT_EQ(grid.ColumnAt(1).Tag, 2);
    EXPECT_EQ(grid.ColumnAt(0).HeaderAlignment, taRightJustify);
    EXPECT_EQ(grid.ColumnAt(1).Alignment, taLeftJustify);
    EXPECT_EQ(grid.GetFieldByName("7|甲|3|", "level"), "3");
    // It would show the hidden field under its own caption.
    EXPECT_THROW(AddGridColumns(grid, {{"late", "迟到"}}), Exception);

    // Destroying the columns also forgets the hidden field, so the names start again at the first
    // cell.
    grid.DestroyColumns();
    AddGridColumns(grid, {{"level", "等级"}});
    EXPECT_EQ(grid.GetFieldByName("5|", "level"), "5");
}

TEST_F(GridColumnsTest, TagsChooseWhatIsHiddenAndSorted) {
    TForm form(Application(), {"TfrmPlain"});
    TdxTreeList grid(&form, "grid");
    AddGridColumn(grid, -1, 80, "零");
    AddGridColumn(grid, 2, 80, "二");
    AddGridColumn(grid, 16, 80, "十六");
    // The numbers asked for here are not those the columns were made with: 0 hides the one made
    // with -1, and 16 leaves the one made with 16 on view.
    SetColumnsVisibleByTag({0, 16}, grid, false);
    EXPECT_THAT(ShownCaptions(grid), ElementsAre("二", "十六"));

    TStringList lines{"a|9|", "b|1,000|", "c|10|"};
    // With no sorted column the lines keep their order.
    SortByGridColumn(grid, lines);
    EXPECT_THAT(lines, ElementsAre("a|9|", "b|1,000|", "c|10|"));
    grid.SetSortedColumn({{1, true}});
    SortByGridColumn(grid, lines);
    // Cells are compared as figures with their commas read: 1000, 10, 9. Compared as texts, 9
    // would come first.
    EXPECT_THAT(lines, ElementsAre("b|1,000|", "c|10|", "a|9|"));
}

// Case matters, and a name or caption that is not in the table comes back unchanged.
TEST(FieldnamesTest, TranslatesOnlyExactNames) {
    EXPECT_EQ(FieldCaption("vc_stock_code"), "证券代码");
    EXPECT_EQ(FieldCaption("VC_STOCK_CODE"), "VC_STOCK_CODE");
    EXPECT_EQ(CaptionField("收盘价"), "en_last_price");
    EXPECT_EQ(CaptionField("其他"), "其他");
}
