#pragma once

// The operator's steps on boxes and lists, and on the message boxes that stay open while their
// windows go on. A step that cannot be done raises.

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

/// The message boxes on the screen that hold nothing up, with their texts.
std::vector<QWidget*> OpenBoxes();
TStringList OpenBoxTexts();
/// Clicks "确定" in the open box with that text.
void Acknowledge(std::string_view text);
