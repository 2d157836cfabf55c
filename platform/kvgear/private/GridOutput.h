#pragma once

// What printing and exporting a grid share.

#include "platform/kvgear/private/GridModel.h"

#include <chrono>

class QIODevice;
class QProgressDialog;

/// A grid's texts as they are shown: the visible columns from the left, the rows from the top.
/// It is a copy, because the window goes on refreshing while a preview is open.
class TGridSnapshot {
public:
    explicit TGridSnapshot(const TGridModel& model);

    int RowCount() const { return static_cast<int>(FLines.size()); }
    /// One text for each of Shown.
    TStringList Row(int position) const;
    /// A quick look that copies nothing: the fields of the row by column, as its line holds them,
    /// with another byte in the place of a separator inside a value.
    void PeekRow(int position, std::vector<std::string_view>& fields) const;
    TStringList Captions() const;

    const std::string Title;
    const TGridColumns Columns;
    const std::vector<int> Shown;
    /// Empty when the grid shows no footer.
    TStringList Footer;

private:
    TStringList FLines;
};

/// How far a long output has come, in a window that comes up once it has taken more than a moment
/// and lets the operator break it off. Until then nothing is shown, and no event is handled.
class TOutputProgress {
public:
    TOutputProgress(std::string_view text, std::string_view title, int steps);
    TOutputProgress(const TOutputProgress&) = delete;
    ~TOutputProgress();

    /// Whether to go on; false once the operator has broken off.
    bool Reached(int step);
    /// Runs a last step that cannot tell how far it has come on a thread of its own, while the
    /// window stays alive. False as soon as the operator breaks off: the step then runs to its end
    /// unwatched, so it must own what it touches, and touch no widget. It lets go of what it holds
    /// when it ends.
    bool Await(std::function<void()> step);

private:
    std::string FText;
    std::string FTitle;
    int FSteps;
    std::chrono::milliseconds FNextLook;
    std::unique_ptr<QProgressDialog> FWindow;
};

/// For tests: runs first in each step given to Await, on the step's thread, to hold it there.
void SetAwaitedStepStart(std::function<void()> start);
/// For tests: the steps' thread fails to start, as when the system lacks the resources.
void RefuseStepThreads(bool refuse);
/// Waits until every step given to Await so far has ended, and lets the steps' thread go; the next
/// step starts another. Await registers it with atexit when the operator first gives up a step,
/// so that the program's end waits for that step; tests call it to wait for theirs.
void FinishGivenUpSteps();

/// Asks for a file, and offers the title as its name.
std::optional<std::string> AskOutputFile(std::string_view filter, std::string_view title);

/// Has `write` fill a draft, which then takes the file's place unless `write` gives false.
/// Raises when that fails, and leaves an existing file as it was.
void WriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write);
