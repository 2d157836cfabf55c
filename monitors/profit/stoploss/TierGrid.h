#pragma once

#include "framework/grid/ClassDxTree.h"
#include "monitors/profit/stoploss/SectionRules.h"
#include "monitors/profit/stoploss/StockRiskSets.h"

/// The stop-loss or the take-profit side of a threshold set, edited in place: five tiers, or for
/// base drift one row of five percentages. Its cells take numbers only.
class TTierGrid : public TdxTreeList {
public:
    TTierGrid(TComponent* owner, std::string name, TLimit side, TAlgorithm algorithm);

    /// A failure is shown, and leaves empty rows.
    void LoadThresholds(const TStockRiskSet& set);
    /// Sectional: adds the rows that hold anything but 0.
    void AppendTiers(std::vector<TRiskTier>& tiers) const;
    /// Base drift: the five percentages.
    std::array<double, 5> Percents() const;

private:
    const TPercentFields& PercentFields() const;
    TTierKind Kind() const;
    void ShowLines(TStringList lines);
    double Number(int position, std::string_view field) const;

    const TLimit FSide;
    const bool FBaseDrift;
    TClassDxTree FWrapper{*this};
};
