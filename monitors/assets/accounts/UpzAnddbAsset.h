/*
 * Declares the window with its two tabs, a grid for each, and the date, buttons and timer they
 * share. It loads as soon as it is shown, without waiting for the button.
 */
#pragma once

#include "framework/monitor/Monitor.h"

/// The financing and the guarantee part of each customer total account, and the single financing
/// accounts.
class TfrmpzAnddbAsset : public TMonitorForm {
public:
    explicit TfrmpzAnddbAsset(TComponent& owner);

private:
    void FormShow() override { Refresh(); }
    void DoRefresh() override;
    void Load(TMonitorGrid& grid, int function, const char* errorPrefix);

    TPageControl PageControl1{this, "PageControl1"};
    // Both sheets are built from PageControl1, which therefore has to be declared above them.
    TTabSheet TabSheet1{this, "TabSheet1", PageControl1, "配资担保总帐号市值监控"};
    TTabSheet TabSheet2{this, "TabSheet2", PageControl1, "配资帐号市值监控"};
    TMonitorGrid dxlAsset{this, "dxlAsset"};
    TMonitorGrid dxlGroupAsset{this, "dxlGroupAsset"};

    TKvEdit edtStartDate{this, "edtStartDate", {.Caption = "监控日期", .AllowEmpty = false}};
    TKvBitBtn btnQuery{this, "btnQuery", "刷 新"};
    TKvBitBtn btnSet{this, "btnSet", "阀 值"};
    TGridButtons GridButtons{
        this, {"KvBitBtn1", "KvBitBtn2", "KvBitBtn3", "KvBitBtn4"}, gcPrintSetUp};

    TTimer Timer1{this, "Timer1", 20000};
};
