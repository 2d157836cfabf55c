#pragma once

#include "platform/kvgear/Comm32c.h"
#include "services/HostContext.h"

#include <memory>

/// What the host keeps for the logged-in operator: the record that it hands to a module, and the
/// reference data behind the record's pointers.
class THostSession {
public:
    /// Logs in. The client must outlive the session.
    THostSession(TCommClient& client, int opCode, std::string_view password);
    THostSession(const THostSession&) = delete;
    ~THostSession();

    /// Starts over, with no reference data loaded. Raises, and changes nothing, when the server
    /// refuses the login.
    void LogIn(int opCode, std::string_view password);

    TRHostContext Context;

private:
    struct TReferenceData;

    std::unique_ptr<TReferenceData> FReferenceData;
};

/// Makes the ini files that the module expects in the host's directory, where they are missing.
void CreateHostIniFiles();
