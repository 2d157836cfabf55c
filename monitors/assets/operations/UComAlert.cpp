#include "monitors/assets/operations/UComAlert.h"

#include "framework/grid/GridColumns.h"
#include "monitors/assets/operations/ClassTbData.h"
#include "platform/forms/Application.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/reference/Departments.h"
#include "services/server/Packetx.h"

namespace {

constexpr std::pair<const char*, int> Headings[] = {
    {"营业部", 60}, {"营业部名称", 80}, {"有交易", 50}, {"营业部状态", 400}, {"资金帐号", 60},
};
constexpr int NumberColumn = 0;
constexpr int StatusColumn = 3;

/// What is wrong with the link, which is empty for a good one. Nothing without an address.
std::optional<std::string> QueryDepartment(int number) {
    TDepartmentDict& departments = Departments();
    std::string fault;
    try {
        // Read here, so that a dead server ends in the status and not in a box per department.
        if (!departments.Find(number) && !departments.ReadDepartment(number))
            return std::nullopt;
        const std::string address = Trim(departments.GetIp(number));
        if (address.empty())
            return std::nullopt;
        fault = GetTbData().Relay(address, Concat("R||405|", departments.GetDepartmentNo(number),
                                                  "||0|-666999|0|1|3|", IntToStr(number), "|"));
        if (TrimView(GetCol(fault, 2)) == "Y")
            return "";
    } catch (const Exception& failure) {
        fault = failure.what();
    }
    // A blank status would pass for a good link.
    return TrimView(fault).empty() ? "前置机没有应答" : ReplaceAll(fault, "|", "^");
}

} // namespace

TfrmComAlert::TfrmComAlert(TComponent& owner)
    : TForm(owner, {"TfrmComAlert", "frmComAlert"}, fsMDIChild) {
    SetContent(Column{hlbdep, Row{KvBitBtn2, KvBitBtn1, Stretch{}}});
    for (const auto& [caption, width] : Headings)
        AddGridColumn(hlbdep, -1, width, caption, taLeftJustify, taLeftJustify);
    hlbdep.LockHeader();
    hlbdep.SetMultiSelect(false);
    KvBitBtn2.OnClick = [this] { RunCheck(); };
    Timer1.OnTimer = ProcessMessages;

    TStringList departments;
    Departments().FillDepartments(departments);
    hlbdep.AddMyItems(std::move(departments));
}

/// The operator can act between two departments; closing the window ends the walk.
void TfrmComAlert::RunCheck() {
    if (FWalking)
        return;
    FWalking = true;
    Timer1.SetEnabled(true);
    ReportFailure({}, [this] {
        for (int row = 0; row < hlbdep.Count() && !Closed(); ++row) {
            const int number = ReplyInt(hlbdep.GetDisplayValue(row, NumberColumn));
            if (const auto status = QueryDepartment(number))
                hlbdep.SetValue(row, StatusColumn, *status);
            ProcessMessages();
        }
    });
    Timer1.SetEnabled(false);
    FWalking = false;
}
