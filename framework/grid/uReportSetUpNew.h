/*
 * Declares the set-up dialog of one grid and the data its opener hands over. The dialog works on
 * the opener's grid by reference but keeps its own copy of the set-up. The order of the members
 * counts: FSetUp must come before FSettings, which is built from its key, and pgcSetUp before the
 * sheets that take it.
 */
#pragma once

#include "framework/grid/GridSettings.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/kvgear/Kvctrls.h"
#include "services/utils/Param.h"

#include <deque>

/// What the set-up dialog must know of a grid's wrapper.
struct TGridSetUp {
    // Selects the stored settings that the dialog reads, writes and erases.
    std::string Key;
    // Used only by a reset, which erases this layout too.
    int LayoutIndex = 0;
    // When false, the colour page is hidden and OK saves no colours.
    bool ColorEnabled = true;
    // Their order is that of the combo box items, whose index is used to find the choice.
    std::vector<TColorChoice> ColorChoices;
    // Shows the button for editing the title and has OK store the format.
    bool OfferTitle = false;
    TParam TitleParams;
};

/// The operator's set-up of one grid: columns, font, title, colours and precisions.
class TfrmReportSetUpNew : public TForm {
public:
    // The grid must outlive the dialog, which keeps a reference to it.
    TfrmReportSetUpNew(TComponent& owner, TdxTreeList& grid, TGridSetUp setUp);

    /// Whether the grid's stored settings were erased.
    bool ResetDone() const { return FResetDone; }

private:
    /// One value of the chosen colour field.
    struct TValueRow {
        // The item is a line of code and name. An "&" in the name is doubled so that the check box
        // shows it instead of underlining the next letter: "A&B" becomes "A&&B".
        TValueRow(TComponent* owner, int number, std::string_view item);

        // The value under which the row's colour is looked up and stored.
        std::string Code;
        TCheckBox Box;
        TShape Square;
        TBevel Line;
    };

    void LayOut();
    void BindEvents();

    void LoadBasics();
    void btnModiClick();
    void btnConfirmClick();
    void btnSplitSetClick();
    void btnFontClick();
    void btnTitelClick();
    void SaveBasics();

    void LoadColors();
    TBackColorMode BackColorMode() const;
    void ShowRowColors();
    const TColorChoice* ChosenColorField() const;
    void BuildValueList();
    void SaveColors();

    void LoadPrecisions();
    void SavePrecisions();

    void btnOKClick();
    void btnResetClick();

    TdxTreeList& FGrid;
    const TGridSetUp FSetUp;
    const TGridSettings FSettings;
    /// The grid's column behind each item of the column list.
    const std::vector<int> FColumnOrder;
    /// The item that the rename row was opened for.
    std::optional<int> FRenamedItem;
    // A position in the column list, counted from 0; empty until the operator picks one.
    std::optional<int> FLastFixedPosition;
    // What SavePrecisions compares with, to write only real changes.
    TPrecisions FLoadedPrecisions;
    bool FResetDone = false;

    TPageControl pgcSetUp{this, "pgcSetUp"};

    TTabSheet tsBasic{this, "tsBasic", pgcSetUp, "基础"};
    TKvEdit hedReportTitle{this, "hedReportTitle", {.Caption = "报表标题"}};
    TKvBitBtn btnTitel{this, "btnTitel", "自定义标题"};
    TKvCheckListBox hclbxCols{this, "hclbxCols"};
    TCheckBox cbShowGrid{this, "cbShowGrid", "显示表格"};
    TCheckBox cbShowFooter{this, "cbShowFooter", "显示脚注"};
    TSpeedButton btnFont{this, "btnFont", "表格字体修改"};
    TSpeedButton btnModi{this, "btnModi", "列名修改"};
    TSpeedButton btnSplitSet{this, "btnSplitSet", "设为固定列"};
    TPanel pnlRename{this, "pnlRename"};
    TKvEdit hedNo{this, "hedNo", {.ReadOnly = true}};
    TKvEdit hedFieldName{this, "hedFieldName"};
    TKvBitBtn btnConfirm{this, "btnConfirm", "确定"};

    TTabSheet tsColor{this, "tsColor", pgcSetUp, "颜色设置"};
    TRadioButton rb1{this, "rb1", "无间隔色"};
    TRadioButton rb2{this, "rb2", "系统默认间隔色"};
    TRadioButton rb3{this, "rb3", "个性间隔色"};
    TPanel pnlRowColors{this, "pnlRowColors"};
    TShape shpSharedFirst{this, "shpSharedFirst"};
    TShape shpSharedSecond{this, "shpSharedSecond"};
    TShape shpOwnFirst{this, "shpOwnFirst"};
    TShape shpOwnSecond{this, "shpOwnSecond"};
    TKvComboBox hcmbFieldName{this, "hcmbFieldName"};
    TScrollBox sbxValues{this, "sbxValues"};
    // A deque, since adding at its end leaves the existing rows in place. The click handlers refer
    // to the squares, and a vector would move them as it grows.
    std::deque<TValueRow> FValueRows;

    TTabSheet tsOther{this, "tsOther", pgcSetUp, "其他设置"};
    TKvEdit hedAmountPrec{
        this,
        "hedAmountPrec",
        {.Kind = heNumeric, .Caption = "数量精度", .Min = 0, .Max = 2, .NumericPrec = 0}};
    TKvEdit hedPricePrec{
        this, "hedPricePrec", {.Kind = heInteger, .Caption = "价格精度", .Min = 0, .Max = 12}};

    TKvBitBtn btnReset{this, "btnReset", "恢复默认"};
    TKvBitBtn btnOK{this, "btnOK", "确定", bkOK};
    TKvBitBtn btnCancel{this, "btnCancel", "取消", bkCancel};
};
