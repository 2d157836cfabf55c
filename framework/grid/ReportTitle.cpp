/*
 * Makes a report title by putting token values in place of bracketed names, and writes the help
 * that lists those names. ExpandTitle accepts any name that the tokens hold, while TitleFormatHelp
 * knows only those of its table.
 */
#include "framework/grid/ReportTitle.h"

#include "platform/system/Numbers.h"
#include "services/utils/DateTimes.h"

namespace {

// The start date must lie above this for date masks to be filled in. A missing or unreadable date
// counts as 0, so the masks stay as they are.
constexpr int EarliestDate = 19900000;

// A token without an Example is listed in the help but adds nothing to the sample format.
struct TTitleToken {
    std::string_view Name;
    std::string_view Help;
    std::string_view Example;
};

// clang-format off
constexpr TTitleToken TitleTokens[] = {
    {"l_config_branch_id",       "l_config_branch_id    ：部门编号"},
    {"vc_config_branch_name",    "vc_config_branch_name  ：部门简称",
                                 "(vc_config_branch_name)部门"},
    {"l_config_project_id",      "l_config_project_id    ：项目编号"},
    {"vc_config_project_name",   "vc_config_project_name  ：项目简称",
                                 "(vc_config_project_name)项目"},
    {"l_config_workgroup_id",    "l_config_workgroup_id   ：资金帐号"},
    {"vc_config_workgroup_name", "vc_config_workgroup_name：帐号简称",
                                 "(vc_config_workgroup_name)帐号"},
    {"edt_config_date",          "edt_config_date         ：起始日期",
                                 "(edt_config_date)"},
    {"edt_config_end_date",      "edt_config_end_date     ：结束日期",
                                 " - (edt_config_end_date)"},
};
// clang-format on

/// The operator may put anything between brackets, also what no token can be called.
std::string TokenValue(const TParam& tokens, std::string_view name) {
    return TrimView(name).empty() || Contains(name, "=") ? "" : tokens.GetValueDef(name, "");
}

} // namespace

std::string ExpandTitle(std::string_view format, const TParam& tokens) {
    const int date = StrToIntDef(TokenValue(tokens, "edt_config_date"), 0);
    // Date masks come first, so that token values put in later cannot be taken for masks.
    std::string title = date > EarliestDate ? ExpandDateMask(format, date) : std::string(format);
    for (std::size_t open = title.find('('); open != title.npos; open = title.find('(', open)) {
        const std::size_t close = title.find(')', open);
        if (close == title.npos)
            break;
        const std::string value = TokenValue(tokens, title.substr(open + 1, close - open - 1));
        title.replace(open, close - open + 1, value);
        // Goes on behind the inserted value, so brackets within a value stay text. If x is "(y)",
        // "A(x)B" becomes "A(y)B" and the search resumes at index 4, the "B".
        open += value.size();
    }
    return title;
}

std::string TitleFormatHelp(const TParam& tokens) {
    TStringList lines{"在“标题格式串”处可填入自定义格式串，格式为：XXX(字段名)XXX(字段名)XXX", "",
                      "字段名与其实际含义对照关系如下："};
    std::string example = "示例：";
    for (const TTitleToken& token : TitleTokens) {
        // The default tells a token that is not held from one held with an empty value, which is
        // still listed.
        if (tokens.GetValueDef(token.Name, "null") == "null")
            continue;
        lines.emplace_back(token.Help);
        example += token.Example;
    }
    lines.insert(lines.end(), {"", example});
    return Join(lines, "\n");
}
