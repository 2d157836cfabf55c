#include "tests/support/HostTest.h"

#include "framework/grid/GridSettings.h"
#include "services/reference/Projects.h"
#include "standin/backoffice/Logins.h"

HostTest::HostTest() : Session(Client, ManagerLogin().OpCode, ManagerLogin().Password) {
    Client.Requests.clear();
    HostContext = &Session.Context;
    // What the module keeps for its whole life starts anew, as in a process of its own.
    ForgetSystemPrecisions();
    GetProjectargS() = {};
    CreateHostIniFiles();
}

HostTest::~HostTest() {
    HostContext = nullptr;
}

void HostTest::LogInAsManager() {
    Session.LogIn(ManagerLogin().OpCode, ManagerLogin().Password);
    Client.Requests.clear();
}

void HostTest::LogInAsClerk() {
    Session.LogIn(ClerkLogin().OpCode, ClerkLogin().Password);
    Client.Requests.clear();
}
