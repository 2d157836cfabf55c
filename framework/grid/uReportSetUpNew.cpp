/*
 * Fills the pages of a grid's set-up dialog from the grid and its stored settings, and writes them
 * back on OK. The constructor lays out the controls, loads each page and binds the events last.
 * Renames, visibility, fixed columns, colours and precisions wait in the controls and members
 * until btnOKClick saves page by page. A font goes to the grid as soon as it is picked. A reset
 * erases the stored settings and closes the dialog without saving the pages.
 */
#include "framework/grid/uReportSetUpNew.h"

#include "framework/grid/GridLayout.h"
#include "framework/grid/ReportTitle.h"
#include "framework/grid/UPersonalTitleSet.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "services/reference/Dictionaries.h"
#include "services/reference/EntrustDirections.h"
#include "services/utils/LineLists.h"

namespace {

constexpr int MaxFixedColumns = 10;

// The click handler holds the square by reference, so the square must keep its address for as long
// as it can be clicked. When the colour box returns nothing, the old colour stays.
void LetOperatorPickColor(TShape& square) {
    square.OnClick = [&square] {
        if (const auto color = AskColor(square.Color()))
            square.SetColor(*color);
    };
}

/// Items of code and name.
TStringList ValuesOf(const TColorChoice& choice) {
    TStringList items;
    // The caption decides before the dictionary number, so the number of the direction choice is
    // never looked at. Any other choice with number 0 has no values.
    if (choice.Caption == DirectionChoiceCaption)
        EntrustDirections().FillDirections(items);
    else if (choice.DictNo != 0)
        Dictionary().FillItems(choice.DictNo, items);
    return items;
}

} // namespace

// The key is read from FSetUp, not from the parameter, which has been moved from by then.
TfrmReportSetUpNew::TfrmReportSetUpNew(TComponent& owner, TdxTreeList& grid, TGridSetUp setUp)
    : TForm(owner, {"TfrmReportSetUpNew", "表格参数设置", 460, 440}), FGrid(grid),
      FSetUp(std::move(setUp)), FSettings(grid, FSetUp.Key), FColumnOrder(grid.ColumnOrder()) {
    LayOut();
    LoadBasics();
    LoadColors();
    LoadPrecisions();
    // Bound last, so that filling the controls cannot set off these handlers. The loaders
    // therefore call ShowRowColors and BuildValueList themselves.
    BindEvents();
}

void TfrmReportSetUpNew::LayOut() {
    pnlRename.SetContent(Row{"序号：", hedNo, "列名：", hedFieldName, btnConfirm});
    tsBasic.SetContent(Column{
        Row{"报表标题", hedReportTitle, btnTitel},
        Row{hclbxCols, Column{cbShowGrid, cbShowFooter, btnFont, btnModi, btnSplitSet, Stretch{}}},
        pnlRename});
    pnlRowColors.SetContent(Row{"首行色", shpSharedFirst, shpOwnFirst, "次行色", shpSharedSecond,
                                shpOwnSecond, Stretch{}});
    tsColor.SetContent(
        Column{Row{rb1, rb2, rb3, Stretch{}}, pnlRowColors,
               Group{"自定义颜色设置", Column{Row{"字段名称", hcmbFieldName}, sbxValues}}});
    tsOther.SetContent(Column{
        Row{Fields{Row{"数量精度", hedAmountPrec}, Row{"价格精度", hedPricePrec}}, Stretch{}},
        Stretch{}});
    SetContent(Column{pgcSetUp, Row{btnReset, Stretch{}, btnOK, btnCancel}});

    for (TControl* button : {&btnFont, &btnModi, &btnSplitSet})
        button->SetWidth(100);
    for (TControl* number : {&hedNo, &hedAmountPrec, &hedPricePrec})
        number->SetWidth(56);
    hcmbFieldName.SetValueWidth(0);
    btnSplitSet.SetHint("设为固定列后，该列之前的列不随滚动条拖动而变化");
    // Stays hidden until btnModiClick opens it for an item.
    pnlRename.SetVisible(false);
}

void TfrmReportSetUpNew::BindEvents() {
    btnTitel.OnClick = [this] { btnTitelClick(); };
    btnFont.OnClick = [this] { btnFontClick(); };
    btnModi.OnClick = hclbxCols.OnDblClick = [this] { btnModiClick(); };
    btnConfirm.OnClick = [this] { btnConfirmClick(); };
    btnSplitSet.OnClick = [this] { btnSplitSetClick(); };
    rb1.OnClick = rb2.OnClick = rb3.OnClick = [this] { ShowRowColors(); };
    for (TShape* square : {&shpSharedFirst, &shpSharedSecond, &shpOwnFirst, &shpOwnSecond})
        LetOperatorPickColor(*square);
    hcmbFieldName.OnChange = [this] { BuildValueList(); };
    btnOK.OnClick = [this] { btnOKClick(); };
    btnReset.OnClick = [this] { btnResetClick(); };
}

// The page "基础".

void TfrmReportSetUpNew::LoadBasics() {
    hedReportTitle.SetText(FSettings.ReadTitleFormat());
    btnTitel.SetVisible(FSetUp.OfferTitle);
    btnModi.SetEnabled(!FGrid.FieldDefs().empty());
    cbShowGrid.SetChecked(FGrid.ShowGrid());
    cbShowFooter.SetChecked(FGrid.ShowFooter());

    TStringList items;
    // Item n stands for the column FColumnOrder[n]: with the order 2, 0, 1 the first item is
    // column 2. Each item is a line with the column's tag in field 0 and its caption in field 1,
    // and the rename code reads and writes it in that form.
    for (const int column : FColumnOrder)
        items.push_back(
            MakeLine({IntToStr(FGrid.ColumnAt(column).Tag), FGrid.ColumnAt(column).Caption}));
    hclbxCols.SetItems(std::move(items));
    for (int item = 0; item < std::ssize(FColumnOrder); ++item)
        hclbxCols.SetChecked(item, FGrid.ColumnAt(FColumnOrder[item]).Visible);
}

void TfrmReportSetUpNew::btnModiClick() {
    const int item = hclbxCols.ItemIndex();
    // A double click in the list comes here too, even while the button is disabled for a grid
    // without field definitions, so the button's state has to be tested as well.
    if (item < 0 || !btnModi.Enabled())
        return;
    // Kept apart from the list's selection, which the operator may move before confirming the
    // name.
    FRenamedItem = item;
    hedNo.SetText(GetCol(hclbxCols.Items()[item], 0));
    hedFieldName.SetText(GetCol(hclbxCols.Items()[item], 1));
    pnlRename.SetVisible(true);
    hedFieldName.SetFocus();
}

void TfrmReportSetUpNew::btnConfirmClick() {
    // SaveBasics also calls this, with or without an open rename.
    if (!FRenamedItem)
        return;
    // An empty name changes neither the item nor FRenamedItem, so the rename row stays open for
    // another try.
    if (hedFieldName.GetEmpty()) {
        ShowWarning("列名不允许为空！");
        hedFieldName.SetFocus();
        return;
    }
    hclbxCols.SetItem(*FRenamedItem, MakeLine({hedNo.Text(), hedFieldName.Text()}));
    FRenamedItem.reset();
    hclbxCols.SetFocus();
    pnlRename.SetVisible(false);
}

void TfrmReportSetUpNew::btnSplitSetClick() {
    // Positions count from 0, so 0 to 9 are accepted and 10 brings the message. Without a selected
    // item the position is negative and nothing happens. The choice only takes effect in
    // SaveBasics.
    const int position = hclbxCols.ItemIndex();
    if (position >= MaxFixedColumns)
        ShowMessage("不支持设置超过10个的固定列，请重新选择");
    else if (position >= 0)
        FLastFixedPosition = position;
}

void TfrmReportSetUpNew::btnFontClick() {
    if (const auto font = AskFont(FGrid.Font()))
        FGrid.SetFont(*font);
}

void TfrmReportSetUpNew::btnTitelClick() {
    // The edit holds the format with its tokens unexpanded, and that is what the box gets and
    // returns.
    TfrmPersonalTitleSet dialog(*this, hedReportTitle.Text(), TitleFormatHelp(FSetUp.TitleParams));
    if (dialog.ShowModal() == mrOk)
        hedReportTitle.SetText(dialog.Format());
}

void TfrmReportSetUpNew::SaveBasics() {
    // Takes over a new name that was typed but not yet confirmed.
    btnConfirmClick();
    // The grid is addressed through the order read when the dialog opened, so its column indices
    // must not change while the dialog is up.
    for (int item = 0; item < std::ssize(FColumnOrder); ++item) {
        FGrid.RenameColumn(FColumnOrder[item], GetCol(hclbxCols.Items()[item], 1));
        FGrid.SetColumnVisible(FColumnOrder[item], hclbxCols.Checked(item));
    }
    // Without a choice in this session, the grid's fixed columns are left alone.
    if (FLastFixedPosition)
        FixColumns(FGrid, *FLastFixedPosition);
    UpdateBands(FGrid);
    FGrid.SetShowGrid(cbShowGrid.Checked());
    FGrid.SetShowFooter(cbShowFooter.Checked());
    FGrid.SetMyTitle(hedReportTitle.Text());
    // The grid gets the title in either case; the format is stored only for grids that offer a
    // title.
    if (FSetUp.OfferTitle)
        FSettings.WriteTitleFormat(hedReportTitle.Text());
}

// The page "颜色设置".

TfrmReportSetUpNew::TValueRow::TValueRow(TComponent* owner, int number, std::string_view item)
    : Code(GetCol(item, 0)),
      Box(owner, "CheckBox" + IntToStr(number), ReplaceAll(GetCol(item, 1), "&", "&&")),
      Square(owner, "SHAPE" + IntToStr(number), clBlack), Line(owner, "Bevel" + IntToStr(number)) {
    LetOperatorPickColor(Square);
}

void TfrmReportSetUpNew::LoadColors() {
    tsColor.SetVisible(FSetUp.ColorEnabled);
    tsColor.SetEnabled(FSetUp.ColorEnabled);

    // The names bind by position to Mode, Own and Shared. Own and Shared have the same type, so
    // swapping those members in TRowColorSettings would still compile but exchange the colours
    // here. A mode other than Plain and Own checks rb2.
    const auto [mode, own, shared] = FSettings.ReadRowColorSettings();
    (mode == TBackColorMode::Plain ? rb1
     : mode == TBackColorMode::Own ? rb3
                                   : rb2)
        .SetChecked(true);
    shpOwnFirst.SetColor(own.First);
    shpOwnSecond.SetColor(own.Second);
    shpSharedFirst.SetColor(shared.First);
    shpSharedSecond.SetColor(shared.Second);
    ShowRowColors();

    TStringList items;
    for (const TColorChoice& choice : FSetUp.ColorChoices)
        items.push_back(MakeLine({IntToStr(choice.DictNo), choice.Caption}));
    // This lookup, and the test for emptiness below, must come before items is moved into the
    // combo box. The stored field is found by its caption.
    const int stored = GetIndexByStr(items, 1, '|', FSettings.ReadValueColors().Caption);
    hcmbFieldName.SetEnabled(!items.empty());
    hcmbFieldName.SetItems(std::move(items));
    hcmbFieldName.SetItemIndex(stored);
    BuildValueList();
}

TBackColorMode TfrmReportSetUpNew::BackColorMode() const {
    // The shared colours are also the answer when no button is checked.
    if (rb1.Checked())
        return TBackColorMode::Plain;
    return rb3.Checked() ? TBackColorMode::Own : TBackColorMode::Shared;
}

void TfrmReportSetUpNew::ShowRowColors() {
    const TBackColorMode mode = BackColorMode();
    pnlRowColors.SetVisible(mode != TBackColorMode::Plain);
    SetControlsVisible({&shpSharedFirst, &shpSharedSecond}, mode == TBackColorMode::Shared);
    SetControlsVisible({&shpOwnFirst, &shpOwnSecond}, mode == TBackColorMode::Own);
}

const TColorChoice* TfrmReportSetUpNew::ChosenColorField() const {
    // Works because LoadColors adds the combo box items in the order of ColorChoices. The pointer
    // goes into FSetUp, which is constant, so it stays good as long as the dialog lives.
    const int index = hcmbFieldName.ItemIndex();
    return index < 0 ? nullptr : &FSetUp.ColorChoices[index];
}

void TfrmReportSetUpNew::BuildValueList() {
    const TColorChoice* choice = ChosenColorField();
    if (!choice)
        return;
    const TStringList values = ValuesOf(*choice);
    // ColorOf knows only the value, not the field. Without this test, the code "1" of one field
    // would show the colour stored for the code "1" of another.
    const bool stored = choice->Caption == FSettings.ReadValueColors().Caption;

    // The box gets empty content first, so that it no longer shows the controls that clear
    // destroys.
    sbxValues.SetContent(Column{});
    FValueRows.clear();
    Column list;
    for (const std::string& item : values) {
        // The size is taken before the row is added, so the control names count from 0: CheckBox0,
        // SHAPE0, Bevel0.
        TValueRow& row = FValueRows.emplace_back(this, FValueRows.size(), item);
        if (const auto color = stored ? FSettings.ColorOf(row.Code) : std::nullopt) {
            row.Box.SetChecked(true);
            row.Square.SetColor(*color);
        }
        list.Add(Row{row.Box, Stretch{}, row.Square}).Add(row.Line);
    }
    sbxValues.SetContent(list.Add(Stretch{}));
}

void TfrmReportSetUpNew::SaveColors() {
    // With no field chosen, no value colours are written. With a field chosen but no box checked,
    // the field is written with an empty colour list.
    if (const TColorChoice* choice = ChosenColorField()) {
        TValueColorSettings values{choice->Field, choice->Caption, choice->Match};
        for (const TValueRow& row : FValueRows)
            if (row.Box.Checked())
                values.Colors.push_back({row.Code, row.Square.Color()});
        FSettings.Write(values);
    }
    // Both pairs of colours are written whatever the mode, so the pair not in use is kept for a
    // later change of mode. The order must be that of the struct: Own, then Shared.
    FSettings.Write(TRowColorSettings{BackColorMode(),
                                      {shpOwnFirst.Color(), shpOwnSecond.Color()},
                                      {shpSharedFirst.Color(), shpSharedSecond.Color()}});
}

// The page "其他设置".

void TfrmReportSetUpNew::LoadPrecisions() {
    FLoadedPrecisions = FSettings.ReadPrecisions();
    hedAmountPrec.SetText(IntToStr(FLoadedPrecisions.Amount));
    hedPricePrec.SetText(IntToStr(FLoadedPrecisions.Price));
}

void TfrmReportSetUpNew::SavePrecisions() {
    const TPrecisions precisions{hedAmountPrec.GetAsInteger(), hedPricePrec.GetAsInteger()};
    // The loaded values may be the system's. Writing them back unchanged would make them the
    // grid's own, and it would no longer follow the system. Loaded as 0 and 3, only a different
    // pair such as 0 and 4 is stored.
    if (precisions == FLoadedPrecisions)
        return;
    FSettings.Write(precisions);
    ShowMessage("数量价格精度设置已经调整，刷新后即可生效。");
}

// The buttons below the pages.

void TfrmReportSetUpNew::btnOKClick() {
    // Each page is saved in a call of its own with its own message. The colours are left out when
    // their page is not offered.
    ReportFailure("设置基础参数失败", [this] { SaveBasics(); });
    if (FSetUp.ColorEnabled)
        ReportFailure("保存颜色失败", [this] { SaveColors(); });
    ReportFailure("保存其他设置失败", [this] { SavePrecisions(); });
}

void TfrmReportSetUpNew::btnResetClick() {
    if (!Confirm("是否真的要恢复表格默认界面参数？", mbOKCancel))
        return;
    FSettings.Erase(FSetUp.LayoutIndex);
    // Set only once Erase has returned, so ResetDone stays false if it raises.
    FResetDone = true;
    ShowMessage("注册表信息已清理，请退出当前菜单，重新进入。");
    // Closes without going through btnOKClick, which would store the settings again that were just
    // erased.
    Close();
}
