#include "monitors/assets/market/USuspensionAlert.h"

#include "framework/monitor/ControlStates.h"
#include "framework/thresholds/AlertSetOptions.h"
#include "platform/forms/Application.h"
#include "platform/system/Lines.h"
#include "services/server/Request.h"

namespace {

constexpr int StockStatus = 6884;
constexpr int MaxNoticeEntries = 4;

/// The ticked asset groups, or with none ticked all that the operator sees: the request names no
/// operator, and the server reads an empty list as every group. No group has the id -1.
std::string ChosenAssetGroups(const TKvCheckCombo& box) {
    if (!box.Text().empty())
        return box.Text();
    TStringList offered;
    for (const std::string& item : box.Items())
        offered.push_back(GetCol(item, 0));
    return offered.empty() ? "-1" : Join(offered, ",");
}

// clang-format off
const TColumns Columns = {
    {"l_assetgroup_id",        "资产组编号",    60},
    {"vc_assetgroup_name",     "资产组名称",    60},
    {"c_exchange_type",        "交易类别",      60, WholeNumber},
    {"vc_stock_code",          "证券代码",      60},
    {"vc_stock_name",          "证券名称",      60},
    {"l_current_amount",       "持仓数量",      60, Fixed(2), Summed},
    {"en_sz",                  "市值",          60, Fixed(2), Summed},
    {"en_untransfered_invest", "成本",          60, Fixed(2), Summed},
    {"en_fdyk",                "浮动盈亏",      60, Fixed(2), Summed},
    {"en_ljyk",                "累计盈亏",      60, Fixed(2), Summed},
    {"en_zyk",                 "总盈亏",        60, Fixed(2), Summed},
    {"vc_stock_status",        "证券状态",      60},
    {"l_suspension_days",      "已停牌天数",   100, Fixed(0)},
    {"en_next_value",          "即将触发阀值", 100, Fixed(0)},
    {"status",                 "状态",          50, StatusCaption()},
};
// clang-format on

} // namespace

TfrmSuspensionAlert::TfrmSuspensionAlert(TComponent& owner)
    : TMonitorForm(owner, {"TfrmSuspensionAlert", "股票异常状态监控", 1160}),
      FrmStockCodeCondiction(Application()) {
    SetContent(Column{
        dxStockStatus,
        Flow{Row{hbtnCondition, hbtnPopulate, hbtnAlertSet}, GridButtons,
             Row{hcbxMsnAlert, chkAutoRefresh}, Row{"间隔", hedSecond, "秒"}},
    });
    dxStockStatus.SetBand(0, {"『基本信息』"});
    dxStockStatus.SetShowFooter(true);
    dxStockStatus.PrintUnderOwnName();
    dxStockStatus.ColorByLevels({"status"});
    dxStockStatus.Define(Columns, TWrappedGrid{.ColumnsVersion = 2});

    hbtnCondition.OnClick = [this] {
        if (ShowConditions(FrmStockCodeCondiction) == mrOk)
            Refresh();
    };
    hbtnPopulate.OnClick = [this] { Refresh(); };
    hbtnAlertSet.OnClick = [this] { hbtnAlertSetClick(); };
    chkAutoRefresh.OnClick = [this] {
        if (chkAutoRefresh.Checked())
            Refresh();
    };
    tmr1.OnTimer = [this] {
        if (chkAutoRefresh.Checked())
            RefreshIfQueried();
    };

    KeepControlStates(TStateStore::IniFile, "TKVCHECKBOX|TKVEDIT");
    hedSecond.Repair("20");
    hedSecond.Drive(tmr1);
    KeepDialogStates(FrmStockCodeCondiction,
                     "TKVEDIT|TKVCHECKCOMBO|TKVCHECKBOX|TCHECKBOX|TKVCOMBOBOX");
}

void TfrmSuspensionAlert::DoRefresh() {
    const bool loaded =
        dxStockStatus.Load([this] { return QueryStockStatus(); },
                           {"查询股票异常状态出错", TOnFailure::KeepRows, TSelection::FirstRow});
    // After a failure the grid keeps the rows before, which this refresh did not read.
    if (!loaded || !hcbxMsnAlert.Checked())
        return;
    if (const std::string entries = AlertText(); !entries.empty())
        PopForm.Announce("以下证券状态已超过设置值：", entries);
}

TReply TfrmSuspensionAlert::QueryStockStatus() {
    TfrmStockCodeCondiction& conditions = FrmStockCodeCondiction;
    if (conditions.hedDays.GetEmpty())
        conditions.hedDays.SetText("0");
    return Request(StockStatus)
        .Add("version", 1)
        .Add("vc_assetgroup_id", ChosenAssetGroups(conditions.hccmcboAssetGroup))
        .Add("vc_exchange_type", conditions.KvcboExchType.Text())
        .Add("vc_stock_code", conditions.KvedtInterCode.Text())
        .Add("l_N_days", conditions.hedDays.GetAsInteger())
        .Add("c_stop", conditions.KvcboStop.GetAsString())
        .Call();
}

/// The first rows above normal, from the top of the grid.
std::string TfrmSuspensionAlert::AlertText() const {
    std::string text;
    int entries = 0;
    for (const int row : dxStockStatus.ShownRows()) {
        const auto field = [&](const char* name) { return dxStockStatus.Field(row, name); };
        if (AlertLevelRank(field("status")) == 0)
            continue;
        text += Concat(field("l_assetgroup_id"), "  ", field("vc_stock_code"), "\n\r");
        if (++entries == MaxNoticeEntries)
            break;
    }
    return text;
}

void TfrmSuspensionAlert::hbtnAlertSetClick() {
    const TTimerPause pause(tmr1);
    ShowAlertSet(
        {.KindList = "47,", .LevelType = AssetGroupLevel.LevelType, .CallerMenuId = MenuId});
}
