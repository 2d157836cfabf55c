/*
 * Shows a title format for editing above read-only help; it stores nothing itself, so the caller
 * must fetch the result with Format.
 */
#include "framework/grid/UPersonalTitleSet.h"

TfrmPersonalTitleSet::TfrmPersonalTitleSet(TComponent& owner, std::string_view format,
                                           std::string_view help)
    : TForm(owner, {"TfrmPersonalTitleSet", "自定义标题设置", 520, 400}) {
    SetContent(
        Column{"标题格式串", mmTitle, "格式配置说明", mmRemark, Row{Stretch{}, btnOK, btnCancel}});
    mmTitle.SetHeight(64);
    mmTitle.SetText(format);
    mmRemark.SetText(help);
    mmRemark.SetReadOnly(true);
}

std::string TfrmPersonalTitleSet::Format() const {
    std::string format = mmTitle.Text();
    // Lines are joined without a space: "AB" above "CD" gives "ABCD".
    std::erase_if(format, [](char c) { return c == '\r' || c == '\n'; });
    return format;
}
