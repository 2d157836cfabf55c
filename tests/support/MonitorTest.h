#pragma once

#include "tests/support/BoxSteps.h"
#include "tests/support/GridSteps.h"
#include "tests/support/HostTest.h"
#include "tests/support/Notices.h"

/// A test of a monitor window, which it opens through Entry.
class MonitorTest : public HostTest {
protected:
    /// Raises when the id opens nothing.
    TForm& Open(int menuId);
    /// Closes the window, and lets it be freed.
    static void Close(TForm& window);
    static TdxTreeList& Grid(const TForm& window, std::string_view name);
    /// Turns a switch of the book on or off. Do so before the first window opens.
    void SetSwitch(int key, int value, bool on);
};

/// The fields of a request behind its head, as "name=value".
TStringList FieldsAfterHead(const TSentRequest& request);
