/*
 * Shows, enables and fills the boxes for departments, projects and accounts according to a level.
 * Project lists depend on the department selected at that moment, so FillBranches or Fill must run
 * before either project fill, and a change of department calls for filling the projects anew.
 */
#include "framework/monitor/ObjectBoxes.h"

#include "framework/monitor/MonitorForm.h"
#include "services/reference/OperatorScope.h"
#include "services/reference/Switches.h"

template <class TBox>
TObjectBoxes<TBox>::TObjectBoxes(TComponent* owner, const TObjectBoxNames& names)
    : BranchLabel(owner, names.BranchLabel, "部门名称"), Branch(owner, names.Branch),
      ProjectLabel(owner, names.ProjectLabel, "项目名称"), Project(owner, names.Project),
      AccountLabel(owner, names.AccountLabel, "资金帐号"), Account(owner, names.Account) {}

template <class TBox>
TObjectBoxes<TBox>::operator TLayout() {
    return Row{BranchLabel, Branch, ProjectLabel, Project, AccountLabel, Account};
}

template <class TBox>
TBox& TObjectBoxes<TBox>::Of(const TObjectLevel& level) {
    // Levels compare by LevelType alone, and whatever is neither 3 nor 2 ends at the account box.
    return level == BranchLevel ? Branch : level == ProjectLevel ? Project : Account;
}

template <class TBox>
void TObjectBoxes<TBox>::ShowFor(const TObjectLevel& level) {
    // For ProjectLevel the first two conditions hold and the third does not, so department and
    // project stand together without the account.
    SetControlsVisible({&BranchLabel, &Branch}, level == BranchLevel || level == ProjectLevel);
    SetControlsVisible({&ProjectLabel, &Project}, level == ProjectLevel);
    SetControlsVisible({&AccountLabel, &Account}, level == AccountLevel);
}

template <class TBox>
void TObjectBoxes<TBox>::EnableFor(const TObjectLevel* level) {
    // The pointer is tested before it is read, so null makes all three conditions false.
    const auto is = [&](const TObjectLevel& other) { return level && *level == other; };
    SetControlsEnabled({&BranchLabel, &Branch}, is(BranchLevel) || is(ProjectLevel));
    SetControlsEnabled({&ProjectLabel, &Project}, is(ProjectLevel));
    SetControlsEnabled({&AccountLabel, &Account}, is(AccountLevel));
}

// The member templates are defined here and not in the header, so a further box type needs its own
// line or it will not link.
template class TObjectBoxes<TKvCheckCombo>;
template class TObjectBoxes<TKvComboBox>;

void TObjectChoice::Fill() {
    FillBranches();
    OpScope().FillWorkgroups(Account.EditItems());
    Account.SetItemIndex(0);
}

void TObjectChoice::FillBranches() {
    // A project is chosen within its department, which he may not see as a whole.
    OpScope().FillBranches(Branch.EditItems(), TBranchMode::WithProjects);
    Branch.SetItemIndex(0);
}

void TObjectChoice::FillProjects() {
    // Call ShowFor or EnableFor first: while the project box is hidden or disabled, this returns
    // and leaves its old items.
    if (Branch.Items().empty() || !Project.Visible() || !Project.Enabled())
        return;
    OpScope().FillBranchProjects(Project.EditItems(), Branch.GetAsInteger());
    Project.SetItemIndex(0);
}

void TObjectChoice::FillAllProjects() {
    if (Branch.Items().empty())
        return;
    // The switch that hides closed projects elsewhere hides them here too.
    OpScope().FillBranchProjects(Project.EditItems(), Branch.GetAsInteger(), TProjectMode::Granted,
                                 IsSwitchOn(Switch::ActiveProjectsOnly) ? TSource::Active
                                                                        : TSource::All);
    Project.SetItemIndex(0);
}

bool TObjectChoice::RequireChoice(const TObjectLevel& level) {
    // Index 0, which the fills select, counts as a choice; only a negative index brings the
    // message.
    return Require(Of(level).ItemIndex() >= 0, Concat("请选择", level.Noun));
}
