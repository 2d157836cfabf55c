/*
 * Gives the grid tests a window with one wrapped grid, sample holdings, and the registry keys that
 * the window's settings and layout are stored under.
 */
#pragma once

#include "framework/grid/ClassDxTree.h"
#include "tests/support/GridSteps.h"
#include "tests/support/HostTest.h"

// The cells of each row stand in the order of the names.
inline TReply ReplyOf(const TStringList& names, const std::vector<TStringList>& rows = {}) {
    return TReply(ReplyRows(names, rows).Data);
}

/// A window with one wrapped grid, made as a monitor makes it.
class TfrmBook : public TForm {
public:
    static constexpr int MenuId = 641;

    // Tests that use Settings() either pass a key here or call Load first.
    explicit TfrmBook(const TColumns& columns, std::string key = {})
        : TForm(Application(), {"TfrmBook", "持仓", 700, 300}), Wrapper(Grid, std::move(key)) {
        SetContent(Column{Grid});
        Grid.SetShowFooter(true);
        Wrapper.AddColumns(columns);
        // The raw twins are made from the columns already present, so this must follow AddColumns.
        Wrapper.AddRawColumns();
        Show();
    }

    void Load(int columnsVersion = 1) { Wrapper.LoadLayout(*this, MenuId, columnsVersion); }
    void Save() { Wrapper.SaveLayout(*this, MenuId); }

    TdxTreeList Grid{this, "dxlBook", "持仓(vc_config_branch_name)报表"};
    // Declared after the grid it refers to, so that it is built later and destroyed earlier.
    TClassDxTree Wrapper;
};

class WrapperTest : public HostTest {
protected:
    // Both keys are built from RegistryRoot at each call, so they follow a test that changes it.
    // The layout key ends in MenuId and the settings key does not.
    static TRegistryKey SettingsKey() { return TRegistryKey(RegistryRoot + "frmBook\\dxlBook"); }
    static TRegistryKey LayoutKey() { return TRegistryKey(RegistryRoot + "frmBook\\dxlBook641"); }

    const TColumns Holdings{
        {"vc_stock_code", "代码"},
        {"vc_stock_name", "名称"},
        {"en_price", "价格", 80, Price},
        {"color", "等级"},
    };
    // The prices cover a gain, a loss, zero and a thousand, and the level 12 shares its first
    // character with 1.
    const TReply HoldingRows = ReplyOf({"vc_stock_code", "vc_stock_name", "en_price", "color"},
                                       {{"600000", "甲", "7.5", "1"},
                                        {"600001", "乙", "-3.5", "2"},
                                        {"600002", "丙", "0", "12"},
                                        {"600003", "丁", "1234.5", "3"}});
};
