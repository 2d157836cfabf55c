/*
 * Holds routes that query the same three pages, either directly or after choosing a department.
 * Picture names follow the pages, except where a page is shown again in another state.
 */
#include "tests/tour/Tour.h"

namespace {

/// The project box of these windows is filled once a department has been chosen.
void QueryEachObject(TTour& tour) {
    tour.QueryPage("TabSheet3", "btnQuery");
    tour.TurnTo("TabSheet2");
    tour.Choose("cboBranch", "1");
    tour.Query("btnQuery", "TabSheet2");
    tour.QueryPage("TabSheet1", "btnQuery");
}

} // namespace

TOUR(643) {
    tour.Open();
    for (const char* page : {"TabSheet3", "TabSheet2", "TabSheet1"})
        tour.QueryPage(page, "btnQuery");
    tour.Query("mniShowAll", "all");
    tour.Dialog("KvBitBtn2", "thresholds");
    tour.Dialog("mniSet", "print-set-up");
}

TOUR(645) {
    tour.Open();
    QueryEachObject(tour);
}

TOUR(664) {
    tour.Open();
    QueryEachObject(tour);
    tour.Click("rdoGb");
    // The page was pictured as TabSheet1 before, so this result gets its own name and does not
    // overwrite that picture.
    tour.Query("btnQuery", "share-capital");
    tour.Dialog("btnSet", "thresholds", [&] { tour.Save("btnSave"); });
}
