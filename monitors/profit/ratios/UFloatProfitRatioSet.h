#pragma once

#include "framework/thresholds/ThresholdBlock.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/kvgear/Kvctrls.h"

/// Whether a department has one set of thresholds, or one for each band of the holding ratio.
enum class TBandMode { Single, Several };

/// The thresholds of the floating profit ratio: bands per department, and a set per project and
/// per account.
class TfrmFloatProfitRatioSet : public TForm {
public:
    TfrmFloatProfitRatioSet(TComponent& owner, TBandMode mode);

private:
    void SetGridHeaders(TBandMode mode);
    void LoadThresholds();
    void LoadBranchGrid();
    std::string BranchId() const;
    void btnSaveClick();
    void SaveBranchBands();
    void DeleteBranchBands();

    TPageControl pagcMain{this, "pagcMain"};
    TTabSheet TabSheet1{this, "TabSheet1", pagcMain, "部门浮盈率阀值"};
    TKvComboBox cbxBranch1{this, "cbxBranch1"};
    TStaticText stmessage{this, "stmessage", "默认值 0"};
    TdxTreeList sgdBranch{this, "sgdBranch"};
    TTabSheet TabSheet2{this, "TabSheet2", pagcMain, "项目浮盈率设置"};
    TThresholdBlock FProjectRatios;
    TTabSheet TabSheet3{this, "TabSheet3", pagcMain, "帐号浮盈率设置"};
    TThresholdBlock FGroupRatios;
    TKvBitBtn btnSave{this, "btnSave", "保 存", bkDefault};
    TKvBitBtn btnCancel{this, "btnCancel", "取 消", bkCancel};

    const int FBandCount;
    bool FBandsRead = false;
    /// How many of the stored bands the grid shows.
    std::size_t FShown = 0;
    /// The stored bands that the grid has no row for; a save keeps them.
    std::vector<TThresholdBand> FUnshown;
};
