/*
 * Supplies the small controls that monitor windows are put together from: date and seconds edits,
 * the choice of alert kinds, the accounts box with its toggle, and the buttons and menus of the
 * grids. Most wire their own events as they are built, through lambdas that keep pointers or
 * references to the window, grid, timer or neighbouring control. Those must therefore live as long
 * as the events can fire.
 */
#include "framework/monitor/MonitorControls.h"

#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/reference/OperatorScope.h"

TDateEdit::TDateEdit(TComponent* owner, std::string name, std::string caption)
    : TKvEdit(owner, std::move(name),
              {.Kind = heDate, .Caption = std::move(caption), .AllowEmpty = false}) {}

void TDateEdit::SetDate(int date) {
    SetText(IntToStr(date));
}

TDateRange::TDateRange(TComponent* owner, std::string startName, std::string endName,
                       const char* endLabel)
    : Start(owner, std::move(startName), "起始日期"), End(owner, std::move(endName), endLabel),
      FEndLabel(endLabel) {
    Start.SetDate(Today());
    End.SetDate(Today());
}

// A range of a single day passes, as equal dates are in order.
bool TDateRange::RequireOrder() const {
    return Require(Start.Date() <= End.Date(), Concat("起始日期不能大于", FEndLabel, "！"));
}

void TDateRange::ValidateOrderAtEnd() {
    // The check hangs on the end date alone; after a change of the start date the window has to
    // call RequireOrder. The lambda keeps `this`, so the range must stay where it was built.
    End.OnValidate = [this] { return RequireOrder(); };
}

TSecondsEdit::TSecondsEdit(TComponent* owner, std::string name, std::string text,
                           std::optional<double> max)
    : TKvEdit(owner, std::move(name),
              {.Kind = heInteger, .Caption = "输入整数", .Text = std::move(text), .Max = max}) {
    SetWidth(48);
}

void TSecondsEdit::Drive(TTimer& timer) {
    OnExit = [this, &timer] { timer.SetSeconds(GetAsInteger()); };
    // Run once by hand, so that the timer has its interval before the operator first leaves the
    // edit.
    OnExit();
}

// Replaces a number below 1, such as "0", with the given text. It does not call OnExit itself, so
// before Drive is the place for it.
void TSecondsEdit::Repair(std::string_view text) {
    if (GetAsInteger() < 1)
        SetText(text);
}

// The span is kept, not copied, so the table of kinds must outlive the box.
TAlertKindBox::TAlertKindBox(TComponent* owner, std::string name,
                             std::span<const TWatchedKind> kinds)
    : TKvCheckCombo(owner, std::move(name)), FKinds(kinds) {
    TStringList items;
    // The items are numbered from 1 in the table's order; WatchedFields relies on the same
    // numbers.
    for (const TWatchedKind& kind : kinds)
        items.push_back(MakeLine({IntToStr(std::ssize(items) + 1), kind.Caption}));
    SetItems(std::move(items));
    SetValueWidth(20);
}

TStringList TAlertKindBox::WatchedFields() const {
    const std::string ticked = Trim(Text());
    TStringList fields;
    // A kind is watched when its digit occurs in the text: "1,3" gives the first and third fields,
    // and an empty text gives all. The search is for single digits, so the table may have nine
    // kinds at most.
    for (int digit = 1; const TWatchedKind& kind : FKinds)
        if (Contains(ticked, IntToStr(digit++)) || ticked.empty())
            fields.emplace_back(kind.LevelField);
    return fields;
}

TFrozenToggle::TFrozenToggle(TComponent* owner, std::string name, TMenu& parent,
                             const char* include, const char* exclude)
    : TMenuItem(owner, std::move(name), parent, include) {
    // The caption names what the next click will do. The state changes before OnToggle runs, so
    // its handler already sees the new one.
    OnClick = [=, this] {
        FIncluded = !FIncluded;
        SetCaption(FIncluded ? exclude : include);
        Dispatch(OnToggle);
    };
}

TAccountsBox::TAccountsBox(TMonitorForm* window, std::string name, TFrozenToggle& frozen)
    : TKvCheckCombo(window, std::move(name)), FFrozen(frozen) {
    // The list is filled anew first, then the choice goes back to the item for all, since accounts
    // ticked before may no longer be listed. The refresh comes last and so reads the new choice.
    frozen.OnToggle = [this, window] {
        Fill();
        SetText(GetCol(AllItem, 0));
        window->Refresh();
    };
}

void TAccountsBox::Fill() {
    TStringList items;
    OpScope().FillWorkgroups(items, FFrozen.Source());
    items.insert(items.begin(), AllItem);
    SetItems(std::move(items));
}

TGridButton::TGridButton(TMonitorForm* window, std::string name, std::string_view caption,
                         TGridCommand command)
    : TKvBitBtn(window, std::move(name), caption) {
    // The grid is looked up at the click, so one button serves whichever page is in front.
    OnClick = [=] { window->ActiveGrid().Run(command); };
}

TGridMenuItem::TGridMenuItem(TMonitorForm* window, std::string name, TMenu& parent,
                             std::string_view caption, TGridCommand command)
    : TMenuItem(window, std::move(name), parent, caption) {
    OnClick = [=] { window->ActiveGrid().Run(command); };
}

// Names and captions come in the order set-up, print, preview, save.
TGridButtons::TGridButtons(TMonitorForm* window, const TGridButtonTexts& names, TGridCommand setUp,
                           const TGridButtonTexts& captions, TGridCommand save)
    : SetUp(window, names[0], captions[0], setUp), Print(window, names[1], captions[1], gcPrint),
      Preview(window, names[2], captions[2], gcPreview), Save(window, names[3], captions[3], save) {
}

// The names come in the order set-up, preview, print, save, which is not that of TGridButtons. The
// separator takes its name from the menu, so that two menus of a window do not clash.
TGridMenuItems::TGridMenuItems(TMonitorForm* window, TMenu& parent,
                               const std::array<const char*, 4>& names, TGridCommand setUp)
    : FSeparator(window, parent.Name() + "Separator", parent, "-"),
      FSetUp(window, names[0], parent, "设置", setUp),
      FPreview(window, names[1], parent, "预览", gcPreview),
      FPrint(window, names[2], parent, "打印", gcPrint),
      FSave(window, names[3], parent, "保存", gcSave) {}

// Here the names come in the order print, preview, save, set-up.
TGridMenu::TGridMenu(TMonitorGrid& grid, std::string name,
                     const std::array<const char*, 4>& itemNames)
    : TPopupMenu(grid.Owner(), std::move(name)), FPrint(Owner(), itemNames[0], *this, "打印(&P)"),
      FPreview(Owner(), itemNames[1], *this, "预览(&V)"),
      FSave(Owner(), itemNames[2], *this, "保存(&S)..."),
      FSetUp(Owner(), itemNames[3], *this, "设置(&O)...") {
    // These items act on the grid that the menu belongs to, not on the window's active one.
    FPrint.OnClick = [&grid] { grid.Run(gcPrint); };
    FPreview.OnClick = [&grid] { grid.Run(gcPreview); };
    FSave.OnClick = [&grid] { grid.Run(gcSave); };
    FSetUp.OnClick = [&grid] { grid.Run(gcPrintSetUp); };
    grid.SetPopupMenu(*this);
}
