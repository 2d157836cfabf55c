#pragma once

// What printing and exporting a grid share.

#include "platform/kvgear/private/GridModel.h"

class QIODevice;

/// A grid's texts as they are shown: the visible columns from the left, the rows from the top.
/// It is a copy, because the window goes on refreshing while a preview is open.
class TGridSnapshot {
public:
    explicit TGridSnapshot(const TGridModel& model);

    int RowCount() const { return static_cast<int>(FLines.size()); }
    /// One text for each of Shown.
    TStringList Row(int position) const;
    TStringList Captions() const;

    const std::string Title;
    const TGridColumns Columns;
    const std::vector<int> Shown;
    /// Empty when the grid shows no footer.
    TStringList Footer;

private:
    TStringList FLines;
};

/// Asks for a file, and offers the title as its name.
std::optional<std::string> AskOutputFile(std::string_view filter, std::string_view title);

/// Has `write` fill a draft, which then takes the file's place unless `write` gives false.
/// Raises when that fails, and leaves an existing file as it was.
void WriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write);
