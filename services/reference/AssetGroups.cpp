#include "services/reference/AssetGroups.h"

#include "services/reference/Loading.h"

namespace {

constexpr int ListAssetGroups = 5190;

} // namespace

void LoadAssetGroups(TStringList& list, TSource source, char separator) {
    const auto reply = Request(ListAssetGroups)
                           .Head()
                           .Add("l_menu_id", 0)
                           .Add("l_action_in", 0)
                           .Add("vc_assetgroup_id", "")
                           .Add("l_show_flag", source == TSource::All ? 1 : 0)
                           .Call();
    FillFromReply(list, reply, "l_assetgroup_id", "vc_assetgroup_name", separator);
}

bool AssetGroupExists(int assetGroupId) {
    const auto rows = "kvdatrun2..assetgroupinfo where l_assetgroup_id = " + IntToStr(assetGroupId);
    return LookUp("l_assetgroup_id", rows, "取资产组编号信息出错：").has_value();
}
