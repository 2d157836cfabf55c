#include "entry/Entry.h"

#include "platform/forms/Application.h"
#include "services/HostContext.h"

#include "monitors/profit/ratios/UProfitRatio.h"

namespace {

template <class TWindow>
TForm* Open() {
    return &Application().CreateForm<TWindow>();
}

struct TMenuCommand {
    int MenuId;
    TForm* (*Open)();
};

constexpr TMenuCommand MenuTable[] = {
    {641, Open<TfrmProfitRatio>},
};

} // namespace

TForm* RW_STDCALL Entry(TRHostContext* context) {
    if (!context)
        return nullptr;
    HostContext = context;
    for (const TMenuCommand& command : MenuTable)
        if (command.MenuId == context->MenuId)
            return command.Open();
    return nullptr;
}
