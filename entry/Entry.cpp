/*
 * Turns the menu id in the host's record into an open window. Each row of the table pairs an id
 * with one instance of a function template that creates a form of a fixed class through the
 * application object. The entry point publishes the record in `HostContext`, scans the table and
 * calls the function of the matching row. Nothing is created for the other rows.
 */
#include "entry/Entry.h"

#include "platform/forms/Application.h"
#include "services/HostContext.h"

#include "monitors/assets/accounts/UAssetFactor.h"
#include "monitors/assets/accounts/UBalanceMonitor.h"
#include "monitors/assets/accounts/UContractAsset.h"
#include "monitors/assets/accounts/UGroupIDAsset.h"
#include "monitors/assets/accounts/UNetPriceControl.h"
#include "monitors/assets/accounts/UProjectStockRatio.h"
#include "monitors/assets/accounts/UStockAsset.h"
#include "monitors/assets/accounts/UStockHold.h"
#include "monitors/assets/accounts/UTotalAssetAlert.h"
#include "monitors/assets/accounts/UfrmAssetDebtRatio.h"
#include "monitors/assets/accounts/UpzAnddbAsset.h"
#include "monitors/assets/instruments/UBondFloat.h"
#include "monitors/assets/instruments/UFutures.h"
#include "monitors/assets/instruments/URepurchaseControl.h"
#include "monitors/assets/instruments/UfrmQuoteAlert.h"
#include "monitors/assets/market/UStockDif.h"
#include "monitors/assets/market/UStockMove.h"
#include "monitors/assets/market/UStockPrice.h"
#include "monitors/assets/market/UStockRisk.h"
#include "monitors/assets/market/UStockShake.h"
#include "monitors/assets/market/UStockStat.h"
#include "monitors/assets/market/USuspensionAlert.h"
#include "monitors/assets/market/UValueControlQuery.h"
#include "monitors/assets/operations/UComAlert.h"
#include "monitors/assets/operations/USystemMessage.h"
#include "monitors/profit/ratios/UFloatProfitRatio.h"
#include "monitors/profit/ratios/UProfit.h"
#include "monitors/profit/ratios/UProfitRatio.h"
#include "monitors/profit/ratios/UStockProfit.h"
#include "monitors/profit/stoploss/UStockLoss.h"
#include "monitors/profit/stoploss/UStockSectionLoss.h"

namespace {

// Gives every window class the same plain signature, so that its address fits a table row. The
// returned pointer converts implicitly, so `TWindow` must derive from `TForm`. The form belongs to
// the application object's `CreateForm`; this only passes its address on.
template <class TWindow>
TForm* Open() {
    return &Application().CreateForm<TWindow>();
}

// A bare function pointer lets the table be a compile-time constant.
struct TMenuCommand {
    int MenuId;
    TForm* (*Open)();
};

// clang-format off
constexpr TMenuCommand MenuTable[] = {
    {641, Open<TfrmProfitRatio>},
    {642, Open<TfrmStockProfit>},
    {643, Open<TfrmStockAsset>},
    {644, Open<TfrmContractAsset>},
    {645, Open<TfrmAssetFactor>},
    {646, Open<TfrmStockMove>},
    {648, Open<TfrmGroupIDAsset>},
    {649, Open<TfrmpzAnddbAsset>},
    {651, Open<TfrmStockPrice>},
    {652, Open<TfrmStockShake>},
    {653, Open<TfrmStockStat>},
    {654, Open<TfrmStockDif>},
    {655, Open<TfrmComAlert>},
    {660, Open<TfrmProfit>},
    {661, Open<TfrmProjectStockRatio>},
    {662, Open<TfrmFloatProfitRatio>},
    {663, Open<TfrmStockLoss>},
    {664, Open<TfrmStockHold>},
    {667, Open<TfrmBondFloat>},
    {669, Open<TfrmSystemMessage>},
    {670, Open<TfrmFutures>},
    {673, Open<TfrmTotalAssetAlert>},
    {675, Open<TFrmValueControlQuery>},
    {676, Open<TfrmStockRisk>},
    {678, Open<TfrmNetPriceControl>},
    {679, Open<TfrmStockSectionLoss>},
    {680, Open<TfrmBalanceMonitor>},
    {682, Open<TfrmAssetDebtRatio>},
    {690, Open<TfrmQuoteAlert>},
    {691, Open<TfrmSuspensionAlert>},
    {692, Open<TfrmRepurchaseControl>},
};
// clang-format on

} // namespace

TForm* RW_STDCALL Entry(TRHostContext* context) {
    // Checked before `HostContext` is touched, so a null call leaves the record of earlier windows
    // in place.
    if (!context)
        return nullptr;
    // Must come before the scan: the window's constructor runs inside `command.Open()` and would
    // otherwise find the previous record, or none.
    HostContext = context;
    for (const TMenuCommand& command : MenuTable)
        if (command.MenuId == context->MenuId)
            return command.Open();
    // Reached for an id without a row, such as 647. `HostContext` already points to the new record
    // by then.
    return nullptr;
}
