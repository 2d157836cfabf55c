/*
 * Lays out a form that pairs each page's tab sheet with its own threshold block, while one combo
 * box for the alert kind and one save button serve all the pages.
 */
#pragma once

#include "framework/thresholds/AlertSetOptions.h"
#include "framework/thresholds/ThresholdBlock.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

/// The thresholds of one alert kind, with a page for accounts, projects and departments each.
class TfrmAlertRatioSet : public TForm {
public:
    TfrmAlertRatioSet(TComponent& owner, const TAlertSetOptions& options);

    struct TPageInfo;

private:
    struct TPage {
        TPage(TfrmAlertRatioSet& form, const TPageInfo& info);

        const TPageInfo& Info;
        TTabSheet Sheet;
        TThresholdBlock Block;
    };

    void FormShow() override;
    void cboKeyChange();
    void btnSaveClick();

    TKvComboBox cboKey{this, "cboKey"};
    TPageControl PageControl1{this, "PageControl1"};
    // A deque leaves its elements in place when it grows at an end, so references to a page's
    // controls stay valid.
    std::deque<TPage> FPages;
    TKvBitBtn btnSave{this, "btnSave", "保 存", bkDefault};
    TKvBitBtn btnCancel{this, "btnCancel", "取 消", bkCancel};
};
