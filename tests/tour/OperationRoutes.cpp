/*
 * Queries one window, then filters, turns and deletes messages in another; the deletion must
 * report success.
 */
#include "tests/tour/Tour.h"

TOUR(655) {
    tour.Open();
    tour.Query("KvBitBtn2");
}

TOUR(669) {
    tour.Open();
    tour.Shows("own");
    tour.Dialog("btnQuery", "conditions", [&] {
        tour.Tick("hccmbBranchID", "1");
        tour.Click("btnOK");
    });
    tour.QueryPage("tsSystemMessages", "btnQry");
    tour.Save("btnDel");
}
