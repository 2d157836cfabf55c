#pragma once

#include "platform/forms/Form.h"

#include <unordered_set>

class TButton;
class TMonitorGrid;

/// Where a window keeps its control states.
enum class TStateStore {
    Registry,          ///< below the registry root
    RegistryByIniPath, ///< in the registry, below a key that is the ini file's path
    IniFile,
};

/// The life that all monitor windows share: a menu id, a refresh that never runs inside itself,
/// and steps at closing. Grids, timers and notices are members of the window that needs them.
class TMonitorForm : public TForm {
public:
    /// Runs DoRefresh if ReadyToRefresh agrees. Does nothing while a refresh of this window runs.
    void Refresh();
    /// The grid on the page in front; raises when there is none.
    TMonitorGrid& ActiveGrid() const;
    /// Adds a step that keeps a setting when the window closes. One that fails does not keep the
    /// others from running, and one close shows one box. A window in a page of another closes with
    /// it, and so gives its steps to that one.
    void AtClose(TNotifyEvent step);

    const int MenuId;

protected:
    /// A window of its own, with the menu id of the host's command.
    TMonitorForm(TComponent& owner, TFormInfo info);
    /// A window that lies in a page of another, and shares its menu id.
    TMonitorForm(TMonitorForm& outer, TFormInfo info, TFormStyle style);

    /// The window's checks of dates and choices; it says why when it refuses.
    virtual bool ReadyToRefresh() { return true; }
    /// Queries, loads the rows and warns.
    virtual void DoRefresh() {}

    /// The tick of a timer that waits for the operator's first query.
    void RefreshIfQueried();
    /// The tick of a timer that waits for the first query of the page in front, whose conditions
    /// may still be unchosen; a change of page goes on with a page that has queried.
    void RefreshIfPageQueried();

    /// Restores the control states now, and saves them at closing.
    void KeepControlStates(TStateStore store, std::string classFilter);
    /// The same, in the ini file, for a condition dialog that the window holds as a member. Until
    /// something is stored the dialog keeps its own defaults.
    void KeepDialogStates(TForm& dialog, std::string classFilter);
    /// Disables the button for an operator without the right; its click asks the server again.
    static void BindWithRight(TButton& button, int right, TNotifyEvent click);

    void FormClose() final;

    /// Whether a refresh has run; most timers wait for that.
    bool Queried = false;

private:
    TMonitorGrid* GridInFront() const;

    TMonitorForm* const FOuter = nullptr;
    std::unordered_set<const TMonitorGrid*> FQueriedGrids;
    bool FRefreshing = false;
    std::vector<TNotifyEvent> FCloseSteps;
};

/// For ReadyToRefresh: the condition, after an information box when it does not hold.
bool Require(bool condition, std::string_view complaint, TMsgDlgButtons buttons = mbYes);
