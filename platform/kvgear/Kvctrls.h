#pragma once

// The controls of the monitor windows, and the standard ones that go with them.

#include "platform/forms/Buttons.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Labels.h"
#include "platform/kvgear/KvEdit.h"
#include "platform/kvgear/KvLists.h"
#include "platform/kvgear/KvStockInput.h"

class TKvBitBtn : public TButton {
public:
    using TButton::TButton;
    std::string ClassName() const override { return "TKvBitBtn"; }
};

class TKvCheckBox : public TCheckBox {
public:
    using TCheckBox::TCheckBox;
    std::string ClassName() const override { return "TKvCheckBox"; }
};
