/*
 * The account page of the net value monitor, embedded in one of its tabs. Layout, bindings and
 * refresh come from TNetPriceForm; this class supplies the columns, the list of accounts, the
 * request and the test for an alert.
 */
#include "monitors/assets/accounts/UGroupNetPriceAlert.h"

#include "services/reference/OperatorScope.h"
#include "services/server/Request.h"

namespace {

constexpr int AccountNetValues = 6883;

// The form keeps a reference to this record, not a copy, so it must outlive every form; at
// namespace scope it does.
constexpr TNetPricePage AccountPage{
    .Level = AccountLevel,
    .KindList = "6,",
    .ErrorPrefix = "帐户净值查询出错：",
    .NoticeHeader = "以下资金帐号状态不正常：",
    .BoxLabel = "资金帐户",
    .SetUp = gcSetUpStayingOpen,
    .Names = {"dxGroupNetPrice", "hccmgroup", "hbtnQuery", "hbtnConfigSet", "edtSecond"},
};

// clang-format off
const TColumns Columns{
    {"l_date",            "日期",              80},
    {"l_workgroup_id",    "资金帐号",          60},
    {"vc_workgroup_name", "资金帐号名称",     120},
    {"en_net_asset_now",  "资产净值",         100, Fixed(2)},
    {"en_begin_invest",   "期初投入",         100, Fixed(2)},
    {"en_net_price_now",  "单位净值",          80, Fixed(4)},
    {"status",            "单位净值状态",      80, Fixed(0).ShownAs(LevelName)},
    {"en_ratio",          "单位净值触发阀值", 120, Fixed(4)},
    {"en_ratio1",         "关注值",           100, Fixed(4)},
    {"en_ratio2",         "严重关注值",       100, Fixed(4)},
    {"en_ratio3",         "警戒值",           100, Fixed(4)},
    {"en_ratio4",         "严重警戒值",       100, Fixed(4)},
    {"en_ratio5",         "客户通知值",       100, Fixed(4)},
};
// clang-format on

} // namespace

TfrmGroupNetPrice::TfrmGroupNetPrice(TMonitorForm& outer)
    : TNetPriceForm(AccountPage, outer, {"TfrmGroupNetPrice", "帐户单位净值监控"}, fsEmbedded) {
    SetContent(PageLayout());
    Grid.ColorByLevels({"status"});
    Grid.Define(Columns, TWrappedGrid{.Keyed = true});
    OpScope().FillWorkgroups(ObjectBox.EditItems());
    // Comes last, when the grid has its columns and the account box its items, since it also gives
    // the controls their stored states.
    SetUpControls();
}

TReply TfrmGroupNetPrice::Query() const {
    // The operator's head must be in place before the conditions are added. The action is fixed at
    // 0, because this page has no switch for it.
    return WithConditions(Request(AccountNetValues).Operator(), 0).Call();
}

void TfrmGroupNetPrice::Watch(const TRow& row) {
    // Status 0 is normal and raises nothing; from 1 upwards the account is named in the notice.
    if (row.Int("status") > 0)
        Alerts.Add(row.Text("l_workgroup_id"), row.Text("vc_workgroup_name"));
}
