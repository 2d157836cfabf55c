/*
 * Provides a window that holds one grid, and a fixture that opens it empty and fills it with
 * either a small list of holdings or a wide banded table. The figures are computed without chance,
 * so the same row count gives the same lines.
 */
#pragma once

#include "platform/forms/Buttons.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"
#include "tests/support/GridSteps.h"
#include "tests/support/UiTest.h"

class TfrmGrid : public TForm {
public:
    explicit TfrmGrid(TComponent& owner, TFormStyle style = fsMDIChild)
        : TForm(owner, {"TfrmGrid", "表格", 700, 360}, style) {
        btnSave.OnClick = [this] { Saved = Grid.Lines(); };
        SetContent(Column{Grid, Row{btnSave, btnCancel, Stretch{}}});
    }

    TdxTreeList Grid{this, "dxlGrid", "持仓预警"};
    TButton btnSave{this, "btnSave", "保存", bkDefault};
    TButton btnCancel{this, "btnCancel", "取消", bkCancel};
    TStringList Saved;
};

/// A window with an empty grid.
class GridFixture : public UiTest {
protected:
    static void AddColumns(TdxTreeList& grid, const TStringList& captions) {
        for (const std::string& caption : captions)
            grid.AddColumn({caption});
    }

    /// Code, name and amount; a row with a loss is red.
    void FillHoldings() {
        AddColumns(Grid, {"代码", "名称"});
        Grid.AddColumn({.Caption = "盈亏", .Alignment = taRightJustify});
        Grid.AddMyItems({"600000|浦发|1,200.50|", "000300|沪深|-30.00|", "600519|茅台|900.00|"});
        // Reads column 2 for whatever cell is drawn, so the minus of -30.00 reddens the whole row.
        Grid.OnCustomDrawCell = [this](TCellPaint& cell) {
            if (Grid.GetDisplayValue(cell.Row, 2).starts_with('-'))
                cell.Font.Color = clRed;
        };
    }

    /// Two fixed columns and 25 of figures in five captioned bands, with totals.
    void FillWide(int rows) {
        AddColumns(Grid, {"代码", "名称"});
        Grid.SetBand(0, {.FixedLeft = true});
        // Band 0 keeps the code and name; figure i goes to band i / 5 + 1, so 0 to 4 fall in band
        // 1 and 24 in band 5.
        for (int i = 0; i < 25; ++i) {
            Grid.AddColumn(
                {"比例" + IntToStr(i), 60, 0, i / 5 + 1, taRightJustify, taRightJustify});
            Grid.SetBand(i / 5 + 1, {"分组" + IntToStr(i / 5)});
        }
        Grid.AddMyItems(WideLines(rows));
        Grid.SetShowFooter(true);
        Grid.OnCustomDrawFooter = [](int column) { return "合计" + IntToStr(column); };
        Grid.OnCustomDrawCell = [](TCellPaint& cell) {
            cell.Font.Color = std::array{clBlack, clRed, clOlive, clBlue, clFuchsia}[cell.Row % 5];
        };
    }

    static TStringList WideLines(int rows) {
        TStringList figures;
        // 7919 shares no factor with 1000, so the products run through 0 to 999 once each, mixed;
        // i = 1 gives 919 and 25,195.99.
        for (int i = 0; i < 1000; ++i)
            figures.push_back(FormatFixed(i * 7919 % 1000 * 37.21 - 9000, 2, TThousands::Commas));
        TStringList lines(rows);
        for (int row = 0; row < rows; ++row) {
            // The added million pads the code to six digits: row 7 gives 000007.
            lines[row] = Concat(IntToStr(1000000 + row).substr(1), "|证券", IntToStr(row), "|");
            // 24 * 41 is 984, so the 25 figures of a row come from different places in the list.
            for (int i = 0; i < 25; ++i)
                (lines[row] += figures[(row + i * 41) % 1000]) += '|';
        }
        return lines;
    }

    TfrmGrid& Window = Application().CreateForm<TfrmGrid>();
    // Bound through Window, so the two must stay in this order.
    TdxTreeList& Grid = Window.Grid;
};
