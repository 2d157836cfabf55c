/*
 * Drives the set-up dialog of a grid as an operator would, and checks what it changes at once and
 * what a reopened window still shows. The fixture holds one TfrmBook at a time. SetUpGrid opens
 * the dialog, does the test's work in it and presses a button, and Reopen saves the window and
 * builds a new one from the registry. Message boxes are gathered along the way and checked
 * afterwards, in the order in which they came.
 */
#include "platform/kvgear/Kvctrls.h"
#include "platform/system/IniFile.h"
#include "services/ModuleServices.h"
#include "tests/framework/grid/WrapperTest.h"
#include "tests/support/BoxSteps.h"

#include <filesystem>

namespace {

class ReportSetUpTest : public WrapperTest {
protected:
    // The first call finds no window to save, so each test begins with a window loaded from the
    // state it was given.
    ReportSetUpTest() { Reopen(); }

    void Reopen(const TColumns& columns) {
        // Saving has to come before emplace, which destroys the old window. The new one then loads
        // what the old one wrote.
        if (Book)
            Book->Save();
        Book.emplace(columns);
        // The colour choice is made known before Load, and the dialog later offers it by this
        // caption.
        Book->Wrapper.AddColorChoice({100114, "股票止损预警等级", "color"});
        Book->Load();
        Book->Wrapper.FillGrid(HoldingRows);
    }
    void Reopen() { Reopen(Holdings); }

    /// Does the work in the dialog, and then presses the button.
    void SetUpGrid(const std::function<void(TForm&)>& work, std::string_view button = "btnOK") {
        InDialog([&] { Book->Wrapper.ShowSetUp(); },
                 [&](TForm& dialog) {
                     work(dialog);
                     Click(dialog, button);
                 });
    }

    std::optional<TfrmBook> Book;
};

} // namespace

TEST_F(ReportSetUpTest, RenamesHidesAndFixesTheRightColumnsAfterAMove) {
    // After the drag the dialog lists columns in their shown order, so item 0 is the column made
    // at index 2. The positions used below are items, while ColumnAt still counts as the columns
    // were made.
    DragColumn(Book->Grid, 2, 0);
    ASSERT_THAT(ShownCaptions(Book->Grid), ElementsAre("价格", "代码", "名称", "等级"));
    SetUpGrid([](TForm& dialog) {
        ToggleItem(dialog, "hclbxCols", 2);
        ClickItem(dialog, "hclbxCols", 0);
        Click(dialog, "btnSplitSet");
        Click(dialog, "btnModi");
        // The number is that of the column as it was made, index 2 plus 1, and not its place in
        // the list.
        EXPECT_EQ(Find<TEdit>(dialog, "hedNo").Text(), "3");
        Type(dialog, "hedFieldName", "现|价");
        // The open rename stays with its column, and OK confirms it.
        ClickItem(dialog, "hclbxCols", 3);
        Click(dialog, "cbShowFooter");
    });
    // The first pass checks the window the dialog worked on, and the second a window built from
    // the registry. The separator in 现|价 must survive being stored.
    for (int opening = 0; opening < 2; ++opening, Reopen()) {
        EXPECT_THAT(ShownCaptions(Book->Grid), ElementsAre("现|价", "代码", "等级"));
        EXPECT_THAT(ShownRow(Book->Grid, 0), ElementsAre("7.500", "600000", "1"));
        EXPECT_TRUE(Book->Grid.BandAt(0).FixedLeft);
        EXPECT_EQ(Book->Grid.ColumnAt(2).BandIndex, 0);
        EXPECT_EQ(Book->Grid.ColumnAt(0).BandIndex, 1);
        EXPECT_FALSE(Book->Grid.ShowFooter());
    }
    // The precisions were not touched, so pressing OK must not write them as the grid's own.
    EXPECT_EQ(SettingsKey().ReadString("PrecMode"), "");
}

TEST_F(ReportSetUpTest, RefusesAnEmptyNameAndAnEleventhFixedColumn) {
    Reopen(TColumns(12, {"vc_stock_name", "栏"}));
    SetUpGrid([&](TForm& dialog) {
        // Item 9 makes ten fixed columns, which is the limit. Item 10 would make eleven, so it is
        // refused and the split stays at 9, the value stored below.
        ClickItem(dialog, "hclbxCols", 9);
        Click(dialog, "btnSplitSet");
        ClickItem(dialog, "hclbxCols", 10);
        Click(dialog, "btnSplitSet");
        Click(dialog, "btnModi");
        // A blank counts as no name: the box appears and the focus goes back to the field. A
        // proper name closes the field again.
        Type(dialog, "hedFieldName", " ");
        Click(dialog, "btnConfirm");
        EXPECT_TRUE(Find(dialog, "hedFieldName").Focused());
        Type(dialog, "hedFieldName", "新");
        Click(dialog, "btnConfirm");
        EXPECT_FALSE(OnView(Find(dialog, "hedFieldName")));
    });
    EXPECT_THAT(TakeBoxes(),
                ElementsAre("不支持设置超过10个的固定列，请重新选择", "列名不允许为空！"));
    EXPECT_EQ(Book->Grid.ColumnAt(10).Caption, "新");
    Book->Save();
    EXPECT_EQ(LayoutKey().ReadInteger("SplitCol"), 9);
}

TEST_F(ReportSetUpTest, CancelChangesNothing) {
    SetUpGrid(
        [](TForm& dialog) {
            ToggleItem(dialog, "hclbxCols", 0);
            TurnTo(dialog, "tsOther");
            Type(dialog, "hedPricePrec", "99");
        },
        "btnCancel");
    EXPECT_TRUE(Book->Grid.ColumnAt(0).Visible);
    // Opening and loading a window must not create the key either, or this would fail whatever
    // Cancel does.
    EXPECT_FALSE(SettingsKey().Exists());
}

TEST_F(ReportSetUpTest, ColoursHoldAtOnceAndAreOfferedAgain) {
    SetUpGrid([](TForm& dialog) {
        TurnTo(dialog, "tsColor");
        Click(dialog, "rb3");
        // Choosing the grid's own backgrounds takes the shared pair out of view.
        EXPECT_FALSE(OnView(Find(dialog, "shpSharedSecond")));
        Find<TShape>(dialog, "shpOwnSecond").SetColor(clOlive);
        Choose(dialog, "hcmbFieldName", "股票止损预警等级");
        Click(dialog, "CheckBox1");
        Find<TShape>(dialog, "SHAPE1").SetColor(clRed);
    });
    // Only the row whose level is 2 turns red. The level 12 begins with 1, which was not ticked,
    // and only ticked values are stored.
    EXPECT_THAT(RowColors(Book->Grid), ElementsAre(clBlack, clRed, clBlack, clBlack));
    EXPECT_EQ(PaintOf(Book->Grid, 1).Color, clOlive);
    EXPECT_EQ(SettingsKey().ReadString("Values"), "2|");
    EXPECT_EQ(SettingsKey().ReadString("Colors"), "255|");

    Reopen();
    SetUpGrid([](TForm& dialog) {
        EXPECT_TRUE(Find<TRadioButton>(dialog, "rb3").Checked());
        EXPECT_EQ(Find<TShape>(dialog, "SHAPE1").Color(), clRed);
        TurnTo(dialog, "tsColor");
        // The box was ticked from the stored value, so this click clears it and the row goes back
        // to black.
        Click(dialog, "CheckBox1");
    });
    EXPECT_EQ(RowColor(Book->Grid, 1), clBlack);
}

TEST_F(ReportSetUpTest, AGridThatItsFormDrawsHasNoColourPage) {
    // A handler set by the form owns the painting. The dialog must neither offer colours nor
    // replace the handler, and must leave the background mode unwritten.
    Book->Grid.OnCustomDrawCell = [](TCellPaint& cell) { cell.Font.Color = clBlue; };
    SetUpGrid([](TForm& dialog) {
        EXPECT_FALSE(Find(dialog, "tsColor").Visible());
        EXPECT_FALSE(Find(dialog, "btnTitel").Visible());
    });
    EXPECT_EQ(SettingsKey().ReadString("BackColorMode"), "");
    EXPECT_EQ(RowColor(Book->Grid, 1), clBlue);
}

TEST_F(ReportSetUpTest, ANewPrecisionHoldsFromTheNextRefreshEvenWhenAnotherStepFails) {
    Book->Wrapper.TitleParams().SetValue("edt_config_date", "0");
    // A directory in place of the ini file makes writing to it fail, which is the step that goes
    // wrong. The precision is stored apart from it and must still be taken up.
    std::filesystem::remove(GetIniFileName());
    std::filesystem::create_directory(GetIniFileName());
    SetUpGrid([](TForm& dialog) {
        TurnTo(dialog, "tsOther");
        Type(dialog, "hedPricePrec", "1");
    });
    EXPECT_THAT(TakeBoxes(), ElementsAre(StartsWith("设置基础参数失败"),
                                         "数量价格精度设置已经调整，刷新后即可生效。"));
    // Cells already made keep their old texts, so the rows are filled again before the single
    // decimal shows.
    Book->Wrapper.FillGrid(HoldingRows);
    EXPECT_THAT(ShownColumn(Book->Grid, "价格"), ElementsAre("7.5", "-3.5", "0.0", "1,234.5"));
}

TEST_F(ReportSetUpTest, TheCustomTitleExplainsTheHeldTokensAndIsStored) {
    Book->Wrapper.TitleParams().SetValue("vc_config_project_name", "稳健");
    SetUpGrid([](TForm& dialog) {
        // The title dialog opens on top of the set-up dialog, so its work is nested and ends
        // before the outer OK is pressed.
        InDialog(dialog, "btnTitel", [](TForm& title) {
            // Only the token that holds a value is explained, and the example is built from it.
            EXPECT_THAT(Find<TMemo>(title, "mmRemark").Text(),
                        testing::EndsWith("如下：\nvc_config_project_name  ：项目简称\n\n"
                                          "示例：(vc_config_project_name)项目"));
            Find<TMemo>(title, "mmTitle").SetText("(vc_config_project_name)项目\n");
            Click(title, "btnOK");
        });
    });
    // The line break at the end of the memo is dropped, since an ini value is a single line.
    EXPECT_EQ(TIniFile(GetIniFileName()).ReadString("frmBook_dxlBook", "vc_config_sfmt"),
              "(vc_config_project_name)项目");
    EXPECT_EQ(Book->Wrapper.BuildTitle(), "稳健项目");
}

TEST_F(ReportSetUpTest, RestoringTheDefaultsErasesAndStopsSaving) {
    SetUpGrid([](TForm& dialog) { ToggleItem(dialog, "hclbxCols", 0); });
    Reopen();
    // The button is pressed twice: the first press is cancelled and leaves the key, and the
    // second, made by SetUpGrid, is confirmed.
    Answers = {mrCancel, mrOk};
    SetUpGrid(
        [](TForm& dialog) {
            Click(dialog, "btnReset");
            EXPECT_TRUE(SettingsKey().Exists());
        },
        "btnReset");
    EXPECT_TRUE(Book->Wrapper.ResetDone());
    EXPECT_FALSE(SettingsKey().Exists());
    EXPECT_EQ(TakeBoxes().back(), "注册表信息已清理，请退出当前菜单，重新进入。");

    // After a reset the set-up shows only a message, with no dialog to work in.
    Book->Wrapper.ShowSetUp();
    EXPECT_THAT(TakeBoxes(), ElementsAre("目前恢复默认开关已经打开,请退出当前菜单,重新进入!"));
    // Reopen calls Save on the old window, whose first column is still hidden. The new window
    // shows the column, so that Save must not have written the layout back.
    Reopen();
    EXPECT_TRUE(Book->Grid.ColumnAt(0).Visible);
}
