/*
 * Builds a monitor window with one tab, which hosts the embedded query form.
 */
#include "monitors/assets/instruments/UfrmQuoteAlert.h"

TfrmQuoteAlert::TfrmQuoteAlert(TComponent& owner)
    : TMonitorForm(owner, {"TfrmQuoteAlert", "报价回购预警", 1100, 460}) {
    SetContent(PageControl1);
    FrmQuoteMarginQuery.ShowIn(tsMarginAlert);
}
