#include "monitors/assets/market/UValueControlQuery.h"

#include "framework/grid/Selection.h"
#include "monitors/assets/market/UValueControlQuerySet.h"
#include "platform/forms/Application.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/server/Request.h"

namespace {

constexpr int ReductionReport = 6782;

const TCellFormat Shares = Fixed(0).ShownAs(Converted(StrAsComma));
const TCellFormat Rate = Fixed(0).ShownAs(TwoDecimals);

// clang-format off
const TColumns DateColumns = {
    {"l_workgroup_id",   "资金账号",  80},
    {"c_exchange_type",  "交易类别",  80},
    {"vc_stock_code",    "证券代码",  80},
    {"l_tradeable_date", "解禁日期",  80},
    {"vc_reserve",       "备注",     400},
};

const TColumns ReportColumns = {
    {"l_date",              "日期",             60},
    {"l_workgroup_id",      "资金账号",         60},
    {"vc_workgroup_name",   "账号名称",         60},
    {"vc_stock_code",       "证券代码",         60},
    {"vc_stock_name",       "证券名称",         60},
    {"l_total_amount",      "总股本",           60, Shares},
    {"l_tradeable_date",    "解禁日期",         60},
    {"l_sale_amount",       "当日减持数量",     80, Shares},
    {"l_total_sale_amount", "累计减持数量",     80, Shares},
    {"l_current_amount",    "持仓数量",         80, Shares},
    {"en_sale_rate",        "累计减持比例(%)", 100, Rate},
    {"en_hold_rate",        "持仓比例(%)",     100, Rate},
    {"l_month_count",       "解禁月数",         60, WholeFigure},
    {"vc_reserve",          "提醒事项",        250},
};
// clang-format on

/// Runs the statement, and tells the operator how it went.
bool SaveTradeableDate(std::string_view success, const std::function<void()>& statement) {
    const bool saved = ReportFailure({}, statement);
    if (saved)
        ShowInformation(success);
    return saved;
}

} // namespace

TFrmValueControlQuery::TFrmValueControlQuery(TComponent& owner)
    : TMonitorForm(owner, {.ClassName = "TFrmValueControlQuery",
                           .Caption = "市值管理报表查询",
                           .Maximized = true}) {
    SetContent(PageControl1);
    TabSheet1.SetContent(Column{
        dxtlTradeableDateQuery,
        Flow{Row{hbtnKvbtnMarginGroupAdd, hbtnKvbtnMarginGroupModi, hbtnKvbtnMarginGroupDele},
             hbtn1},
    });
    TabSheet2.SetContent(Column{dxtlQuery, Flow{Row{hbtn5, btnRefresh}, hbtn6}});
    DoAddColumns();

    hbtnKvbtnMarginGroupAdd.OnClick = [this] { hbtnKvbtnMarginGroupAddClick(); };
    hbtnKvbtnMarginGroupModi.OnClick = [this] { hbtnKvbtnMarginGroupModiClick(); };
    hbtnKvbtnMarginGroupDele.OnClick = [this] { hbtnKvbtnMarginGroupDeleClick(); };
    hbtn5.OnClick = [this] { hbtn5Click(); };
    btnRefresh.OnClick = [this] { Refresh(); };

    FConditions.StartDate = FConditions.EndDate = IntToStr(GetSysInitDate());
    LoadTradeableDates();
    Refresh();
}

void TFrmValueControlQuery::DoAddColumns() {
    const TPlainGrid layout{.PrintSetUp = TIniSetUp::LoadedAndSaved};
    dxtlTradeableDateQuery.Define(DateColumns, TWrappedGrid{.OwnLayout = layout});
    dxtlQuery.Define(
        ReportColumns,
        TWrappedGrid{.RowText = TRowText::Window, .RawColumns = false, .OwnLayout = layout});
}

void TFrmValueControlQuery::LoadTradeableDates() {
    dxtlTradeableDateQuery.Load(
        ReadTradeableDates, {"取证券解禁日期出错：", TOnFailure::KeepRows, TSelection::FirstRow});
}

/// The current row's, as the server has it. Without a selection it asks for one, unless the grid
/// is empty.
std::optional<TTradeableDate> TFrmValueControlQuery::CurrentRecord() {
    TMonitorGrid& grid = dxtlTradeableDateQuery;
    const std::optional<int> row = CurrentRow(grid);
    if (!row) {
        if (grid.Count() > 0)
            ShowWarning("请选择一条记录");
        return std::nullopt;
    }
    const auto value = [&](const char* field) { return grid.Wrapper().GetRowValue(*row, field); };
    return TTradeableDate{ReplyInt(value("l_tradeable_date")), ReplyInt(value("l_workgroup_id")),
                          value("c_exchange_type"), value("vc_stock_code"), value("vc_reserve")};
}

void TFrmValueControlQuery::hbtnKvbtnMarginGroupAddClick() {
    TFrmValueControlQuerySet(Application(), [](const TTradeableDate& typed) {
        return SaveTradeableDate("增加证券解禁日期成功", [&] { AddTradeableDate(typed); });
    }).ShowModal();
    LoadTradeableDates();
}

void TFrmValueControlQuery::hbtnKvbtnMarginGroupModiClick() {
    const auto record = CurrentRecord();
    if (!record)
        return;
    const auto save = [&](const TTradeableDate& typed) {
        return SaveTradeableDate("修改证券解禁日期成功",
                                 [&] { ModifyTradeableDate(*record, typed.Date, typed.Remark); });
    };
    TFrmValueControlQuerySet(Application(), save, *record).ShowModal();
    LoadTradeableDates();
}

void TFrmValueControlQuery::hbtnKvbtnMarginGroupDeleClick() {
    const auto record = CurrentRecord();
    if (record && SaveTradeableDate("删除证券解禁日期成功", [&] { DeleteTradeableDate(*record); }))
        LoadTradeableDates();
}

void TFrmValueControlQuery::hbtn5Click() {
    TFrmValueControlQueryDisSet dialog(Application(), FConditions);
    if (dialog.ShowModal() != mrOk)
        return;
    FConditions = dialog.Conditions();
    Refresh();
}

void TFrmValueControlQuery::DoRefresh() {
    if (dxtlQuery.Load([this] { return QueryReport(); },
                       {.OnFailure = TOnFailure::KeepRows, .Selection = TSelection::FirstRow}))
        TabSheet2.SetCaption(Concat("报表查询－", FConditions.Caption()));
}

TReply TFrmValueControlQuery::QueryReport() const {
    return Request(ReductionReport)
        .Head()
        .Add("l_action_in", FConditions.Type)
        .Add("l_begin_date", FConditions.StartDate)
        .Add("l_end_date", FConditions.EndDate)
        .Add("l_workgroup_id", FConditions.WorkgroupId)
        .Add("vc_stock_code", FConditions.StockCode)
        .Send();
}
