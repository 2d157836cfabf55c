#pragma once

#include "standin/backoffice/BackOffice.h"
#include "standin/host/HostSession.h"
#include "tests/support/ScriptedClient.h"
#include "tests/support/UiTest.h"

/// A desk at which the manager, who holds every right, is logged in to a fresh sample book.
/// Requests pass through `Client`, which records them and may answer in the server's place.
class HostTest : public UiTest {
protected:
    HostTest();
    ~HostTest() override;

    /// Both drop the reference data loaded so far and forget the recorded requests.
    void LogInAsManager();
    /// The clerk sees department 2, projects 11 and 21, accounts 103, 201 and 202 and asset group
    /// 53, and may set no threshold.
    void LogInAsClerk();

    TBackOffice Server;
    TScriptedClient Client{&Server};
    THostSession Session;
};
