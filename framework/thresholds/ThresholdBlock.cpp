/*
 * Ties the choice of objects to the threshold edits: a new selection loads its set, and saving
 * writes the edits to the selection that was loaded. FLoaded remembers that selection, and
 * FollowSelection compares it with the box to decide whether to load. An optional check can
 * withhold the edits for objects whose thresholds are set elsewhere; it runs on loading and again
 * before each write.
 */
#include "framework/thresholds/ThresholdBlock.h"

#include "platform/forms/Boxes.h"
#include "services/reference/Branches.h"

TThresholdBlock::TThresholdBlock(TComponent& form, TThresholdBlockInfo info)
    : Store(std::move(info.Store)), Edits(form, info.Rows, info.Style),
      FWithoutSet(info.WithoutSet), FWithSeveral(info.WithSeveral), FBatching(info.Batching),
      FWithheld(std::move(info.Withheld)) {
    // Both boxes are optional, and an empty name leaves one out. Without the object box the
    // selection is always the empty text.
    if (!info.BranchBox.empty())
        FBranches.emplace(&form, info.BranchBox);
    if (!info.ObjectBox.empty()) {
        FObjects.emplace(&form, info.ObjectBox);
        // Refusing once stops the click on "保 存" that would write what nobody has seen yet.
        FObjects->OnValidate = [this] { return FollowSelection(); };
    }
}

TLayout TThresholdBlock::Layout() {
    if (!FObjects)
        return Edits.Layout();
    const Row objects{Store.Owner.Caption, *FObjects};
    return Column{FBranches ? Fields{Row{BranchLevel.NameCaption, *FBranches}, objects}
                            : Fields{objects, NoChoiceNote(Store.Owner)},
                  Stretch{}, Edits.Layout()};
}

// Needs both boxes: value() raises when there is no branch box.
void TThresholdBlock::OfferProjectsByBranch(TFillProjects fill) {
    TKvComboBox& branches = FBranches.value();
    branches.OnChange = [this, fill = std::move(fill)] {
        // Ticks that are no longer on view must not be written to.
        Objects().reset();
        Objects().SetItems({});
        fill(Objects().EditItems(), FBranches->GetAsInteger());
        // The selection is empty by now, so edits that showed a ticked project's set are loaded
        // again for no choice.
        FollowSelection();
    };
    Branches().FillActiveBranches(branches.EditItems());
    branches.SetItemIndex(0);
    // Fills the projects of the first branch at once; with no branches there is nothing to fill
    // from.
    if (!branches.Items().empty())
        branches.OnChange();
}

bool TThresholdBlock::Load() {
    // Set before anything can fail. A load that returns false therefore isn't repeated for the
    // same selection, and the next validation passes.
    FLoaded = Selection();
    const TStringList ids = ThresholdIds(FLoaded);
    std::string withheld;
    if (FWithheld) {
        const bool checked = Withholds(withheld);
        ShowWithheld(!withheld.empty());
        // A check that failed returns false, while sets that are withheld count as loaded, with
        // the edits emptied and disabled.
        if (!checked || !withheld.empty())
            return checked;
    }
    if (ids.size() > 1 && FWithSeveral == TWithSeveral::KeepShown)
        return true;
    // Comes before the read, so that an owner without a set shows zeros and not the thresholds of
    // the previous one.
    if (FWithoutSet == TWithoutSet::ShowZeros)
        Edits.ShowZeros();

    // Starts as true so that a failed read isn't also reported as differing sets.
    bool same = true;
    const bool read = ReportFailure({}, [&] {
        // A single owner needs no comparison. Several must hold the same set, and then the first
        // one's thresholds are shown for all.
        same = ids.size() == 1 || Store.IsSameRation(FLoaded);
        if (same)
            Edits.Show(Store.Read(ids.front()));
    });
    if (!same) {
        ReportDifferentSets(Store.Owner);
        Edits.ShowZeros();
    }
    return read && same;
}

bool TThresholdBlock::Save() {
    if (!FollowSelection())
        return false;
    // Asked again: another window may have changed the sets since they were loaded.
    std::string withheld;
    // False means that the check itself failed, which ReportFailure has dealt with; a reason in
    // `withheld` means that it worked and forbids the write.
    if (!Withholds(withheld))
        return false;
    if (!withheld.empty()) {
        ShowWithheld(true);
        ShowInformation(withheld);
        return false;
    }
    // Edits that showed nothing hold nothing to write; they now show the owners' set.
    if (FShowsWithheld) {
        Load();
        return false;
    }
    // FLoaded equals the current selection here, because FollowSelection has just brought the two
    // together.
    return Store.Write(FLoaded, Edits.Values(), FBatching);
}

bool TThresholdBlock::Withholds(std::string& why) const {
    return !FWithheld || ReportFailure({}, [&] { why = FWithheld(Store, FLoaded); });
}

void TThresholdBlock::ShowWithheld(bool withheld) {
    // Only a change of state touches the edits; otherwise each load would reset them even where
    // the shown thresholds are to be kept.
    if (withheld == FShowsWithheld)
        return;
    FShowsWithheld = withheld;
    for (TLevelEdit& level : Edits) {
        if (withheld) {
            level.Edit.SetText("");
            level.ShowNote("另行设置");
        } else {
            // Gives the emptied edit a zero and its default note again before it is enabled.
            level.Reset();
        }
        level.Edit.SetEnabled(!withheld);
    }
}

std::string TThresholdBlock::Selection() const {
    return FObjects ? FObjects->Text() : "";
}

/// Merely passing through the box keeps what the operator has typed.
bool TThresholdBlock::FollowSelection() {
    return Selection() == FLoaded || Load();
}

std::string NoChoiceNote(const TThresholdOwner& owner) {
    return Concat("如果不选择，系统默认对所有", owner.Noun, "进行设置");
}

void ReportDifferentSets(const TThresholdOwner& owner) {
    // Compares the text of the nouns; comparing bare character pointers would only compare
    // addresses.
    const bool branches = std::string_view(owner.Noun) == BranchLevel.Noun;
    ShowInformation(Concat("您的多个", owner.Noun, "上的阀值设置不一样,本次修改将设为相同,请先确认",
                           branches ? "!！" : "！"));
}
