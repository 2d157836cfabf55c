#pragma once

#include "monitors/assets/market/StockQueryDialog.h"

/// Asks for the stocks whose amplitude is to be shown, or compared with that of an index.
class TfrmStockShakeQuery : public TStockHoldersDialog {
public:
    enum class TPurpose { Amplitude, IndexComparison };

    TfrmStockShakeQuery(TComponent& owner, TPurpose purpose);

    std::string IndexCode() const { return kvtk300.Text(); }
    /// Whether only the stocks are wanted that exceed the index by Percent.
    bool OnlyBeyondPercent() const { return hcbx300.Checked(); }
    double Percent() const { return hedPercent.GetAsFloat(); }

private:
    void kvtk300Exit();
    void hcbx300Click();

    TPanel pnl300{this, "pnl300"};
    TKvStockInput kvtk300{this, "kvtk300"};
    TStaticText stxtStockName{this, "stxtStockName", "沪深300"};
    TKvCheckBox hcbx300{this, "hcbx300", ""};
    TLabel lblBeyond{this, "lblBeyond", "只显示超同期指数振幅"};
    TKvEdit hedPercent{this, "hedPercent", {.Kind = heNumeric, .Text = "30"}};
    TLabel lblPercent{this, "lblPercent", "% 的证券"};
};
