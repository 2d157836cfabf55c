#pragma once

#include "framework/grid/ClassDxTree.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

/// Reminds the operator of the new shares in his accounts. Without any, or when the server cannot
/// tell, it says nothing.
void ShowNewStockReminder();

class TfrmCheckNewStock : public TForm {
public:
    TfrmCheckNewStock(TComponent& owner, const TReply& newStocks);

private:
    void LookUpAccountNames();
    void FormDestroy() override;

    TdxTreeList dxtlNewStock{this, "dxtlNewStock"};
    TClassDxTree FWrapper{dxtlNewStock};
    TPanel pnlBottom{this, "pnlBottom"};
    TKvBitBtn hbtnOk{this, "hbtnOk", "确定", bkOK};
};
