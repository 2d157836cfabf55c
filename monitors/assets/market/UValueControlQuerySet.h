#pragma once

#include "framework/monitor/MonitorControls.h"
#include "monitors/assets/market/TradeableDates.h"

#include <functional>

/// Asks for one unlock date, and closes once `save` has stored it. A failed save has said why,
/// and leaves what was typed for another try.
class TFrmValueControlQuerySet : public TForm {
public:
    using TSave = std::function<bool(const TTradeableDate&)>;

    /// For a new record.
    TFrmValueControlQuerySet(TComponent& owner, TSave save);
    /// For the date and the remark of this one.
    TFrmValueControlQuerySet(TComponent& owner, TSave save, const TTradeableDate& record);

    /// As it is to be stored.
    TTradeableDate Record() const;

private:
    void hbtnKvbtnSaveClick();
    bool RequireFreeDate() const;

    TKvComboBox cboWorkgroup{this, "cboWorkgroup"};
    TKvComboBox cboExchType{this, "cboExchType", {"1|上海A股", "2|深圳A股"}};
    TKvEdit edtStockCode{
        this, "edtStockCode", {.Caption = "证券代码", .AllowEmpty = false, .MaxLength = 6}};
    TDateEdit edtTradeableDate{this, "edtTradeableDate", "解禁日期"};
    TKvEdit edtReserve{this, "edtReserve", {.Caption = "备注"}};
    TKvBitBtn hbtnKvbtnSave{this, "hbtnKvbtnSave", "确认(&O)", bkDefault};
    TButton btnBtnExit{this, "btnBtnExit", "取消(&C)", bkCancel};

    const TSave FSave;
    /// Absent for a new record.
    std::optional<TTradeableDate> FModified;
};
