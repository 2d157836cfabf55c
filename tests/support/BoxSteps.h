#pragma once

// The operator's steps on boxes and lists. A step that cannot be done raises.

#include "tests/support/Operator.h"

/// Opens a combo box and clicks the item with that value, or else with that text.
/// The focus stays in the box: `Press("Tab")` has it validated.
void Choose(const TComponent& form, std::string_view name, std::string_view value);

/// Opens a check combo, clicks until just these ids ("1,3") are ticked, and closes it.
/// The focus stays in the box.
void Tick(const TComponent& form, std::string_view name, std::string_view ids);

/// Clicks a row of a list box.
void ClickItem(const TComponent& form, std::string_view name, int index);
/// Turns over the tick of a row of a check list box.
void ToggleItem(const TComponent& form, std::string_view name, int index);
