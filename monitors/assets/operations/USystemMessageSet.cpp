#include "monitors/assets/operations/USystemMessageSet.h"

#include "framework/monitor/ControlStates.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/ModuleServices.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/Exchanges.h"
#include "services/reference/OperatorScope.h"
#include "services/server/FuncBaseClass.h"

namespace {

constexpr std::string_view StoredClasses = "TKVEDIT|TKVCHECKCOMBO|TKVCHECKBOX|TKVCOMBOBOX";

std::string TickedOrAll(const TKvCheckCombo& box) {
    if (!box.Text().empty())
        return box.Text();
    TStringList ids;
    for (const std::string& item : box.Items())
        ids.push_back(GetCol(item, 0));
    return Join(ids, ",");
}

} // namespace

TfrmSystemMessageSet::TfrmSystemMessageSet(TComponent& owner, TPeriod period)
    : TForm(owner, {"TfrmSystemMessageSet", "系统消息查询"}) {
    SetContent(Column{
        Fields{Row{"生成日期>=", hedBeginDate, "生成日期<=", hedEndDate},
               Row{"消息标识", hccmbMsgID, "消息级别", hccmbMsgLevel},
               Row{"部门编号", hccmbBranchID, "项目编号", hccmbProjectID},
               Row{"资金帐号", hccmbGroupID, "交易类别", hccmbExchType},
               Row{"证券代码", hedStockCode, lblOperatorID, hccmbOperatorID}},
        Row{Stretch{}, btnOK, btnCancel},
    });
    SetControlsVisible({&lblOperatorID, &hccmbOperatorID}, false);
    for (TComponent* component : Components())
        if (auto* box = dynamic_cast<TKvCheckCombo*>(component))
            box->SetValueWidth(40);
    hccmbBranchID.OnChange = hccmbBranchID.OnExit = [this] { hccmbBranchIDChange(); };
    hccmbProjectID.OnChange = hccmbProjectID.OnExit = [this] { hccmbProjectIDChange(); };
    btnOK.OnClick = [this] { SaveWindowSettings(*this, {[this] { StoreStates(); }}); };

    FillMessageKinds(hccmbMsgID.EditItems());
    Dictionary().FillItems(Dict::MessageLevel, hccmbMsgLevel.EditItems());
    OpScope().FillBranches(hccmbBranchID.EditItems(), TBranchMode::Reachable);
    Exchanges().FillExchanges(hccmbExchType.EditItems());
    OpScope().FillOperators(hccmbOperatorID.EditItems());
    RestoreControlStates(RegistryRoot, *this, StoredClasses);
    hedBeginDate.SetDate(period.Begin);
    hedEndDate.SetDate(period.End);
}

TFunc6843 TfrmSystemMessageSet::Conditions() const {
    TFunc6843 query;
    query.l_begin_date = hedBeginDate.Date();
    query.l_end_date = hedEndDate.Date();
    query.vc_msg_id = hccmbMsgID.Text();
    query.vc_msg_level = hccmbMsgLevel.Text();
    query.vc_operator_id = IntToStr(HostContext->OpCode);
    query.vc_branch_id = hccmbBranchID.Text();
    query.vc_project_id = hccmbProjectID.Text();
    query.vc_workgroup_id = hccmbGroupID.Text();
    query.vc_exchange_type = hccmbExchType.Text();
    query.vc_stock_code = hedStockCode.Text();
    return query;
}

void TfrmSystemMessageSet::StoreStates() {
    SaveControlStates(RegistryRoot, *this, StoredClasses);
}

void TfrmSystemMessageSet::FormShow() {
    FillProjects();
    FillAccounts();
}

void TfrmSystemMessageSet::FillProjects() {
    OpScope().FillProjectsInBranches(hccmbProjectID.EditItems(), TickedOrAll(hccmbBranchID));
}

void TfrmSystemMessageSet::FillAccounts() {
    OpScope().FillWorkgroupsInProjects(hccmbGroupID.EditItems(), TickedOrAll(hccmbProjectID));
}

void TfrmSystemMessageSet::hccmbBranchIDChange() {
    FillProjects();
    hccmbProjectID.DropUnoffered();
    hccmbProjectIDChange();
}

void TfrmSystemMessageSet::hccmbProjectIDChange() {
    FillAccounts();
    hccmbGroupID.DropUnoffered();
}
