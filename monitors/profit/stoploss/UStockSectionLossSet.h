#pragma once

#include "monitors/profit/stoploss/TierGrid.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

/// The threshold sets of the sectional stop-loss monitor, for projects and for accounts. Base drift
/// has projects only.
class TfrmStockSectionLossSet : public TForm {
public:
    TfrmStockSectionLossSet(TComponent& owner, TAlgorithm algorithm);

    /// Leaves only the holder's tab, set to a row of the monitor.
    void Prefill(const TObjectLevel& holder, const TCells& cell);

private:
    struct TTabInfo {
        const char* Name;
        const char* Caption;
        /// What the names of its controls end in.
        const char* Suffix;
        const char* Saved;
        const char* Deleted;
    };

    /// What both tabs have.
    struct TTab {
        TTab(TfrmStockSectionLossSet* dialog, const TTabInfo& info, TAlgorithm algorithm);

        const TTabInfo Info;
        TTabSheet Sheet;
        TKvComboBox Branch, Project, Exchange;
        TKvCheckCombo StockType;
        TKvStockInput StockCode;
        TStaticText StockName;
        TTierGrid Loss, Profit;
        TKvBitBtn Add, Delete;
        /// The set that the grids show.
        std::optional<TStockRiskSet> Shown;
    };

    bool OfAccounts(const TTab& tab) const { return &tab == &FAccounts; }
    TTab& ActiveTab() { return FAccounts.Sheet.Active() ? FAccounts : FProjects; }
    void Arrange(TTab& tab);
    void FillBoxes(TTab& tab);
    void BindEvents(TTab& tab);
    void BindAccountEvents();
    void BindReloads(TTab& tab);
    static void FillStockTypes(TTab& tab);
    static void FillCodes(TTab& tab);
    static void ShowStockName(TTab& tab);
    void FormShow() override;

    /// `noId` stands for an id that is not chosen.
    TStockRiskSet SetOf(const TTab& tab, int noId) const;
    /// The set that the boxes and the code choose.
    TStockRiskSet ChosenSet(const TTab& tab) const;
    void Reload(TTab& tab);
    /// While the dialog shows, when the choice is another set than the grids show.
    void ReloadIfChanged(TTab& tab);
    static bool RequireHolder(const TTab& tab);
    static bool RequireStock(const TTab& tab);
    bool RequireBase();
    bool RequirePastBaseDate();
    bool RequireOfBaseDate(bool condition, std::string_view complaint);
    void AddClick(const TTab& tab);
    void DeleteClick(const TTab& tab, std::string_view question = "确定要删除该阀值？");
    void Finish(std::string_view success);

    const bool FBaseDrift;
    TPageControl pgc1{this, "pgc1"};
    TTab FProjects, FAccounts;
    TKvComboBox kvcmbWorkgroup2{this, "kvcmbWorkgroup2"};
    TKvEdit kvedtBasePrice{this,
                           "kvedtBasePrice",
                           {.Kind = heNumeric,
                            .Caption = "基准价格",
                            .Text = "0",
                            .AllowEmpty = false,
                            .CommaUsed = true}};
    TKvEdit kvedtMaxPrice{this, "kvedtMaxPrice", {.Kind = heNumeric, .Caption = "历史最高价"}};
    TKvEdit kvedtBaseDate{this, "kvedtBaseDate", {.Kind = heDate, .Caption = "基准日期"}};
};
