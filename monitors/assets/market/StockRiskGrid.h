#pragma once

#include "framework/grid/ClassDxTree.h"
#include "monitors/assets/market/StockRiskLevels.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"

class Request;

/// The `c_type` of a threshold record.
enum class TRiskType {
    Stock = 1, ///< two tiers, with an asset boundary between them
    Total = 2, ///< one row
};

/// The grid in which the stop-loss or the take-profit percentages of a record are typed. Its cells
/// travel as they are shown, so nothing is rounded on the way.
class TStockRiskGrid : public TdxTreeList {
public:
    TStockRiskGrid(TForm* dialog, std::string name, std::string menuItem, TRiskType type,
                   const TRiskLevels& levels);

    /// The rows, and empty ones for the tiers that they lack.
    void LoadRows(const std::vector<TRow>& rows);
    /// Adds the fields of the five levels; without a row they are empty.
    void AddPercents(Request& request, std::optional<int> row) const;

    /// Of a single stock's grid: the first row's boundary, and one for both rows.
    std::string Boundary() const;
    void SetBoundary(std::string_view boundary);

    void SaveLayout() const { FWrapper.SaveLayout(FDialog, FMenuId); }

    /// The operator has typed a new boundary into the first row.
    std::function<void(std::string_view boundary)> OnBoundary;

private:
    bool EditValidate(int row, int column, const std::string& text);

    const TForm& FDialog;
    const TRiskType FType;
    const TRiskLevels& FLevels;
    const int FMenuId;
    TColumns FColumns;
    TClassDxTree FWrapper{*this};
    TPopupMenu FMenu;
    TMenuItem FSetUp;
};
