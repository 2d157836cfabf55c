#pragma once

#include "platform/forms/Form.h"
#include "platform/kvgear/Kvctrls.h"

/// Edits the format of a report title, above the help on its tokens.
class TfrmPersonalTitleSet : public TForm {
public:
    TfrmPersonalTitleSet(TComponent& owner, std::string_view format, std::string_view help);

    /// On one line, as the title's edit holds it.
    std::string Format() const;

private:
    TMemo mmTitle{this, "mmTitle"};
    TMemo mmRemark{this, "mmRemark"};
    TKvBitBtn btnOK{this, "btnOK", "确定", bkOK};
    TKvBitBtn btnCancel{this, "btnCancel", "取消", bkCancel};
};
