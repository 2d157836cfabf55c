#pragma once

#include "monitors/assets/instruments/UfrmQuoteMarginQuery.h"

/// Quoted repurchase: a frame around the window of the pledged bonds.
class TfrmQuoteAlert : public TMonitorForm {
public:
    explicit TfrmQuoteAlert(TComponent& owner);

private:
    TPageControl PageControl1{this, "PageControl1"};
    TTabSheet tsMarginAlert{this, "tsMarginAlert", PageControl1, "库内质押券预警"};
    TfrmQuoteMarginQuery FrmQuoteMarginQuery{*this};
};
