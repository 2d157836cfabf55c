/*
 * Answers whether a server switch is on from one list in memory that holds common and branch
 * settings side by side. Common rows are filed under the branch id EveryBranch, so a look-up tries
 * the branch first and then that id. When both miss, GetSwitch raises while IsSwitchOn takes the
 * switch's default. SwitchIsOnSql leaves the list aside and puts the question into a query.
 */
#include "services/reference/Switches.h"

#include "services/reference/Loading.h"

namespace {

constexpr auto CommonSwitches = "select * from kvdatrun2..switchset order by l_key, l_value";
// The inner join drops a branch row that has no common row of the same key and value.
constexpr auto BranchSwitches = "select b.l_branch_id, b.l_key, b.l_value, b.c_status, a.vc_caption"
                                " from kvdatrun2..switchset a, kvdatrun2..branchswitchset b"
                                " where a.l_key = b.l_key and a.l_value = b.l_value"
                                " order by b.l_branch_id, b.l_key, b.l_value";

TRSwitchSet SwitchOf(const TRow& row, int branchId) {
    return {
        .l_branch_id = branchId,
        .l_key = row.Int("l_key"),
        .l_value = row.Int("l_value"),
        .vc_caption = row.Text("vc_caption"),
        .c_status = row.Text("c_status"),
    };
}

const TRSwitchSet* FindSwitch(TSwitchDict& switches, int branchId, int key, int value) {
    const auto& records = LoadedRecords(switches);
    const auto ofBranch = [&](int id) {
        return records.First([&](auto& set) {
            return set.l_branch_id == id && set.l_key == key && set.l_value == value;
        });
    };
    // With "0" for branch 7 and "1" in the common row, branch 7 gets its "0".
    const auto* own = ofBranch(branchId);
    return own ? own : ofBranch(TSwitchDict::EveryBranch);
}

} // namespace

bool TSwitchDict::Load() {
    Clear();
    ReportFailure("", [&] {
        for (const TRow& row : ReadSql(CommonSwitches))
            Records.Add(SwitchOf(row, EveryBranch));
        Loaded = true;
    });
    // A read of its own, so that a failure above does not keep the branch rows out.
    ReportFailure("", [&] {
        for (const TRow& row : ReadSql(BranchSwitches))
            Records.Add(SwitchOf(row, row.Int("l_branch_id")));
        Loaded = true;
    });
    return Loaded;
}

void TSwitchDict::Clear() {
    ClearRecords(*this);
}

bool TSwitchDict::GetSwitch(int branchId, int key, int value) {
    if (const auto* found = FindSwitch(*this, branchId, key, value))
        return found->c_status.Is("1");
    throw Exception(Concat("未找到该开关[", IntToStr(branchId), ",", IntToStr(key), ",",
                           IntToStr(value), "]！"));
}

bool IsSwitchOn(const TSwitch& which, int branchId) {
    const auto* found = FindSwitch(Switches(), branchId, which.Key, which.Value);
    return found ? found->c_status.Is("1") : which.OnByDefault;
}

std::string SwitchIsOnSql(const TSwitch& which) {
    // Asks the common table only: branch settings and OnByDefault have no say, and a missing
    // switch counts as off.
    return Concat("exists (select * from kvdatrun2..switchset where l_key = ", IntToStr(which.Key),
                  " and l_value = ", IntToStr(which.Value), " and c_status = '1')");
}
