/*
 * Holds routes through windows with a page each for departments, projects and accounts, or close
 * to it. They choose an object where a page needs one, query, and then go through the pages of the
 * threshold dialog. Pictures from the dialog carry the prefix "thresholds-", which keeps them
 * apart from the window's pages of the same name.
 */
#include "tests/support/GridSteps.h"
#include "tests/support/Operator.h"
#include "tests/tour/Tour.h"

TOUR(642) {
    // A dialog comes up while the window is still opening, so Open has to run as the opener of
    // that dialog.
    tour.OpenPastDialog("new-stocks");
    tour.Click("cbMsgBox");
    for (const char* page : {"TabSheet3", "TabSheet2", "TabSheet1"})
        tour.QueryPage(page, "btnQuery");

    // Looks the grid up afresh at each call and skips the click when it has no rows.
    const auto selectFirstRow = [&] {
        if (auto& grid = Find<TdxTreeList>(tour.Form(), "dxlGroupStockProfit"); grid.Count() > 0)
            ClickRow(grid, 0);
    };
    tour.Click("cbMsgBox");
    selectFirstRow();
    tour.Save("mniN1");
    tour.Shows("confirmed");
    // The first command may have changed the rows, so the second starts from a new click.
    selectFirstRow();
    tour.Save("mniN2");

    tour.Dialog("btnSet", "thresholds", [&] {
        tour.Choose("cboKey", "12");
        for (const char* page : {"TabSheet3", "TabSheet2"}) {
            tour.TurnTo(page);
            tour.Picture(Concat("thresholds-", page));
        }
        tour.Tick("cboProject", "11");
        tour.Type("kvedtRatio1Project", "-1");
        tour.Save("btnSave");
    });
}

TOUR(660) {
    tour.Open();
    tour.QueryPage("TabSheet3", "btnQuery");
    tour.TurnTo("TabSheet2");
    tour.Choose("cboBranch", "1");
    tour.Choose("cboProject", "13");
    tour.Query("btnQuery", "TabSheet2");
    tour.TurnTo("TabSheet1");
    tour.Choose("cboGroup", "106");
    tour.Query("btnQuery", "TabSheet1");

    tour.Dialog("KvBitBtn2", "thresholds", [&] {
        for (const char* page : {"TabSheet2", "TabSheet1"}) {
            tour.TurnTo(page);
            tour.Picture(Concat("thresholds-", page));
        }
        tour.Save("btnSave");
    });
}

TOUR(662) {
    tour.Open();
    // The same button is used again at the end of the route, after mniBranch; hence the two
    // picture names.
    tour.Dialog("btnAlertSet", "single-band");
    tour.Click("mniBranch");
    tour.Query("btnQuery", "departments");
    tour.TurnTo("tbsProjectFloatProfitRatio");
    tour.Choose("cbxProject", "13");
    tour.Query("btnQuery", "projects");
    tour.TurnTo("tbsGroupFloatProfitRatio");
    tour.Choose("cbxGroup", "106");
    tour.Query("btnQuery", "accounts");

    tour.Dialog("btnAlertSet", "thresholds", [&] {
        tour.Choose("cbxBranch1", "1");
        tour.Picture("bands");
        tour.Save("btnSave");
        for (const char* page : {"TabSheet2", "TabSheet3"}) {
            tour.TurnTo(page);
            tour.Picture(Concat("thresholds-", page));
        }
        // The first save does not count for this one: Save clears the boxes before it clicks, so
        // each must report its own success.
        tour.Save("btnSave");
    });
}
