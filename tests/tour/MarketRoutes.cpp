/*
 * Holds routes whose queries often start from a dialog of conditions. The dialog is confirmed
 * inside the Dialog callback, and the result is shown after it, when the window is the current
 * form again. Shows throws if a grid on view is empty, so the conditions chosen here must select
 * rows.
 */
#include "platform/forms/Buttons.h"
#include "tests/support/GridSteps.h"
#include "tests/support/Operator.h"
#include "tests/tour/Tour.h"

namespace {

/// Confirms the query dialog with one of its choices, and shows what the window makes of it.
void QueryHolders(TTour& tour, std::string_view opener, int choice, const std::string& picture) {
    // Yields two pictures for each call: "departments" gives "departments-query" for the dialog
    // and "departments" for the result.
    tour.Dialog(opener, picture + "-query", [&] {
        Find<TRadioGroup>(tour.Form(), "RadioGroup1").SetItemIndex(choice);
        tour.Click("KvBitBtn1");
    });
    tour.Shows(picture);
}

// Leaves an empty grid alone, as it has no row 0 to click.
void ClickFirstRow(TTour& tour, std::string_view grid) {
    if (const auto& rows = Find<TdxTreeList>(tour.Form(), grid); rows.Count() > 0)
        ClickRow(rows, 0);
}

} // namespace

TOUR(646) {
    tour.Open();
    tour.QueryPage("TabSheet1", "btnQuery");
    tour.QueryPage("TabSheet3", "btnQuery");
    tour.TurnTo("TabSheet2");
    tour.Choose("cboBranch", "1");
    tour.Query("btnQuery", "TabSheet2");
    tour.Dialog("KvBitBtn2", "thresholds", [&] {
        // Turns the page of the dialog, not the window's page of the same name, since the dialog
        // is now the current form.
        tour.TurnTo("TabSheet2");
        tour.Picture("thresholds-projects");
        tour.TurnTo("TabSheet3");
        tour.Picture("thresholds-departments");
        tour.Tick("cboBranch1", "1");
        tour.Save("btnSave");
    });
}

TOUR(651) {
    tour.Open();
    // One button serves four queries, which differ only in the index set in RadioGroup1, from 0 to
    // 3.
    QueryHolders(tour, "btnQuery", 0, "departments");
    QueryHolders(tour, "btnQuery", 1, "projects");
    QueryHolders(tour, "btnQuery", 2, "accounts");
    QueryHolders(tour, "btnQuery", 3, "top-ten");
    tour.Dialog("btnSet", "thresholds", [&] { tour.Save("btnSave"); });
}

TOUR(652) {
    tour.Open();
    QueryHolders(tour, "btnQuery", 0, "amplitude");
    tour.Dialog("btnSet", "thresholds", [&] { tour.Save("btnSave"); });
    tour.TurnTo("TabSheet2");
    // Here the query dialog has another opener, on the page just turned to, but the same
    // confirming button.
    QueryHolders(tour, "hbtnQuery300", 2, "comparison");
}

TOUR(653) {
    tour.Open();
    QueryHolders(tour, "btnQuery", 1, "page");
}

TOUR(654) {
    tour.Open();
    tour.Type("edtStockCode", "609103");
    tour.Query("btnQuery");
}

TOUR(675) {
    tour.Open();
    tour.Shows("dates");
    tour.Dialog("hbtnKvbtnMarginGroupAdd", "add", [&] {
        tour.Type("edtStockCode", "609101");
        tour.Type("edtTradeableDate", "20240301");
        tour.Click("hbtnKvbtnSave");
    });
    tour.Dialog("hbtnKvbtnMarginGroupModi", "modify", [&] { tour.Click("hbtnKvbtnSave"); });
    // Save serves for a deletion too, because it clears the old boxes, clicks, and then demands a
    // new report of success.
    tour.Save("hbtnKvbtnMarginGroupDele");
    tour.TurnTo("TabSheet2");
    tour.Dialog("hbtn5", "conditions", [&] {
        tour.Choose("cboQueryType", "3");
        tour.Click("hbtnKvbtnSave");
    });
    tour.Shows("report");
}

TOUR(676) {
    tour.Open();
    tour.QueryPage("TabSheet1", "btnQuery1");
    // The row is clicked before the trial dialog is opened from the window.
    ClickFirstRow(tour, "dxtlStockAlert");
    tour.Dialog("btnCal", "trial", [&] {
        tour.Type("edtBuyAmount", "100000");
        tour.Type("edtBuyPrice", "40.5");
        tour.Click("btnSave");
    });
    tour.Shows("trial-result");
    // Key presses go to the focused control, so the grid needs the focus before the cursor can
    // travel right to its last bands.
    Find(tour.Form(), "dxtlStockAlert").SetFocus();
    for (int column = 0; column < 40; ++column)
        Press("Right");
    tour.Picture("last-bands");
    tour.Dialog("btnSet1", "stock-thresholds", [&] { tour.Save("btnModi1"); });
    tour.Dialog("btnStockAlertSet", "grid-set-up");
    tour.QueryPage("TabSheet2", "btnQuery2");
    ClickFirstRow(tour, "dxtlTotalAlert");
    tour.Dialog("btnSet2", "total-thresholds", [&] { tour.Save("btnModi2"); });
}

TOUR(691) {
    tour.Open();
    tour.Click("hcbxMsnAlert");
    tour.Dialog("hbtnCondition", "conditions", [&] { tour.Click("KvbtnSave"); });
    // The query has no button step of its own: the window is shown once the conditions are
    // confirmed.
    tour.Shows("page");
    tour.Dialog("hbtnAlertSet", "thresholds");
}
