/*
 * A notice takes its settings from the notifier once, when it is built, and from then on reacts to
 * its own window, timer and mouse events. It goes back to the notifier only to store clicked texts
 * and to report its closing.
 */
#pragma once

#include "framework/notice/PopupForm.h"
#include "platform/forms/Drawing.h"
#include "platform/forms/Timer.h"

/// One notice: a title bar and a text, in one of the screen's slots.
class TfrmPopup : public TFramelessForm {
public:
    /// Takes the slot, and the notifier's present settings.
    TfrmPopup(TComponent& notifier, int slot, TColor fontColor);
    ~TfrmPopup() override;

    void SlideIn();

private:
    void FormShow() override;
    void FormClose() override;
    void FormResize() override;
    void HandleMessage(const TMessage& message) override;

    void FreeSlot();
    void imgTopMouseDown(int x, int y);
    void imgClientMouseUp();
    void PaintClient(TCanvas& canvas) const;
    void SetPressed(bool pressed);

    TPopForm& FNotifier;
    const int FSlot;
    // This and the next members are initialised from FNotifier and must stay declared below it,
    // since members are initialised in the order of declaration. Being copies, they keep their
    // values when the notifier is set up for its next notice.
    const int MenuId = FNotifier.MenuId;
    TForm* const NotifyHandle = FNotifier.NotifyHandle;
    const bool AutoClose = FNotifier.AutoClose;
    const std::chrono::seconds CloseSeconds{FNotifier.CloseSeconds};
    const std::chrono::milliseconds FCreated = Clock().Elapsed();
    bool FPressed = false;

    TPaintBox imgTop{this, "imgTop"};
    TTextBlock lblTitle{this, "lblTitle"};
    TPaintBox imgClose{this, "imgClose"};
    TPaintBox imgClient{this, "imgClient"};
    TTextBlock lblText{this, "lblText"};
    TTimer tmrAutoDisappear{this, "tmrAutoDisappear", 3000};
};
