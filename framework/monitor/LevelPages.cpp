/*
 * Builds a tab page with a grid for each row of a window's table and starts the requests that such
 * pages share. The pages keep the table's order, which is what lets Active find one by its tab
 * index.
 */
#include "framework/monitor/LevelPages.h"

TLevelPage::TLevelPage(TMonitorForm* window, TPageControl& pages, const TLevelPageInfo& info)
    : TLevelPageInfo(info), Sheet(window, SheetName, pages, Caption), Grid(window, GridName) {
    Sheet.SetContent(Grid);
}

bool TLevelPage::Load(const std::function<TReply()>& request, TLoadOptions options) {
    // Replaces a prefix that the caller may have set in the options.
    options.ErrorPrefix = ErrorPrefix;
    return Grid.Load(request, options);
}

TLevelPages::TLevelPages(TMonitorForm* window, std::string name,
                         std::span<const TLevelPageInfo> table)
    : TPageControl(window, std::move(name)) {
    for (const TLevelPageInfo& info : table)
        FPages.emplace_back(window, *this, info);
}

TLevelPage& TLevelPages::Of(const TObjectLevel& level) {
    for (TLevelPage& page : FPages)
        if (page.Level == level)
            return page;
    throw Exception(Concat("没有", level.Noun, "页面"));
}

Request PeriodRequest(const TLevelPage& page, const TDateRange& dates) {
    return Request(page.Function)
        .Head()
        .Add("l_start_date", dates.Start.Date())
        .Add("l_end_date", dates.End.Date());
}

Request PeriodRequest(const TLevelPage& page, const TDateRange& dates, TObjectChoice& objects) {
    Request request = PeriodRequest(page, dates);
    // The department's field must be added before the project's own, which follows for every
    // level.
    if (page.Level == ProjectLevel)
        request.Add(BranchLevel.IdField, objects.Branch.GetAsInteger());
    return request.Add(page.Level.IdField, objects.Of(page.Level).GetAsInteger());
}
