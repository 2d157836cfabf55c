#pragma once

#include "tests/support/BoxSteps.h"
#include "tests/support/HostTest.h"

/// For the tests of threshold dialogs: steps on the book's `alertset` and on level edits.
class ThresholdTest : public HostTest {
protected:
    /// Stores sets such as "(3, 'account', 101, 1, 2, 3, 4, 5)"; a null threshold gives no row.
    void Given(std::string_view sets);
    /// The thresholds of the rows that meet the condition, in the order of their levels: "1,2,3".
    std::string Stored(std::string_view condition);
    /// Every row that does not meet the condition, to see that a save leaves them alone.
    TStringList RowsBut(std::string_view condition);
};

/// The texts of the edits whose names have their level in place of "#", joined by ",".
std::string ShownLevels(const TComponent& form, std::string_view name, int count = 5);
/// Types into these edits, from level 1 on.
void TypeLevels(const TComponent& form, std::string_view name, const TStringList& texts);
