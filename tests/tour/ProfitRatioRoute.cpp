/*
 * Walks one window from its queries through its threshold, sound and grid dialogs to its preview
 * and two file outputs. Wherever a step asks for a file, Place.FileToChoose must be set
 * beforehand.
 */
#include "tests/support/Files.h"
#include "tests/tour/Tour.h"

// The first monitor also takes the tour through the dialogs that all monitors share.
TOUR(641) {
    tour.Open();
    for (const char* page : {"TabSheet4", "TabSheet3", "TabSheet2", "TabSheet1"})
        tour.QueryPage(page, "btnRefresh");
    tour.Query("mniHideWorkGroup", "frozen");

    tour.Dialog("btnSet", "thresholds", [&] {
        tour.Dialog("hbtnAdd", "threshold-add", [&] {
            tour.Tick("cboGroup", "101");
            tour.Type("kvedtRatio1Group", "-2");
            tour.Save("btnSave");
        });
        // Without a callback a dialog is only pictured, and nothing is entered in it.
        tour.Dialog("hbtnModi", "threshold-modify");
        tour.Dialog("hbtnInput", "threshold-import");
        // With another object chosen, the same button is pictured again under a new name, and this
        // time its dialog is saved.
        tour.Choose("hcmbObj", "31");
        tour.Dialog("hbtnModi", "threshold-intervals", [&] { tour.Save("btnSave"); });
        tour.Save("hbtnDel");
    });
    tour.Dialog("mniN2", "sound", [&] {
        tour.Place.FileToChoose = tour.Place.ScratchFile("bell.wav");
        // The chosen file must exist; four bytes of a wave header stand for a sound.
        WriteBytes(*tour.Place.FileToChoose, "RIFF");
        tour.Click("btn1");
        tour.Click("btnOk");
    });
    tour.Dialog("KvBitBtn1", "grid-set-up", [&] {
        tour.TurnTo("tsOther");
        tour.Picture("grid-precisions");
        tour.Click("btnOK");
    });
    tour.Dialog("KvBitBtn3", "preview");

    tour.Place.FileToChoose = tour.Place.ScratchFile("profit.pdf");
    tour.Click("KvBitBtn2");
    // Replaced before the second click, so that the workbook does not get the name of the PDF.
    tour.Place.FileToChoose = tour.Place.ScratchFile("profit.xlsx");
    tour.Click("hbbSave");
}
