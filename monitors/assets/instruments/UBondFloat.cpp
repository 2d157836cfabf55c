/*
 * Lists the bonds of a department and marks yields that lie outside their band. DoRefresh loads
 * the rows, then calls dxtlBondFloatClick, which copies the selected bond into FSelected;
 * btnSetClick hands that copy to the dialog and refreshes after an OK. AlertColor is the one test
 * of the band, used for drawing the cells and for the alarm sound, so the two agree.
 */
#include "monitors/assets/instruments/UBondFloat.h"

#include "framework/grid/Selection.h"
#include "platform/forms/Application.h"
#include "services/Kvutilsx.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockTypes.h"
#include "services/server/Request.h"

#include <algorithm>

namespace {

constexpr int BondYields = 6841;

// Puts the type code before its caption. dxtlBondFloatClick cuts the first character off this text
// to get the code back, so the code has to stay in front. While the type list is not loaded, the
// bare code is shown.
std::string StockTypeCaption(const TRow& row) {
    const std::string_view type = row.Text("c_stock_type");
    if (!StockTypes().Loaded)
        return std::string(type);
    return Concat(type, StockTypes().GetCaption(row.Text("c_exchange_type"), type));
}

// clang-format off
const TColumns Columns{
    {"c_exchange_type",         "交易类别",            60},
    {"vc_stock_code",           "股票代码",            72},
    {"vc_stock_name",           "股票名称",            72},
    {"vc_stock_type_caption",   "证券类别",            72, Computed(StockTypeCaption)},
    {"l_current_amount",        "持仓量",              60, WholeNumber},
    {"en_last_price",           "最新价",              72, Fixed(2)},
    {"en_begin_date",           "发行日期",            72},
    {"en_end_date",             "结束日期",            72},
    {"en_left_days",            "剩余天数",            60, WholeNumber},
    {"en_interest_per_hundred", "国债年利率",          60, Fixed(3)},
    {"en_left_interest",        "到期剩余利息",        72, Fixed(6), Summed},
    {"en_net_price",            "国债净价",            72, Fixed(3), Summed},
    {"en_interest_attach",      "当前国债利息",        60, Fixed(8), Summed},
    {"en_all_price",            "国债全价",            60, Fixed(8), Summed},
    {"en_dq_syl_estimate",      "当前国债年收益率%",   60, Fixed(4), Summed},
    {"en_syl_estimate",         "目标收益率%",         60, Fixed(3), Summed},
    {"en_syl_fdsx",             "目标收益率浮动上限%", 60, Fixed(3), Summed},
    {"en_syl_fdxx",             "目标收益率浮动下限%", 60, Fixed(3), Summed},
};
// clang-format on

std::optional<double> FigureOf(const TMonitorGrid& grid, int row, std::string_view field) {
    // Commas have to go before the conversion: "1,234.50" becomes 1234.5. A text that is no number
    // gives nothing rather than zero, so callers can tell a missing figure from a real 0.
    return TryStrToFloat(RemoveCommas(grid.Field(row, field)));
}

} // namespace

TfrmBondFloat::TfrmBondFloat(TComponent& owner)
    : TMonitorForm(owner, {"TfrmBondFloat", "国债收益率预警 ", 1340, 460}) {
    SetContent(Column{
        dxtlBondFloat,
        Flow{Row{"部门名称", cboBranch}, Row{btnQuery, btnSet}, GridButtons, chkZYZS,
             Row{"刷新", hedSecond, "秒"}},
    });
    SetPopupMenu(PopupMenu1);
    dxtlBondFloat.SetPopupMenu(PopupMenu1);
    mniN5.OnClick = [this] { Sound.Choose(); };
    btnQuery.OnClick = [this] { Refresh(); };
    btnSet.OnClick = [this] { btnSetClick(); };
    dxtlBondFloat.OnClick = [this] { dxtlBondFloatClick(); };
    dxtlBondFloat.OnDblClick = [this] {
        // The click handler runs first, so that the dialog opens with the bond of this row and not
        // with an earlier one.
        dxtlBondFloatClick();
        btnSetClick();
    };
    dxtlBondFloat.OnKeyDown = [this](TKey key) {
        if (key == TKey::Enter)
            dxtlBondFloat.OnDblClick();
    };
    hedSecond.Drive(Timer1);
    Timer1.OnTimer = [this] { RefreshIfQueried(); };

    DoAddAllColumns();
    OpScope().FillBranches(cboBranch.EditItems(), TBranchMode::GrantedAndOwn);
    cboBranch.SetItemIndex(0);
    // Lets the dialog open on the right department even before a row has been clicked.
    FSelected.BranchId = cboBranch.GetAsString();
}

void TfrmBondFloat::DoAddAllColumns() {
    dxtlBondFloat.OnCustomDrawCell = [this](TCellPaint& cell) {
        cell.Font.Color = AlertColor(cell.Row).value_or(cell.Font.Color);
    };
    const TPlainGrid layout{.PrintSetUp = TIniSetUp::LoadedAndSaved};
    dxtlBondFloat.Define(Columns, TWrappedGrid{.RawColumns = false, .OwnLayout = layout});
}

void TfrmBondFloat::DoRefresh() {
    const bool loaded =
        dxtlBondFloat.Load([this] { return GetBondFloat(); },
                           {.OnFailure = TOnFailure::KeepRows, .Selection = TSelection::FirstRow});
    // The load has put the selection on the first row, so FSelected must be read anew. After a
    // failure the old rows are still there and are read again.
    dxtlBondFloatClick();
    const auto outsideBand = [this](int row) { return AlertColor(row).has_value(); };
    // A failed load keeps old rows, which must not sound the alarm again; hence the test of
    // loaded.
    if (loaded && chkZYZS.Checked() && std::ranges::any_of(dxtlBondFloat.ShownRows(), outsideBand))
        Sound.Play();
}

TReply TfrmBondFloat::GetBondFloat() const {
    TReply reply = Request(BondYields).Head().Add("l_branch_id", cboBranch.GetAsInteger()).Send();
    // Here, so that a list that cannot be read is not reported for every row.
    if (!StockTypes().Loaded)
        StockTypes().Load();
    return reply;
}

std::optional<TColor> TfrmBondFloat::AlertColor(int row) const {
    const auto yield = FigureOf(dxtlBondFloat, row, "en_dq_syl_estimate");
    const auto upper = FigureOf(dxtlBondFloat, row, "en_syl_fdsx");
    const auto lower = FigureOf(dxtlBondFloat, row, "en_syl_fdxx");
    if (yield && upper && *yield > *upper)
        return clRed;
    if (yield && lower && *yield < *lower)
        return clBlue;
    return std::nullopt;
}

void TfrmBondFloat::dxtlBondFloatClick() {
    FSelected.BranchId = cboBranch.GetAsString();
    // Without a current row just the department is updated; the bond fields keep their values.
    const std::optional<int> current = SoleSelectedRow(dxtlBondFloat);
    if (!current)
        return;
    const int row = *current;
    FSelected.StockType = dxtlBondFloat.Field(row, "vc_stock_type_caption").substr(0, 1);
    FSelected.StockCode = dxtlBondFloat.Field(row, "vc_stock_code");
    FSelected.Estimate = dxtlBondFloat.Field(row, "en_syl_estimate");

    const auto target = FigureOf(dxtlBondFloat, row, "en_syl_estimate");
    const auto upper = FigureOf(dxtlBondFloat, row, "en_syl_fdsx");
    // Unrounded, 3.05 - 3 would have more decimals than the dialog's edit takes.
    FSelected.FloatPercent =
        target && upper ? FloatToStr(StrToFloatDef(FormatFixed(*upper - *target, 4), 0)) : "";
}

void TfrmBondFloat::btnSetClick() {
    if (TfrmBondFloatSet(Application(), FSelected).ShowModal() == mrOk)
        Refresh();
}
