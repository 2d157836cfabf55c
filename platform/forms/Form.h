#pragma once

#include "platform/forms/Boxes.h"
#include "platform/forms/Layout.h"

#include <cstdint>

enum TFormStyle {
    fsDialog,   ///< held by value and shown with ShowModal
    fsMDIChild, ///< made by TApplication::CreateForm; frees itself when closed
    fsEmbedded, ///< held by the form in whose page it lies, and closed with it
    fsMDIForm,  ///< the host's main window
    fsNotice,   ///< borderless, always on top and never focused; frees itself when closed
};

struct TFormInfo {
    /// Without its "T" it is also the form's name.
    std::string ClassName;
    std::string Caption;
    /// The client size; 0 leaves it to the content. A form grows where its content would be cut.
    int Width = 0;
    int Height = 0;
    bool Maximized = false;
};

struct TMessage {
    unsigned Id = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
};

/// A window. Its constructor is its creation event; FormShow, FormClose and FormDestroy follow
/// once each, in this order, however the window ends. No event reaches a closed form.
class TForm : public TContainer {
public:
    TForm(TComponent& owner, TFormInfo info, TFormStyle style = fsDialog);
    ~TForm() override;

    std::string ClassName() const override { return FInfo.ClassName; }
    TFormStyle Style() const { return FStyle; }
    const std::string& Caption() const { return FInfo.Caption; }
    void SetCaption(std::string caption);
    void SetClientSize(int width, int height);

    void Show();
    /// Shows an embedded form as the whole content of a page or panel.
    void ShowIn(TContainer& container);
    /// A dialog that is kept may be shown again, and goes through all its events each time.
    TModalResult ShowModal();
    void Close(TModalResult result = mrCancel);

    /// Shown and not yet closed.
    bool Showing() const { return FState == TState::Showing; }
    bool Closed() const { return FState >= TState::Closed; }

    /// Hands the message to HandleMessage from the message loop.
    void PostMessage(const TMessage& message);

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    virtual void FormDestroy() {}
    virtual void HandleMessage(const TMessage&) {}

    bool AcceptsEvents() const override;
    void Releasing() override;

private:
    friend class TControl;
    friend class TApplication;

    enum class TState { Creating, Showing, Closed, Destroyed };

    void Open();
    void Place();
    std::vector<TForm*> EmbeddedForms() const;
    bool MoveFocusTo(TControl& next);

    TFormInfo FInfo;
    TFormStyle FStyle;
    TState FState = TState::Creating;
    TModalResult FResult = mrNone;
    /// The hidden parent of controls that no layout has taken.
    QWidget* FUnplaced;
    /// The MDI frame around the form.
    QWidget* FFrame = nullptr;
    TControl* FFirstFocus = nullptr;
    /// The control whose OnEnter came last.
    TControl* FEntered = nullptr;
    bool FMovingFocus = false;
};
