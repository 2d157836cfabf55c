#pragma once

#include "monitors/assets/accounts/NetPriceForm.h"

/// The unit net values of fund accounts; it lies in a page of the net value monitor.
class TfrmGroupNetPrice : public TNetPriceForm {
public:
    explicit TfrmGroupNetPrice(TMonitorForm& outer);

private:
    void FormShow() override { Refresh(); }
    TReply Query() const override;
    void Watch(const TRow& row) override;
};
