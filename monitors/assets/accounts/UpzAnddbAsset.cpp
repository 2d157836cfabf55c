/*
 * Shows market values and ratios on two tabs, one grid for customer total accounts and one for
 * single financing accounts. The button, the timer and the showing of the window all end in
 * DoRefresh, which picks grid and server function by the active tab and leaves the request to
 * Load. Both tabs share the one date field.
 */
#include "monitors/assets/accounts/UpzAnddbAsset.h"

#include "monitors/assets/accounts/UpzAnddbAssetSet.h"
#include "platform/forms/Application.h"
#include "services/server/Request.h"
#include "services/utils/DateTimes.h"

namespace {

constexpr int FinancingAndGuarantee = 6818;
constexpr int FinancingAccounts = 6831;

// clang-format off
const TColumns TotalAccountColumns{
    {"l_date",      "日期",       80},
    {"l_id",        "客户总帐号", 80},
    {"vc_name",     "总帐号名称", 80},
    {"en_pz_asset", "配资总市值", 80, Money},
    {"en_pz_ratio", "配资比例",   80, TwoDecimals},
    {"pz_status",   "状态",       80, LevelName},
    {"en_db_asset", "担保总市值", 80, Money},
    {"en_db_ratio", "担保比例",   80, TwoDecimals},
    {"db_status",   "状态",       80, LevelName},
};

// The field name "status" is also what the constructor passes to ColorByLevels, so the two must
// change together.
const TColumns FinancingColumns{
    {"l_date",            "日期",        80},
    {"vc_name",           "客户总帐号", 100},
    {"l_workgroup_id",    "资金帐号",    80},
    {"vc_workgroup_name", "帐号名称",    80},
    {"en_sz",             "总市值",     100, Money},
    {"en_low_balance",    "配资总额",   100, Money},
    {"en_ratio",          "比例",        80, TwoDecimals},
    {"status",            "状态",        80, LevelName},
};
// clang-format on

} // namespace

TfrmpzAnddbAsset::TfrmpzAnddbAsset(TComponent& owner)
    : TMonitorForm(owner, {"TfrmpzAnddbAsset", "配资帐号和担保帐号市值监控"}) {
    SetContent(Column{PageControl1,
                      Flow{Row{"监控日期", edtStartDate}, Row{btnQuery, btnSet}, GridButtons}});
    TabSheet1.SetContent(dxlAsset);
    TabSheet2.SetContent(dxlGroupAsset);
    // Makes the single accounts the first page, so the load in FormShow asks for
    // FinancingAccounts.
    TabSheet2.Activate();
    edtStartDate.SetWidth(72);
    btnQuery.OnClick = Timer1.OnTimer = [this] { Refresh(); };
    btnSet.OnClick = [] { TfrmpzAnddbAssetSet(Application()).ShowModal(); };

    // A financing level above normal wins, even over a graver level of the guarantee.
    dxlAsset.OnCustomDrawCell = [this](TCellPaint& cell) {
        SetAlertLevelFont(dxlAsset.Field(cell.Row, "db_status"), cell.Font);
        SetAlertLevelFont(dxlAsset.Field(cell.Row, "pz_status"), cell.Font);
    };
    dxlAsset.Define(TotalAccountColumns);
    dxlGroupAsset.ColorByLevels({"status"});
    dxlGroupAsset.Define(FinancingColumns);
    edtStartDate.SetText(TodayString());
}

// Loads the grid of the active tab; the other keeps its earlier rows until a refresh finds its tab
// in front.
void TfrmpzAnddbAsset::DoRefresh() {
    if (TabSheet1.Active())
        Load(dxlAsset, FinancingAndGuarantee, "配资及担保帐号市值监控出错：");
    else
        Load(dxlGroupAsset, FinancingAccounts, "单个配资帐号市值查询：");
}

void TfrmpzAnddbAsset::Load(TMonitorGrid& grid, int function, const char* errorPrefix) {
    // Read before the load starts, so the lambda carries a plain number and does not touch the
    // edit.
    const int date = edtStartDate.GetAsInteger();
    grid.Load([=] { return Request(function).Head().Add("l_qry_date", date).Send(); },
              {.ErrorPrefix = errorPrefix});
}
