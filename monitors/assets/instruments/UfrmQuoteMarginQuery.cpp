/*
 * Queries the server for pledged bonds and lists them in one grid. A refresh goes through
 * DoRefresh, which loads the rows and then, if the coupon box is ticked, gathers the bonds whose
 * coupon is near into one popup text. The condition button takes a shorter path that loads the
 * rows without that notice. Both paths share QueryPledgedBonds, so the conditions of the dialog
 * and the day limit apply to either.
 */
#include "monitors/assets/instruments/UfrmQuoteMarginQuery.h"

#include "framework/monitor/ControlStates.h"
#include "framework/thresholds/AlertSetOptions.h"
#include "platform/system/Numbers.h"
#include "services/reference/Dictionaries.h"
#include "services/server/Request.h"
#include "services/utils/Strings.h"

namespace {

constexpr int PledgedBonds = 6730;

// clang-format off
const TColumns Columns{
    {"l_date",             "日期",             60},
    {"l_project_id",       "项目编号",         60},
    {"vc_project_name",    "项目名称",         60},
    {"l_workgroup_id",     "资金帐号",         60},
    {"vc_workgroup_name",  "帐号简称",         60},
    {"vc_stockholder_id",  "股东代码",         60},
    {"c_exchange_type",    "交易类别",         60, DictCaption(Dict::ExchangeType)},
    {"vc_stock_code",      "证券代码",         60},
    {"vc_stock_name",      "证券名称",         60},
    {"en_last_price",      "净价",             60, Price},
    {"en_last_price2",     "全价",             60, Price},
    {"en_termtomaturity",  "剩余年限",         60, Fixed(2)},
    {"en_duration",        "久期",             60, Fixed(2)},
    {"en_convexity",       "凸性",             60, Fixed(2)},
    {"c_appraise",         "信用评级",         60, DictCaption(Dict::CreditRating)},
    {"l_end_date",         "到期日",           60},
    {"l_fx_date",          "付息日",           60},
    {"l_remind_date",      "离到期日剩余天数", 70, WholeFigure},
    {"l_remind_dispose",   "离付息日剩余天数", 60, WholeFigure},
    {"l_margin_amount",    "质押数量",         60, Amount, Summed},
    {"en_convert_rate",    "折算率",           60, Fixed(2)},
    {"l_converted_amount", "折算后数量",       60, Fixed(2), Summed},
    {"en_zzyk_ratio",      "占质押库的比例%",  60, Percent(2)},
    {"en_total_balance",   "折算后质押库额度", 60, Fixed(2), Summed},
    {"en_actual_ratio",    "实际备用比例%",    60, Percent(2)},
    {"status",             "状态",             50, StatusCaption()},
    {"en_syl",             "到期收益率%",      50, Percent(2), Hidden},
    {"en_all_duration",    "整体久期",         72, Fixed(2)},
};
// clang-format on

} // namespace

TfrmQuoteMarginQuery::TfrmQuoteMarginQuery(TMonitorForm& outer)
    : TMonitorForm(outer, {"TfrmQuoteMarginQuery", "报价回购库内质押券查询"}, fsEmbedded) {
    SetContent(Column{
        dxtlQuoteMargin,
        Flow{Row{hcbxBondLimitDays, hedDays, "日"}, Row{hcbxDeposeAlert, KvEdit1, "日"}},
        Flow{Row{hbtnCondition, hbtnPopulate, hbtnAlertSet}, GridButtons},
    });
    hbtnPopulate.OnClick = [this] { Refresh(); };
    // Loads the rows directly instead of through Refresh, so accepting new conditions brings up no
    // coupon notice. Any result other than mrOk leaves the grid as it is.
    hbtnCondition.OnClick = [this] {
        if (ShowConditions(FrmQuoteMarginSet) == mrOk)
            QueryPledgedBonds();
    };
    hbtnAlertSet.OnClick = [this] {
        ShowAlertSet(
            {.KindList = "46,", .LevelType = AccountLevel.LevelType, .CallerMenuId = MenuId});
    };

    KeepControlStates(TStateStore::IniFile, "TKVEDIT|TKVCHECKBOX");
    // Comes after the control states are kept, so that an edit which is empty by then shows 0 as
    // well.
    for (TKvEdit* days : {&hedDays, &KvEdit1})
        days->SetText(EmptyToZero(days->Text()));
    DoAddColumns();
    KeepDialogStates(FrmQuoteMarginSet, "TKVEDIT|TKVCHECKCOMBO");
}

void TfrmQuoteMarginQuery::DoAddColumns() {
    dxtlQuoteMargin.SetBand(0, {"『基本信息』"});
    // The footer serves the columns marked Summed in the table above: the pledged amount, the
    // converted amount and the converted pool total.
    dxtlQuoteMargin.SetShowFooter(true);
    dxtlQuoteMargin.ColorByLevels({"status"});
    dxtlQuoteMargin.PrintUnderOwnName();
    dxtlQuoteMargin.Define(Columns, TWrappedGrid{});
}

void TfrmQuoteMarginQuery::DoRefresh() {
    // After a failure the grid keeps the rows before, which this refresh did not read.
    if (QueryPledgedBonds() && hcbxDeposeAlert.Checked())
        AnnounceCoupons();
}

// The result decides in DoRefresh whether coupons are announced, so it must stay false when the
// call fails, although the grid still has rows then.
bool TfrmQuoteMarginQuery::QueryPledgedBonds() {
    Request request(PledgedBonds);
    FrmQuoteMarginSet.AddConditions(request.Head());
    // Unticked, the limit goes out as 0 whatever the edit holds; ticked with 30 in the edit, it
    // goes out as 30.
    request.Add("l_limit_days", hcbxBondLimitDays.Checked() ? hedDays.GetAsInteger() : 0);
    return dxtlQuoteMargin.Load([&] { return request.Call(); },
                                {.ErrorPrefix = "查询库内质押券情况出错",
                                 .OnFailure = TOnFailure::KeepRows,
                                 .Selection = TSelection::FirstRow});
}

void TfrmQuoteMarginQuery::AnnounceCoupons() {
    // An emptied edit becomes 0 before it is read as a number. The horizon is then 0, and a coupon
    // with 0 days left is still announced.
    KvEdit1.SetText(EmptyToZero(KvEdit1.Text()));
    const int horizon = KvEdit1.GetAsInteger();
    std::string bonds;
    for (const int row : dxtlQuoteMargin.ShownRows()) {
        // Days with a fraction, as the server may send them, are compared as they are.
        const auto daysLeft = TryStrToFloat(dxtlQuoteMargin.Field(row, "l_remind_dispose"));
        // A text that is not a number is skipped. With a horizon of 5, a row with 5 days left is
        // announced and one with 5.5 is not.
        if (daysLeft && *daysLeft <= horizon)
            bonds += Concat(dxtlQuoteMargin.Field(row, "vc_workgroup_name"), "  ",
                            dxtlQuoteMargin.Field(row, "vc_stock_code"), "\n\r");
    }
    if (!bonds.empty())
        PopForm.Announce("以下证券付息日剩余天数已在设置值：", bonds);
}
