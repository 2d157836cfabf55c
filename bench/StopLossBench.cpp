// The refresh of menu 663 with every row in alert and the notices off, so that the queue is as long
// as the reply. A list that is searched per row would make it grow with the square of the rows.

#include "bench/Bench.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/system/Numbers.h"
#include "tests/support/Operator.h"
#include "tests/support/StopLossRows.h"
#include "tests/support/Workplace.h"

#include <algorithm>

namespace {

constexpr int StockLossHoldings = 6835;

TScriptedReply AlertingHoldings(int count) {
    std::vector<TFieldValues> holdings;
    for (int i = 0; i < count; ++i)
        holdings.push_back({{"l_project_id", IntToStr(i / 500)},
                            {"vc_stock_code", IntToStr(600000 + i % 500)},
                            {"en_loss_price", "10.5"}});
    return StopLossReply(holdings);
}

/// In a new window each time, whose queue knows none of the alerts.
double FirstRefreshTime(TWorkplace& place, int rows) {
    place.Client.Answer(StockLossHoldings, AlertingHoldings(rows));
    double best = 1e9;
    for (int run = 0; run < 9; ++run) {
        TForm& window = place.Open(663);
        best = std::min(best, BestTime([&] { Click(window, "btnQuery"); }, 1));
        if (Find<TdxTreeList>(window, "dxtlProjectStockLoss").Count() != rows)
            throw Exception("the refresh failed: " + Join(place.TakeBoxes(), "; "));
        window.Close();
        Settle();
    }
    return best;
}

} // namespace

BENCH(StopLoss) {
    TWorkplace place;
    place.Server.Execute("update switchset set c_status = '0' where l_key = 4 and l_value = 25");
    const double small = FirstRefreshTime(place, 5'000);
    Report("stoploss_growth", FirstRefreshTime(place, 50'000) / small);
}
