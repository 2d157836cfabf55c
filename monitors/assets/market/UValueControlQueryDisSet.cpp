#include "monitors/assets/market/UValueControlQueryDisSet.h"

#include "monitors/assets/market/TradeableDates.h"
#include "services/Kvutilsx.h"
#include "services/ModuleServices.h"
#include "services/reference/Loading.h"
#include "services/reference/StockCodes.h"

namespace {

constexpr const char* ReportCaptions[] = {"每日减持5-10%提醒报表", "连续6个月减持5%提醒报表",
                                          "持股每变动1%提醒报表", "持股变动超过公司股份5%提醒"};
constexpr const char* NoDatesItem = "-1|未设置解禁日期";

/// Has room for a complaint beside a date.
constexpr int FormWidth = 360;

/// The items in order behind "全部", which is chosen; without any, the item that says so.
void Offer(TKvComboBox& box, TStringList items) {
    SortItems(items, 0);
    items.insert(items.begin(), items.empty() ? NoDatesItem : AllItem);
    box.SetItems(std::move(items));
    box.SetItemIndex(0);
}

} // namespace

const char* TReportConditions::Caption() const {
    return ReportCaptions[Type - 1];
}

TFrmValueControlQueryDisSet::TFrmValueControlQueryDisSet(TComponent& owner,
                                                         const TReportConditions& conditions)
    : TForm(owner, {"TFrmValueControlQueryDisSet", "市值控制报表查询条件设置", FormWidth}) {
    SetContent(Column{
        Fields{
            Row{"资金帐号", cboWorkgroup},
            Row{"证券代码", cboStockCode},
            Row{"查询类别", cboQueryType},
            Row{"起始日期", Row{edtDate, lblDate, Stretch{}}},
            Row{"终止日期", Row{edtDateEnd, lblDateEnd, Stretch{}}},
        },
        Row{Stretch{}, hbtnKvbtnSave, btnBtnExit},
    });
    CloseImeOfControls(*this);
    lblDate.SetFont({.Color = clRed});
    lblDateEnd.SetFont({.Color = clRed});

    LoadWorkgroups();
    cboWorkgroup.SelectValueOrFirst(conditions.WorkgroupId);
    LoadStockCodes();
    cboStockCode.SelectValueOrFirst(conditions.StockCode);
    TStringList types;
    for (const char* caption : ReportCaptions)
        types.push_back(MakeLine({IntToStr(std::ssize(types) + 1), caption}));
    cboQueryType.SetItems(std::move(types));
    cboQueryType.SetItemIndex(conditions.Type - 1);
    edtDate.SetText(conditions.StartDate);
    edtDateEnd.SetText(conditions.EndDate);

    cboWorkgroup.OnChange = [this] { LoadStockCodes(); };
    edtDate.OnValidate = [this] { return CheckOrder(lblDate, "起始日期不能大于终止日期！"); };
    edtDateEnd.OnValidate = [this] { return CheckOrder(lblDateEnd, "终止日期不能小于起始日期！"); };
}

TReportConditions TFrmValueControlQueryDisSet::Conditions() const {
    return {cboQueryType.GetAsInteger(), edtDate.Text(), edtDateEnd.Text(),
            cboWorkgroup.GetAsString(), cboStockCode.GetAsString()};
}

void TFrmValueControlQueryDisSet::LoadWorkgroups() {
    ReportFailure("读取柜员可操作资金帐号出错：", [this] {
        // As every list of accounts: an id that no int holds is refused, not taken for another.
        TStringList items;
        FillFromReply(items, ReadTradeableWorkgroups(), "l_workgroup_id", "vc_workgroup_name", '|');
        Offer(cboWorkgroup, std::move(items));
    });
}

void TFrmValueControlQueryDisSet::LoadStockCodes() {
    const int workgroupId = cboWorkgroup.GetAsInteger();
    if (workgroupId < 0)
        return Offer(cboStockCode, {});
    cboStockCode.SetItems({});
    ReportFailure("读取证券代码出错：", [&] {
        const TStringList codes = ReadTradeableStockCodes(workgroupId);
        const TStringList names = StockCodes().GetStockNames(codes);
        TStringList items;
        for (std::size_t i = 0; i < codes.size(); ++i)
            items.push_back(MakeLine({codes[i], names[i]}));
        Offer(cboStockCode, std::move(items));
    });
}

bool TFrmValueControlQueryDisSet::CheckOrder(TLabel& hint, const char* complaint) {
    const bool inOrder = edtDate.Date() <= edtDateEnd.Date();
    hint.SetCaption(inOrder ? "" : complaint);
    return inOrder;
}
