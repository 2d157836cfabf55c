#pragma once

#include "tests/support/ScriptedClient.h"

using TFieldValues = std::map<std::string, std::string>;

/// A reply of the stop-loss monitor's function. Every holding is 1000 shares of 609101 at 10 that
/// meet no rule, but for the fields given.
TScriptedReply StopLossReply(const std::vector<TFieldValues>& holdings);
