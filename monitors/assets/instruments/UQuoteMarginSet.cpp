/*
 * Collects the period, projects, accounts and security of a pledged-bond query and writes them
 * into a request that the caller supplies. The chosen projects decide which accounts are on offer.
 * Both dates are set to today when the dialog is built and again in FormShow, which leaves the
 * other choices alone. Validating the start date can also move the end date.
 */
#include "monitors/assets/instruments/UQuoteMarginSet.h"

#include "services/ModuleServices.h"
#include "services/reference/AllStockCodes.h"
#include "services/reference/BusinFlags.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Request.h"
#include "services/utils/DateTimes.h"

TfrmQuoteMarginSet::TfrmQuoteMarginSet(TComponent& owner)
    : TForm(owner, {"TfrmQuoteMarginSet", "库内质押券查询设置", 406}) {
    SetContent(Column{
        Fields{Row{"项目编号", cboProject}, Row{"资金帐号", cboGroup},
               Row{"起始日期", Row{edtDate, "终止日期", edtDateEnd, Stretch{}}},
               Row{"证券代码", stk1}},
        Row{Stretch{}, btnOk, btnCancel},
    });
    cboBusinFlag.SetVisible(false);
    cboProject.OnValidate = [this] {
        FillAccounts();
        cboGroup.DropUnoffered();
        return true;
    };
    edtDate.OnValidate = [this] { return edtDateValidate(); };
    btnOk.OnClick = [this] {
        // An empty start reads as 0, which edtDateValidate lets through.
        if (edtDate.GetAsInteger() == 0)
            edtDate.SetText(TodayString());
    };

    CloseImeOfControls(*this);
    SetDatesToToday();
    ReportFailure({}, [this] { GetAllStockCode().FillCodes(stk1.EditItems()); });
    BusinFlags().FillFlags(cboBusinFlag.EditItems(), "", TFlagRange::Restricted);
    OpScope().FillProjects(cboProject.EditItems());
}

void TfrmQuoteMarginSet::AddConditions(Request& request) const {
    request.Add("l_start_date", edtDate.GetAsInteger())
        .Add("l_end_date", edtDateEnd.GetAsInteger())
        .Add("c_exchange_type", "")
        .Add("vc_stock_code", stk1.Text())
        .Add("vc_project_id", cboProject.Text())
        .Add("vc_workgroup_id", cboGroup.Text())
        .Add("vc_busin_flag", cboBusinFlag.Text());
}

void TfrmQuoteMarginSet::FormShow() {
    SetDatesToToday();
}

void TfrmQuoteMarginSet::SetDatesToToday() {
    edtDate.SetText(TodayString());
    edtDateEnd.SetText(TodayString());
}

// With no project chosen the list becomes empty instead of offering every account. Only the offer
// is replaced here; the OnValidate of cboProject afterwards drops chosen accounts that are no
// longer in it.
void TfrmQuoteMarginSet::FillAccounts() {
    TStringList accounts;
    if (!cboProject.Text().empty())
        OpScope().FillWorkgroupsInProjects(accounts, cboProject.Text());
    cboGroup.SetItems(std::move(accounts));
}

/// A period lies either in the past or on today.
bool TfrmQuoteMarginSet::edtDateValidate() {
    // On the 10th, a start of the 6th with an end of the 10th becomes the 6th to the 9th, while a
    // start of the 10th leaves the end as it is.
    const int start = edtDate.GetAsInteger();
    if (start > GetDate()) {
        MessageDlg("起始日期不能大于当前日期", mtWarning);
        return false;
    }
    // An empty start will become today.
    if (start != 0 && start < GetDate() && edtDateEnd.GetAsInteger() >= GetDate())
        edtDateEnd.SetText(DateStringBack(1));
    return true;
}
