#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Menus.h"

#include <list>

class TGuardModule;
struct TRHostContext;

/// The host's main window. The item of a command is named "mni" and its menu id.
class TfrmHostMain : public TForm {
public:
    TfrmHostMain(TComponent& owner, const TGuardModule& module, TRHostContext& context);

    void OpenCommand(int menuId);

private:
    const TGuardModule& FModule;
    TRHostContext& FContext;
    std::list<TMenuItem> FItems;
};
