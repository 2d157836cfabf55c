/*
 * Measures the volatility of an index over a period and has the server rate the margin of futures
 * accounts against it. A refresh makes two requests in turn: the first fetches the index rates,
 * from which the standard deviation is worked out here, and the second sends that figure with a
 * confidence factor and returns the rows of the upper grid. Rows with a raised level are written
 * to the log below and named in a popup. If the first step yields no figure, the second is not
 * made and the grid keeps its rows.
 */
#include "monitors/assets/instruments/URiskRatioWatch.h"

#include "framework/thresholds/AlertSetOptions.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Request.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int IndexRates = 6886;
constexpr int MarginRisk = 6887;

// QueryIndexRates sends it both as the security and as the index.
constexpr const char* IndexCode = "000300";
constexpr int VolatilityDays = 120;
// With 4 rates DoRefresh only warns; 5 are enough to go on.
constexpr int LeastRates = 5;
// One-sided quantiles of the standard normal distribution, to two decimals: about 5% of outcomes
// lie more than 1.64 deviations out on one side, and about 1% more than 2.33. The request carries
// these factors, not the percentages.
constexpr double Confidence95 = 1.64;
constexpr double Confidence99 = 2.33;
constexpr char FuturesProperty = 'G';

/// A figure that the server gives a level.
struct TWatchedRatio {
    const char* Name;
    // Two entries of Ratios share en_profit_ratio, since one profit figure is held against both a
    // loss limit and a gain limit.
    const char* RatioField;
    // Differs in each entry, so that the two profit limits are logged apart. A value below 1 means
    // that there is nothing to report.
    const char* LevelField;
};

// clang-format off
constexpr TWatchedRatio Ratios[] = {
    {"风险率",     "en_risk_ratio",        "c_risk_ratio_status"},
    {"静态风险率", "en_static_risk_ratio", "c_static_risk_status"},
    {"止损浮盈率", "en_profit_ratio",      "c_profit_loss_status"},
    {"止盈浮盈率", "en_profit_ratio",      "c_profit_status"},
};

// For figures that already are percentages; EvaluateRisk likewise puts "%" behind them without
// scaling.
const TCellFormat Ratio = Fixed(2).ShownAs(GivenPercent);
const TCellFormat Fraction = Fixed(2).ShownAs(Percent(2));
const TCellFormat Lots = Amount.ShownAs(AsReceived);
constexpr TColumnOptions HiddenSum{.Visible = false, .Sum = true};

// The ratio and level fields named in Ratios appear here under the same names; a field renamed on
// the server has to be changed in both tables.
const TColumns WatchColumns{
    {"l_project_id",           "项目编号",             80, AsReceived, Summed},
    {"vc_project_name",        "项目简称",             80, AsReceived, Hidden},
    {"l_workgroup_id",         "资金帐号",             80},
    {"vc_workgroup_name",      "帐号简称",             80, AsReceived, Hidden},
    {"en_current_balance",     "资金余额",            100, Fixed(2), Summed},
    {"en_enable_balance",      "可用资金",            100, Fixed(2), Summed},
    {"en_market_value",        "期货市值",            100, Fixed(2), Summed},
    {"en_rights_balance",      "客户权益",            100, Fixed(2), Summed},
    {"en_begin_margin",        "期初保证金",          110, Fixed(2), Summed},
    {"en_current_margin",      "当前保证金",          110, Fixed(2), Summed},
    {"en_net_balance",         "期货净头寸",          110, Fixed(2), Summed},
    {"en_static_risk_ratio",   "静态风险率(%)",        90, Ratio},
    {"c_static_risk_status",   "静态风险率状态",      100, LevelName},
    {"en_risk_ratio",          "风险率(%)",            70, Ratio},
    {"c_risk_ratio_status",    "风险率状态",           90, LevelName},
    {"en_cost_balance",        "期货成本",            100, Fixed(2), Summed},
    {"en_profit",              "浮动盈亏",            100, Fixed(2), Summed},
    {"en_profit_ratio",        "浮盈率(%)",            70, Ratio},
    {"c_profit_loss_status",   "止损浮盈率状态",       90, LevelName},
    {"c_profit_status",        "止盈浮盈率状态",       90, LevelName},
    {"en_idx_sigma",           "指数波动率(%)",        90, Fixed(6).ShownAs(Percent(6)), Hidden},
    {"en_single_market_value", "一手期货市值",         90, Fixed(2), HiddenSum},
    {"en_single_fare",         "一手期货费用",         90, Fixed(2), HiddenSum},
    {"en_single_balance",      "一手期货资金投入",    110, Fixed(2), HiddenSum},
    {"en_reserve_margin",      "预留保证金",          110, Fixed(2), Summed},
    {"l_group_open_amount",    "帐号可开仓空头手数",  120, Lots},
    {"en_group_rise_ratio",    "帐号能承受的涨幅(%)", 120, Fraction},
    {"en_pro_enable_balance",  "项目可用资金",        100, Fixed(2), HiddenSum},
    {"l_project_open_amount",  "项目可开仓空头手数",  120, Lots, Hidden},
    {"en_pro_rise_ratio",      "项目能承受的涨幅(%)", 120, Fraction},
    {"en_add_margin",          "追加保证金",          110, Fixed(2), Summed},
};

// AddLogLine fills a line by position, so a change of order here needs the same change there.
const TColumns LogColumns{
    {"l_date",        "日期",  60},
    {"l_time",        "时间",  60},
    {"vc_alert_type", "类型", 100},
    {"c_status",      "状态",  60},
    {"vc_log",        "日志", 700},
};
// clang-format on

} // namespace

// Needs no separate pass for the mean, as it works from the sum and the sum of squares. For 1 and
// 3 these are 4 and 10, so 2 * 10 - 4 * 4 = 4, divided by 2 twice gives 1, and the root is 1. An
// empty span leaves at the first test, so the division by n never meets 0.
double PopnStdDev(std::span<const double> values) {
    // Rounding would leave a trace of spread among equal values, or even a negative one.
    if (std::ranges::adjacent_find(values, std::not_equal_to()) == values.end())
        return 0;
    double sum = 0, squares = 0;
    for (const double value : values) {
        sum += value;
        squares += value * value;
    }
    const auto n = static_cast<double>(values.size());
    // Rounding can push the difference slightly below 0 when the values lie close together;
    // without the max the root would then be NaN.
    return std::sqrt(std::max(0.0, n * squares - sum * sum) / n / n);
}

TfrmRiskRatioWatch::TfrmRiskRatioWatch(TMonitorForm& outer)
    : TMonitorForm(outer, {"TfrmRiskRatioWatch", "保证金监控"}, fsEmbedded) {
    grpRiskLog.SetContent(dxtlRiskLog);
    SetContent(Column{
        Splitter{dxtlRiskRatioWatch, grpRiskLog},
        Flow{Dates, Row{lbl9, cmbProject}, Row{lbl15, cmbWorkGroup},
             Row{chkConfidence95, chkConfidence99}},
        Flow{Row{btnRefresh, btnAlertSet, btnClearLog}, Row{"刷新时间", edtSecondMargin, "秒"}},
    });
    dxtlRiskRatioWatch.SetPopupMenu(pmRiskWatch);
    // Both grids share this menu, which is why its items go through RunOnFocusedGrid to find the
    // grid that is meant.
    dxtlRiskLog.SetPopupMenu(pmRiskWatch);
    mniSet.OnClick = [this] { RunOnFocusedGrid(gcSetUpStayingOpen); };
    mniPrint.OnClick = [this] { RunOnFocusedGrid(gcPrint); };
    mniPrintPrv.OnClick = [this] { RunOnFocusedGrid(gcPreview); };
    mniSave.OnClick = [this] { RunOnFocusedGrid(gcSave); };
    cmbProject.OnValidate = [this] {
        FillWorkgroups();
        cmbWorkGroup.DropUnoffered();
        return true;
    };
    // The two boxes act as a pair: unticking one ticks the other, so a click leaves exactly one
    // ticked. Should SetChecked raise the other box's handler, that would only set the same value
    // again.
    chkConfidence95.OnClick = [this] { chkConfidence99.SetChecked(!chkConfidence95.Checked()); };
    chkConfidence99.OnClick = [this] { chkConfidence95.SetChecked(!chkConfidence99.Checked()); };
    btnRefresh.OnClick = tmrRefresh.OnTimer = [this] { Refresh(); };
    btnAlertSet.OnClick = [this] { btnAlertSetClick(); };
    btnClearLog.OnClick = [this] { dxtlRiskLog.SetLines({}); };
    // The timer rests while the interval is being edited, so a half-typed number never takes
    // effect. On leaving the field the new interval is set before the timer starts again.
    edtSecondMargin.OnEnter = [this] { tmrRefresh.SetEnabled(false); };
    edtSecondMargin.OnExit = [this] {
        tmrRefresh.SetSeconds(edtSecondMargin.GetAsInteger());
        tmrRefresh.SetEnabled(true);
    };

    CloseImeOfControls(*this);
    AddColumns();
    OpScope().FillProjects(cmbProject.EditItems());
    FillWorkgroups();
    KeepControlStates(TStateStore::Registry, "TKVEDIT|TKVCHECKCOMBO|TKVCHECKBOX|TKVCOMBOBOX");
    // Set after KeepControlStates, so that the form opens with a period from 120 days back until
    // today.
    Dates.Start.SetText(DateStringBack(VolatilityDays));
    Dates.End.SetDate(GetDate());
    // The field may no longer hold its default of 30, so the timer takes its interval from there.
    tmrRefresh.SetSeconds(edtSecondMargin.GetAsInteger());
}

void TfrmRiskRatioWatch::AddColumns() {
    TStringList levelFields;
    for (const TWatchedRatio& ratio : Ratios)
        levelFields.emplace_back(ratio.LevelField);
    // Takes the fields from Ratios, so that a ratio added there is coloured here as well.
    dxtlRiskRatioWatch.ColorByLevels(levelFields);
    dxtlRiskRatioWatch.SetShowFooter(true);
    dxtlRiskRatioWatch.Define(WatchColumns, TWrappedGrid{.RowText = TRowText::Window});

    dxtlRiskLog.ColorByLevels({"c_status"});
    dxtlRiskLog.ShowNewestFirst();
    dxtlRiskLog.Define(LogColumns, TWrappedGrid{});
}

// Offers only accounts with the futures property within the chosen projects. Choices already made
// are left alone; the OnValidate of cmbProject drops those that no longer fit.
void TfrmRiskRatioWatch::FillWorkgroups() {
    OpScope().FillWorkgroupsWithProperty(cmbWorkGroup.EditItems(), FuturesProperty,
                                         cmbProject.Text());
}

void TfrmRiskRatioWatch::DoRefresh() {
    // The 95% box is asked first and wins if both are ticked; with neither ticked the factor is 0.
    const double confidence = chkConfidence95.Checked()   ? Confidence95
                              : chkConfidence99.Checked() ? Confidence99
                                                          : 0;
    // Covers both requests: a call error in either ends the refresh with a warning instead of
    // leaving this method.
    try {
        if (const std::optional<double> sigma = GetIndexSigma())
            EvaluateRisk(*sigma, confidence);
        else
            ShowWarning("收益率序列数据太少，无法计算！");
    } catch (const ECallError& failure) {
        ShowWarning(failure.what());
    }
}

TReply TfrmRiskRatioWatch::QueryIndexRates() const {
    return Request(IndexRates)
        .Head()
        .Add("l_action_in", 0)
        .Add("l_begin_date", Dates.Start.Date())
        .Add("l_end_date", Dates.End.Date())
        .Add("c_exchange_type", "1")
        .Add("vc_stock_code", IndexCode)
        .Add("c_idx_type", "1")
        .Add("vc_idx_code", IndexCode)
        .Add("l_source_flag", 0)
        .Call();
}

/// Nothing when the period has too few rates.
std::optional<double> TfrmRiskRatioWatch::GetIndexSigma() const {
    // A rate whose text is not a number enters as 0 and still counts towards LeastRates.
    std::vector<double> rates;
    for (const TRow& row : QueryIndexRates())
        rates.push_back(StrToFloatDef(row.Text("en_stock_rate"), 0));
    if (std::ssize(rates) < LeastRates)
        return std::nullopt;
    return PopnStdDev(rates);
}

void TfrmRiskRatioWatch::EvaluateRisk(double sigma, double confidence) {
    // The call is made before the grid is touched, so an ECallError thrown here goes to DoRefresh
    // and the rows on show stay.
    const TReply reply = Request(MarginRisk)
                             .Head()
                             .Add("l_action_in", 1)
                             .Add("vc_project_id", cmbProject.Text())
                             .Add("vc_workgroup_id", cmbWorkGroup.Text())
                             .Add("en_idx_sigma", FloatToStr(sigma))
                             .Add("en_confidence", FloatToStr(confidence))
                             .Call();
    // Gathers the projects for the popup while the rows load; the log lines are written at once.
    TAlertList offenders;
    const auto note = [&](const TRow& row) {
        const std::string_view project = row.Text("l_project_id");
        bool offends = false;
        for (const TWatchedRatio& ratio : Ratios) {
            // Each ratio is judged by itself. A row with the levels 1, 0, 0, 2 adds two log lines,
            // for the first and the last ratio, but is noted only once among the offenders.
            if (row.Int(ratio.LevelField) < 1)
                continue;
            offends = true;
            const std::string_view level = AlertLevelName(row.Text(ratio.LevelField));
            AddLogLine(Concat(ratio.Name, "预警超出阀值,项目编号：", project, ",当前", ratio.Name,
                              ":", FloatAsComma(row.Float(ratio.RatioField)), "%,预警状态:", level),
                       Concat(ratio.Name, "监控"), level);
        }
        if (offends)
            offenders.Add(project, row.Text("vc_project_name"));
    };

    // The reply is already at hand, so the loader merely passes it on, and note sees the rows as
    // they are loaded.
    const bool complete = dxtlRiskRatioWatch.Load(
        [&] { return reply; }, {.OnFailure = TOnFailure::ShowNoRows, .OnRow = note});
    if (offenders.Text().empty())
        return;
    // Offenders are noted only after a log line was added, so the log has at least one row here.
    // If the load was not complete, the lines stay in the log but no popup is raised.
    dxtlRiskLog.SelectRow(dxtlRiskLog.Count() - 1);
    if (complete)
        PopForm.Announce("以下项目编号达到设置值：", offenders.Text());
}

// The stamp is the date and time of logging, not one taken from the reply. A project that stays
// above its limit gets a new line with each refresh.
void TfrmRiskRatioWatch::AddLogLine(std::string_view text, std::string_view alertType,
                                    std::string_view level) {
    dxtlRiskLog.AddMyItems(
        {MakeLine({IntToStr(GetDate()), IntToTimeStr(GetTime()), alertType, level, text})});
    dxtlRiskLog.Wrapper().TotalsChanged();
}

void TfrmRiskRatioWatch::btnAlertSetClick() {
    // Lasts until the method returns, so the timer starts no refresh while the dialog call runs.
    // Nothing is queried here afterwards; changed thresholds can show from the next refresh on.
    const TTimerPause pause(tmrRefresh);
    ShowAlertSet({.KindList = "54,55,56,57,",
                  .LevelType = ProjectLevel.LevelType,
                  .GroupStatus = 1,
                  .CallerMenuId = MenuId});
}

// Does nothing when neither grid has the focus, for then it is not clear which one to print, save
// or set up.
void TfrmRiskRatioWatch::RunOnFocusedGrid(TGridCommand command) {
    if (dxtlRiskRatioWatch.Focused())
        dxtlRiskRatioWatch.Run(command);
    else if (dxtlRiskLog.Focused())
        dxtlRiskLog.Run(command);
}
