/*
 * Opens the sample form as a child window or a dialog and collects the events it logs.
 */
#pragma once

#include "tests/platform/SampleForm.h"
#include "tests/support/BoxSteps.h"
#include "tests/support/UiTest.h"

class SampleFormTest : public UiTest {
protected:
    TSampleForm& OpenChild() {
        auto& form = Application().CreateForm<TSampleForm>(Log);
        Settle();
        /* Takes show off the log, so tests start with an empty one. */
        EXPECT_THAT(TakeLog(), ElementsAre("show"));
        return form;
    }

    TModalResult InSampleDialog(const std::function<void(TSampleForm&)>& work) {
        /* Lives in this call alone, so freed is logged by its end. */
        TSampleForm dialog(Application(), Log, fsDialog);
        TModalResult result = mrNone;
        InDialog([&] { result = dialog.ShowModal(); }, [&](TForm&) { work(dialog); });
        return result;
    }

    TStringList TakeLog() { return std::exchange(Log, {}); }

    TStringList Log;
};
