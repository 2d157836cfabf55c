#pragma once

// What the windows with a page for each object level have in common.

#include "framework/monitor/MonitorControls.h"
#include "framework/monitor/ObjectBoxes.h"
#include "services/server/Request.h"

#include <deque>

/// A row of a window's page table.
struct TLevelPageInfo {
    const TObjectLevel& Level;
    const char* SheetName;
    const char* Caption;
    const char* GridName;
    int Function;
    const char* ErrorPrefix;
};

/// A tab sheet that its grid fills.
struct TLevelPage : TLevelPageInfo {
    TLevelPage(TMonitorForm* window, TPageControl& pages, const TLevelPageInfo& info);

    /// Loads the grid; a failure is reported behind the page's prefix.
    bool Load(const std::function<TReply()>& request, TLoadOptions options = {});

    TTabSheet Sheet;
    TMonitorGrid Grid;
};

/// A page for each row of the table, the first in front.
class TLevelPages : public TPageControl {
public:
    TLevelPages(TMonitorForm* window, std::string name, std::span<const TLevelPageInfo> table);

    TLevelPage& Active() { return FPages.at(ActivePageIndex()); }
    /// Raises when the level has no page.
    TLevelPage& Of(const TObjectLevel& level);
    auto begin() { return FPages.begin(); }
    auto end() { return FPages.end(); }

    /// Shows the boxes of the page in front, now and after each change of the page, which `then`
    /// follows.
    template <class TBox>
    void Steer(TObjectBoxes<TBox>& boxes, TNotifyEvent then = {}) {
        boxes.ShowFor(Active().Level);
        OnChange = [this, &boxes, then = std::move(then)] {
            boxes.ShowFor(Active().Level);
            Dispatch(then);
        };
    }

private:
    std::deque<TLevelPage> FPages;
};

/// The page's request as far as its dates.
Request PeriodRequest(const TLevelPage& page, const TDateRange& dates);
/// The same with the chosen object; a project comes behind its department.
Request PeriodRequest(const TLevelPage& page, const TDateRange& dates, TObjectChoice& objects);
