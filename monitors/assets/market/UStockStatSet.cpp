#include "monitors/assets/market/UStockStatSet.h"

#include "framework/monitor/MonitorForm.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/server/Sql.h"

namespace {

/// The tables and their joins, up to the holder's id; `a` are the holdings.
const char* HoldingsOf(const TObjectLevel& level) {
    if (level == BranchLevel)
        return "kvdatrun2..projectstock a, kvdatrun2..project b, kvdatrun2..branch c"
               " where b.l_project_id = a.l_project_id and b.l_branch_id = c.l_branch_id"
               " and c.l_branch_id = ";
    if (level == ProjectLevel)
        return "kvdatrun2..projectstock a, kvdatrun2..project b"
               " where a.l_project_id = b.l_project_id and b.l_project_id = ";
    return "kvdatrun2..groupstock a, kvdatrun2..workgroup b"
           " where a.l_workgroup_id = b.l_workgroup_id and b.l_workgroup_id = ";
}

/// Shares, funds and treasury bonds.
TStringList GetStockList(const TObjectLevel& level, int id) {
    const std::string query = Concat(
        "select distinct a.vc_stock_code from kvdatrun2..stockcodes s, ", HoldingsOf(level),
        IntToStr(id),
        " and s.vc_stock_code = a.vc_stock_code and charindex(s.c_stock_type, '123ABCDE') > 0");
    TStringList codes;
    for (const TRow& row : QuerySql(query))
        codes.emplace_back(row.Text("vc_stock_code"));
    return codes;
}

} // namespace

TfrmStockStatSet::TfrmStockStatSet(TComponent& owner)
    : TStockQueryDialog(owner, {"TfrmStockStatSet", "股票统计要素查询设置"},
                        {"部门", "项目", "资金帐号", "股票代码"}, "确 定") {
    Arrange({Row{"起始日期", edtStartDate}, Row{"终止日期", edtEndDate}});
    CloseImeOfControls(*this);
    edtStartDate.SetText(DateStringBack(30));
    edtEndDate.SetText(TodayString());
    Boxes.Fill();

    Boxes.Branch.OnClick = [this] { Boxes.FillProjects(); };
    KvBitBtn1.OnClick = [this] { KvBitBtn1Click(); };
}

void TfrmStockStatSet::OfferProjects() {
    Boxes.FillBranches();
    Boxes.FillProjects();
}

void TfrmStockStatSet::KvBitBtn1Click() {
    if (const TObjectLevel* level = Level()) {
        if (!Boxes.RequireChoice(*level))
            return;
        ReportFailure({},
                      [&] { FStockList = GetStockList(*level, Boxes.Of(*level).GetAsInteger()); });
    } else {
        if (!Require(!edtStockCode.GetEmpty(), "请填写股票代码"))
            return;
        FStockList = {Trim(edtStockCode.Text())};
    }
    Close(mrOk);
}
