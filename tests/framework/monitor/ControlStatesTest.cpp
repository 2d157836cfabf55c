/*
 * Checks how the state of a form's controls is stored and brought back, by way of the registry and
 * of the ini file. Two forms of the same class play two sessions: choices are made and saved on
 * the first, then restored on the second, whose Events list shows which handlers ran meanwhile.
 * The two stores differ in what they keep, in the handlers they let run and in what a missing
 * entry does.
 */
#include "framework/monitor/ControlStates.h"

#include "platform/forms/Menus.h"
#include "platform/kvgear/Dxtl.h"
#include "platform/kvgear/Kvctrls.h"
#include "platform/system/IniFile.h"
#include "platform/system/Registry.h"
#include "services/HostContext.h"
#include "services/ModuleServices.h"
#include "tests/support/UiTest.h"

namespace {

// Control classes in capitals, parted by bars. A test passes this list, or a shorter one, to say
// which kinds are saved or restored.
constexpr auto Everything =
    "TKVEDIT|TKVCHECKCOMBO|TKVCHECKBOX|TKVCOMBOBOX|TCHECKBOX|TRADIOBUTTON|TMENUITEM|TLABEL";

class TfrmSample : public TForm {
public:
    TfrmSample() : TForm(Application(), {"TfrmSample", "样例"}) {
        SetContent(Column{edtSeconds, edtPassword, cboProjects, cboBranch, chkSound, chkPlain,
                          rbOne, rbTwo, lblMode});
        // Set before the handlers are attached. Its index 1 differs from both the choice made
        // later and the first item, so a restored, an untouched and an emptied combo can be told
        // apart.
        cboBranch.SetItemIndex(1);
        edtSeconds.OnChange = [this] { Events.push_back("edit"); };
        cboProjects.OnChange = [this] { Events.push_back("ticks"); };
        chkSound.OnClick = [this] { Events.push_back("sound"); };
        chkPlain.OnClick = [this] { Events.push_back("plain"); };
        rbTwo.OnClick = [this] { Events.push_back("radio"); };
    }

    // Each value differs from the form's default, so a control that was not restored shows up in
    // ExpectChoices.
    void MakeChoices() {
        edtSeconds.SetText("5");
        edtSeconds.SetEnabled(false);
        edtPassword.SetText("secret");
        cboProjects.SetText("11,21");
        cboBranch.SetItemIndex(2);
        chkSound.SetChecked(false);
        chkPlain.SetChecked(true);
        rbTwo.SetChecked(true);
        mniFrozen.SetChecked(true);
        mniByProgram.SetChecked(true);
        lblMode.Tag = 7;
    }

    // Holds what both stores have in common. The password is never brought back, and neither is
    // the tick of the menu item without AutoCheck. Enabled and Tag are left to the tests, since
    // the stores differ there.
    void ExpectChoices() {
        EXPECT_EQ(edtSeconds.Text(), "5");
        EXPECT_EQ(edtPassword.Text(), "");
        EXPECT_EQ(cboProjects.Text(), "11,21");
        EXPECT_EQ(cboBranch.GetAsString(), "3");
        EXPECT_FALSE(chkSound.Checked());
        EXPECT_TRUE(chkPlain.Checked());
        EXPECT_TRUE(rbTwo.Checked());
        EXPECT_FALSE(rbOne.Checked());
        EXPECT_TRUE(mniFrozen.Checked());
        EXPECT_FALSE(mniByProgram.Checked());
    }

    TKvEdit edtSeconds{this, "edtSeconds", {.Text = "30"}};
    TKvEdit edtPassword{this, "edtPassword", {.Kind = hePassword}};
    TKvCheckCombo cboProjects{this, "cboProjects"};
    TKvComboBox cboBranch{this, "cboBranch", {"1|甲", "2|乙", "3|丙"}};
    TKvCheckBox chkSound{this, "chkSound", "声音", Ticked};
    TCheckBox chkPlain{this, "chkPlain", "普通"};
    TRadioButton rbOne{this, "rbOne", "一", Ticked};
    TRadioButton rbTwo{this, "rbTwo", "二"};
    TLabel lblMode{this, "lblMode"};
    TPopupMenu pmMain{this, "pmMain"};
    TMenuItem mniFrozen{this, "mniFrozen", pmMain, "冻结", TMenuCheck::AutoCheck};
    TMenuItem mniByProgram{this, "mniByProgram", pmMain, "其它"};
    TStringList Events;
};

using ControlStatesTest = UiTest;

} // namespace

TEST_F(ControlStatesTest, TheRegistryBringsChoicesBackAndOnlySomeHandlersRun) {
    TfrmSample first, second;
    first.MakeChoices();
    SaveControlStates(RegistryRoot, first, Everything);
    RestoreControlStates(RegistryRoot, second, Everything);

    second.ExpectChoices();
    EXPECT_FALSE(second.edtSeconds.Enabled());
    EXPECT_EQ(second.lblMode.Tag, 0);
    // The ticks, sound and radio handlers are silent although their controls changed. The click
    // below shows that the sound handler was only held back, not lost.
    EXPECT_THAT(second.Events, ElementsAre("edit", "plain"));
    second.chkSound.SetChecked(true);
    EXPECT_EQ(second.Events.back(), "sound");

    const TRegistryKey form("Varnholt\\Corvane2.0\\frmSample");
    EXPECT_EQ(form.SubKey("CHKSOUND").ReadString("CHECKED"), "0");
    // The registry keeps the zero-based position of the combo's item, not its value 3.
    EXPECT_EQ(form.SubKey("CBOBRANCH").ReadString("ITEMINDEX"), "2");
    EXPECT_FALSE(form.SubKey("EDTPASSWORD").Exists());
}

TEST_F(ControlStatesTest, AClientTakesItsOwnStateThenTheCommonOneThenTheFormsDefault) {
    const auto clientRoot = RegistryRootOf("7");
    TfrmSample first, second;
    first.edtSeconds.SetText(" 5 ");
    first.chkSound.SetChecked(true);
    // The common state holds the edit and the ticked chkSound. It is saved before MakeChoices, so
    // that it differs from the client's own.
    SaveControlStates(BaseRegistryRoot, first, "TKVEDIT|TKVCHECKBOX");
    first.MakeChoices();
    SaveControlStates(clientRoot, first, "");

    RestoreControlStates(clientRoot, second, Everything);
    // The client's own entry wins over the common tick.
    EXPECT_FALSE(second.chkSound.Checked());
    // The text comes from the common state without its blanks. The client's form had the edit
    // disabled, so finding it enabled shows that the client's root had no entry for it.
    EXPECT_EQ(second.edtSeconds.Text(), "5");
    EXPECT_TRUE(second.edtSeconds.Enabled());
    // Neither root holds this combo, so it keeps the form's default.
    EXPECT_EQ(second.cboBranch.ItemIndex(), 1);
    EXPECT_FALSE(second.chkPlain.Checked());
}

TEST_F(ControlStatesTest, AGridKeepsItsLayoutAndPrintSetUpForEachPrefix) {
    struct TfrmWithGrid : TfrmSample {
        TfrmWithGrid() { Grid.AddColumn({.Caption = "代码"}); }
        TdxTreeList Grid{this, "dxlBook"};
    } first, second;
    const TIniFile ini(GetIniFileName());
    ini.WriteString("other", "PrintSetUp_dxlBook", "1|1|7|0|0");
    // In spite of its name this reads the print set-up from the ini file into the grid. The set-up
    // then travels with the layout to the second form, which writes it out under another section.
    first.Grid.LoadSetUpToIni("other", GetIniFileName());
    first.Grid.RenameColumn(0, "证券");
    SaveControlStates("A\\", first, "TDXTREELIST");

    // Nothing was saved under this prefix, so the caption stays. The prefix ends up behind the
    // grid's name in the key, as in dxlBookA.
    RestoreControlStates("B\\", second, "TDXTREELIST");
    EXPECT_EQ(second.Grid.ColumnAt(0).Caption, "代码");
    RestoreControlStates("A\\", second, "TDXTREELIST");
    EXPECT_EQ(second.Grid.ColumnAt(0).Caption, "证券");
    EXPECT_TRUE(TRegistryKey(RegistryRoot + "frmSample\\dxlBookA").Exists());
    second.Grid.SaveSetUpToIni("restored", GetIniFileName());
    EXPECT_EQ(ini.ReadString("restored", "PrintSetUp_dxlBook"), "1|1|7|0|0");
}

TEST_F(ControlStatesTest, TheIniFileKeepsAComboByItsValue) {
    TfrmSample first, second;
    first.MakeChoices();
    SaveControlStatesToIni(691, first, Everything);
    // The items are in another order, so the saved position 2 would point past the end. The value
    // 3 still finds 丙, now at index 0.
    second.cboBranch.SetItems({"3|丙", "1|甲"});
    RestoreControlStatesFromIni(691, second, Everything);

    second.ExpectChoices();
    // The ini file also keeps the label's Tag and lets the radio button's handler run, which the
    // registry does not.
    EXPECT_EQ(second.lblMode.Tag, 7);
    EXPECT_THAT(second.Events, ElementsAre("edit", "plain", "radio"));
    EXPECT_EQ(TIniFile(GetIniFileName()).ReadString("691frmSample", "CBOBRANCH"), "3");
}

// Unlike the registry, a missing entry does not leave the form's defaults: the edit loses its 30,
// the box its tick, and the combo goes to its first item.
TEST_F(ControlStatesTest, WithoutAnIniEntryControlsAreEmptied) {
    TfrmSample form;
    RestoreControlStatesFromIni(691, form, "TKVEDIT|TKVCHECKBOX|TKVCOMBOBOX");
    EXPECT_EQ(form.edtSeconds.Text(), "");
    EXPECT_FALSE(form.chkSound.Checked());
    EXPECT_EQ(form.cboBranch.ItemIndex(), 0);
}
