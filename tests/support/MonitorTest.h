#pragma once

#include "tests/support/GridSteps.h"
#include "tests/support/Notices.h"
#include "tests/support/ThresholdTest.h"

/// A test of a monitor window, which it opens through Entry.
class MonitorTest : public ThresholdTest {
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

/// A reply with a row for each entry of `rows`. Every row holds the fields of `usual`, but for
/// those that its entry gives other values; both are written "name=value name=value".
TScriptedReply ReplyLike(std::string_view usual, const TStringList& rows = {""});

/// The cells of a row, hidden ones too, as "caption=text caption=text".
std::string CaptionedRow(const TdxTreeList& grid, int row = 0);
