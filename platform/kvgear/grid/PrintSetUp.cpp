/*
 * Lets the operator choose paper, orientation, margin, shrinking and colours, and keeps the choice
 * in FModel->PrintSetUp. That value stays empty until a dialog is confirmed or a stored line is
 * read, and defaults stand in for it meanwhile. In the ini file the settings form one line of five
 * numbers, which SaveSetUpToIni writes and LoadSetUpToIni reads in the same order.
 */
#include "platform/kvgear/private/PrintSetUp.h"

#include "platform/forms/Buttons.h"
#include "platform/forms/Form.h"
#include "platform/kvgear/KvEdit.h"
#include "platform/kvgear/private/GridModel.h"
#include "platform/system/IniFile.h"
#include "platform/system/Lines.h"
#include "platform/system/Numbers.h"

namespace {

// In millimetres. Bounds both what can be typed and what is accepted from the ini file.
constexpr int MaxMargin = 40;

class TfrmPrintSetUp : public TForm {
public:
    TfrmPrintSetUp(TComponent& owner, const TPrintSetUp& start)
        : TForm(owner, {"TfrmPrintSetUp", "打印设置"}) {
        rgPaper.SetItemIndex(start.Paper);
        rgOrientation.SetItemIndex(start.Orientation);
        edtMargin.SetText(IntToStr(start.Margin));
        cbShrink.SetChecked(start.Shrink);
        cbColors.SetChecked(start.Colors);
        // The dialog stays open while the margin is invalid, so after mrOk Chosen() can read it as
        // a number from 0 to MaxMargin.
        btnOk.OnClick = [this] {
            if (edtMargin.Validate())
                Close(mrOk);
        };
        SetContent(Column{rgPaper, rgOrientation, Row{"页边距", edtMargin, "毫米", Stretch{}},
                          cbShrink, cbColors, Row{Stretch{}, btnOk, btnCancel}});
    }

    // The item indexes are cast straight to the enumerations, so the captions of both radio groups
    // must keep the order of the enumerators.
    TPrintSetUp Chosen() const {
        return {static_cast<TPrintSetUp::TPaper>(rgPaper.ItemIndex()),
                static_cast<TPrintSetUp::TOrientation>(rgOrientation.ItemIndex()),
                edtMargin.GetAsInteger(), cbShrink.Checked(), cbColors.Checked()};
    }

private:
    TRadioGroup rgPaper{this, "rgPaper", "纸张", {"A4", "A3", "B4", "B5"}};
    TRadioGroup rgOrientation{this, "rgOrientation", "方向", {"自动", "纵向", "横向"}};
    TKvEdit edtMargin{
        this,
        "edtMargin",
        {.Kind = heInteger, .Caption = "页边距", .AllowEmpty = false, .Min = 0, .Max = MaxMargin}};
    TCheckBox cbShrink{this, "cbShrink", "表格略宽时缩小到一页宽"};
    TCheckBox cbColors{this, "cbColors", "打印颜色"};
    TButton btnOk{this, "btnOk", "确定", bkDefault};
    TButton btnCancel{this, "btnCancel", "取消", bkCancel};
};

/// The grids of a form share its section.
std::string KeyOf(const TdxTreeList& grid) {
    return "PrintSetUp_" + grid.Name();
}

} // namespace

// Empty unless the dialog ends with mrOk, so that callers can leave their settings as they were.
std::optional<TPrintSetUp> AskPrintSetUp(TComponent& owner, const TPrintSetUp& start) {
    TfrmPrintSetUp dialog(owner, start);
    return dialog.ShowModal() == mrOk ? std::optional(dialog.Chosen()) : std::nullopt;
}

void TdxTreeList::KvPrintSetUp() {
    if (const auto chosen = AskPrintSetUp(*this, FModel->PrintSetUp.value_or(TPrintSetUp{})))
        FModel->PrintSetUp = chosen;
}

// Writes nothing as long as no settings have been chosen or loaded.
void TdxTreeList::SaveSetUpToIni(std::string_view section, std::string_view iniFile) const {
    if (const auto& setUp = FModel->PrintSetUp)
        TIniFile(iniFile).WriteString(
            section, KeyOf(*this),
            MakeLine({IntToStr(setUp->Paper), IntToStr(setUp->Orientation), IntToStr(setUp->Margin),
                      IntToStr(setUp->Shrink), IntToStr(setUp->Colors)}));
}

// Goes from the ini file to the model. Without a stored line the model is left untouched.
void TdxTreeList::LoadSetUpToIni(std::string_view section, std::string_view iniFile) {
    const std::string line = TIniFile(iniFile).ReadString(section, KeyOf(*this));
    if (line.empty())
        return;
    TPrintSetUp setUp = FModel->PrintSetUp.value_or(TPrintSetUp{});
    int field = 0;
    // Each field is checked by itself. Text that is no number becomes -1 and is refused like any
    // value out of range, and the setting keeps what it had: an orientation of 99 is dropped while
    // the margin after it still counts. The field number moves on in either case.
    const auto read = [&]<class T>(T& setting, int greatest) {
        const int value = StrToIntDef(GetCol(line, field++), -1);
        if (value >= 0 && value <= greatest)
            setting = static_cast<T>(value);
    };
    read(setUp.Paper, TPrintSetUp::B5);
    read(setUp.Orientation, TPrintSetUp::Landscape);
    read(setUp.Margin, MaxMargin);
    read(setUp.Shrink, true);
    read(setUp.Colors, true);
    FModel->PrintSetUp = setUp;
}
