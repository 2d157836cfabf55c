/*
 * Holds routes through windows that mostly query one or more pages and then save thresholds in a
 * dialog. A step acts on the innermost form: inside a Dialog callback that is the dialog,
 * afterwards the window again. Names such as btnSave are therefore looked up in whichever form is
 * current at that step.
 */
#include "tests/tour/Tour.h"

namespace {

/// Adds a set for one object in the threshold maintenance window.
void AddThresholds(TTour& tour, std::string_view button, std::string_view picture,
                   std::string_view id) {
    // Two dialogs lie on top of each other here, and the inner callback works in the upper one.
    // With the picture "thresholds" the second is pictured as "thresholds-add".
    tour.Dialog(button, picture, [&] {
        tour.Dialog("hbtnAdd", Concat(picture, "-add"), [&] {
            tour.Tick("cboGroup", id);
            tour.Save("btnSave");
        });
    });
}

} // namespace

TOUR(644) {
    tour.Open();
    tour.Shows("page");
    tour.Dialog("btnSet", "thresholds", [&] {
        tour.Tick("cboContract", "7001");
        tour.Save("btnSave");
    });
}

TOUR(648) {
    tour.Open();
    tour.Shows("page");
    // Saves the dialog as it opens, with nothing entered; the step still fails unless a box
    // reports success.
    tour.Dialog("btnSet", "thresholds", [&] { tour.Save("btnSave"); });
}

TOUR(649) {
    tour.Open();
    tour.Shows("TabSheet2");
    tour.QueryPage("TabSheet1", "btnQuery");
    tour.Dialog("btnSet", "thresholds", [&] {
        tour.TurnTo("ts2");
        // The dialog was pictured on its first page as it opened, so the second page needs a
        // picture of its own.
        tour.Picture("thresholds-ts2");
        tour.Save("btnSave");
    });
}

TOUR(661) {
    tour.Open();
    tour.Query("btnQuery");
    tour.Tick("cboBranch", "1");
    // The window reports the success, once the dialog has gone.
    tour.Dialog("KvBitBtn2", "thresholds", [&] { tour.Click("btnSave"); });
}

TOUR(673) {
    tour.Open();
    tour.Query("mniHideWorkGroup", "TabSheet1");
    AddThresholds(tour, "btnSet", "thresholds", "303");
    // QueryPage would query straight after turning the page, but here the box on the page must be
    // ticked in between.
    tour.TurnTo("tsBranchTotal");
    tour.Tick("hccmBranchId", "0");
    tour.Query("btnQuery", "tsBranchTotal");
    tour.TurnTo("tsAssetGroupTotalAsset");
    tour.Tick("cboAssetGroup", "0");
    tour.Query("btnQuery", "tsAssetGroupTotalAsset");
}

TOUR(678) {
    tour.Open();
    tour.Query("mniN5", "tsAssetNetPrice");
    AddThresholds(tour, "btnConfigSet", "thresholds", "54");
    tour.Shows("after-thresholds");
    tour.TurnTo("tsGroupNetPrice");
    tour.Shows("tsGroupNetPrice");
    tour.Dialog("hbtnConfigSet", "account-thresholds");
}

TOUR(680) {
    tour.Open();
    // Several ids go into one call, parted by commas.
    tour.Tick("hccmBranchId", "1,3");
    tour.Query("kvbtnbtnQuery");
}

TOUR(682) {
    tour.Open();
    tour.Click("cbMsgBox");
    tour.Tick("cboGroup", "0");
    tour.Query("btnQuery");
    AddThresholds(tour, "btnSet", "thresholds", "301");
}
