#include "monitors/profit/stoploss/UStockSectionLoss.h"

#include "framework/grid/Selection.h"
#include "monitors/profit/stoploss/ScopeLists.h"
#include "monitors/profit/stoploss/UStockSectionLossSet.h"
#include "platform/forms/Application.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/Switches.h"
#include "services/reference/SysConfig.h"
#include "services/server/Request.h"

#include <algorithm>

namespace {

constexpr int SectionAlerts = 6862;

enum TQuery { ProjectTiers = 0, AccountTiers = 1, ProjectDrift = 2 };

constexpr std::string_view SectionalFields =
    "l_current_amount,en_cost_price,en_syl,en_effect_profit,en_effect_loss,"
    "en_effect_profit_ratio,en_set_profit,en_effect_loss_ratio,en_set_loss";
constexpr std::string_view BaseDriftFields =
    "en_base_price,l_base_date,en_max_zhd_percent,en_zhd_percent,vc_status";

TColumns Columns(const TObjectLevel& level) {
    const bool accounts = level == AccountLevel;
    const TColumnOptions projectsOnly{.Visible = !accounts};
    const TCellFormat limit = Fixed(accounts ? 3 : 2);
    // The base price keeps its decimals: the threshold dialog takes it from its cell and saves it.
    // clang-format off
    TColumns columns{
        {"l_branch_id",            "部门编号",            80},
        {"vc_branch_name",         "部门名称",            80},
        {"l_project_id",           "项目编号",            80},
        {"vc_project_name",        "项目名称",            80},
        {"l_workgroup_id",         "资金账号",            80},
        {"vc_workgroup_name",      "帐号名称",            80},
        {"c_exchange_type",        "交易类别",            80, DictCaption(Dict::ExchangeType)},
        {"c_stock_type",           "证券类别",            80, DictCaption(Dict::StockType)},
        {"vc_stock_code",          "证券代码",            80},
        {"vc_stock_name",          "证券名称",            80},
        {"l_current_amount",       "持仓量",              60, Amount},
        {"en_base_price",          "基准价",              60, Fixed(2), projectsOnly},
        {"l_base_date",            "基准日期",            80, AsReceived, projectsOnly},
        {"en_cost_price",          "成本价",              60, Fixed(2)},
        {"en_max_close_price",     "历史最高价",         100, Fixed(2)},
        {"en_max_zhd_percent",     "历史最高价涨跌比例", 140, Fixed(2), projectsOnly},
        {"en_syl",                 "收益率%",             80, Fixed(2), {.Band = 2}},
        {"en_last_price",          "最新价",              60, Fixed(2)},
        {"en_zhd_percent",         "涨跌比例",            80, Fixed(2), projectsOnly},
        {"en_effect_profit",       "止盈位",              60, limit},
        {"en_effect_loss",         "止损位",              60, limit},
        {"en_effect_profit_ratio", "止盈设置值",         100, Fixed(3)},
        {"en_set_profit",          "止盈设置比例%",      120, Fixed(3)},
        {"en_effect_loss_ratio",   "止损设置值",         100, Fixed(3)},
        {"en_set_loss",            "止损设置比例%",      120, Fixed(3)},
        {"c_bs",                   "买卖方向",            80, DictCaption(Dict::BuySell), Hidden},
        {"vc_status",              "预警状态",           120, AsReceived, projectsOnly},
    };
    // clang-format on
    if (!accounts)
        std::erase_if(columns,
                      [](const TColumn& column) { return Contains(column.Field, "workgroup"); });
    return columns;
}

TCells CellsOf(const TMonitorGrid& grid, int row) {
    return [&grid, row](std::string_view field) { return grid.Field(row, field); };
}

} // namespace

TfrmStockSectionLoss::TfrmStockSectionLoss(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockSectionLoss", "证券止损止盈预警", 867, 459, true}),
      FPages{{
          {ProjectLevel, tsProjectStockSectionLoss, dxtlProjectSectionAlert, "项目层预警", 520},
          {AccountLevel, tsGroupStockSectionLoss, dxtlGroupSectionAlert, "帐号层预警", 711},
      }} {
    SetContent(Column{
        Flow{Row{"日期", kvedtStartDate}, Row{"部门名称", hccmBranchId},
             Row{"项目名称", hccmbProjectId}, lbl3, hccmGroupId, kvbtnbtnQuery},
        pgc1,
        Flow{btnSet, GridButtons, Row{chkBonus, chkZYZS}, Row{"刷新", hedSecond, "秒"}},
    });
    CloseImeOfControls(*this);
    for (TKvCheckCombo* box : {&hccmBranchId, &hccmbProjectId, &hccmGroupId}) {
        box->SetWidth(120); // fits before the query button
        box->SetValueWidth(20);
    }
    for (TPage& page : FPages)
        SetUpPage(page);
    BindEvents();

    OpScope().FillBranches(hccmBranchId.EditItems(), TBranchMode::GrantedAndOwn);
    hedSecond.Drive(tmr1);
    LoadFormState();
    AtClose([this] { SaveFormState(); });
    ApplyAlgorithmConfig();
    ArrangeQueryBar();
}

void TfrmStockSectionLoss::SetUpPage(TPage& page) {
    TMonitorGrid& grid = page.Grid;
    page.Sheet.SetContent(grid);
    grid.SetMultiSelect(true);
    grid.SetShowFooter(true);
    grid.SetPopupMenu(GridMenu);
    grid.OnDblClick = [&] { OpenThresholdDialog(CurrentRow(grid).value_or(-1)); };
    grid.OnCustomDrawCell = [&](TCellPaint& cell) {
        const auto reached = page.Reached.find(HoldingKey(CellsOf(grid, cell.Row), page.Level));
        if (reached != page.Reached.end())
            cell.Font.Color = reached->second == TLimit::TakeProfit ? clRed : clGreen;
        else if (page.Level == AccountLevel)
            cell.Font.Color = clBlack;
    };
    grid.Define(Columns(page.Level), TWrappedGrid{.StoredLayout = false});
}

void TfrmStockSectionLoss::BindEvents() {
    hccmBranchId.OnValidate = [this] {
        FillProjectsWithin(hccmbProjectId, hccmBranchId.Text());
        FillAccountsWithin(hccmGroupId, hccmBranchId.Text());
        return true;
    };
    hccmbProjectId.OnValidate = [this] {
        FillAccountsWithin(hccmGroupId, hccmBranchId.Text(), hccmbProjectId.Text());
        return true;
    };
    mniSectionProfitAlert.OnClick = [this] {
        ShowAlgorithmColumns();
        Evaluate();
    };
    for (TMenuItem& level : DriftLevels)
        level.OnClick = [this] {
            mniBaseDriftAlert.SetChecked(true);
            ShowAlgorithmColumns();
            Evaluate();
        };
    pgc1.OnChange = [this] { pgc1Change(); };
    kvbtnbtnQuery.OnClick = [this] { Evaluate(); };
    btnSet.OnClick = [this] { OpenThresholdDialog(-1); };
    mniWav.OnClick = [this] { Sound.Choose(); };
    tmr1.OnTimer = [this] {
        if (Queried)
            Evaluate();
    };
}

TRegistryKey TfrmStockSectionLoss::StateKey() const {
    return TRegistryKey(Concat(RegistryRoot, Name(), MenuId > 0 ? IntToStr(MenuId) : ""));
}

void TfrmStockSectionLoss::LoadFormState() {
    const TRegistryKey key = StateKey();
    const auto checked = [&](const TMenuItem& item) { return key.ReadString(item.Name()) == "1"; };
    const int date = StrToIntDef(key.ReadString(kvedtStartDate.Name()), 0);
    kvedtStartDate.SetText(IsValidDate(date) ? IntToStr(date) : TodayString());
    for (TKvCheckCombo* box : {&hccmBranchId, &hccmbProjectId, &hccmGroupId})
        box->SetText(key.ReadString(box->Name()));
    const bool baseDrift = !checked(mniSectionProfitAlert) && checked(mniBaseDriftAlert);
    (baseDrift ? mniBaseDriftAlert : mniSectionProfitAlert).SetChecked(true);
    if (const auto level = std::ranges::find_if(DriftLevels, checked); level != DriftLevels.end())
        level->SetChecked(true);
}

void TfrmStockSectionLoss::SaveFormState() const {
    const TRegistryKey key = StateKey();
    const auto write = [&](const TMenuItem& item) {
        key.WriteString(item.Name(), item.Checked() ? "1" : "0");
    };
    key.WriteString(kvedtStartDate.Name(), kvedtStartDate.Text());
    for (const TKvCheckCombo* box : {&hccmBranchId, &hccmbProjectId, &hccmGroupId})
        key.WriteString(box->Name(), box->Text());
    write(mniSectionProfitAlert);
    write(mniBaseDriftAlert);
    std::ranges::for_each(DriftLevels, write);
}

void TfrmStockSectionLoss::ApplyAlgorithmConfig() {
    const std::string offered =
        Concat(';', Trim(GetSysConfig().GetStrConfig(Config::SectionLossAlgorithms)), ';');
    const bool sectional = Contains(offered, ";1;") || offered == ";;";
    const bool baseDrift = Contains(offered, ";2;");
    mniAlgorithm.SetVisible(baseDrift || !sectional);
    mniN2.SetVisible(mniAlgorithm.Visible());
    mniSectionProfitAlert.SetVisible(sectional || !baseDrift);
    mniBaseDriftAlert.SetVisible(baseDrift);
    if (!baseDrift) {
        mniSectionProfitAlert.SetChecked(true);
    } else if (!sectional) {
        mniBaseDriftAlert.SetChecked(true);
        DriftLevels[3].SetChecked(true);
        tsGroupStockSectionLoss.SetVisible(false);
    }
    ShowAlgorithmColumns();
}

void TfrmStockSectionLoss::ShowAlgorithmColumns() {
    TClassDxTree& wrapper = dxtlProjectSectionAlert.Wrapper();
    wrapper.ShowColumns(SectionalFields, !mniBaseDriftAlert.Checked());
    wrapper.ShowColumns(BaseDriftFields, mniBaseDriftAlert.Checked());
}

void TfrmStockSectionLoss::ArrangeQueryBar() {
    SetControlsVisible({&lbl3, &hccmGroupId}, tsGroupStockSectionLoss.Active());
    kvbtnbtnQuery.SetLeft(ActivePage().QueryButtonLeft);
}

void TfrmStockSectionLoss::FormShow() {
    FillProjectsWithin(hccmbProjectId, hccmBranchId.Text());
    FillAccountsWithin(hccmGroupId, hccmBranchId.Text(), hccmbProjectId.Text());
}

void TfrmStockSectionLoss::pgc1Change() {
    if (tsGroupStockSectionLoss.Active())
        mniSectionProfitAlert.SetChecked(true);
    mniBaseDriftAlert.SetEnabled(tsProjectStockSectionLoss.Active());
    ArrangeQueryBar();
    if (mniBaseDriftAlert.Visible()) {
        ApplyAlgorithmConfig();
        Evaluate();
    }
}

TAlgorithm TfrmStockSectionLoss::Algorithm() const {
    const bool baseDrift = mniBaseDriftAlert.Checked() && tsProjectStockSectionLoss.Active();
    return baseDrift ? TAlgorithm::BaseDrift : TAlgorithm::Sectional;
}

int TfrmStockSectionLoss::DriftLevel() const {
    const auto checked = std::ranges::find_if(DriftLevels, &TMenuItem::Checked);
    return checked == DriftLevels.end() ? 0 : static_cast<int>(checked - DriftLevels.begin());
}

void TfrmStockSectionLoss::DoRefresh() {
    try {
        ActiveGrid().Wrapper().FillGrid(QuerySectionAlerts());
        FLoaded = true;
    } catch (const Exception&) {
        ShowError("止损止盈预警查询失败！");
    }
}

TReply TfrmStockSectionLoss::QuerySectionAlerts() const {
    const bool accounts = tsGroupStockSectionLoss.Active();
    const bool baseDrift = Algorithm() == TAlgorithm::BaseDrift;
    const int query = baseDrift ? ProjectDrift : accounts ? AccountTiers : ProjectTiers;
    return Request(SectionAlerts)
        .Operator()
        .Add("l_menu_id", MenuId)
        .Add("vc_branch_id", hccmBranchId.Text())
        .Add("vc_workgroup_id", accounts ? hccmGroupId.Text() : "")
        .Add("vc_project_id", hccmbProjectId.Text())
        .Add("l_start_date", kvedtStartDate.GetAsInteger())
        .Add("vc_compute_type", baseDrift ? "" : "1")
        .Add("vc_check",
             Concat(chkBonus.Checked() ? "1," : "0,", IntToStr(baseDrift ? DriftLevel() : 0), ','))
        .Add("vc_reserve", "")
        .Add("l_action_in", query)
        .Call();
}

void TfrmStockSectionLoss::Evaluate() {
    FLoaded = false;
    Refresh();
    // After a failure the grid keeps the rows of the query before: they are judged already.
    if (Closed() || !FLoaded)
        return;

    TPage& page = ActivePage();
    const TAlgorithm algorithm = Algorithm();
    const std::string timeStamp = TimeStamp();
    Alerts.DropPending();
    page.Reached.clear();
    for (const int row : page.Grid.ShownRows()) {
        const TCells cells = CellsOf(page.Grid, row);
        if (const std::optional<TLimit> limit = LimitReached(cells, algorithm)) {
            page.Reached[HoldingKey(cells, page.Level)] = *limit;
            Alerts.Offer(SectionAlert(cells, *limit, algorithm, page.Level, timeStamp));
        }
    }
    page.Grid.Invalidate();

    if (!IsSwitchOn(Switch::StopLossNotices))
        return;
    // New alerts sound through their notices; this sound says that the old ones still stand.
    if (chkZYZS.Checked() && !page.Reached.empty() && !Alerts.HasPending())
        Sound.Play();
    Alerts.Announce(page.NoticeTitle);
}

void TfrmStockSectionLoss::OpenThresholdDialog(int row) {
    TPage& page = ActivePage();
    // A copy: the timer goes on, and may replace the rows while the dialog is being made.
    const std::string line = row >= 0 ? page.Grid.Lines().at(row) : "";

    TfrmStockSectionLossSet dialog(Application(), Algorithm());
    if (row >= 0)
        dialog.Prefill(page.Level, [&](std::string_view field) {
            return page.Grid.GetFieldByName(line, field);
        });
    if (dialog.ShowModal() == mrOk)
        Evaluate();
}
