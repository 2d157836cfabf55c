/*
 * Shows the assets of management contracts in a grid whose rows are coloured by their status, and
 * opens the dialog for the thresholds. The query takes no input from the form, so a refresh always
 * asks the same question.
 */
#include "monitors/assets/accounts/UContractAsset.h"

#include "monitors/assets/accounts/UContractAssetSet.h"
#include "platform/forms/Application.h"
#include "services/reference/Rights.h"
#include "services/server/Request.h"

namespace {

constexpr int ContractAssets = 6809;

// clang-format off
const TColumns Columns{
    {"vc_contract_id",       "合同编号",   120},
    {"vc_contract_name",     "合同名称",   120},
    {"contract_cur_asset",   "当前总资产", 120},
    {"contract_begin_asset", "委托总资产", 120},
    {"asset_ratio",          "资产比例",   120, TwoDecimals},
    {"status",               "状 态",      120, LevelName},
};
// clang-format on

TReply GetContractAsset() {
    // The request has fields for a period, but this page offers none and sends 0 for both dates.
    return Request(ContractAssets).Head().Add("l_start_date", 0).Add("l_end_date", 0).Send();
}

} // namespace

TfrmContractAsset::TfrmContractAsset(TComponent& owner)
    : TMonitorForm(owner, {"TfrmContractAsset", "合同资产预警"}) {
    SetContent(Column{dxlContractAsset, Flow{Row{btnQuery, btnSet}, GridButtons}});
    btnQuery.OnClick = [this] { Refresh(); };

    dxlContractAsset.ColorByLevels({"status"});
    dxlContractAsset.Define(Columns);
    // The button is tied to a right of the operator. The dialog is a temporary: it exists while it
    // is open and is destroyed once ShowModal returns.
    BindWithRight(btnSet, Right::ContractAssetThresholds,
                  [] { TfrmContractAssetSet(Application()).ShowModal(); });
}

void TfrmContractAsset::DoRefresh() {
    dxlContractAsset.Load(GetContractAsset, {.ErrorPrefix = "合同资产查询出错：",
                                             .OnFailure = TOnFailure::ShowNoRows});
}
