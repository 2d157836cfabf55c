#pragma once

#include "framework/thresholds/AlertKinds.h"
#include "framework/thresholds/ThresholdBlock.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

// A monitor's own threshold dialog only says which sets it keeps:
//
//     TfrmContractAssetSet::TfrmContractAssetSet(TComponent& owner)
//         : TThresholdDialog(owner, {"TfrmContractAssetSet", "合同资产比例预警阀值设置"}) {
//         TThresholdBlock& ratios = SetBlock({.Store = {AlertKind::ContractAssets, PerContract},
//                                             .Rows = LevelRows("kvedtRatio#"),
//                                             .ObjectBox = "cboContract"});
//         LoadContracts(ratios.Objects().EditItems());
//     }

enum class TAfterSave {
    Report,         ///< says so and stays open
    ReportAndClose, ///< says so and closes with OK
    Close,          ///< closes with OK, and leaves the report to its opener
};

struct TThresholdDialogOptions {
    TAfterSave AfterSave = TAfterSave::Report;
    /// Whether "帮 助" stands between the two buttons.
    bool HelpButton = false;
    const char* CancelName = "btnCancel";
};

/// The frame of a small threshold dialog: one block, or a block on each page. The blocks are loaded
/// when it is shown, in the order of their making, and "保 存" writes the one in front.
class TThresholdDialog : public TForm {
protected:
    TThresholdDialog(TComponent& owner, TFormInfo info,
                     const TThresholdDialogOptions& options = {});

    /// The only block of a dialog without pages, with notes below it.
    TThresholdBlock& SetBlock(TThresholdBlockInfo info, TLayout::TItems notes = {});
    TThresholdBlock& AddPage(std::string name, std::string_view caption, TThresholdBlockInfo info);
    TThresholdBlock& ActiveBlock();

    /// The dialog's own checks; it says why when it refuses.
    virtual bool ReadyToSave() { return true; }
    void FormShow() override;

    /// There from the first AddPage on.
    std::optional<TPageControl> PageControl1;

private:
    void Arrange(Column content);
    void btnSaveClick();

    const TAfterSave FAfterSave;
    std::deque<TTabSheet> FSheets;
    std::deque<TThresholdBlock> FBlocks;
    TKvBitBtn btnSave{this, "btnSave", "保 存", bkDefault};
    std::optional<TKvBitBtn> btnHelp;
    TKvBitBtn btnCancel;
};
