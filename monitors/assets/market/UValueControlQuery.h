#pragma once

#include "framework/monitor/Monitor.h"
#include "monitors/assets/market/TradeableDates.h"
#include "monitors/assets/market/UValueControlQueryDisSet.h"

/// Keeps the unlock dates of shares, and shows the reports on how much has been sold since.
class TFrmValueControlQuery : public TMonitorForm {
public:
    explicit TFrmValueControlQuery(TComponent& owner);

private:
    void DoAddColumns();

    void LoadTradeableDates();
    std::optional<TTradeableDate> CurrentRecord();
    void hbtnKvbtnMarginGroupAddClick();
    void hbtnKvbtnMarginGroupModiClick();
    void hbtnKvbtnMarginGroupDeleClick();

    void hbtn5Click();
    void DoRefresh() override;
    TReply QueryReport() const;

    TPageControl PageControl1{this, "PageControl1"};

    TTabSheet TabSheet1{this, "TabSheet1", PageControl1, "解禁日期设置"};
    TMonitorGrid dxtlTradeableDateQuery{this, "dxtlTradeableDateQuery", "证券解禁日期表"};
    TKvBitBtn hbtnKvbtnMarginGroupAdd{this, "hbtnKvbtnMarginGroupAdd", "增加(&A)"};
    TKvBitBtn hbtnKvbtnMarginGroupModi{this, "hbtnKvbtnMarginGroupModi", "修改(&M)"};
    TKvBitBtn hbtnKvbtnMarginGroupDele{this, "hbtnKvbtnMarginGroupDele", "删除(&D)"};
    TGridButton hbtn1{this, "hbtn1", "设置", gcPrintSetUp};

    TTabSheet TabSheet2{this, "TabSheet2", PageControl1, "报表查询"};
    TMonitorGrid dxtlQuery{this, "dxtlQuery", "报表查询"};
    TKvBitBtn hbtn5{this, "hbtn5", "条件(&C)"};
    TKvBitBtn btnRefresh{this, "btnRefresh", "刷新"};
    TGridButton hbtn6{this, "hbtn6", "设置", gcPrintSetUp};

    TReportConditions FConditions;
};
