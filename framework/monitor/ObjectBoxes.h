#pragma once

#include "framework/monitor/ObjectLevel.h"
#include "platform/kvgear/Kvctrls.h"

/// The component names of the three boxes and their labels.
struct TObjectBoxNames {
    const char* Branch = "cboBranch";
    const char* Project = "cboProject";
    const char* Account = "cboGroup";
    const char* BranchLabel = "lblBranch";
    const char* ProjectLabel = "lblProject";
    const char* AccountLabel = "lblGroup";
};

/// The boxes in which a department, a project of it, or an account is chosen.
template <class TBox>
class TObjectBoxes {
public:
    explicit TObjectBoxes(TComponent* owner, const TObjectBoxNames& names = {});

    /// Side by side, for a monitor's bottom panel.
    operator TLayout();

    TBox& Of(const TObjectLevel& level);
    /// Leaves on view, or enabled, the box of the level; with projects also that of departments.
    void ShowFor(const TObjectLevel& level);
    /// Null disables all.
    void EnableFor(const TObjectLevel* level);

    TLabel BranchLabel;
    TBox Branch;
    TLabel ProjectLabel;
    TBox Project;
    TLabel AccountLabel;
    TBox Account;
};

/// Any number of objects.
using TObjectTicks = TObjectBoxes<TKvCheckCombo>;

/// One object.
class TObjectChoice : public TObjectBoxes<TKvComboBox> {
public:
    using TObjectBoxes::TObjectBoxes;

    /// Offers the operator's departments and accounts, and chooses the first of each.
    void Fill();
    /// Offers the operator's departments, his own among them, and those of his projects, and
    /// chooses the first.
    void FillBranches();
    /// Offers the operator's projects in the chosen department, and chooses the first. Does
    /// nothing while there are no departments or the project box is hidden or disabled.
    void FillProjects();
    /// Likewise, also while the project box is hidden, and with closed projects.
    void FillAllProjects();
    /// Whether an object of the level is chosen; if not, it asks the operator to choose one.
    bool RequireChoice(const TObjectLevel& level);
};
