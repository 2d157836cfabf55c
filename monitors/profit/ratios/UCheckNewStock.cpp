/*
 * Asks the server for new stocks and shows them in a modal dialog, or shows nothing when the reply
 * is empty or the request fails. The dialog's constructor does all the work: one configuration
 * value picks the variant, which settles the sizes, the columns and the version of the layout, and
 * then the rows are filled in and their account names replaced. The layout is saved when the form
 * is destroyed, under the index from which it is loaded.
 */
#include "monitors/profit/ratios/UCheckNewStock.h"

#include "framework/monitor/ControlStates.h"
#include "platform/forms/Application.h"
#include "platform/system/Numbers.h"
#include "services/reference/SysConfig.h"
#include "services/reference/Workgroups.h"
#include "services/server/Request.h"

#include <map>

namespace {

constexpr int NewStocks = 8848;
constexpr int LayoutIndex = 0;

/// What differs with the column of the days that are left.
struct TVariant {
    int Width;
    int ButtonLeft;
    int ColumnsVersion;
};
// The widths follow from the columns: five of 70 make 350, which fits in 360, and the 120 of the
// days makes 470, which fits in 472. A column made wider calls for a wider variant.
constexpr TVariant WithDays{472, 203, 5};
constexpr TVariant WithoutDays{360, 140, 4};
constexpr int Height = 268;

TColumns Columns(bool withDays) {
    const TCellFormat text{'S'};
    // clang-format off
    TColumns columns{
        {"l_workgroup_id",    "资金帐号", 70, text},
        {"vc_workgroup_name", "帐号简称", 70, text},
        {"vc_stock_code",     "证券代码", 70, text},
        {"vc_stock_name",     "证券名称", 70, text},
        {"l_newstock_amount", "新股数量", 70, Amount, Summed},
    };
    // clang-format on
    if (withDays)
        columns.push_back({"remain_day", "新股清仓剩余天数", 120, WholeNumber});
    return columns;
}

std::optional<TReply> QueryNewStocks() {
    try {
        const TReply reply = Request(NewStocks).Head().Call();
        return reply.Empty() ? std::nullopt : std::optional(reply);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace

void ShowNewStockReminder() {
    if (const auto newStocks = QueryNewStocks())
        TfrmCheckNewStock(Application(), *newStocks).ShowModal();
}

TfrmCheckNewStock::TfrmCheckNewStock(TComponent& owner, const TReply& newStocks)
    : TForm(owner, {"TfrmCheckNewStock", "新股提醒"}) {
    const bool withDays = GetSysConfig().GetIntConfig(Config::NewStockClearanceDays) != 0;
    const TVariant& variant = withDays ? WithDays : WithoutDays;
    // The columns take the dialog's whole width.
    RemoveMargin();
    SetContent(Column{dxtlNewStock, pnlBottom});
    pnlBottom.SetContent(Column{Flow{hbtnOk}});
    pnlBottom.SetHeight(46);
    SetClientSize(variant.Width, Height);
    hbtnOk.SetWidth(75);
    hbtnOk.SetLeft(variant.ButtonLeft);
    hbtnOk.SetFocus();

    dxtlNewStock.SetShowFooter(true);
    FWrapper.AddColumns(Columns(withDays));
    FWrapper.AddRawColumns();
    // Both variants share LayoutIndex, so the version is what tells the layout of six columns from
    // that of five.
    FWrapper.LoadLayout(*this, LayoutIndex, variant.ColumnsVersion);
    FWrapper.FillGrid(newStocks);
    // Has to follow FillGrid, as it walks the rows that are in the grid and writes over their
    // names.
    LookUpAccountNames();
}

/// The table of accounts has the last word on their names; it is asked once for each.
void TfrmCheckNewStock::LookUpAccountNames() {
    std::map<int, std::string> names;
    for (int row = 0; row < dxtlNewStock.Count(); ++row) {
        const int id = TryReplyInt(FWrapper.GetRowValue(row, "l_workgroup_id")).value_or(0);
        // Tests for the key and not for an empty name, so an account whose name comes back empty
        // is not asked for again.
        if (!names.contains(id))
            names[id] = GetWorkgroup().GetName(id);
        FWrapper.SetNodeText(row, "vc_workgroup_name", names[id]);
    }
}

void TfrmCheckNewStock::FormDestroy() {
    SaveWindowSettings(*this, {[this] { FWrapper.SaveLayout(*this, LayoutIndex); }});
}
