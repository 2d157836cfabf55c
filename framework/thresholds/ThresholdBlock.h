#pragma once

#include "framework/thresholds/LevelEdits.h"
#include "framework/thresholds/ThresholdStore.h"
#include "platform/kvgear/KvLists.h"

inline constexpr std::string_view ThresholdsSaved = "阀值设置成功！";

/// What the edits show for an owner whose set is missing, incomplete or could not be read.
enum class TWithoutSet { KeepShown, ShowZeros };

/// What they show when several owners are ticked.
enum class TWithSeveral {
    KeepShown,
    Compare, ///< the set that they share; otherwise zeros, after a message
};

struct TThresholdBlockInfo {
    TThresholdStore Store;
    /// One for each level of the store.
    std::vector<TLevelRow> Rows;
    TLevelStyle Style;
    /// The name of the box in which owners are ticked; without one the block keeps the default set.
    std::string ObjectBox;
    /// The name of a department box that decides which projects the object box offers.
    std::string BranchBox;
    TWithoutSet WithoutSet = TWithoutSet::KeepShown;
    TWithSeveral WithSeveral = TWithSeveral::KeepShown;
    TBatching Batching = TBatching::OneForAll;
    /// Why the sets of the ticked owners are kept elsewhere, in a form that these edits cannot
    /// show; empty when they are not. The edits then show nothing, and a save is refused.
    std::function<std::string(const TThresholdStore& store, std::string_view selection)> Withheld;
};

/// The level edits of one threshold set, kept in step with the choice of its owners.
class TThresholdBlock {
public:
    using TFillProjects = std::function<void(TStringList& projects, int branchId)>;

    TThresholdBlock(TComponent& form, TThresholdBlockInfo info);
    TThresholdBlock(const TThresholdBlock&) = delete;

    TLayout Layout();

    /// The object box, to be filled by the dialog.
    TKvCheckCombo& Objects() { return FObjects.value(); }
    /// Fills the department box, chooses its first item, and has the object box follow it.
    void OfferProjectsByBranch(TFillProjects fill);

    /// Shows the set of the ticked owners. False when the operator had to be told that it cannot.
    bool Load();
    /// Writes the edits for the ticked owners; a failure is shown, success is not.
    bool Save();

    TThresholdStore Store;
    TLevelEdits Edits;

private:
    std::string Selection() const;
    bool FollowSelection();
    /// Whether the sets of the loaded owners are this block's to show and write.
    bool Withholds(std::string& why) const;
    void ShowWithheld(bool withheld);

    TWithoutSet FWithoutSet;
    TWithSeveral FWithSeveral;
    TBatching FBatching;
    decltype(TThresholdBlockInfo::Withheld) FWithheld;
    bool FShowsWithheld = false;
    std::optional<TKvComboBox> FBranches;
    std::optional<TKvCheckCombo> FObjects;
    /// The selection for which the edits were loaded.
    std::string FLoaded;
};

/// "如果不选择，系统默认对所有部门进行设置"
std::string NoChoiceNote(const TThresholdOwner& owner);
/// Tells the operator that the ticked owners have different sets, which a save will make the same.
void ReportDifferentSets(const TThresholdOwner& owner);
