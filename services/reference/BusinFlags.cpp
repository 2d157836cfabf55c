#include "services/reference/BusinFlags.h"

#include "services/reference/Loading.h"
#include "services/reference/Switches.h"

#include <algorithm>

namespace {

constexpr TItemFields Items{&TRBusinFlag::l_busin_flag, &TRBusinFlag::vc_busin_caption};

TRBusinFlag FlagOf(const TRow& row) {
    return {
        .l_busin_flag = row.Int("l_busin_flag"),
        .c_busin_type = row.Text("c_busin_type"),
        .vc_busin_caption = row.Text("vc_busin_caption"),
    };
}

bool IsInRestrictedRange(int flag) {
    constexpr std::pair<int, int> Ranges[] = {
        {10700, 10798}, {20300, 20504}, {30400, 40099}, {41001, 41098}, {43001, 43098}};
    return std::ranges::any_of(
        Ranges, [&](auto range) { return range.first <= flag && flag <= range.second; });
}

} // namespace

void TBusinFlagDict::Load() {
    constexpr auto Query = "select l_busin_flag, c_busin_type, vc_busin_caption"
                           " from kvdatrun2..businflags order by l_busin_flag";
    LoadRecords(*this, Uncommitted(LimitRows(Query, MaxCodeTableRows)), FlagOf);
}

void TBusinFlagDict::Clear() {
    ClearRecords(*this);
}

std::string TBusinFlagDict::GetCaption(int businFlag) {
    const auto* found =
        LoadedRecords(*this).Last([&](auto& flag) { return flag.l_busin_flag == businFlag; });
    return found && !found->vc_busin_caption.IsEmpty() ? found->vc_busin_caption.Text()
                                                       : IntToStr(businFlag);
}

void TBusinFlagDict::FillFlags(TStringList& list, std::string_view types, TFlagRange range,
                               char separator) {
    Items.Fill(list, LoadedRecords(*this), separator, [&](auto& flag) {
        return (types.empty() || IsCodeIn(types, flag.c_busin_type)) &&
               (range == TFlagRange::All || IsInRestrictedRange(flag.l_busin_flag));
    });
}

bool IsBusinCheckEnabled(int businFlag, TReview review) {
    const bool counter = review == TReview::Counter;
    const auto rows = Concat("kvdatrun2..checkinfo where l_busin_flag = ", IntToStr(businFlag),
                             " and ", counter ? "c_enable" : "c_counter_enable", " = '1' and ",
                             SwitchIsOnSql(counter ? Switch::BusinessReview : Switch::OtherReview));
    return LookUp("l_busin_flag", rows).has_value();
}
