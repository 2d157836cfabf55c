#pragma once

#include "platform/system/Text.h"

/// The management contracts in force, as items of id and name. A failure is shown and leaves the
/// list as it was.
void LoadContracts(TStringList& list);
