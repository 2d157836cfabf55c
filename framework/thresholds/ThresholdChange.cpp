/*
 * Sends one change of a kind's five thresholds to the server as a single request, and tells
 * whether such a change waits for approval. Send works out the ids and the action code from the
 * level first, then fills the numbered fields. AwaitsReview combines the configuration with the
 * flag that BusinFlagOf picks for the operation.
 */
#include "framework/thresholds/ThresholdChange.h"

#include "platform/system/Numbers.h"
#include "services/reference/BusinFlags.h"
#include "services/reference/Switches.h"
#include "services/reference/SysConfig.h"
#include "services/server/Request.h"
#include "services/utils/Strings.h"

namespace {

constexpr int MaintainThresholds = 6885;

int BusinFlagOf(TThresholdOperation operation) {
    switch (operation) {
    case TThresholdOperation::Add:
        return BusinFlag::AddThreshold;
    case TThresholdOperation::Modify:
        return BusinFlag::ModifyThreshold;
    default:
        return BusinFlag::DeleteThreshold;
    }
}

} // namespace

void TThresholdChange::Send() const {
    const std::string ids = Level.HasObjects() ? EmptyToZero(Ids) : "-1";
    // The set without an object is saved as a department's, and deleted as an account's.
    const bool asBranch = !Level.HasObjects() && Operation != TThresholdOperation::Delete;
    // Without objects, Add and Modify send the department level's action 2, while Delete sends the
    // level's own action 1.
    const int action = asBranch ? ThresholdLevelOf(BranchLevel.LevelType).Action : Level.Action;
    // The field names count from 1, so index 0 gives en_ratio1.
    const auto field = [](const char* name, std::size_t index) {
        return name + IntToStr(index + 1);
    };

    Request request(MaintainThresholds);
    request.Head()
        .Add("vc_branch_id", ids)
        .Add("vc_assetgroup_id", ids)
        .Add("vc_workgroup_id", ids)
        .Add("l_key", Kind);
    for (std::size_t i = 0; i < Settings.size(); ++i)
        request.Add(field("en_ratio", i), Settings[i].Threshold, 4);
    request.Add("l_check", 1)
        .Add("l_action", action)
        .Add("error_info", "")
        .Add("l_flag", static_cast<int>(Operation));
    for (std::size_t i = 0; i < Settings.size(); ++i)
        request.Add(field("c_enable", i), Settings[i].Enabled ? "1" : "0");
    for (std::size_t i = 0; i < Settings.size(); ++i)
        request.Add(field("vc_caption", i), Settings[i].Name);
    request.Send();
}

// All three conditions must hold. The bars around the kind keep 3 from matching inside "|13|", so
// the configured list needs a bar at both ends.
bool AwaitsReview(TThresholdOperation operation, int kind) {
    return Contains(GetSysConfig().GetStrConfig(Config::ReviewedAlertKinds),
                    Concat("|", IntToStr(kind), "|")) &&
           IsBusinCheckEnabled(BusinFlagOf(operation)) && IsSwitchOn(Switch::BusinessReview);
}
