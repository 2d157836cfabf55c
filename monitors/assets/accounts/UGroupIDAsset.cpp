/*
 * Shows the total assets of customer total accounts on one day beside their closing line, coloured
 * by status. The constructor sets the day before the form is shown, because showing it already
 * runs the first query; later ones come from the button.
 */
#include "monitors/assets/accounts/UGroupIDAsset.h"

#include "monitors/assets/accounts/UGroupIDAssetSet.h"
#include "platform/forms/Application.h"
#include "services/server/Request.h"

namespace {

constexpr int TotalAccountAssets = 6817;

// clang-format off
const TColumns Columns{
    {"l_date",           "日期",       80},
    {"l_id",             "客户总帐号", 80},
    {"vc_name",          "总帐号名称", 80},
    {"en_total_asset",   "总资产",     80},
    {"en_entrust_asset", "平仓线",     80},
    {"en_ratio",         "比例",       80, TwoDecimals},
    {"status",           "状态",       80, LevelName},
};
// clang-format on

} // namespace

TfrmGroupIDAsset::TfrmGroupIDAsset(TComponent& owner)
    : TMonitorForm(owner, {"TfrmGroupIDAsset", "客户总帐号(配资帐号+担保帐号)总市值监控"}) {
    SetContent(
        Column{dxlAsset, Flow{Row{"监控日期", edtStartDate}, Row{btnQuery, btnSet}, GridButtons}});
    btnQuery.OnClick = [this] { Refresh(); };
    // Opens for every operator who has this page; no separate right is asked for here.
    btnSet.OnClick = [] { TfrmGroupIDAssetSet(Application()).ShowModal(); };

    dxlAsset.ColorByLevels({"status"});
    dxlAsset.Define(Columns);
    edtStartDate.SetDate(Today());
}

void TfrmGroupIDAsset::DoRefresh() {
    const auto query = [this] {
        // The date is read when the query runs, so it is the one then in the box.
        return Request(TotalAccountAssets).Head().Add("l_qry_date", edtStartDate.Date()).Send();
    };
    dxlAsset.Load(query,
                  {.ErrorPrefix = "客户帐号总市值监控出错：", .OnFailure = TOnFailure::ShowNoRows});
}
