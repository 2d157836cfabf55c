#pragma once

#include "monitors/assets/market/StockRiskGrid.h"
#include "platform/kvgear/Kvctrls.h"

/// Whose thresholds are meant; what does not belong to the type stays as it is here.
struct TRiskKey {
    TRiskType Type = TRiskType::Stock;
    int BranchId = -1;
    int ProjectId = -1;
    std::string StockType;
    std::string ExchangeType;
    std::string StockCode;

    bool operator==(const TRiskKey&) const = default;
};

/// Adds, modifies and deletes stop-loss and take-profit thresholds. It closes with OK when it has
/// written.
class TfrmStockRiskSet : public TForm {
public:
    explicit TfrmStockRiskSet(TComponent& owner);

    /// Either shows the dialog modally with one of its pages, starting from the given choice.
    TModalResult EditStock(const TRiskKey& stock);
    TModalResult EditTotal(int branchId, std::string_view stockTypeCaption);

private:
    enum class TAction { Add = 1, Modify = 2, Delete = 3 };

    void FormClose() override;
    TLayout Buttons(TButton& add, TButton& modify, TButton& remove, TButton& cancel);
    void ShareBoundary(std::string_view boundary);

    /// These speak of the page that is shown.
    TRiskKey Key() const;
    const char* MissingChoice() const;
    TStockRiskGrid& Losses() { return FType == TRiskType::Stock ? dxtlLoss1 : dxtlLoss2; }
    TStockRiskGrid& Profits() { return FType == TRiskType::Stock ? dxtlProfit1 : dxtlProfit2; }
    const TStockRiskGrid& Losses() const {
        return FType == TRiskType::Stock ? dxtlLoss1 : dxtlLoss2;
    }
    const TStockRiskGrid& Profits() const {
        return FType == TRiskType::Stock ? dxtlProfit1 : dxtlProfit2;
    }

    void OfferStockCodes();
    void LoadStockThreshold();
    void LoadThreshold();
    /// The stored rows of the shown page's record; raises.
    std::vector<TRow> ReadThreshold() const;
    void Save(TAction action);
    bool SaveTiers(TAction action);
    void PutBack(const std::vector<TRow>& rows) const;
    /// Raises.
    void SaveThreshold(TAction action, int tier) const;

    TPageControl PageControl1{this, "PageControl1"};

    TTabSheet TabSheet1{this, "TabSheet1", PageControl1, "个股风险预警设置"};
    TKvComboBox cboBranch1{this, "cboBranch1"};
    TKvComboBox cboProject{this, "cboProject"};
    TKvComboBox cboExchange1{this, "cboExchange1"};
    TKvStockInput edtStockCode1{this, "edtStockCode1"};
    TStaticText stxtStockName{this, "stxtStockName"};
    TStockRiskGrid dxtlLoss1{this, "dxtlLoss1", "mniLossSet1", TRiskType::Stock, LossLevels};
    TStockRiskGrid dxtlProfit1{this, "dxtlProfit1", "mniProfitSet1", TRiskType::Stock,
                               ProfitLevels};
    TButton btnAdd1{this, "btnAdd1", "增加"};
    TButton btnModi1{this, "btnModi1", "修改"};
    TButton btnDel1{this, "btnDel1", "删除"};
    TButton btnCancel1{this, "btnCancel1", "取消", bkCancel};

    TTabSheet TabSheet2{this, "TabSheet2", PageControl1, "总库存预警设置"};
    TKvComboBox cboBranch2{this, "cboBranch2"};
    TKvComboBox cboStockType{this, "cboStockType"};
    TStockRiskGrid dxtlLoss2{this, "dxtlLoss2", "mniLossSet2", TRiskType::Total, LossLevels};
    TStockRiskGrid dxtlProfit2{this, "dxtlProfit2", "mniProfit2", TRiskType::Total, ProfitLevels};
    TButton btnAdd2{this, "btnAdd2", "增加"};
    TButton btnModi2{this, "btnModi2", "修改"};
    TButton btnDel2{this, "btnDel2", "删除"};
    TButton btnCancel2{this, "btnCancel2", "取消", bkCancel};

    TRiskType FType = TRiskType::Stock;
};
