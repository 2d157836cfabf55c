/*
 * Runs one dialog in two layouts: five level rows for editing, or a file path for importing. The
 * constructor wires the level controls; ApplyParams() then fills FKinds and FLevel, on which the
 * handlers depend, and loads the first values. A change of kind or of ticked objects reads
 * thresholds through Store(), and FUncompared puts off the comparison of several objects until
 * cboGroup is validated. Saving goes through the store or a TThresholdChange, importing through a
 * worksheet, and either closes the dialog with mrOk once it has gone through.
 */
#include "framework/thresholds/UAlertRatioSetNew.h"

#include "framework/monitor/Intervals.h"
#include "framework/thresholds/LevelNames.h"
#include "framework/thresholds/ThresholdBlock.h"
#include "framework/thresholds/ThresholdImport.h"
#include "platform/forms/Boxes.h"
#include "platform/system/Numbers.h"
#include "platform/system/Workbook.h"
#include "services/ModuleServices.h"
#include "services/utils/Param.h"

#include <utility>

namespace {

// The names of the controls in one level's row. The array's order is the order of the levels:
// index i here, in FRatios and in FLevels means the same level.
struct TLevelControls {
    const char* Name;
    const char* Sign;
    const char* Unit;
    const char* Note;
    const char* Watched;
};

// clang-format off
constexpr TLevelControls LevelControls[] = {
    {"edtGuanZhu",   "lbl6",  "StaticText27", "StaticText9",  "chkGuanZhu"},
    {"edtYanZhongG", "lbl7",  "StaticText28", "StaticText10", "chkSeriousGuanZhu"},
    {"edtJinJie",    "lbl8",  "StaticText29", "StaticText11", "chkJinJie"},
    {"edtYanZhonJ",  "lbl9",  "StaticText30", "StaticText12", "chkSeriousJinJie"},
    {"edtCustom",    "lbl10", "StaticText31", "StaticText15", "chkKeHu"},
};
// clang-format on

constexpr int NameWidth = 80;
constexpr double RatioLimit = 10'000'000'000.01;

constexpr std::string_view IntervalHelp = "浮盈率阀值设置采用区间方式,并支持多区间监控\r\n"
                                          "例如：\r\n"
                                          "  关注:      (0,2)\r\n"
                                          "  严重关注:  (-10,0)     (20,25)\r\n"
                                          "  警戒:      (-inf,-10)  (25,inf)\r\n"
                                          "\r\n"
                                          "当浮盈率(0%≤f≤2%)时触发关注\r\n"
                                          "当浮盈率(-10%≤f≤0%)或(20%≤f≤25%)时触发严重关注\r\n"
                                          "当浮盈率(f≤-10%)或(f≥25%)时触发警戒\r\n"
                                          "(注：inf表示正无穷,-inf表示负无穷)";

// Each row takes its control names from LevelControls by index, so LevelRows() may return at most
// five rows.
std::vector<TLevelRow> RatioRows() {
    std::vector<TLevelRow> rows = LevelRows("kvedtRatio#Group");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].SignName = LevelControls[i].Sign;
        rows[i].UnitName = LevelControls[i].Unit;
        rows[i].NoteName = LevelControls[i].Note;
    }
    return rows;
}

TStringList LevelNamesOf(const TAlertKind& kind) {
    return (kind.OwnLevelNames ? ReadLevelNames() : StandardLevelNames()).Captions();
}

} // namespace

// The handlers capture this, so a level must never move once built; FLevels is a deque for that
// reason. Ratio refers to an element of FRatios, which is declared before FLevels and therefore
// outlives it.
TfrmAlertRatioSetNew::TLevel::TLevel(TComponent& form, TLevelEdit& ratio, const char* nameEdit,
                                     const char* checkBox)
    : Ratio(ratio), Name(&form, nameEdit, {.MaxLength = 10, .ReadOnly = true}),
      Watched(&form, checkBox, "启用", Ticked) {
    Name.SetWidth(NameWidth);
    Name.RemoveTabStop();
    // A threshold can be edited only while its level is ticked.
    Watched.OnClick = [this] { Ratio.Edit.SetEnabled(Watched.Checked()); };
    Name.OnExit = [this] { LockName(); };
}

// Locks the name first in either case, so that a renaming begun under one kind does not stay open
// under the next. The empty handler makes a double click do nothing for kinds with fixed names.
void TfrmAlertRatioSetNew::TLevel::AllowRenaming(bool allow) {
    Name.SetReadOnly(true);
    Name.SetHint(allow ? "双击修改阀值名称" : "");
    Name.OnDblClick = allow ? [this] { NameDblClick(); } : TNotifyEvent();
}

// The first double click opens the name for typing, the next one closes it again through
// LockName().
void TfrmAlertRatioSetNew::TLevel::NameDblClick() {
    if (Name.ReadOnly())
        Name.SetReadOnly(false);
    else
        LockName();
}

// Also runs when the focus leaves the name. An empty name is not locked: the user gets a message
// and the focus returns to the field.
void TfrmAlertRatioSetNew::TLevel::LockName() {
    if (!Name.GetEmpty())
        return Name.SetReadOnly(true);
    ShowInformation("不能为空!");
    Name.SetFocus();
}

TfrmAlertRatioSetNew::TfrmAlertRatioSetNew(TComponent& owner)
    : TForm(owner, {"TfrmAlertRatioSetNew", "预警阀值设置", 399, 280}),
      FRatios(*this, RatioRows(), {.Decimals = 4, .Min = -RatioLimit, .Max = RatioLimit}) {
    for (const TLevelControls& names : LevelControls) {
        // FLevels.size() is the index of the level about to be added: 0 on the first pass, 4 on
        // the last.
        TLevelEdit& ratio = FRatios[FLevels.size()];
        FLevels.emplace_back(*this, ratio, names.Name, names.Watched);
        // Capturing the local reference binds the handler to the element of FRatios itself, so it
        // stays valid after the loop. The kind is looked up at each change because the user can
        // switch it. CurrentKind() throws while FKinds is empty, so these handlers must not fire
        // before ApplyParams().
        ratio.Edit.OnChange = [this, &ratio] {
            if (CurrentKind().Measure == TAlertKind::TMeasure::Absolute)
                ratio.FormatToThousand();
        };
        ratio.Edit.OnValidate = [this, &ratio] { return RatioGroupValidate(ratio); };
    }
    sbtnHelp.SetHint("帮助");
    CloseImeOfControls(*this);

    sbtnHelp.OnClick = [] { ShowInformation(IntervalHelp); };
    btnSave.OnClick = [this] { btnSaveClick(); };
    hbtnPath.OnClick = [this] { hbtnPathClick(); };
    hbtnInsert.OnClick = [this] { hbtnInsertClick(); };
}

void TfrmAlertRatioSetNew::ApplyParams(const TParam& params) {
    // A parameter that is not a number counts as 0.
    const auto number = [&](const char* name) { return StrToIntDef(params.GetValue(name), 0); };

    FKinds = AlertKindsIn(params.GetValue("vc_obj_show"));
    cboKey.SetItems(KindItems(FKinds));
    // FKinds must hold at least one kind, as cboKeyChange() below asks for the current one.
    cboKey.SetItemIndex(0);

    // Only the address is kept, so the level has to outlive the form.
    FLevel = &ThresholdLevelOf(number("l_level"));
    Label12.SetCaption(FLevel->Caption);
    StaticText16.SetCaption(NoChoiceNote(FLevel->Owner));
    SetControlsVisible({&Label12, &cboGroup, &StaticText16}, FLevel->HasObjects());
    if (FLevel->HasObjects())
        FLevel->Fill(cboGroup.EditItems(),
                     FLevel->Source({.GroupStatus = number("l_group_status"),
                                     .ProjectStatus = number("l_project_status"),
                                     .BranchStatus = number("l_branch_status")}));
    else
        cboGroup.InsertItem(0, "全部");

    FAction = static_cast<TAction>(number("l_action_in"));
    // A modification is tied to the kind and object it was opened for, so both boxes are locked.
    if (FAction == TAction::Modify) {
        cboGroup.SetText(params.GetValue("l_id"));
        SetControlsEnabled({&cboKey, &cboGroup}, false);
    }
    if (FAction == TAction::Import) {
        SetCaption(FLevel->ImportCaption);
        SetClientSize(399, 161);
        hbtnInsert.MakeDefault();
    }
    SetContent(FAction == TAction::Import ? ImportLayout() : EditingLayout());

    FSign = number("l_sign") != 0 ? "<" : ">";
    // The boxes get their handlers only now, so filling them above cannot run code that needs
    // FLevel, FAction or FSign. The direct call then does the first load.
    cboKey.OnChange = [this] { cboKeyChange(); };
    cboGroup.OnChange = [this] { cboGroupChange(); };
    cboGroup.OnValidate = [this] { return cboGroupValidate(); };
    cboKeyChange();
}

TLayout TfrmAlertRatioSetNew::EditingLayout() {
    Fields levels;
    for (TLevel& level : FLevels) {
        TLevelEdit& ratio = level.Ratio;
        levels.Add(Row{level.Name, ratio.Sign, ratio.Edit, ratio.Unit, ratio.Note, level.Watched});
    }
    return Column{
        Fields{Row{"预警对象", Row{cboKey, sbtnHelp}}, Row{Label12, cboGroup}, StaticText16},
        Group{"预警阀值", levels},
        Stretch{},
        Row{Stretch{}, btnSave, btnCancel},
    };
}

// Has no box for objects: ImportThresholds() is given just the sheet, the kind and the level.
TLayout TfrmAlertRatioSetNew::ImportLayout() {
    return Column{
        Fields{Row{"预警对象", Row{cboKey, sbtnHelp}}, Row{lblPath, Row{edtPath, hbtnPath}}},
        Stretch{},
        Row{Stretch{}, hbtnInsert, btnCancel},
    };
}

// Built afresh on each call, so it follows the kind chosen at that moment.
TThresholdStore TfrmAlertRatioSetNew::Store() const {
    return {.Kind = CurrentKind().Key,
            .Owner = FLevel->Owner,
            .Intervals = CurrentKind().HasIntervals()};
}

TThresholdOperation TfrmAlertRatioSetNew::Operation() const {
    return FAction == TAction::Add ? TThresholdOperation::Add : TThresholdOperation::Modify;
}

void TfrmAlertRatioSetNew::cboKeyChange() {
    const TAlertKind& kind = CurrentKind();
    sbtnHelp.SetVisible(kind.HasIntervals());
    // The import layout has no level rows, so only the help button depends on the kind there.
    if (FAction == TAction::Import)
        return;

    const TStringList names = LevelNamesOf(kind);
    for (std::size_t i = 0; i < FLevels.size(); ++i) {
        TLevel& level = FLevels[i];
        level.Name.SetText(names[i]);
        level.AllowRenaming(kind.OwnLevelNames);
        level.Watched.SetVisible(kind.Switchable);

        TLevelEdit& ratio = level.Ratio;
        // A kind's own sign wins; FSign, set from "l_sign", serves the others. Interval kinds show
        // no sign, as their text holds both bounds.
        ratio.Sign.SetCaption(kind.Sign ? kind.Sign : FSign);
        ratio.Sign.SetVisible(!kind.HasIntervals());
        // Intervals are typed as text, such as "(-10,0)", and may be left empty; other kinds take
        // a number.
        ratio.Edit.SetKind(kind.HasIntervals() ? heString : heNumeric);
        ratio.Edit.SetAllowEmpty(kind.HasIntervals());
        ratio.SetDecimals(kind.Decimals);
        ratio.Unit.SetVisible(kind.Measure != TAlertKind::TMeasure::Absolute);
    }
    // The edits have their new format by now, so the values can be loaded. With several objects
    // ticked, the set of id 0 is shown until cboGroupValidate() has compared theirs.
    const TStringList ids = ThresholdIds(cboGroup.Text());
    FUncompared = ids.size() > 1;
    AssignRatio(FUncompared ? "0" : ids.front());
}

// Ticking several objects only resets the rows, so the store is not asked at every tick. A single
// object is loaded at once.
void TfrmAlertRatioSetNew::cboGroupChange() {
    const TStringList ids = ThresholdIds(cboGroup.Text());
    FUncompared = ids.size() > 1;
    if (FUncompared)
        ResetRatios();
    else
        AssignRatio(ids.front());
}

bool TfrmAlertRatioSetNew::cboGroupValidate() {
    // The exchange clears the flag, so the sets are compared once per change of ticks; a second
    // validation without a change passes straight through.
    if (!std::exchange(FUncompared, false))
        return true;
    bool same = false;
    ReportFailure({}, [&] { same = Store().IsSameRation(cboGroup.Text()); });
    if (same) {
        // All the sets are equal, so the first object's stands for the rest.
        AssignRatio(ThresholdIds(cboGroup.Text()).front());
    } else {
        ReportDifferentSets(PerObject(AccountLevel));
        FRatios.ShowZeros();
    }
    return true;
}

// Ticks every level too, which is the state that kinds without switches keep.
void TfrmAlertRatioSetNew::ResetRatios() {
    for (TLevel& level : FLevels) {
        level.Ratio.Reset();
        level.Watched.SetChecked(true);
    }
}

// Resets first, so no values of the previous object or kind remain if the read fails.
void TfrmAlertRatioSetNew::AssignRatio(std::string_view id) {
    ResetRatios();
    ReportFailure({}, [&] {
        const auto set = Store().ReadSwitched(id);
        FRatios.Show(set.Thresholds);
        if (CurrentKind().Switchable)
            for (std::size_t i = 0; i < set.Enabled.size(); ++i)
                FLevels[i].Watched.SetChecked(set.Enabled[i]);
    });
}

// For plain numbers a zero puts the row back to its reset state and nothing is refused. Interval
// text must pass CheckIntervals() before it is shown in the note.
bool TfrmAlertRatioSetNew::RatioGroupValidate(TLevelEdit& ratio) {
    if (!CurrentKind().HasIntervals()) {
        if (ratio.Edit.GetAsFloat() == 0)
            ratio.Reset();
        return true;
    }
    if (!CheckIntervals(ratio.Value()))
        return false;
    ratio.ShowNote(ratio.Value());
    return true;
}

void TfrmAlertRatioSetNew::btnSaveClick() {
    // Saving starts only after a yes. A failed save leaves the dialog open with what was typed.
    if (!Confirm("是否确认保存预警阀值设置？") || !SaveRatios())
        return;
    // Names may have been changed by the save, so the shared copy is read again afterwards.
    DictLevelNames = ReadLevelNames();
    ShowInformation(AwaitsReview(Operation(), CurrentKind().Key)
                        ? "阀值设置已经提交,正在等待复核审批！"
                        : ThresholdsSaved);
    Close(mrOk);
}

bool TfrmAlertRatioSetNew::SaveRatios() {
    // Interval text goes to the store as it stands, whereas the change built below carries each
    // threshold as a number.
    if (CurrentKind().HasIntervals() && FLevel->HasObjects())
        return Store().Write(cboGroup.Text(), FRatios.Values(), TBatching::PerIdTryingAll);

    TThresholdChange change{Operation(), CurrentKind().Key, *FLevel, cboGroup.Text()};
    for (std::size_t i = 0; i < FLevels.size(); ++i)
        change.Settings[i] = {.Threshold = StrToFloatDef(FLevels[i].Ratio.Value(), 0),
                              .Enabled = FLevels[i].Watched.Checked(),
                              .Name = FLevels[i].Name.Text()};
    // A failure in Send() makes this false, which keeps btnSaveClick() from announcing success.
    return ReportFailure({}, [&] { change.Send(); });
}

void TfrmAlertRatioSetNew::hbtnPathClick() {
    if (const auto path = AskOpenFile("EXCEL文件|*.xls", edtPath.Text()))
        edtPath.SetText(*path);
}

void TfrmAlertRatioSetNew::hbtnInsertClick() {
    const std::string path = Trim(edtPath.Text());
    if (path.empty())
        return ShowError("导入路径不能为空！");
    // Optional so that the sheet can be opened inside the try block and still be used after it.
    std::optional<TWorksheet> sheet;
    try {
        sheet.emplace(path);
    } catch (const Exception&) {
        return ShowError("打开文件失败:" + path);
    }

    TImportedThresholds imported;
    if (!ReportFailure("导入预警阀值出错！",
                       [&] { imported = ImportThresholds(*sheet, CurrentKind(), *FLevel); }))
        return;
    // This does not end the import: the result for the remaining rows is still reported below.
    if (!imported.Unknown.empty())
        ShowWarning(Concat("以下", FLevel->Caption, "在系统中不存在，请检查导入文件！\n\r\n\r",
                           Join(imported.Unknown, "|")));
    // An empty object cell stopped the import. With Saved 12, BlankRow 14 and LeftOut 15 and 16,
    // the message gives 12 saved, row 14 as empty and "15、16" as not imported.
    if (!imported.LeftOut.empty()) {
        TStringList rows;
        for (const int row : imported.LeftOut)
            rows.push_back(IntToStr(row));
        ShowWarning(Concat("预警阀值导入完成，成功导入", IntToStr(imported.Saved), "条；第",
                           IntToStr(imported.BlankRow), "行", FLevel->Caption,
                           "为空，导入到此为止，第", Join(rows, "、"), "行未导入！"));
    } else if (imported.Saved == 0) {
        ShowWarning("预警阀值导入失败，请检查导入文件格式！");
    } else {
        ShowInformation(Concat("预警阀值导入完成，成功导入", IntToStr(imported.Saved), "条！"));
    }
    Close(mrOk);
}
