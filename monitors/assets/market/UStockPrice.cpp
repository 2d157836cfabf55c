/*
 * Lists the price rise of stocks since a start date, for the holders chosen in a dialog. The query
 * button stores the dialog's answer in FQuery and refreshes; DoRefresh then picks the server
 * function by the query type, and GetStockPrice adds the fields that this type takes. FQuery
 * outlives the dialog, so a later refresh repeats the last query. PriceText reads it as well, so
 * it must be set before the rows are loaded.
 */
#include "monitors/assets/market/UStockPrice.h"

#include "monitors/assets/market/StockPriceColumns.h"
#include "monitors/assets/market/UStockPriceQuery.h"
#include "monitors/assets/market/UStockPriceSet.h"
#include "platform/forms/Application.h"
#include "services/Kvutilsx.h"
#include "services/server/Request.h"

namespace {

using enum TQueryType;

constexpr int BranchStockPrice = 6822;
constexpr int ProjectStockPrice = 6823;
constexpr int GroupStockPrice = 6824;
constexpr int TopTenStockPrice = 6813;

/// In the order of the query types.
constexpr struct {
    int Function;
    const char* ErrorPrefix;
} Queries[] = {
    {BranchStockPrice, "部门股票升幅查询出错："},
    {ProjectStockPrice, "项目股票升幅查询出错："},
    {GroupStockPrice, "帐号股票升幅查询出错："},
    {TopTenStockPrice, "股票升幅查询出错："},
};

} // namespace

bool TfrmStockPrice::TStartDateEdit::Validate() {
    const std::string date = GetAsString();
    // Both checks are evaluated before they are combined, so one wrong entry can bring up two
    // messages. The inherited check runs only when both have passed.
    const bool complete = Require(date.size() == 8, "起始日期应为日期！", mbOK);
    const bool past = Require(date <= TodayString(), "起始日期不能大于当前日期！", mbOK);
    return complete && past && TDateEdit::Validate();
}

TfrmStockPrice::TfrmStockPrice(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockPrice", "股票升幅监控"}) {
    SetContent(Column{
        dxlStockPrice,
        Flow{Row{"起始日期", edtStartDate}, kvckhcc_zero, Row{btnQuery, btnSet}, GridButtons},
    });
    dxlStockPrice.ColorByLevels({"status"});
    // The price format looks at FQuery when a price is converted, not when the columns are
    // defined, so it follows the current query.
    dxlStockPrice.Define(
        StockPriceColumns("价格增幅(%)", ExchangeName(),
                          Converted([this](std::string_view price) { return PriceText(price); })));
    edtStartDate.SetText(DateStringBack(30));

    btnQuery.OnClick = [this] { btnQueryClick(); };
    btnSet.OnClick = [] { TfrmStockPriceSet(Application(), AlertKind::PriceRise).ShowModal(); };
}

void TfrmStockPrice::btnQueryClick() {
    TfrmStockPriceQuery dialog(Application());
    // Leaving the dialog in another way keeps both the former query and its rows.
    if (dialog.ShowModal() != mrOk)
        return;
    FQuery = dialog.Query();
    Refresh();
}

void TfrmStockPrice::DoRefresh() {
    // Query types count from 1 and the table from 0, so Project, which is 2, takes the entry at 1.
    const auto& query = Queries[static_cast<int>(FQuery.Type) - 1];
    dxlStockPrice.Load([&] { return GetStockPrice(query.Function); }, {query.ErrorPrefix});
}

TReply TfrmStockPrice::GetStockPrice(int function) const {
    Request request(function);
    request.Head().Add("l_start_date", edtStartDate.Date()).Add("l_end_date", GetDate());
    // A project query sends departments and projects, an account query its account ids alone, and
    // a query without a holder none of these lists.
    if (FQuery.Type == Branch || FQuery.Type == Project)
        request.Add("vc_branch_id", FQuery.BranchIds);
    if (FQuery.Type == Project)
        request.Add("vc_project_id", FQuery.ProjectIds);
    if (FQuery.Type == Account)
        request.Add("vc_workgroup_id", FQuery.AccountIds);
    // The flag from the check box goes out with holder queries alone.
    if (FQuery.Type != WithoutHolder)
        request.Add("l_cc_zero", kvckhcc_zero.Checked() ? 1 : 0);
    return request.Send();
}

std::string TfrmStockPrice::PriceText(std::string_view price) const {
    // Prices of project and account queries stay as received. For the other types they get three
    // decimals and thousands separators, so 1234.5 becomes 1,234.500.
    const bool asReceived = FQuery.Type == Project || FQuery.Type == Account;
    return asReceived ? std::string(price) : FormatFixed(price, 3, TThousands::Commas);
}
