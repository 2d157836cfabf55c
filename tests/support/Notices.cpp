/*
 * Collects the showing notices from a window's component tree, depth first, and reads one named
 * label from each.
 */
#include "tests/support/Notices.h"

#include "platform/forms/Drawing.h"
#include "tests/support/Operator.h"

namespace {

// The captions keep the order of NoticesOf, so titles and texts match by index. A notice without
// that label makes Find raise.
TStringList CaptionsOf(const TComponent& window, std::string_view label) {
    TStringList captions;
    for (const TForm* notice : NoticesOf(window))
        captions.push_back(Find<TTextBlock>(*notice, label).Caption());
    return captions;
}

} // namespace

std::vector<TForm*> NoticesOf(const TComponent& window) {
    std::vector<TForm*> notices;
    for (TComponent* component : window.Components()) {
        // A notice that is not showing is passed over, and no notice is searched for others inside
        // it.
        if (auto* form = dynamic_cast<TForm*>(component); form && form->Style() == fsNotice) {
            if (form->Showing())
                notices.push_back(form);
        } else {
            // Any other component, a nested window included, may hold notices further down.
            const std::vector<TForm*> inner = NoticesOf(*component);
            notices.insert(notices.end(), inner.begin(), inner.end());
        }
    }
    return notices;
}

TStringList NoticeTitles(const TComponent& window) {
    return CaptionsOf(window, "lblTitle");
}

TStringList NoticeTexts(const TComponent& window) {
    return CaptionsOf(window, "lblText");
}
