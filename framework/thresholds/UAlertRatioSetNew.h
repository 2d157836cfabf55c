#pragma once

#include "framework/thresholds/AlertKinds.h"
#include "framework/thresholds/LevelEdits.h"
#include "framework/thresholds/ThresholdChange.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

class TParam;

/// Adds, modifies or imports the five thresholds of one alert kind for some objects of a level.
class TfrmAlertRatioSetNew : public TForm {
public:
    /// The values of the parameter "l_action_in".
    enum class TAction { Add = 1, Modify = 2, Import = 4 };

    explicit TfrmAlertRatioSetNew(TComponent& owner);

    /// Sets the editor up; call it once, before it is shown.
    void ApplyParams(const TParam& params);

private:
    /// What a level has beside its threshold.
    struct TLevel {
        TLevel(TComponent& form, TLevelEdit& ratio, const char* nameEdit, const char* checkBox);

        void AllowRenaming(bool allow);
        void NameDblClick();
        void LockName();

        TLevelEdit& Ratio;
        TKvEdit Name;
        TKvCheckBox Watched;
    };

    TLayout EditingLayout();
    TLayout ImportLayout();
    const TAlertKind& CurrentKind() const { return FKinds.at(cboKey.ItemIndex()); }
    TThresholdStore Store() const;
    TThresholdOperation Operation() const;

    void cboKeyChange();
    void cboGroupChange();
    bool cboGroupValidate();
    void ResetRatios();
    void AssignRatio(std::string_view id);
    bool RatioGroupValidate(TLevelEdit& ratio);

    void btnSaveClick();
    bool SaveRatios();
    void hbtnPathClick();
    void hbtnInsertClick();

    TKvComboBox cboKey{this, "cboKey"};
    TSpeedButton sbtnHelp{this, "sbtnHelp", "?"};
    TLabel Label12{this, "Label12"};
    TKvCheckCombo cboGroup{this, "cboGroup"};
    TLabel StaticText16{this, "StaticText16"};
    TLevelEdits FRatios;
    std::deque<TLevel> FLevels;

    TLabel lblPath{this, "lblPath", "导入路径"};
    TKvEdit edtPath{this, "edtPath"};
    TSpeedButton hbtnPath{this, "hbtnPath", "..."};

    TKvBitBtn btnSave{this, "btnSave", "保 存", bkDefault};
    TKvBitBtn hbtnInsert{this, "hbtnInsert", "导 入"};
    TKvBitBtn btnCancel{this, "btnCancel", "取消", bkCancel};

    std::vector<TAlertKind> FKinds;
    TAction FAction = TAction::Add;
    const TThresholdLevel* FLevel = nullptr;
    /// For the kinds that have no sign of their own.
    const char* FSign = ">";
    /// Several objects have been ticked whose sets have not been compared yet.
    bool FUncompared = false;
};
