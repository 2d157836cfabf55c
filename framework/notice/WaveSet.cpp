/*
 * Lets the operator type or pick a wave file and writes it to the client's settings before closing
 * with mrOk, so mrOk tells the caller that the write has been made.
 */
#include "framework/notice/WaveSet.h"

#include "framework/notice/SoundSettings.h"
#include "platform/system/Environment.h"
#include "services/ModuleServices.h"

TfrmWaveSet::TfrmWaveSet(TComponent& owner, int menuId)
    : TForm(owner, {"TfrmWaveSet", "声音文件选择", 420}), FMenuId(menuId) {
    grp1.SetContent(Row{edtFile, btn1});
    SetContent(Column{grp1, Row{Stretch{}, btnOk, btnCancel}});
    btn1.OnClick = [this] { btn1Click(); };
    btnOk.OnClick = [this] { btnOkClick(); };
    CloseImeOfControls(*this);
}

void TfrmWaveSet::btn1Click() {
    if (const auto file = AskOpenFile("声音文件(*.wav)|*.wav", edtFile.Text()))
        edtFile.SetText(*file);
}

// Any check that fails returns before Close, so the dialog stays open with the text as it was
// typed. The settings file must already exist; CheckExists itself tells the operator when it
// doesn't.
void TfrmWaveSet::btnOkClick() {
    const std::string file = edtFile.Text();
    if (file.empty())
        return ShowInformation("请选择wave文件");
    if (!ClientSounds.CheckExists())
        return;
    if (!FileExists(file))
        return ShowInformation(file + "不存在");
    ClientSounds.Write(FMenuId, file);
    Close(mrOk);
}
