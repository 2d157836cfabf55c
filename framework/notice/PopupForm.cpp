/*
 * Opens each notice in the lowest of six slots whose digit PopupSlots lacks: "13" gives slot 2.
 * With all six listed no window opens, but the sound still plays.
 */
#include "framework/notice/PopupForm.h"

#include "framework/notice/UPopup.h"
#include "services/ModuleServices.h"

std::string PopupSlots;

TPopForm::TPopForm(TComponent& owner) : TComponent(&owner, "PopForm") {
    PopupSlots.clear();
}

void TPopForm::SetAutoClose(bool autoClose, int seconds) {
    AutoClose = autoClose;
    CloseSeconds = seconds;
}

bool TPopForm::Popup(TColor fontColor) {
    const THandlerScope keepsTheNotice;
    constexpr std::string_view Slots = "123456";
    const std::size_t free = Slots.find_first_not_of(PopupSlots);
    if (free != Slots.npos)
        Create<TfrmPopup>(Slots[free] - '0', fontColor).SlideIn();
    PlayAlertSound(SoundFile);
    return free != Slots.npos;
}
