#pragma once

#include "platform/forms/Buttons.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Edits.h"
#include "platform/forms/Form.h"

/// Chooses the wave file of a menu's alerts, and saves it when the operator agrees.
class TfrmWaveSet : public TForm {
public:
    TfrmWaveSet(TComponent& owner, int menuId);

    TGroupBox grp1{this, "grp1", "文件路径"};
    TEdit edtFile{this, "edtFile"};
    TButton btn1{this, "btn1", "选择"};
    TButton btnOk{this, "btnOk", "保存", bkDefault};
    TButton btnCancel{this, "btnCancel", "取消", bkCancel};

private:
    void btn1Click();
    void btnOkClick();

    int FMenuId;
};
