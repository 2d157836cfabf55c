#pragma once

#include "framework/grid/ClassDxTree.h"
#include "framework/grid/Column.h"
#include "framework/monitor/MonitorForm.h"
#include "platform/kvgear/Dxtl.h"

/// What a grid that stores its own layout does with its print set-up in the ini file.
enum class TIniSetUp { Ignored, Loaded, LoadedAndSaved };

/// A grid without the wrapper: its columns are right-aligned, and it stores its own layout.
struct TPlainGrid {
    /// The last part of its registry key; the grid's name when empty.
    std::string Key;
    TIniSetUp PrintSetUp = TIniSetUp::Ignored;
};

/// Who turns a reply row into the line of a wrapped grid.
enum class TRowText {
    Wrapper, ///< with captions for codes and raw twins; a field that fails stays empty
    Window,  ///< the column table alone; a field that fails ends the query
};

/// A grid under a TClassDxTree.
struct TWrappedGrid {
    /// Raise it when the columns change, so that stored layouts are dropped.
    int ColumnsVersion = 1;
    TRowText RowText = TRowText::Wrapper;
    /// The window's menu id when absent.
    std::optional<int> LayoutIndex;
    bool RawColumns = true;
    /// Whether the operator's precisions are read under the form's name from the start.
    bool Keyed = false;
    /// Runs between the columns and the layout: the place for colour fields.
    std::function<void(TClassDxTree& wrapper)> Prepare;
    /// Off: the grid opens as it is defined every time.
    bool StoredLayout = true;
    /// With this the grid stores its layout as a plain one does, and the wrapper stores none.
    std::optional<TPlainGrid> OwnLayout;
};

enum class TOnFailure { ShowRowsRead, ShowNoRows, KeepRows };
enum class TSelection { None, FirstRow, SamePlace };

struct TLoadOptions {
    /// What the error box says before the message.
    std::string ErrorPrefix;
    TOnFailure OnFailure = TOnFailure::ShowRowsRead;
    TSelection Selection = TSelection::None;
    /// False leaves the row out.
    std::function<bool(const TRow& row)> Keep;
    /// Sees each row that is kept, after its line is made: the place for the alert list.
    std::function<void(const TRow& row)> OnRow;
};

enum TGridCommand {
    gcSetUp,            ///< the wrapper's set-up, which closes the window after a reset
    gcSetUpStayingOpen, ///< the same without closing
    gcPrintSetUp,
    gcPrint,
    gcPreview,
    gcSave,
    gcSaveTitled, ///< under the wrapper's report title
};

/// The grid of a monitor page: defined by a column table, loaded from replies, and stored when
/// its window closes.
class TMonitorGrid : public TdxTreeList {
public:
    TMonitorGrid(TMonitorForm* window, std::string name, std::string title = {});

    /// Colours each row by the gravest level name in these fields. Like any OnCustomDrawCell it
    /// takes the colours out of the wrapper's hands.
    void ColorByLevels(TStringList fields);

    /// Once for each grid.
    void Define(TColumns columns, TPlainGrid plain = {});
    void Define(TColumns columns, const TWrappedGrid& wrapped);

    /// Replaces the rows by those of the reply. False after a failure, which it has reported.
    bool Load(const std::function<TReply()>& request, const TLoadOptions& options = {});
    /// The two halves of Load, for a window that makes one grid of several replies.
    void AppendLines(const TReply& reply, TStringList& lines, const TLoadOptions& options = {});
    void SetLines(TStringList lines, TSelection selection = TSelection::None);

    /// A cell by its field, wherever its column stands and whatever it is called.
    std::string Field(int row, std::string_view field) const;

    /// All rows from top to bottom, as the operator has sorted them.
    std::vector<int> ShownRows() const;
    void Run(TGridCommand command);
    /// Keeps the print set-up under the grid's name in place of the window's.
    void PrintUnderOwnName() { FPrintSection = Name(); }
    /// Of a wrapped grid only.
    TClassDxTree& Wrapper() { return FWrapper.value(); }

private:
    void UseOwnLayout(const TPlainGrid& plain);

    TMonitorForm& FWindow;
    std::string FPrintSection;
    TColumns FColumns;
    std::optional<TClassDxTree> FWrapper;
    TRowText FRowText = TRowText::Window;
};
