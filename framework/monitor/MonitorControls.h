#pragma once

// The controls that most monitor windows have, ready made.

#include "framework/monitor/MonitorGrid.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Timer.h"
#include "platform/kvgear/Kvctrls.h"
#include "services/reference/Source.h"

#include <array>

/// A date that must be given.
class TDateEdit : public TKvEdit {
public:
    TDateEdit(TComponent* owner, std::string name, std::string caption);

    int Date() const { return GetAsInteger(); }
    void SetDate(int date);
};

/// A start date and an end date; both are today at first.
class TDateRange {
public:
    explicit TDateRange(TComponent* owner, std::string startName = "edtStartDate",
                        std::string endName = "edtEndDate", const char* endLabel = "终止日期");

    operator TLayout() { return Row{"起始日期", Start, FEndLabel, End}; }

    /// Whether the start is not after the end; if it is, it tells the operator.
    bool RequireOrder() const;
    /// Has the end edit ask RequireOrder before it lets itself be left.
    void ValidateOrderAtEnd();

    TDateEdit Start, End;

private:
    const char* FEndLabel;
};

/// The period of a refresh timer.
class TSecondsEdit : public TKvEdit {
public:
    TSecondsEdit(TComponent* owner, std::string name, std::string text,
                 std::optional<double> max = {});

    /// Gives the timer this period, now and whenever the edit is left; none or 0 halts it.
    void Drive(TTimer& timer);
    /// Puts the text in the place of a period below one second.
    void Repair(std::string_view text);
};

/// Stops a timer while it lives, and then starts it, whether or not it ran before.
class TTimerPause {
public:
    explicit TTimerPause(TTimer& timer) : FTimer(timer) { FTimer.SetEnabled(false); }
    TTimerPause(const TTimerPause&) = delete;
    ~TTimerPause() { FTimer.SetEnabled(true); }

private:
    TTimer& FTimer;
};

struct TWatchedKind {
    const char* Caption;
    const char* LevelField;
};

/// The alert kinds that the operator watches: those ticked, or all. They are numbered from 1.
class TAlertKindBox : public TKvCheckCombo {
public:
    TAlertKindBox(TComponent* owner, std::string name, std::span<const TWatchedKind> kinds);

    TStringList WatchedFields() const;

private:
    std::span<const TWatchedKind> FKinds;
};

/// A menu item that brings frozen objects in and takes them out again; its caption says which
/// comes next.
class TFrozenToggle : public TMenuItem {
public:
    TFrozenToggle(TComponent* owner, std::string name, TMenu& parent, const char* include,
                  const char* exclude);

    bool Included() const { return FIncluded; }
    /// As requests and threshold dialogs take it.
    int Status() const { return FIncluded ? 1 : -1; }
    TSource Source() const { return FIncluded ? TSource::All : TSource::Active; }

    TNotifyEvent OnToggle;

private:
    bool FIncluded = false;
};

/// The item that stands for every object, first in its box.
inline constexpr const char* AllItem = "0|全部";

/// "全部" and the operator's accounts. When the toggle brings frozen ones in or takes them out, the
/// box is filled again, ticks "全部" and refreshes the window.
class TAccountsBox : public TKvCheckCombo {
public:
    TAccountsBox(TMonitorForm* window, std::string name, TFrozenToggle& frozen);

    void Fill();

private:
    const TFrozenToggle& FFrozen;
};

/// A button that acts on the grid in front.
class TGridButton : public TKvBitBtn {
public:
    TGridButton(TMonitorForm* window, std::string name, std::string_view caption,
                TGridCommand command);
};

/// A menu item that acts on the grid in front.
class TGridMenuItem : public TMenuItem {
public:
    TGridMenuItem(TMonitorForm* window, std::string name, TMenu& parent, std::string_view caption,
                  TGridCommand command);
};

/// Set-up, print, preview and save, in this order.
using TGridButtonTexts = std::array<const char*, 4>;
inline constexpr TGridButtonTexts SpacedCaptions{"设 置", "打 印", "预 览", "保 存"};
inline constexpr TGridButtonTexts PlainCaptions{"设置", "打印", "预览", "保存"};
inline constexpr TGridButtonTexts KeyedCaptions{"设置(&S)", "打印(&P)", "预览(&W)", "保存(&B)"};

/// The usual four buttons of a grid.
class TGridButtons {
public:
    TGridButtons(TMonitorForm* window, const TGridButtonTexts& names, TGridCommand setUp,
                 const TGridButtonTexts& captions = SpacedCaptions, TGridCommand save = gcSave);

    operator TLayout() { return Row{SetUp, Print, Preview, Save}; }

    TGridButton SetUp, Print, Preview, Save;
};

/// The end of a grid's menu: a separator, then set-up, preview, print and save, named in this
/// order.
class TGridMenuItems {
public:
    TGridMenuItems(TMonitorForm* window, TMenu& parent, const std::array<const char*, 4>& names,
                   TGridCommand setUp);

private:
    TMenuItem FSeparator;
    TGridMenuItem FSetUp, FPreview, FPrint, FSave;
};

/// The popup menu of one grid: print, preview, save and print set-up, named in this order.
class TGridMenu : public TPopupMenu {
public:
    TGridMenu(TMonitorGrid& grid, std::string name, const std::array<const char*, 4>& itemNames);

private:
    TMenuItem FPrint, FPreview, FSave, FSetUp;
};
