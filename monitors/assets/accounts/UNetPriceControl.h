#pragma once

#include "monitors/assets/accounts/UGroupNetPriceAlert.h"

/// The unit net values of products by asset group, and on a second page those of fund accounts.
class TfrmNetPriceControl : public TNetPriceForm {
public:
    explicit TfrmNetPriceControl(TComponent& owner);

private:
    void ApplyTabRights();
    void FillAssetGroups();
    void FormShow() override;
    void PageControl1Change();
    TReply Query() const override;
    void Watch(const TRow& row) override;

    TPageControl PageControl1{this, "PageControl1"};
    TTabSheet tsAssetNetPrice{this, "tsAssetNetPrice", PageControl1, "单位净值监控[&1]"};
    TTabSheet tsGroupNetPrice{this, "tsGroupNetPrice", PageControl1, "帐户单位净值监控[&2]"};

    TPopupMenu pm1{this, "pm1"};
    TMenuItem mniN5{this, "mniN5", pm1, "显示全部", TMenuCheck::AutoCheck};
    TGridMenuItem dayin1{this, "dayin1", pm1, "打印", gcPrint};
    TGridMenuItem mniN1{this, "mniN1", pm1, "预览", gcPreview};
    TGridMenuItem mniN2{this, "mniN2", pm1, "保存", gcSave};
    TGridMenuItem mniN3{this, "mniN3", pm1, "设置", gcSetUp};
    TMenuItem mniN4{this, "mniN4", pm1, "声音设置"};

    /// Made when its page is first shown.
    std::optional<TfrmGroupNetPrice> FrmGroupNetPrice;
};
