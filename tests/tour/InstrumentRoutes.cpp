/*
 * Holds routes that query pages and then open the threshold dialogs, some of which have a further
 * dialog for modifying a set. Where a dialog is confirmed with Click, only error boxes fail the
 * step; Save also demands a report of success.
 */
#include "tests/tour/Tour.h"

TOUR(667) {
    tour.Open();
    tour.Query("btnQuery");
    tour.Dialog("btnSet", "band", [&] {
        tour.Type("hedEstimate", "2.5");
        tour.Click("btnSave");
    });
}

TOUR(670) {
    tour.Open();
    for (const char* page :
         {"tsRiskEstimate", "tsFutureNetValue", "tsProjectright", "tsMargin", "tsFXRatio"})
        tour.QueryPage(page, "btnQuery");
    // Saving happens in the inner dialog, and no step closes the outer one.
    tour.Dialog("btnSet", "thresholds", [&] {
        tour.Dialog("hbtnModi", "threshold-modify", [&] { tour.Save("btnSave"); });
    });
    tour.QueryPage("tsProductMargin", "btnRefresh");
    tour.Tick("cmbProject", "12");
    tour.Dialog("btnAlertSet", "margin-thresholds");
}

TOUR(690) {
    tour.Open();
    tour.Dialog("hbtnCondition", "conditions", [&] {
        tour.Tick("cboProject", "21");
        tour.Click("btnOk");
    });
    // These two settings are made before the query, so that it runs with them.
    tour.Click("hcbxDeposeAlert");
    tour.Type("KvEdit1", "5");
    tour.Query("hbtnPopulate");
    tour.Dialog("hbtnAlertSet", "thresholds");
}

TOUR(692) {
    tour.Open();
    tour.Shows("page");
    tour.Dialog("btnConfigSet", "thresholds", [&] {
        tour.Dialog("hbtnModi", "threshold-modify", [&] { tour.Save("btnSave"); });
    });
}
