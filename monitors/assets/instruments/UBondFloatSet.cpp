/*
 * Edits a yield band and sends it to the server for one bond, one type of bonds or all bonds. The
 * constructor fills the lists first and then selects the values of the given band. The two check
 * boxes set the scope through FollowScope, which also decides which fields can be edited, and
 * SetBondFloat turns the same boxes into the l_same code.
 */
#include "monitors/assets/instruments/UBondFloatSet.h"

#include "framework/monitor/MonitorForm.h"
#include "platform/system/Lines.h"
#include "services/ModuleServices.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/StockCodes.h"
#include "services/reference/StockTypes.h"
#include "services/server/Request.h"

namespace {

constexpr int SetBondBand = 6842;
enum TSameness { OneBond = 0, AllBonds = 1, BondsOfType = 2 };

constexpr std::string_view TreasuryBondTypes = "ABCDE";

} // namespace

TfrmBondFloatSet::TfrmBondFloatSet(TComponent& owner, const TBondBand& band)
    : TForm(owner, {"TfrmBondFloatSet", "国债收益率设置"}) {
    SetContent(Column{
        Fields{Row{"部门名称", hcmbBranch}, Row{"证券类别", hcmbStockType},
               Row{lblStockCode, hedStockCode, stStockCode}, Row{lblEstimatePrice, hedEstimate},
               Row{"浮动比例(%)", hedFloatPercent}},
        hcbAllStock,
        hcbStockType,
        Row{Stretch{}, btnSave, btnCancel},
    });
    stStockCode.SetWidth(90);
    hedStockCode.OnChange = [this] {
        stStockCode.SetCaption(StockCodes().GetStockName(hedStockCode.Text()));
    };
    hedStockCode.OnValidate = [this] { return hedStockCodeValidate(); };
    hcbAllStock.OnClick = [this] { FollowScope(hcbAllStock, hcbStockType); };
    hcbStockType.OnClick = [this] { FollowScope(hcbStockType, hcbAllStock); };
    btnSave.OnClick = [this] { btnSaveClick(); };

    CloseImeOfControls(*this);
    OpScope().FillBranches(hcmbBranch.EditItems());
    SetStockTypeCheck(TreasuryBondTypes);
    // By its id: the monitor's box may offer a department more than this one does.
    hcmbBranch.SelectValue(band.BranchId);
    // A type that is not in the reduced list, such as the empty one when no row was chosen, falls
    // back to the first entry.
    if (!hcmbStockType.SelectValue(band.StockType))
        hcmbStockType.SetItemIndex(0);
    hedStockCode.SetText(band.StockCode);
    hedEstimate.SetText(band.Estimate);
    hedFloatPercent.SetText(band.FloatPercent);
}

void TfrmBondFloatSet::SetStockTypeCheck(std::string_view allowedCodes) {
    TStringList types;
    StockTypes().FillStockTypes(types);
    // Each character of allowedCodes is a type code of its own: with "ABCDE" an item of code "B"
    // stays and one of code "F" is dropped.
    std::erase_if(types, [&](auto& item) { return !Contains(allowedCodes, GetCol(item, 0)); });
    hcmbStockType.SetItems(std::move(types));
}

bool TfrmBondFloatSet::hedStockCodeValidate() {
    // An empty code passes, because the wider scopes need none. A code of another type than the
    // chosen one is reported and cleared.
    if (hedStockCode.GetEmpty() ||
        StockCodes().GetStockType(hedStockCode.Text()) == hcmbStockType.GetAsString())
        return true;
    ShowMessage("该证券不属于" + hcmbStockType.GetAsString2());
    hedStockCode.SetText("");
    return false;
}

// Keeps at most one of the two boxes ticked. Should unticking the other raise its OnClick, that
// call finds its box unticked and merely sets the enabled states, so the calls do not go round in
// circles.
void TfrmBondFloatSet::FollowScope(const TCheckBox& clicked, TCheckBox& other) {
    if (clicked.Checked()) {
        other.SetChecked(false);
        hedStockCode.SetText("");
    }
    hedStockCode.SetEnabled(!hcbAllStock.Checked() && !hcbStockType.Checked());
    // The type stays open when the scope is one type, since it then says which bonds are meant.
    hcmbStockType.SetEnabled(!hcbAllStock.Checked());
}

void TfrmBondFloatSet::btnSaveClick() {
    if (!Require(hcmbBranch.ItemIndex() >= 0, "请选择部门"))
        return;
    // A failed save has shown its box; what was typed stays for another try.
    if (ReportFailure({}, [this] { SetBondFloat(); }))
        Close(mrOk);
}

void TfrmBondFloatSet::SetBondFloat() const {
    // The type is sent whatever the scope, so l_same tells the server how far the band reaches: 0,
    // 1 or 2.
    const int same = hcbAllStock.Checked()    ? AllBonds
                     : hcbStockType.Checked() ? BondsOfType
                                              : OneBond;
    Request(SetBondBand)
        .Head()
        .Add("l_branch_id", hcmbBranch.GetAsInteger())
        .Add("c_exchange_type", StockCodes().GetExchangeType(hedStockCode.Text()))
        .Add("vc_stock_code", hedStockCode.Text())
        .Add("c_stock_type", hcmbStockType.GetAsString())
        .Add("en_estimate_float", hedEstimate.Text())
        .Add("en_float_percent", hedFloatPercent.Text())
        .Add("l_same", same)
        .Send();
}
