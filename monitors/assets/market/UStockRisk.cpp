/*
 * Shows two alert grids, one for single stocks and one for inventory totals, and lets the operator
 * edit thresholds or try out a purchase. The query buttons and both timers end in a refresh, which
 * loads the grid of the active page with a request built from that page's inputs. A click on a
 * sole selected row stores its key; the threshold dialog starts from it later, and an OK there
 * refreshes again. The trial works on the current row instead and writes its figures straight into
 * the grid. Field names in the column tables are also the keys by which rows are read and written.
 */
#include "monitors/assets/market/UStockRisk.h"

#include "framework/grid/Selection.h"
#include "monitors/assets/market/UStockRiskCalculate.h"
#include "platform/forms/Application.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/Exchanges.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockTypes.h"
#include "services/server/Request.h"

namespace {

// Both pages call this one server function; l_action_in tells it which of the two is meant.
constexpr int RiskAlert = 6852;

/// Columns under a common caption.
struct TBand {
    const char* Caption;
    TColumns Columns;
};

// Builds one column per level, so a band always has as many columns as its level list has entries.
// The tier goes into the caption alone; the field name comes from the level and the ending.
TColumns LevelColumns(const TRiskLevels& levels, int decimals, std::string_view fieldEnding,
                      std::string_view tier = {}) {
    TColumns columns;
    for (const TRiskLevel& level : levels)
        columns.push_back({level.Field(fieldEnding), level.Caption(tier), 100, Fixed(decimals)});
    return columns;
}

// clang-format off
const TBand Verdict = {"", {
    {"cause_ratio", "触发阀值(%)", 80, Fixed(2)},
    {"color",       "颜色",        80, AsReceived, Hidden}}};

// The position in this list is the band number. StockAt, btnCalClick and ShowTrial address columns
// by the field names here, so a renamed field has to be changed there too. ShowTrial overwrites
// en_cal_price, en_cal_percent and en_proportion_percent after a trial.
const std::vector<TBand> StockBands = {
    {"", {
        {"l_branch_id",            "部门编号",             60},
        {"vc_branch_name",         "部门名称",             60},
        {"l_project_id",           "项目编号",             60},
        {"vc_project_name",        "项目名称",             60},
        {"c_exchange_type",        "交易类别",             60},
        {"vc_stock_code",          "证券代码",             60},
        {"vc_stock_name",          "证券名称",             60}}},
    {"期末结存", {
        {"l_current_amount",       "面值",                 60, WholeNumber},
        {"en_untransfered_invest", "金额",                100, Fixed(2)},
        {"en_cost_price",          "单价",                 60, Fixed(3)}}},
    {"", {
        {"en_last_price",          "最新价",               60, Fixed(3)},
        {"en_percent",             "市价与成本价(%)",     100, Fixed(2)},
        {"en_cal_price",           "试算价",               60, Fixed(3)},
        {"en_cal_percent",         "市价与试算成本价(%)", 120, Fixed(2)}}},
    {"止损上", LevelColumns(LossLevels,   3, "price_up",   "上")},
    {"止盈上", LevelColumns(ProfitLevels, 3, "price_up",   "上")},
    {"止损下", LevelColumns(LossLevels,   3, "price_down", "下")},
    {"止盈下", LevelColumns(ProfitLevels, 3, "price_down", "下")},
    {"持仓品种规模预警", {
        {"l_total_amount",         "市场总股(份)数",      120, Fixed(2)},
        {"en_proportion_percent",  "品种规模比例(%)",     100, Fixed(2)}}},
    Verdict,
};

// dxtlTotalAlertClick reads l_branch_id and vc_stocktype_caption from these columns. The row
// carries the caption of the stock type, which is why the threshold dialog is later opened by
// caption.
const std::vector<TBand> TotalBands = {
    {"", {
        {"l_branch_id",            "部门编号",       60},
        {"vc_branch_name",         "部门名称",       60},
        {"vc_stocktype_caption",   "证券类别",       60},
        {"en_untransfered_invest", "期末结存",      100, Fixed(2)},
        {"float_profit",           "潜盈",          100, Fixed(2)},
        {"en_profit_percent",      "潜盈成本比(%)", 100, Fixed(2)}}},
    {"止损", LevelColumns(LossLevels,   2, "price")},
    {"止盈", LevelColumns(ProfitLevels, 2, "price")},
    Verdict,
};
// clang-format on

void DefineInBands(TMonitorGrid& grid, const std::vector<TBand>& bands, int columnsVersion,
                   const char* colorCaption) {
    // Flattens the bands into one column list, and each column keeps the index of its band.
    // Columns of the third entry, for instance, get band 2. Bands with an empty caption still take
    // an index, so later ones do not shift.
    TColumns columns;
    for (int index = 0; index < std::ssize(bands); ++index) {
        grid.SetBand(index, {bands[index].Caption});
        for (const TColumn& column : bands[index].Columns)
            columns.emplace_back(column).Options.Band = index;
    }
    grid.SetShowFooter(true);
    grid.SetMultiSelect(true);
    // The colour choice is tied to the "color" column, which both tables hold as a hidden column
    // through Verdict.
    const auto offerColors = [colorCaption](TClassDxTree& wrapper) {
        wrapper.AddColorChoice({Dict::StockRiskKind, colorCaption, "color"});
    };
    grid.Define(std::move(columns),
                TWrappedGrid{.ColumnsVersion = columnsVersion, .Prepare = offerColors});
}

void ShowTrial(TMonitorGrid& grid, int row, const TfrmStockRiskCalculate& trial) {
    const double price = trial.TrialCostPrice();
    const double lastPrice = StrToFloatDef(grid.Field(row, "en_last_price"), 0);
    const double issued = StrToFloatDef(grid.Field(row, "l_total_amount"), 0);
    const auto show = [&](const char* field, double figure, int decimals) {
        grid.Wrapper().SetNodeText(row, field, FormatFixed(figure, decimals));
    };
    show("en_cal_price", price, 3);
    // A price of 0 means that nothing would be held or that it cost nothing; 0 is shown instead of
    // a division by it. The next line treats an empty or zero total the same way.
    show("en_cal_percent", price == 0 ? 0 : (lastPrice / price - 1) * 100, 2);
    show("en_proportion_percent", issued == 0 ? 0 : trial.TrialAmount() / issued * 100, 2);
}

} // namespace

TfrmStockRisk::TfrmStockRisk(TComponent& owner)
    : TMonitorForm(
          owner, {.ClassName = "TfrmStockRisk", .Caption = "个股和总库存预警", .Maximized = true}) {
    SetContent(PageControl1);
    TabSheet1.SetContent(Column{
        dxtlStockAlert,
        Flow{Row{"查询日期", edtStartDate1}, Row{"部门名称", cboBranch1},
             Row{"项目名称", cboProject1}, Row{"交易类别", cboExchange1},
             Row{"证券代码", edtStockCode1}},
        Flow{Row{btnQuery1, btnSet1, btnCal}, StockButtons, Row{"刷新间隔", edtSecond1, "秒"}},
    });
    TabSheet2.SetContent(Column{
        dxtlTotalAlert,
        Flow{Row{"查询日期", edtStartDate2}, Row{"部门名称", cboBranch2},
             Row{"证券类别", cboStockType2}},
        Flow{Row{btnQuery2, btnSet2}, TotalButtons, Row{"刷新间隔", edtSecond2, "秒"}},
    });
    CloseImeOfControls(*this);
    DefineInBands(dxtlStockAlert, StockBands, 3, "个股预警类型");
    DefineInBands(dxtlTotalAlert, TotalBands, 4, "总库存预警类型");

    // The handlers are shared because the refresh itself looks up the active page. A tick of
    // either timer therefore loads whichever page is in front.
    btnQuery1.OnClick = btnQuery2.OnClick = [this] { Refresh(); };
    tmrTime1.OnTimer = tmrTime2.OnTimer = [this] { Refresh(); };
    dxtlStockAlert.OnClick = [this] { dxtlStockAlertClick(); };
    dxtlTotalAlert.OnClick = [this] { dxtlTotalAlertClick(); };
    btnSet1.OnClick = dxtlStockAlert.OnDblClick = [this] { btnSet1Click(); };
    btnSet2.OnClick = dxtlTotalAlert.OnDblClick = [this] { btnSet2Click(); };
    btnCal.OnClick = [this] { btnCalClick(); };

    edtStartDate1.SetText(TodayString());
    edtStartDate2.SetText(TodayString());
    OpScope().FillBranches(cboBranch1.EditItems(), TBranchMode::GrantedAndOwn);
    // Copies the items of the first page, so FillBranches has to run before it.
    cboBranch2.SetItems(cboBranch1.Items());
    OpScope().FillProjects(cboProject1.EditItems());
    Exchanges().FillExchanges(cboExchange1.EditItems());
    StockTypes().FillStockTypes(cboStockType2.EditItems());
    KeepControlStates(TStateStore::Registry, "TKVEDIT|TKVCHECKCOMBO|TKVCHECKBOX|TKVCOMBOBOX");

    const auto drive = [](TSecondsEdit& seconds, TTimer& timer) {
        if (seconds.GetEmpty())
            seconds.SetText("60");
        seconds.Drive(timer);
        // Copied after Drive, so that a change of the text runs whatever handler leaving the field
        // runs by then.
        seconds.OnChange = seconds.OnExit;
    };
    drive(edtSecond1, tmrTime1);
    drive(edtSecond2, tmrTime2);
}

void TfrmStockRisk::DoRefresh() {
    (TabSheet1.Active() ? dxtlStockAlert : dxtlTotalAlert)
        .Load([this] { return QueryAlert(); },
              {.OnFailure = TOnFailure::KeepRows, .Selection = TSelection::FirstRow});
}

// Sends the same set of fields for both pages and leaves those that the active page lacks empty. A
// date that does not parse as a number is replaced by GetDate().
TReply TfrmStockRisk::QueryAlert() const {
    const bool stocks = TabSheet1.Active();
    const TKvEdit& date = stocks ? edtStartDate1 : edtStartDate2;
    return Request(RiskAlert)
        .Head()
        .Add("l_action_in", static_cast<int>(stocks ? TRiskType::Stock : TRiskType::Total))
        .Add("l_start_date", StrToIntDef(date.Text(), GetDate()))
        .Add("l_end_date", 0)
        .Add("vc_branch_id", (stocks ? cboBranch1 : cboBranch2).Text())
        .Add("vc_project_id", stocks ? cboProject1.Text() : "")
        .Add("vc_stock_type", stocks ? "" : cboStockType2.Text())
        .Add("vc_exchange_type", stocks ? cboExchange1.Text() : "")
        .Add("vc_stock_code", stocks ? edtStockCode1.Text() : "")
        .Send();
}

// Type and StockType keep their defaults, so comparing two of these keys compares branch, project,
// exchange and code. A number that cannot be read becomes -1, the value TRiskKey uses for no
// choice.
TRiskKey TfrmStockRisk::StockAt(int row) {
    const auto value = [&](const char* field) {
        return Trim(dxtlStockAlert.Wrapper().GetRowValue(row, field));
    };
    return {.BranchId = TryReplyInt(value("l_branch_id")).value_or(-1),
            .ProjectId = TryReplyInt(value("l_project_id")).value_or(-1),
            .ExchangeType = value("c_exchange_type"),
            .StockCode = value("vc_stock_code")};
}

// With no row or several selected, the stored key stays as it was.
void TfrmStockRisk::dxtlStockAlertClick() {
    if (const auto row = SoleSelectedRow(dxtlStockAlert))
        FClickedStock = StockAt(*row);
}

void TfrmStockRisk::dxtlTotalAlertClick() {
    if (const auto row = SoleSelectedRow(dxtlTotalAlert)) {
        FClickedBranchId = TryReplyInt(dxtlTotalAlert.Field(*row, "l_branch_id")).value_or(-1);
        FClickedStockType = dxtlTotalAlert.Field(*row, "vc_stocktype_caption");
    }
}

void TfrmStockRisk::btnSet1Click() {
    if (TfrmStockRiskSet(Application()).EditStock(FClickedStock) == mrOk)
        Refresh();
}

void TfrmStockRisk::btnSet2Click() {
    if (TfrmStockRiskSet(Application()).EditTotal(FClickedBranchId, FClickedStockType) == mrOk)
        Refresh();
}

void TfrmStockRisk::btnCalClick() {
    TMonitorGrid& grid = dxtlStockAlert;
    if (!RequireSelection(grid))
        return;
    // Must follow the selection check, since the row is dereferenced without a test of its own.
    const int focused = *CurrentRow(grid);
    // The key and the figures are taken before the dialog opens, because a timer may reload the
    // grid while it is shown.
    const TRiskKey stock = StockAt(focused);
    TfrmStockRiskCalculate dialog(
        Application(), {.ProjectId = grid.Field(focused, "l_project_id"),
                        .StockCode = stock.StockCode,
                        .StockName = grid.Field(focused, "vc_stock_name"),
                        .Amount = RemoveCommas(grid.Field(focused, "l_current_amount")),
                        .Cost = RemoveCommas(grid.Field(focused, "en_untransfered_invest"))});
    if (dialog.ShowModal() != mrOk)
        return;

    // The row number alone proves nothing after a reload: the count guards against a shorter grid,
    // the key against another stock in the same place. If neither this row nor the search below
    // finds the stock, the trial is dropped.
    if (focused < grid.Count() && StockAt(focused) == stock)
        return ShowTrial(grid, focused, dialog);
    // A tick has replaced the rows meanwhile.
    for (int row = 0; row < grid.Count(); ++row)
        if (StockAt(row) == stock) {
            // Moves the selection to where the stock is now, so that it matches the row that
            // receives the figures.
            grid.SelectRow(row);
            return ShowTrial(grid, row, dialog);
        }
}
