/*
 * Holds routes that save stop-loss settings from buttons, from double-clicked rows and from
 * imported files. The dialogs are reached after a query, as the rows to be opened must be there
 * first.
 */
#include "tests/support/GridSteps.h"
#include "tests/support/Operator.h"
#include "tests/tour/Tour.h"

TOUR(663) {
    tour.Open();
    for (const char* page :
         {"tsBranchStockLoss", "tsAssetGroupStock", "tsStock", "tsProjectStockLoss"}) {
        tour.QueryPage(page, "btnQuery");
        // The same button is used on each page, so the page's name goes into the picture, as in
        // "tsStock-settings".
        tour.Dialog("btnSet", Concat(page, "-settings"), [&] { tour.Click("btnSave"); });
    }
    tour.Dialog("mniPrintSetup", "grid-set-up", [&] {
        tour.TurnTo("tsColor");
        tour.Choose("hcmbFieldName", "100114");
        tour.Picture("grid-colours");
    });
    // The workbook's rows stop at a blank kind, above a row that is told as not imported.
    const std::pair<const char*, const char*> imports[] = {
        {FIXTURE_DIR "/stop-loss.xls", "第8行未导入"}, {FIXTURE_DIR "/stop-loss.dbf", "成功"}};
    for (const auto& [file, told] : imports) {
        tour.Place.FileToChoose = file;
        // The text to look for differs by file: the workbook passes when its skipped row is told,
        // the other file when success is.
        tour.Save("btnImport", told);
    }
}

TOUR(679) {
    // These dialogs open from a row instead of a named button, hence the Dialog overload that
    // takes the opening action. Row 0 must exist.
    const auto openRow = [&](const char* grid, const char* picture, const char* button) {
        tour.Dialog([&] { DoubleClickRow(Find<TdxTreeList>(tour.Form(), grid), 0); }, picture,
                    [&] { tour.Save(button); });
    };
    tour.Open();
    tour.QueryPage("tsGroupStockSectionLoss", "kvbtnbtnQuery");
    openRow("dxtlGroupSectionAlert", "account-thresholds", "kvbtnbtnDel2");
    tour.QueryPage("tsProjectStockSectionLoss", "kvbtnbtnQuery");
    openRow("dxtlProjectSectionAlert", "project-thresholds", "kvbtnbtnAdd1");
    tour.Dialog("btnSet", "thresholds", [&] {
        tour.Choose("kvcmbBranch1", "1");
        tour.Choose("kvcmbProject1", "11");
        // The value goes into the first cell of the first row, before the save.
        TypeInCell(Find<TdxTreeList>(tour.Form(), "dxtlLoss1"), 0, 0, "100000");
        tour.Save("kvbtnbtnAdd1");
    });
    tour.Query("mniN11", "base-drift");
    // Opens from the same grid as before, but after mniN11 has been queried, so it is pictured
    // anew.
    openRow("dxtlProjectSectionAlert", "base-drift-thresholds", "kvbtnbtnAdd1");
}
