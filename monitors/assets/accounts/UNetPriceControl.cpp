/*
 * The net value monitor itself: a window with a tab for products, which it fills on its own, and a
 * tab for accounts, which holds an embedded TfrmGroupNetPrice. The product tab works through
 * TNetPriceForm, with this class supplying the request and the alert test. The operator's menu
 * rights decide which tabs can be seen, and the account form is created only when its tab is first
 * in front. The menu item mniN5 governs both the asset groups on offer and the action sent with
 * the query.
 */
#include "monitors/assets/accounts/UNetPriceControl.h"

#include "platform/system/Numbers.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Packetx.h"
#include "services/server/Request.h"

#include <algorithm>

namespace {

constexpr int ProductNetValues = 6856;

// Held by reference in the base class, so it has to live as long as the window.
constexpr TNetPricePage ProductPage{
    .Level = AssetGroupLevel,
    .KindList = "6,7,",
    .ErrorPrefix = "产品净值查询出错：",
    .NoticeHeader = "以下资产组状态不正常：",
    .BoxLabel = "资产组编号",
    .SetUp = gcSetUp,
    .Names = {"dxtlNetPrice", "cboAssetGroup", "btnQuery", "btnConfigSet", "hedSecond"},
};

// Shared by the two status columns, so the net value and its valuation counterpart name their
// levels alike.
const TCellFormat Level = Fixed(2).ShownAs(LevelName);

// clang-format off
const TColumns Columns{
    {"l_date",                "日期",                  60},
    {"l_assetgroup_id",       "资产组编号",            70},
    {"vc_assetgroup_name",    "资产组名称",            80},
    {"vc_product_id",         "产品编号",              60},
    {"vc_product_name",       "产品名称",              80},
    {"en_net_asset_now",      "资产净值",              80, Fixed(2)},
    {"en_net_price_now",      "单位净值",              80, Fixed(4)},
    {"en_net_asset",          "估值资产净值",          80, Fixed(2),   Hidden},
    {"en_product_share",      "产品份额",              80, Fixed(2),   Hidden},
    {"en_net_price",          "估值单位净值",          80, Fixed(4),   Hidden},
    {"en_receive_balance",    "应收金额",              70, Fixed(2),   Hidden},
    {"en_pay_balance",        "应付金额",              70, Fixed(2),   Hidden},
    {"en_receive_pay",        "应收应付差额",          90, Fixed(2),   Hidden},
    {"en_pay_glf",            "应付管理费",            75, Fixed(2),   Hidden},
    {"en_pay_tgf",            "应付托管费",            75, Fixed(2),   Hidden},
    {"en_pay_yjtc",           "应付业绩提成",          80, Fixed(2),   Hidden},
    {"en_pay_yjglf",          "应付佣金管理费",       100, Fixed(2),   Hidden},
    {"en_pay_otherf",         "应付其他费用",          80, Fixed(2),   Hidden},
    {"en_glf",                "累计管理费",            75, Fixed(2),   Hidden},
    {"en_tgf",                "累计托管费",            75, Fixed(2),   Hidden},
    {"en_yjtc",               "累计业绩提成",          80, Fixed(2),   Hidden},
    {"en_yjglf",              "累计佣金管理费",       100, Fixed(2),   Hidden},
    {"en_otherf",             "累计其他费",            80, Fixed(2),   Hidden},
    {"status",                "单位净值状态",          80, Level},
    {"en_ratio",              "单位净值触发阀值",      80, Fixed(4)},
    {"en_net_asset_last",     "上日资产净值",          80, Fixed(2),   Hidden},
    {"en_product_share_last", "上日产品份额",          80, Fixed(2),   Hidden},
    {"en_net_price_last",     "上日单位净值",          80, Fixed(4),   Hidden},
    {"en_ad_ratio",           "较上日涨跌幅比例",     110, Percent(2), Hidden},
    {"l_gz_net_price_status", "估值单位净值状态",     120, Level,      Hidden},
    {"en_gz_net_price_ratio", "估值单位净值触发阀值", 120, Fixed(4),   Hidden},
    {"en_cw",                 "成本/资产净值",        120, Percent(2)},
    {"en_ratio1",             "关注值",               100, Fixed(4)},
    {"en_ratio2",             "严重关注值",           100, Fixed(4)},
    {"en_ratio3",             "警戒值",               100, Fixed(4)},
    {"en_ratio4",             "严重警戒值",           100, Fixed(4)},
    {"en_ratio5",             "客户通知值",           100, Fixed(4)},
    {"l_project_id",          "项目编号",              60, AsReceived, Hidden},
    {"vc_project_name",       "项目名称",              80, AsReceived, Hidden},
    {"en_cw_sz",              "市值/资产净值",        120, Percent(2)},
};
// clang-format on

} // namespace

TfrmNetPriceControl::TfrmNetPriceControl(TComponent& owner)
    : TNetPriceForm(ProductPage, owner, {.ClassName = "TfrmNetPriceControl", .Maximized = true}) {
    SetContent(PageControl1);
    // The shared layout goes into the product tab, not the window, whose own content is the page
    // control.
    tsAssetNetPrice.SetContent(PageLayout());
    Grid.SetPopupMenu(pm1);
    // A double click on a row does the same as the threshold button, including the refresh once
    // the dialog is closed.
    Grid.OnDblClick = [this] { EditThresholds(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    mniN4.OnClick = [this] { Alerts.Sound.Choose(); };
    // The tick changes the list and the query together, so both are renewed here; with only one of
    // them, the box could offer groups that the rows do not match.
    mniN5.OnClick = [this] {
        FillAssetGroups();
        Refresh();
    };

    ApplyTabRights();
    // Either status can colour a row, and Watch tests the same two fields.
    Grid.ColorByLevels({"status", "l_gz_net_price_status"});
    Grid.Define(Columns, TWrappedGrid{.ColumnsVersion = 15, .LayoutIndex = 0});
    // The asset groups are filled before SetUpControls, which is the last step and gives the
    // controls their stored states.
    FillAssetGroups();
    SetUpControls();
}

// Asks for both rights in one call, then shows each tab only if its own right is among those
// granted. With neither right, both tabs stay hidden.
void TfrmNetPriceControl::ApplyTabRights() {
    const TStringList granted =
        GetSubMenuRights({MenuRight::ProductNetValues, MenuRight::AccountNetValues});
    const auto holds = [&](int right) {
        // The ids come as text. One that is no integer gives an empty optional, which equals no
        // number, so it grants nothing and does not raise.
        return std::ranges::any_of(granted,
                                   [&](const std::string& id) { return TryReplyInt(id) == right; });
    };
    tsAssetNetPrice.SetVisible(holds(MenuRight::ProductNetValues));
    tsGroupNetPrice.SetVisible(holds(MenuRight::AccountNetValues));
}

void TfrmNetPriceControl::FillAssetGroups() {
    // Ticked, the box offers all asset groups; unticked, the active ones.
    OpScope().FillAssetGroups(ObjectBox.EditItems(),
                              mniN5.Checked() ? TSource::All : TSource::Active);
}

void TfrmNetPriceControl::FormShow() {
    // Opening the window need not count as a change of tab, so the handler is called by hand in
    // case the account tab is in front from the start.
    PageControl1Change();
    // The product query is spared for an operator who cannot see its tab; the embedded form looks
    // after its own first query.
    if (tsAssetNetPrice.Visible())
        Refresh();
}

void TfrmNetPriceControl::PageControl1Change() {
    // The account form is made once, when its tab is both permitted and in front. Without the last
    // test, each return to the tab would replace the form and lose its rows and conditions. Until
    // then it costs no query.
    if (tsGroupNetPrice.Visible() && tsGroupNetPrice.Active() && !FrmGroupNetPrice)
        FrmGroupNetPrice.emplace(*this).ShowIn(tsGroupNetPrice);
}

TReply TfrmNetPriceControl::Query() const {
    // The request is a temporary that lasts to the end of the statement, so the reference
    // WithConditions returns is still valid for Send. The action is 1 when mniN5 is ticked, and 0
    // otherwise.
    return WithConditions(Request(ProductNetValues).Head(), mniN5.Checked() ? 1 : 0).Send();
}

void TfrmNetPriceControl::Watch(const TRow& row) {
    // One status above 0 is enough: a row with status 0 and l_gz_net_price_status 2 is reported
    // too. A row with both above 0 is still added once, as the group's name with the product id in
    // brackets.
    if (row.Int("status") > 0 || row.Int("l_gz_net_price_status") > 0)
        Alerts.Add(Concat(row.Text("vc_assetgroup_name"), "(", row.Text("vc_product_id"), ")"));
}
