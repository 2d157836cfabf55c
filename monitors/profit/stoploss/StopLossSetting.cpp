/*
 * Sends one stop-loss setting to the server as a single request. The figures stay texts all the
 * way, so callers must check them beforehand or leave that to the server.
 */
#include "monitors/profit/stoploss/StopLossSetting.h"

#include "platform/forms/Boxes.h"
#include "services/server/Request.h"

namespace {

constexpr int SetStockLoss = 6836;

} // namespace

bool TStopLossSetting::Send() const {
    // A failure inside the lambda is reported here and comes back as false, so callers need no
    // handler of their own.
    return ReportFailure({}, [this] {
        Request request(SetStockLoss);
        request.Head()
            .Add("l_branch_id", BranchId)
            .Add("c_exchange_type", ExchangeType)
            .Add("vc_stock_type", StockType)
            .Add("vc_stock_code", StockCode)
            .Add("en_estimate_price", EstimatePrice)
            .Add("en_loss_percent", LossPercent)
            .Add("en_profit_percent", ProfitPercent)
            .Add("l_project_id", ProjectId)
            .Add("l_workgroup_id", WorkgroupId)
            .Add("en_pre_loss_percent", PreLossPercent)
            .Add("en_loss_price", LossPrice)
            .Add("en_profit_price", ProfitPrice)
            .Add("en_pre_profit_percent", PreProfitPercent)
            .Add("en_absolute_balance", AbsoluteLoss);
        // Without this test a caller that does not know these two percentages would send their
        // default "0" as if it were a setting.
        if (HasAlertPercents)
            request.Add("en_alert_loss_percent", AlertLossPercent)
                .Add("en_alert_profit_percent", AlertProfitPercent);
        request.Add("l_assetgroup_id", AssetGroupId)
            .Add("l_action_in", static_cast<int>(Holder))
            .Send(TRefusalText::InfoAlone);
    });
}
