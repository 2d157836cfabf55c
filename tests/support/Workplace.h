#pragma once

#include "standin/backoffice/BackOffice.h"
#include "standin/host/GuardModule.h"
#include "standin/host/HostSession.h"
#include "tests/support/Desk.h"
#include "tests/support/ScriptedClient.h"

/// The whole stand-in system at a desk: a fresh book, the manager logged in, the built module
/// loaded and the host's main window open.
class TWorkplace : public TDesk {
public:
    TWorkplace();

    /// Chooses the command in the host's menu. Raises when no window comes of it.
    TForm& Open(int menuId);

    TBackOffice Server;
    TScriptedClient Client{&Server};
    THostSession Session;
    std::optional<TGuardModule> Module;
};
