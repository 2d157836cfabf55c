#include "services/reference/EntrustDirections.h"

#include "services/reference/Loading.h"

namespace {

constexpr TItemFields Items{&TREntrustDirection::c_entrust_direction,
                            &TREntrustDirection::vc_direction_name};

TREntrustDirection DirectionOf(const TRow& row) {
    return {
        .c_entrust_direction = row.Text("c_entrust_direction"),
        .vc_direction_name = row.Text("vc_direction_name"),
        .c_stock_bs = row.Text("c_stock_bs"),
        .c_fund_bs = row.Text("c_fund_bs"),
        .c_report_bs = row.Text("c_report_bs"),
        .vc_direction_caption = row.Text("vc_direction_caption"),
    };
}

} // namespace

void TEntrustDirectionDict::Load() {
    constexpr auto Query = "select * from kvdatrun2..entrustdirections";
    LoadRecords(*this, Uncommitted(LimitRows(Query, MaxCodeTableRows)), DirectionOf);
}

void TEntrustDirectionDict::Clear() {
    ClearRecords(*this);
}

const TREntrustDirection* TEntrustDirectionDict::Find(std::string_view direction) {
    return LoadedRecords(*this).Last(
        [&](auto& record) { return record.c_entrust_direction.Is(direction); });
}

std::string TEntrustDirectionDict::GetName(std::string_view direction) {
    const auto* found = Find(direction);
    if (!found)
        return std::string(direction);
    return found->vc_direction_name.IsEmpty() ? found->vc_direction_caption.Text()
                                              : found->vc_direction_name.Text();
}

std::string TEntrustDirectionDict::GetReportDirection(std::string_view direction) {
    const auto* found = Find(direction);
    if (!found || found->c_report_bs.IsEmpty())
        throw Exception("指定委托方向的申报方向空缺！");
    return found->c_report_bs.Text();
}

void TEntrustDirectionDict::FillDirections(TStringList& list, std::string_view directions,
                                           char separator) {
    Items.Fill(list, LoadedRecords(*this), separator, [&](auto& record) {
        return directions == AllDirections || IsCodeIn(directions, record.c_entrust_direction);
    });
}
