#pragma once

#include "framework/grid/ClassDxTree.h"
#include "framework/thresholds/UAlertRatioSetNew.h"
#include "platform/forms/Menus.h"

/// Lists the thresholds of a monitor's alert kinds per object, to add, modify, delete and import.
class TFrmAlertSet : public TForm {
public:
    TFrmAlertSet(TComponent& owner, TAlertSetOptions options);

private:
    using TAction = TfrmAlertRatioSetNew::TAction;

    void FormShow() override;
    void QueryThresholds();
    std::string ThresholdsSql(const TAlertKind& kind, int objectId) const;
    std::string IdOfRow(int row) const;

    void ShowEditor(TAction action, std::string_view kindList, std::string_view id = {});
    void hbtnModiClick();
    void hbtnDelClick();
    void DeleteThreshold(int kind, std::string id) const;

    TKvComboBox hcmbObj{this, "hcmbObj"};
    TLabel lblLevel{this, "lblLevel"};
    TKvComboBox hcmbLevel{this, "hcmbLevel"};
    TdxTreeList dxtlAlertSet{this, "dxtlAlertSet"};
    TPopupMenu pmGrid{this, "pmGrid"};
    TMenuItem miSave{this, "miSave", pmGrid, "保存"};
    TKvBitBtn hbtnAdd{this, "hbtnAdd", "增加(&A)"};
    TKvBitBtn hbtnModi{this, "hbtnModi", "修改(&M)"};
    TKvBitBtn hbtnDel{this, "hbtnDel", "删除(&D)"};
    TKvBitBtn hbtnInput{this, "hbtnInput", "导入(&I)"};
    TKvBitBtn btnOK{this, "btnOK", "确定(&O)", bkOK};

    const TAlertSetOptions FOptions;
    const TThresholdLevel& FLevel;
    const std::vector<TAlertKind> FKinds;
    TClassDxTree FGrid;
    /// The choices of the two boxes that the grid's rows belong to.
    int FListedKind = 0;
    int FListedObject = 0;
};
