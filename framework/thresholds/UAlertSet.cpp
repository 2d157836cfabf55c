/*
 * Runs the modal list in which thresholds are maintained. The two boxes choose a kind and an
 * object, and QueryThresholds() turns them into one SQL statement whose result fills the grid.
 * Adding, modifying and importing go through ShowEditor(), which passes its settings on as text
 * parameters; deleting sends one TThresholdChange per row. Both query again afterwards. The global
 * CurrentAlertKinds decides the column captions, so it must be set before the form is constructed.
 */
#include "framework/thresholds/UAlertSet.h"

#include "framework/grid/Selection.h"
#include "framework/thresholds/LevelNames.h"
#include "platform/forms/Application.h"
#include "platform/forms/Boxes.h"
#include "platform/system/Numbers.h"
#include "services/server/Sql.h"
#include "services/utils/Param.h"

#include <algorithm>

namespace {

/// The monitors whose figures alarm by falling: profits, assets, net values and cover ratios.
constexpr int FallingFigureMenus[] = {641, 642, 673, 678, 682, 690};

TColumns ThresholdColumns(const TThresholdLevel& level) {
    // The caller's list is looked up inside the constant: "43," becomes ",43," and is found, "42,"
    // is not. An empty list is ruled out first, since a lone comma would match.
    const bool ownNames =
        !CurrentAlertKinds.empty() && Contains(",41,43,", "," + CurrentAlertKinds);
    TColumns columns{{"l_id", level.Caption, 60, AsReceived, {.Visible = level.HasObjects()}}};
    for (const std::string& name : (ownNames ? ReadLevelNames() : StandardLevelNames()).Captions())
        columns.push_back({"en_ratio" + IntToStr(std::ssize(columns)), name, 80});
    return columns;
}

} // namespace

void ShowAlertSet(const TAlertSetOptions& options) {
    TFrmAlertSet(Application(), options).ShowModal();
}

void ShowAlertSetWithOwnNames(const TAlertSetOptions& options) {
    // The destructor clears the global however the function is left, by an exception too, so the
    // next plain ShowAlertSet() does not pick up these names.
    struct TForgetKinds {
        ~TForgetKinds() { CurrentAlertKinds.clear(); }
    } const afterwards;
    CurrentAlertKinds = options.KindList;
    ShowAlertSet(options);
}

// FOptions is declared before FLevel and FKinds and so is initialised first; both are computed
// from it.
TFrmAlertSet::TFrmAlertSet(TComponent& owner, TAlertSetOptions options)
    : TForm(owner, {"TFrmAlertSet", "预警阀值维护", 461, 310}), FOptions(std::move(options)),
      FLevel(ThresholdLevelOf(FOptions.LevelType)), FKinds(AlertKindsIn(FOptions.KindList)),
      FGrid(dxtlAlertSet) {
    FGrid.AddColumns(ThresholdColumns(FLevel));
    SetContent(Column{
        Row{"预警对象", hcmbObj, lblLevel, hcmbLevel},
        dxtlAlertSet,
        Row{hbtnAdd, hbtnModi, hbtnDel, hbtnInput, Stretch{}, btnOK},
    });
    dxtlAlertSet.SetMultiSelect(true);
    dxtlAlertSet.SqueezeColumns();
    dxtlAlertSet.SetPopupMenu(pmGrid);

    hcmbObj.OnChange = hcmbLevel.OnChange = [this] { QueryThresholds(); };
    hbtnAdd.OnClick = [this] { ShowEditor(TAction::Add, FOptions.KindList); };
    hbtnModi.OnClick = dxtlAlertSet.OnDblClick = [this] { hbtnModiClick(); };
    hbtnDel.OnClick = [this] { hbtnDelClick(); };
    hbtnInput.OnClick = [this] { ShowEditor(TAction::Import, FOptions.KindList); };
    miSave.OnClick = [this] { dxtlAlertSet.SaveAllToFile(); };
}

void TFrmAlertSet::FormShow() {
    hcmbObj.SetItems(KindItems(FKinds));
    hcmbObj.SetItemIndex(0);
    // Without a kind there is nothing to add or import for.
    SetControlsEnabled({&hbtnAdd, &hbtnInput}, !FKinds.empty());

    lblLevel.SetCaption(FLevel.Caption);
    SetControlsVisible({&lblLevel, &hcmbLevel}, FLevel.HasObjects());
    if (FLevel.HasObjects())
        FLevel.Fill(hcmbLevel.EditItems(), FLevel.Source(FOptions));
    // Inserted after the filling, so that the entry for all objects comes first and is the one
    // selected at the start.
    hcmbLevel.InsertItem(0, "全部");
    hcmbLevel.SetItemIndex(0);

    QueryThresholds();
}

void TFrmAlertSet::QueryThresholds() {
    if (FKinds.empty())
        return;
    ReportFailure({}, [this] {
        const TAlertKind& kind = FKinds.at(hcmbObj.ItemIndex());
        FGrid.FillGrid(CallSql(ThresholdsSql(kind, hcmbLevel.GetAsInteger())));
        // Reached only when the query and the filling went through. After an exception both fields
        // still describe the rows on show, and the boxes are set back to them below.
        FListedKind = hcmbObj.ItemIndex();
        FListedObject = hcmbLevel.ItemIndex();
    });
    // After a failure the old rows stay, and must not be taken for another kind's and deleted.
    hcmbObj.SetItemIndex(FListedKind);
    hcmbLevel.SetItemIndex(FListedObject);
}

// Gives one row per object with the five levels side by side. Numeric kinds are pivoted by sums:
// with 0.5 stored for level 1 and 0.8 for level 2, each sum picks up its own level's value and
// adds 0 for the others. A level without a record shows 0. Interval kinds hold text, which cannot
// be summed, so each level is fetched by a subquery tied to the outer row through the alias a.
std::string TFrmAlertSet::ThresholdsSql(const TAlertKind& kind, int objectId) const {
    const std::string id = FLevel.HasObjects() ? FLevel.Owner.IdField : "0";
    const std::string key = IntToStr(kind.Key);

    std::string sql = Concat("SELECT ", id, " as l_id");
    for (const int level : FiveLevels) {
        const std::string value = IntToStr(level);
        sql += kind.HasIntervals()
                   ? Concat(", (select vc_ratio from kvdatrun2..alertset where l_value=", value,
                            " and l_key=", key, " and ", id, "=a.", id, ")")
                   : Concat(", convert(varchar, sum(case when l_value=", value,
                            " then en_ratio else 0 end))");
        sql += " AS en_ratio" + value;
    }
    sql += Concat(" FROM kvdatrun2..alertset", kind.HasIntervals() ? " a" : "",
                  " WHERE l_key = ", key);
    // An id of 0 stands for no particular object; the list is then limited to the objects within
    // the level's scope.
    if (objectId != 0)
        sql += Concat(" and ", id, " = ", IntToStr(objectId));
    else if (FLevel.HasObjects())
        sql += Concat(" and ", id, " >= 0 and (", FLevel.ScopeSql(FLevel.Source(FOptions)), ")");
    // Grouping by all the owner columns keeps the sums of different owners apart.
    return sql + " GROUP BY l_branch_id, l_project_id, l_workgroup_id, l_assetgroup_id, l_key ";
}

std::string TFrmAlertSet::IdOfRow(int row) const {
    return IntToStr(ReplyInt(dxtlAlertSet.GetFieldByName(dxtlAlertSet.Lines()[row], "l_id")));
}

void TFrmAlertSet::ShowEditor(TAction action, std::string_view kindList, std::string_view id) {
    // Either the caller's option or its menu id asks for "<". Menu 673, for example, is in the
    // list, so "l_sign" becomes "1" and kinds without their own sign show "<".
    const bool less =
        FOptions.LessSign || std::ranges::count(FallingFigureMenus, FOptions.CallerMenuId) > 0;
    TParam params;
    // The names must match those that ApplyParams() reads, where a number that is absent counts as
    // 0.
    params.SetValue("l_action_in", IntToStr(static_cast<int>(action)));
    params.SetValue("vc_obj_show", kindList);
    params.SetValue("l_level", IntToStr(FOptions.LevelType));
    params.SetValue("l_id", id);
    params.SetValue("l_group_status", IntToStr(FOptions.GroupStatus));
    params.SetValue("l_project_status", IntToStr(FOptions.ProjectStatus));
    params.SetValue("l_branch_status", IntToStr(FOptions.BranchStatus));
    params.SetValue("l_sign", less ? "1" : "0");

    TfrmAlertRatioSetNew editor(Application());
    editor.ApplyParams(params);
    editor.ShowModal();
    // Also after a failure or a cancel: an import may have saved rows before it stopped.
    QueryThresholds();
}

void TFrmAlertSet::hbtnModiClick() {
    if (!RequireSelection(dxtlAlertSet))
        return;
    const std::vector<int> rows = dxtlAlertSet.SelectedRows();
    if (rows.size() != 1)
        return ShowInformation(SelectOneRow);
    // The list passed on holds only the kind of the listed rows, in the comma-terminated form, so
    // the editor opens on that kind.
    ShowEditor(TAction::Modify, hcmbObj.GetAsString() + ",", IdOfRow(rows.front()));
}

void TFrmAlertSet::hbtnDelClick() {
    if (!RequireSelection(dxtlAlertSet) || !Confirm("真的要删除选中的预警阀值设置吗？"))
        return;

    // The row indexes stay valid throughout the loop, because the grid is filled again only after
    // it.
    const std::vector<int> rows = dxtlAlertSet.SelectedRows();
    const int kind = hcmbObj.GetAsInteger();
    // Goes from the last row to the first and stops at the first failure. With rows 2, 5 and 7
    // selected and 5 failing, 7 is deleted, 2 is not tried and no success is announced.
    const bool deleted = std::all_of(rows.rbegin(), rows.rend(), [&](int row) {
        return ReportFailure({}, [&] { DeleteThreshold(kind, IdOfRow(row)); });
    });
    if (deleted)
        ShowInformation(AwaitsReview(TThresholdOperation::Delete, kind)
                            ? "删除预警阀值设置已经提交,正在等待复核审批！"
                            : "删除预警阀值设置成功！");
    // The rows deleted before a failure are gone: the list shows what is stored.
    QueryThresholds();
}

// Lets a failure of Send() through to the caller, which reports it and stops there.
void TFrmAlertSet::DeleteThreshold(int kind, std::string id) const {
    TThresholdChange{TThresholdOperation::Delete, kind, FLevel, std::move(id)}.Send();
}
