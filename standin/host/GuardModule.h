#pragma once

#include "entry/Entry.h"

#include <string>

/// The module, loaded at run time from beside the host's executable.
class TGuardModule {
public:
    /// Raises when the module cannot be loaded.
    TGuardModule();
    /// Closes the module's windows first; so no handler may be running.
    ~TGuardModule();

    /// Null when the module has no window for the id.
    TForm* Open(TRHostContext& context, int menuId) const;

    static std::string Path();

private:
    TLibrary FLibrary;
    decltype(Entry)* FEntry;
};
