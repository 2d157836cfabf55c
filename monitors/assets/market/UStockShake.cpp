#include "monitors/assets/market/UStockShake.h"

#include "monitors/assets/market/StockPriceColumns.h"
#include "monitors/assets/market/UStockPriceSet.h"
#include "monitors/assets/market/UStockShakeQuery.h"
#include "platform/forms/Application.h"
#include "services/ModuleServices.h"
#include "services/reference/Dictionaries.h"
#include "services/server/Request.h"
#include "services/utils/DateTimes.h"

namespace {

using enum TfrmStockShakeQuery::TPurpose;

constexpr int StockAmplitude = 6821;
constexpr int IndexCompare = 6860;

// clang-format off
const TColumns ComparisonColumns = {
    {"l_begin_date",     "起始日期",               60},
    {"vc_stock_code",    "股票代码",               80},
    {"vc_stock_name",    "股票名称",               80},
    {"c_exchange_type",  "交易类别",               80, DictCaption(Dict::ExchangeType)},
    {"en_last_price",    "最新价格",               80, Price},
    {"en_stockratio",    "价格涨幅(%)",            80, Fixed(2)},
    {"en_ratio_compare", "超同期指数振幅之比(%)", 150, Fixed(2)},
};
// clang-format on

const std::string& HolderIds(const TStockQuery& query) {
    if (query.Type == TQueryType::Branch)
        return query.BranchIds;
    return query.Type == TQueryType::Project ? query.ProjectIds : query.AccountIds;
}

} // namespace

TfrmStockShake::TfrmStockShake(TComponent& owner)
    : TMonitorForm(owner, {"TfrmStockShake", "股票振幅监控"}) {
    SetContent(PageControl1);
    TabSheet1.SetContent(Column{
        dxlStockPrice,
        Flow{Row{"开始日期", edtStartDate, "结束日期", edtEndDate}, kvckhcc_zero},
        Flow{Row{btnQuery, btnSet}, AmplitudeButtons},
    });
    TabSheet2.SetContent(Column{
        dxTl300,
        Flow{Row{"起始日期", KvEdit1}, KvCheckBox1},
        Flow{hbtnQuery300, ComparisonButtons},
    });
    dxlStockPrice.ColorByLevels({"status"});
    dxlStockPrice.Define(StockPriceColumns("价格振幅(%)", AsReceived, CommaDecimals(3)));
    dxTl300.Define(ComparisonColumns, TWrappedGrid{});

    btnQuery.OnClick = [this] { btnQueryClick(); };
    btnSet.OnClick = [] {
        TfrmStockPriceSet(Application(), AlertKind::PriceAmplitude).ShowModal();
    };
    KvEdit1.OnValidate = [this] { return KvEdit1Validate(); };
    hbtnQuery300.OnClick = [this] { hbtnQuery300Click(); };

    edtStartDate.SetText(DateStringBack(30));
    edtEndDate.SetText(TodayString());
    KeepControlStates(TStateStore::RegistryByIniPath, "TKVEDIT|TKVCHECKBOX");
    KvEdit1.SetText(hedBackup.GetEmpty() ? DateStringBack(30) : hedBackup.Text());
}

void TfrmStockShake::btnQueryClick() {
    TfrmStockShakeQuery dialog(Application(), Amplitude);
    if (dialog.ShowModal() != mrOk)
        return;
    FQuery = dialog.Query();
    Refresh();
}

bool TfrmStockShake::ReadyToRefresh() {
    return Require(edtStartDate.Date() <= edtEndDate.Date(), "开始日期不能大于结束日期！");
}

void TfrmStockShake::DoRefresh() {
    dxlStockPrice.Load([this] { return GetStockPrice(); }, {"股票振幅查询出错："});
}

TReply TfrmStockShake::GetStockPrice() const {
    return Request(StockAmplitude)
        .Head()
        .Add("l_start_date", edtStartDate.Date())
        .Add("l_end_date", edtEndDate.Date())
        .Add("l_cc_zero", kvckhcc_zero.Checked() ? 1 : 0)
        .Add("vc_branch_id", FQuery.BranchIds)
        .Add("vc_project_id", FQuery.ProjectIds)
        .Add("vc_workgroup_id", FQuery.AccountIds)
        .Add("l_query_type", static_cast<int>(FQuery.Type))
        .Send();
}

bool TfrmStockShake::KvEdit1Validate() {
    if (KvEdit1.Date() >= GetSysInitDate()) {
        ShowWarning("开始日期必须小于初始化日期！");
        return false;
    }
    hedBackup.SetText(KvEdit1.Text());
    return true;
}

void TfrmStockShake::hbtnQuery300Click() {
    TfrmStockShakeQuery dialog(Application(), IndexComparison);
    if (dialog.ShowModal() != mrOk)
        return;
    try {
        dxTl300.Wrapper().FillGrid(QueryIndexCompare(dialog));
    } catch (const Exception&) {
        ShowError("查询同期指数振幅对比出错！");
    }
}

TReply TfrmStockShake::QueryIndexCompare(const TfrmStockShakeQuery& conditions) const {
    const TStockQuery query = conditions.Query();
    return Request(IndexCompare)
        .Head()
        .Add("l_begin_date", KvEdit1.Date())
        .Add("l_type", static_cast<int>(query.Type))
        .Add("vc_id", HolderIds(query))
        .Add("vc_stock_code", conditions.IndexCode())
        .Add("l_cc_zero", KvCheckBox1.Checked() ? 1 : 0)
        .Add("l_show_per", conditions.OnlyBeyondPercent() ? 1 : 0)
        .Add("en_percent", conditions.Percent(), 8)
        .Call();
}
