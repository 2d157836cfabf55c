#include "monitors/assets/market/UStockStat.h"

#include "framework/grid/LineMaker.h"
#include "monitors/assets/market/UStockStatSet.h"
#include "platform/forms/Application.h"
#include "services/server/Request.h"

namespace {

constexpr int StockStatistics = 6819;

// clang-format off
const TColumns Columns = {
    {"vc_stock_code", "股票代码",      80},
    {"vc_stock_name", "股票名称",      80},
    {"B_value",       "β值",           80, Decimals(3)},
    {"equa",          "方差",          80, Decimals(3)},
    {"R2",            "拟合度",        80, Decimals(3)},
    {"trust",         "置信度",        80},
    {"trust_range1",  "置信区间下限", 100, Decimals(3)},
    {"trust_range2",  "置信区间上限", 100, Decimals(3)},
};
// clang-format on

/// Adds the stock's line, if the server has one.
void GetStockStat(int startDate, int endDate, TStringList& lines, std::string_view code) {
    const TReply reply = Request(StockStatistics)
                             .Head()
                             .Add("l_start_date", startDate)
                             .Add("l_end_date", endDate)
                             .Add("vc_stock_code", code)
                             .Send();
    if (!reply.Empty())
        lines.push_back(TLineMaker(Columns, reply).Line(reply.Front()));
}

} // namespace

TfrmStockStat::TfrmStockStat(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockStat", "股票统计要素"}) {
    SetContent(Column{dxlStockStat, Flow{btnQuery, GridButtons}});
    dxlStockStat.Define(Columns);
    btnQuery.OnClick = [this] { btnQueryClick(); };
}

void TfrmStockStat::btnQueryClick() {
    TfrmStockStatSet dialog(Application());
    if (dialog.ShowModal() != mrOk)
        return;
    TStringList lines;
    for (const std::string& code : dialog.StockList())
        ReportFailure("股票统计要素出错：",
                      [&] { GetStockStat(dialog.StartDate(), dialog.EndDate(), lines, code); });
    dxlStockStat.SetLines(std::move(lines));
}
