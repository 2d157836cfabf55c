#pragma once

// An operator marks the holdings whose alerts he has seen as confirmed, and takes that back.

#include "framework/monitor/LevelPages.h"

inline constexpr std::string_view Confirmed = "已确认";

/// Both act on the selected rows of the page and tell the operator how it went. They give true
/// when a request was sent, so that the rows may be out of date.
bool ConfirmSelected(const TLevelPage& page);
bool CancelConfirmation(const TLevelPage& page);
