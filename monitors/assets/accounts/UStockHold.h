#pragma once

#include "framework/monitor/LevelPages.h"

/// The stocks of one account, project or department, summed up by industry or by share capital.
class TfrmStockHold : public TMonitorForm {
public:
    explicit TfrmStockHold(TComponent& owner);

private:
    void ShowStatusColumn();
    bool ReadyToRefresh() override;
    void DoRefresh() override;
    TReply QueryHoldings(const TLevelPage& page);

    TLevelPages PageControl1;
    TDateEdit edtQueryDate{this, "edtQueryDate", "查询日期"};
    TObjectChoice Objects{this};
    TRadioButton rdoHy{this, "rdoHy", "行业持仓", Ticked};
    TRadioButton rdoGb{this, "rdoGb", "股本持仓"};
    TKvBitBtn btnQuery{this, "btnQuery", "查 询"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn3", "KvBitBtn5", "KvBitBtn4"}, gcPrintSetUp};
};
