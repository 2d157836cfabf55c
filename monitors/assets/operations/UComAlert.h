#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/kvgear/Kvctrls.h"

/// Asks the front end of each of the brokers' departments in turn, and shows what goes wrong.
class TfrmComAlert : public TForm {
public:
    explicit TfrmComAlert(TComponent& owner);

private:
    void RunCheck();

    TdxTreeList hlbdep{this, "hlbdep"};
    TKvBitBtn KvBitBtn2{this, "KvBitBtn2", "运行"};
    TKvBitBtn KvBitBtn1{this, "KvBitBtn1", "关闭", bkCancel};
    TTimer Timer1{this, "Timer1", 500};

    bool FWalking = false;
};
