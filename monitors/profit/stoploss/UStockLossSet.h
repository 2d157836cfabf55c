#pragma once

#include "monitors/profit/stoploss/Cells.h"
#include "monitors/profit/stoploss/StopLossSetting.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

#include <deque>

/// The stop-loss settings of a security, or of all securities of a type. Of its four pages the
/// dialog has the one that matches the monitor's.
class TfrmStockLossSet : public TForm {
public:
    TfrmStockLossSet(TComponent& owner, THolder holder);

    /// Takes the holder, the security and its settings from a row of the monitor.
    void Prefill(const TCells& cell);

    struct TPage;
    struct TFigure;

private:
    struct TFigureEdit {
        TFigureEdit(TComponent* owner, std::string name, const TFigure& figure);

        const TFigure& Figure;
        TKvEdit Edit;
    };

    Fields AddHolderBoxes();
    void AddFigures(Fields& fields, bool alertPercents);
    void FillSecurityBoxes();
    void FillStockTypes();
    void ShowStock();
    TStopLossSetting Setting() const;

    const TPage& FPage;
    TPageControl pgcSet1{this, "pgcSet1"};
    TTabSheet FSheet;
    /// Those that the page has.
    std::optional<TKvComboBox> FBranch, FProject, FAccount, FAssetGroup;
    TKvComboBox FExchange;
    TKvCheckCombo FStockType;
    TKvStockInput FStockCode;
    TStaticText FStockName;
    std::deque<TFigureEdit> FFigures;
    TLabel lblNote{this, "lblNote"};
    TKvBitBtn btnSave{this, "btnSave", "确 定", bkDefault};
    TKvBitBtn btnCancel{this, "btnCancel", "取 消", bkCancel};
};
