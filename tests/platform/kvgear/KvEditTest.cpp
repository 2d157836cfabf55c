/*
 * Checks how an edit box judges, rewrites and converts its text. The first two tests set the text
 * in code and call Validate, which either shows one message and leaves the text alone or accepts
 * it and may tidy it. The third types key by key, where separators and length limits act at once.
 */
#include "tests/platform/SampleFormTest.h"

namespace {

class KvEditTest : public SampleFormTest {};

const TKvEditOptions Date{.Kind = heDate, .Caption = "日期", .AllowEmpty = false};
const TKvEditOptions Count{.Kind = heInteger, .Caption = "次数"};
const TKvEditOptions Ratio{.Kind = heNumeric, .Caption = "比例", .Min = -5, .Max = 10000000000.01};

TEST_F(KvEditTest, RefusesABadValueWithItsReasonAndLeavesItAsItIs) {
    const std::string noDate = "日期必须是有效的8位日期（如20240131）！";
    // 2023 is no leap year, so 20230229 has eight digits but is no date. Count sets no Max and is
    // still held to the range of a 32-bit integer. 2.675 is refused, not rounded to two decimals.
    const std::tuple<TKvEditOptions, std::string, std::string> cases[] = {
        {Date, " 　", "日期不能为空！"},
        {Date, "20230229", noDate},
        {Date, "2024617", noDate},
        {Date, "202406171", noDate},
        {Count, "1.5", "次数必须是整数！"},
        {Count, "1 2", "次数必须是整数！"},
        {Count, "2147483648", "次数不能大于2147483647！"},
        {Ratio, "1,5", "比例必须是数字！"},
        {Ratio, "1e5", "比例必须是数字！"},
        {Ratio, "-", "比例必须是数字！"},
        {Ratio, "2.675", "比例最多只能有2位小数！"},
        {Ratio, "-5.01", "比例不能小于-5！"},
        {Ratio, "10000000000.02", "比例不能大于10000000000.01！"},
        {{.AllowEmpty = false}, "", "输入的内容不能为空！"},
    };
    TSampleForm& form = OpenChild();
    for (const auto& [options, text, message] : cases) {
        TKvEdit edit(&form, "edit", options);
        // The form's own check must not run once the built-in rules have refused the text.
        edit.OnValidate = [] { return ADD_FAILURE(), true; };
        edit.SetText(text);
        EXPECT_FALSE(edit.Validate()) << text;
        EXPECT_THAT(TakeBoxes(), ElementsAre(message));
        EXPECT_EQ(edit.Text(), text);
    }
}

TEST_F(KvEditTest, AcceptsAValueInAnyWritingAndKeepsItsWorth) {
    const std::tuple<TKvEditOptions, std::string, std::string, double> cases[] = {
        {Date, "２０２４０２２９", "20240229", 20240229},
        {Count, "5.0000", "5", 5},
        {Count, "100", "100", 100},
        {Count, "  ", "", 0},
        {Ratio, "5.0000", "5.00", 5},
        {Ratio, " －１。５ ", "-1.5", -1.5},
        {Ratio, "-5", "-5", -5},
        {Ratio, "10,000,000,000.01", "10000000000.01", 10000000000.01},
        {{.Kind = heNumeric, .CommaUsed = true}, "-123456.5", "-123,456.5", -123456.5},
        {{.Kind = heInteger, .MaxLength = 2}, "1234", "1234", 1234},
        {{}, " 1，a ", " 1，a ", 0},
    };
    TSampleForm& form = OpenChild();
    for (const auto& [options, text, shown, value] : cases) {
        TKvEdit edit(&form, "edit", options);
        edit.SetText(text);
        // Read before Validate has tidied the text, so the conversion must itself cope with
        // full-width digits, separators and outer spaces.
        EXPECT_EQ(edit.GetAsFloat(), value);
        EXPECT_TRUE(edit.Validate()) << text;
        EXPECT_EQ(edit.Text(), shown);
        EXPECT_EQ(edit.GetAsString(), ReplaceAll(shown, ",", ""));
        // 10000000000.01 does not fit an int and must give 0. Other values lose their fraction, so
        // -1.5 gives -1.
        EXPECT_EQ(edit.GetAsInteger(), value > 3e9 ? 0 : static_cast<int>(value));
    }
}

TEST_F(KvEditTest, SeparatorsFollowTheTypingAndLimitsHoldIt) {
    TSampleForm& form = OpenChild();
    TKvEdit amount(&form, "amount", {.Kind = heNumeric, .CommaAtChange = true});
    form.tabFirst.SetContent(Column{amount, form.edtDate});
    Type(form, "amount", "1234567.5");
    EXPECT_EQ(amount.Text(), "1,234,567.5");
    // The 0 goes in after the leading 1, and Backspace removes the 9 again. The caret is then
    // after 10, so Del must pass over the separator and remove the 2.
    for (const char* key : {"Home", "Right", "0", "9", "Backspace"})
        Press(key);
    EXPECT_EQ(amount.Text(), "10,234,567.5");
    Press("Del");
    EXPECT_EQ(amount.Text(), "1,034,567.5");

    Type(form, "edtDate", "2024061799");
    EXPECT_EQ(form.edtDate.Text(), "20240617");
}

} // namespace
