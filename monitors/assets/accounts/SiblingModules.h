#pragma once

// Hands a fund account over to another module of the back office. The modules are looked for in
// the host's directory alone, and stay loaded. Whatever stands in the way is told in a box.

#include <string>

/// Opens the trading module's clearance sale. Raises on an id that is no integer.
void OpenClearanceSale(const std::string& accountId);

/// Opens the risk module's settings of the account. That module takes the host record's menu id for
/// its own, so the caller's is written back afterwards.
void OpenRiskSettings(const std::string& accountId, int callerMenuId);
