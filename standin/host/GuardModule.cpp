/*
 * Loads the module that lies beside the running executable and opens its windows through its Entry
 * function.
 */
#include "standin/host/GuardModule.h"

#include "platform/forms/Application.h"
#include "services/HostContext.h"

#include <filesystem>
#include <utility>

TGuardModule::TGuardModule() : FLibrary(Path()), FEntry(FLibrary.Find<decltype(Entry)>("Entry")) {
    if (!FEntry)
        throw Exception(Path() + " 没有 Entry 入口");
}

TGuardModule::~TGuardModule() {
    Application().CloseForms();
}

TForm* TGuardModule::Open(TRHostContext& context, int menuId) const {
    // Checked before the cast, which would wrap: 66177 would become 641 and open that window.
    if (!std::in_range<std::int16_t>(menuId))
        return nullptr;
    context.MenuId = static_cast<std::int16_t>(menuId);
    return FEntry(&context);
}

std::string TGuardModule::Path() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("rw_guard.so");
}
