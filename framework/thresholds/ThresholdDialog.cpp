/*
 * Builds the frame of a threshold dialog, loads its blocks when it is shown and saves the one in
 * front. SetBlock and AddPage both create a block and hand back a reference, which stays valid
 * because the deque of blocks only grows at its end. Blocks and tabs are made in step, so the
 * index of the active page also picks the block.
 */
#include "framework/thresholds/ThresholdDialog.h"

#include "services/ModuleServices.h"

TThresholdDialog::TThresholdDialog(TComponent& owner, TFormInfo info,
                                   const TThresholdDialogOptions& options)
    : TForm(owner, std::move(info)), FAfterSave(options.AfterSave),
      btnCancel(this, options.CancelName, "取 消", bkCancel) {
    if (options.HelpButton)
        btnHelp.emplace(this, "btnHelp", "帮 助");
    btnSave.OnClick = [this] { btnSaveClick(); };
}

TThresholdBlock& TThresholdDialog::SetBlock(TThresholdBlockInfo info, TLayout::TItems notes) {
    TThresholdBlock& block = FBlocks.emplace_back(*this, std::move(info));
    Column content{block.Layout()};
    for (TLayout& note : notes)
        content.Add(std::move(note));
    Arrange(std::move(content));
    return block;
}

TThresholdBlock& TThresholdDialog::AddPage(std::string name, std::string_view caption,
                                           TThresholdBlockInfo info) {
    // The page control is made and laid out once, for the first page; later pages only join it.
    if (!PageControl1)
        Arrange(Column{PageControl1.emplace(this, "PageControl1")});
    TTabSheet& sheet = FSheets.emplace_back(this, std::move(name), *PageControl1, caption);
    TThresholdBlock& block = FBlocks.emplace_back(*this, std::move(info));
    sheet.SetContent(block.Layout());
    return block;
}

TThresholdBlock& TThresholdDialog::ActiveBlock() {
    return FBlocks.at(PageControl1 ? PageControl1->ActivePageIndex() : 0);
}

void TThresholdDialog::FormShow() {
    CloseImeOfControls(*this);
    for (TThresholdBlock& block : FBlocks)
        block.Load();
}

void TThresholdDialog::Arrange(Column content) {
    Row buttons{Stretch{}, btnSave};
    if (btnHelp)
        buttons.Add(*btnHelp);
    SetContent(content.Add(buttons.Add(btnCancel)));
}

// ReadyToSave or Save has already told the operator why nothing was written, so the dialog just
// stays open.
void TThresholdDialog::btnSaveClick() {
    if (!ReadyToSave() || !ActiveBlock().Save())
        return;
    if (FAfterSave != TAfterSave::Close)
        ShowInformation(ThresholdsSaved);
    if (FAfterSave != TAfterSave::Report)
        Close(mrOk);
}
