/*
 * Holds the fixed table of alert kinds and picks from it those that a monitor's key list names.
 * The same selection then supplies the items of a box, in the same order.
 */
#include "framework/thresholds/AlertKinds.h"

#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"

#include <algorithm>

namespace {

using enum TAlertKind::TMeasure;

// The order here is the order in which kinds are offered. Names repeat, as with keys 2 and 21 or
// 12 and 31, so only the key identifies a kind. An entry with just a key and a name is a
// percentage with two decimals.
constexpr TAlertKind Kinds[] = {
    {1, "总盈亏比例"},
    {2, "股票盈亏比例"},
    {3, "股票资产比例"},
    {.Key = 6, .Name = "单位净值比例", .Measure = Absolute, .Decimals = 4},
    {7, "估值单位净值比例"},
    {10, "股票收益率"},
    {11, "总收益率"},
    {12, "浮盈率"},
    {13, "行业持仓比例"},
    {21, "股票盈亏比例"},
    {22, "总资产", Absolute},
    {23, "部门总资产较期初资产跌幅"},
    {24, "部门总资产较前日资产跌幅"},
    {25, "资产组总资产", Absolute},
    {26, "帐号总资产较前日资产跌幅"},
    {31, "浮盈率", Intervals},
    {32, "总盈亏", Absolute},
    {33, "总收益", Absolute},
    {.Key = 41, .Name = "期货风险率", .OwnLevelNames = true},
    {42, "期货保证金", Absolute},
    {.Key = 43, .Name = "资产负债比", .Switchable = true, .OwnLevelNames = true},
    {44, "本期收益率"},
    {45, "期货权益比例"},
    {46, "质押券实际备用比例"},
    {47, "股票已停牌天数", Absolute},
    {48, "帐号期货保证金/帐号现金资产"},
    {49, "市值/总资产(五日均价)"},
    {50, "期货市值占产品净值"},
    {51, "期货市值占现货市值"},
    {52, "期货权益占产品总资产"},
    {53, "现货帐户总资产占产品总资产"},
    {.Key = 54, .Name = "风险率", .Sign = ">", .Switchable = true},
    {.Key = 55, .Name = "静态风险率", .Sign = ">", .Switchable = true},
    {.Key = 56, .Name = "止损浮盈率", .Sign = "<", .Switchable = true},
    {.Key = 57, .Name = "止盈浮盈率", .Sign = ">", .Switchable = true},
    {58, "履约率"},
};

} // namespace

// Walks the table and not the list, so "49,3,3," gives 3 and then 49, each once. Unknown keys drop
// out, and so does the empty piece after the last comma, as neither equals a key of the table.
std::vector<TAlertKind> AlertKindsIn(std::string_view kindList) {
    const TStringList keys = Split(kindList, ',');
    std::vector<TAlertKind> kinds;
    for (const TAlertKind& kind : Kinds)
        if (std::ranges::count(keys, IntToStr(kind.Key)) > 0)
            kinds.push_back(kind);
    return kinds;
}

TStringList KindItems(const std::vector<TAlertKind>& kinds) {
    TStringList items;
    // One item for each kind, so an item's index is also the index of its kind in the vector.
    for (const TAlertKind& kind : kinds)
        items.push_back(MakeLine({IntToStr(kind.Key), kind.Name}));
    return items;
}
