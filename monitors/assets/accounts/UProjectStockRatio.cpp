/*
 * Queries the holding ratio of projects for one day and shows it in a grid coloured by status. The
 * constructor fills the department and project boxes, and DoRefresh sends the date and the ticked
 * projects. The department itself is not sent, as it only narrows the list of projects on offer.
 * Status codes become captions in the column table, and the painter compares those captions again,
 * which is why both sides share the same constants.
 */
#include "monitors/assets/accounts/UProjectStockRatio.h"

#include "monitors/assets/accounts/UProjectStockRatioSet.h"
#include "platform/forms/Application.h"
#include "services/reference/OperatorScope.h"
#include "services/server/Request.h"
#include "services/utils/Figures.h"

namespace {

constexpr int ProjectHoldings = 6828;

constexpr const char* TooLow = "偏低";
constexpr const char* TooHigh = "偏高";

// Codes other than 0, 1 and 5 are shown as "未知" and get no colour.
std::string GetProjectStockRatioStatus(const TRow& row) {
    const int code = row.Int("status");
    return code == 0 ? "正常" : code == 1 ? TooLow : code == 5 ? TooHigh : "未知";
}

// The total is added up here from two fields of the row: a market value of 300 and a balance of
// 700 give 1000.
std::string TotalAssets(const TRow& row) {
    return FloatAsComma(row.Float("en_sz") + row.Float("en_balance"));
}

// clang-format off
const TColumns Columns{
    {"l_query_date",    "日 期",    80},
    {"l_project_id",    "项目编号", 80},
    {"vc_project_name", "项目名称", 80},
    {"en_sz",           "当前市值", 80, Money},
    {"en_total_asset",  "资产总额", 80, Computed(TotalAssets)},
    {"en_ratio",        "持仓比例", 80, TwoDecimals},
    {"status",          "状 态",    80, Computed(GetProjectStockRatioStatus)},
};
// clang-format on

void EditThresholds() {
    if (TfrmProjectStockRatioSet(Application()).ShowModal() == mrOk)
        ShowInformation(ThresholdsSaved);
}

} // namespace

TfrmProjectStockRatio::TfrmProjectStockRatio(TComponent& owner)
    : TMonitorForm(owner, {"TfrmProjectStockRatio", "项目持仓比例预警"}) {
    SetContent(Column{
        dxlProjectStockRatio,
        Flow{Row{"查询日期", edtStartDate}, Row{"部门名称", cboBranch},
             Row{lblProject, cboProject}},
        Flow{Row{btnQuery, KvBitBtn2}, Row{KvBitBtn1, KvBitBtn3, KvBitBtn5}, KvBitBtn4},
    });
    btnQuery.OnClick = [this] { Refresh(); };
    KvBitBtn2.OnClick = EditThresholds;
    cboBranch.OnValidate = [this] {
        FillProjects();
        return true;
    };
    // The status is looked up by row, whichever cell is being painted, so the whole row takes the
    // colour.
    dxlProjectStockRatio.OnCustomDrawCell = [this](TCellPaint& cell) {
        const std::string status = dxlProjectStockRatio.Field(cell.Row, "status");
        if (status == TooLow)
            cell.Font.Color = clFuchsia;
        else if (status == TooHigh)
            cell.Font.Color = clRed;
    };

    edtStartDate.SetDate(Today());
    OpScope().FillBranches(cboBranch.EditItems(), TBranchMode::GrantedAndOwn);
    FillProjects();
    dxlProjectStockRatio.Define(Columns);
}

void TfrmProjectStockRatio::FillProjects() {
    // An empty department box means no restriction. The drop at the end has to follow either fill,
    // because ticks made under another department may name projects that are no longer listed.
    if (cboBranch.Text().empty())
        OpScope().FillProjects(cboProject.EditItems());
    else
        OpScope().FillProjectsInBranches(cboProject.EditItems(), cboBranch.Text());
    cboProject.DropUnoffered();
}

void TfrmProjectStockRatio::DoRefresh() {
    const auto query = [this] {
        return Request(ProjectHoldings)
            .Head()
            .Add("l_query_date", edtStartDate.Date())
            .Add("vc_project_id", cboProject.Text())
            .Send();
    };
    dxlProjectStockRatio.Load(
        query, {.ErrorPrefix = "项目持仓比例查询出错：", .OnFailure = TOnFailure::KeepRows});
}
