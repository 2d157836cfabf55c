/*
 * Takes a form through its life, kept in FState: Creating, Showing, Closed, Destroyed. Show
 * returns with the form on view, while ShowModal waits in the dialog's own loop and then sets the
 * form back to Creating, ready for another round. Close also closes the embedded forms, takes the
 * window off the screen and releases MDI children and notices. MoveFocusTo lets the operator pass
 * from control to control, with FEntered as the one last entered; embedded forms leave that to
 * their outer form.
 */
#include "platform/forms/Form.h"

#include "platform/forms/Application.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/private/MessageQueue.h"
#include "platform/forms/private/Qt.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QWidget* MakeWindow(TFormStyle style) {
    switch (style) {
    case fsDialog:
        return new QDialog;
    case fsMDIForm: {
        auto* window = new QMainWindow;
        auto* area = new QMdiArea;
        area->setBackground(QColor(0xD5, 0xDC, 0xE4));
        area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        window->setCentralWidget(area);
        return window;
    }
    case fsNotice: {
        auto* window =
            new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                     Qt::WindowDoesNotAcceptFocus);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        // Tool tips otherwise appear only in an active window, and this one does not take the
        // focus.
        window->setAttribute(Qt::WA_AlwaysShowToolTips);
        return window;
    }
    default:
        return new QWidget;
    }
}

int MarginOf(TFormStyle style) {
    return style == fsDialog ? 10 : style == fsMDIChild ? 4 : 0;
}

/// A step below and to the right of the MDI child before, and wholly inside the main window.
QRect CascadedPlace(QSize size, QSize room) {
    constexpr int Step = 26;
    size = size.boundedTo(room);
    const QSize spare = room - size;
    // With three children the offset is 52 pixels, and with nine it is back at 0.
    const int offset = (static_cast<int>(Application().MDIChildren().size()) - 1) % 8 * Step;
    return {QPoint(std::min(offset, spare.width()), std::min(offset, spare.height())), size};
}

/// Has the window's close button close the form.
void CloseWith(QWidget& window, TForm& form) {
    FilterEvents(window, [&form](QEvent& event) {
        if (event.type() == QEvent::Close)
            form.Close();
        return false;
    });
}

} // namespace

// The name is the class name without its first letter; substr(1) throws on an empty one. It is
// read before info is moved, since bases are built first. FUnplaced has to exist before the form's
// first control is made.
TForm::TForm(TComponent& owner, TFormInfo info, TFormStyle style)
    : TContainer(&owner, info.ClassName.substr(1), MakeWindow(style), MarginOf(style)),
      FInfo(std::move(info)), FStyle(style), FUnplaced(new QWidget(Widget())) {
    FUnplaced->hide();
    SetCaption(FInfo.Caption);
    if (auto* dialog = qobject_cast<QDialog*>(Widget()))
        QObject::connect(dialog, &QDialog::rejected, [this] { Close(); });
    else if (style == fsMDIForm || style == fsNotice)
        CloseWith(*Widget(), *this);
}

TForm::~TForm() {
    FState = TState::Destroyed;
    ++TMessageQueue::Instance().Muted;
    FreeKept();
    // The frame takes the form's widget with it, and ~TControl then finds FWidget null.
    delete FFrame;
    --TMessageQueue::Instance().Muted;
}

void TForm::SetCaption(std::string caption) {
    FInfo.Caption = std::move(caption);
    Widget()->setWindowTitle(ToQt(FInfo.Caption));
}

void TForm::SetClientSize(int width, int height) {
    FInfo.Width = width;
    FInfo.Height = height;
    if (Showing())
        Place();
}

void TForm::Place() {
    QWidget& widget = *Widget();
    widget.ensurePolished();
    QSize size = widget.sizeHint();
    // A content 600 wide gives 760, one 1300 wide gives 1100. A size from SetClientSize replaces
    // this, but the content's minimum still holds.
    if (FStyle == fsMDIChild)
        size = {std::clamp(size.width(), 760, 1100), 460};
    if (FInfo.Width > 0)
        size.setWidth(FInfo.Width);
    if (FInfo.Height > 0)
        size.setHeight(FInfo.Height);

    size = QLayout::closestAcceptableSize(&widget, size.expandedTo(widget.minimumSizeHint()));
    if (FFrame) {
        FFrame->ensurePolished();
        size = size.grownBy(FFrame->contentsMargins());
        FFrame->setGeometry(CascadedPlace(size, FFrame->parentWidget()->size()));
    } else {
        widget.resize(size);
    }
}

/// What every way of showing has in common, up to FormShow.
void TForm::Open() {
    FState = TState::Showing;
    for (TComponent* component : Components())
        if (auto* button = dynamic_cast<TButton*>(component); button && !button->HasAction())
            button->SetEnabled(false);
    if (FStyle == fsMDIChild || FStyle == fsMDIForm)
        Place();
}

void TForm::Show() {
    if (FState != TState::Creating)
        return;
    // Keeps a form that closes itself in FormShow alive until the end of this method.
    const THandlerScope scope;
    if (QMdiArea* area = FStyle == fsMDIChild ? MdiArea() : nullptr) {
        FFrame = area->addSubWindow(Widget());
        FFrame->setWindowIcon(QApplication::windowIcon());
        // The frame is deleted by ~TForm; Qt must not do so when it closes.
        FFrame->setAttribute(Qt::WA_DeleteOnClose, false);
        QObject::connect(FFrame, &QObject::destroyed, [this] { FFrame = nullptr; });
        CloseWith(*FFrame, *this);
    }
    Open();
    QWidget& window = FFrame ? *FFrame : *Widget();
    FInfo.Maximized ? window.showMaximized() : window.show();
    if (FFrame)
        MdiArea()->setActiveSubWindow(static_cast<QMdiSubWindow*>(FFrame));
    OrderTabStops(*Widget());
    if (FFirstFocus)
        FFirstFocus->SetFocus();
    Dispatch([this] { FormShow(); });
}

void TForm::ShowIn(TContainer& container) {
    container.SetContent(*this);
    Show();
}

TModalResult TForm::ShowModal() {
    const THandlerScope scope;
    auto& dialog = As<QDialog>(*this);
    // Without the flags setParent would make the dialog a plain child instead of a window.
    dialog.setParent(DialogParent(), dialog.windowFlags());
    // FormShow may still hide, add and focus controls, so the dialog is measured after it.
    Open();
    Dispatch([this] { FormShow(); });
    // FormShow may have closed the form already, and then exec must not put it on view.
    if (Showing()) {
        Place();
        const QWidgetList stops = OrderTabStops(dialog);
        const auto first = std::ranges::find_if(stops, [&](const QWidget* stop) {
            return stop->isEnabled() && stop->isVisibleTo(&dialog);
        });
        // Straight to the widget: SetFocus would only note the wish again, as the dialog is not
        // visible yet.
        if (FFirstFocus)
            FFirstFocus->Widget()->setFocus();
        else if (first != stops.end())
            (*first)->setFocus();
        dialog.exec();
        // When a box and its dialog close together, a window manager may focus nothing at all.
        if (QWidget* opener = dialog.parentWidget())
            opener->activateWindow();
    }
    Releasing();
    FState = TState::Creating;
    FEntered = nullptr;
    return FResult;
}

void TForm::Close(TModalResult result) {
    if (Closed())
        return;
    const THandlerScope scope;
    FResult = result;
    // Set before FormClose, so that a Close called from there returns at once.
    FState = TState::Closed;
    if (FStyle == fsMDIForm)
        Application().CloseForms();
    // Dispatch would refuse by now, the form being closed.
    ReportFailure({}, [this] { FormClose(); });
    for (TForm* form : EmbeddedForms())
        form->Close();

    // done(Accepted) raises no rejected signal, so it does not lead back here; it also ends the
    // exec in ShowModal.
    if (auto* dialog = qobject_cast<QDialog*>(Widget()))
        dialog->done(QDialog::Accepted);
    else if (FFrame)
        FFrame->close();
    else
        Widget()->hide();
    if (FStyle == fsMDIForm)
        QApplication::exit();
    else if (FStyle == fsMDIChild || FStyle == fsNotice)
        Release();
}

void TForm::Releasing() {
    Close();
    if (FState == TState::Destroyed)
        return;
    FState = TState::Destroyed;
    ReportFailure({}, [this] { FormDestroy(); });
    for (TForm* form : EmbeddedForms())
        form->Releasing();
}

std::vector<TForm*> TForm::EmbeddedForms() const {
    std::vector<TForm*> forms;
    for (TComponent* component : Components())
        if (auto* form = dynamic_cast<TForm*>(component); form && form->FStyle == fsEmbedded)
            forms.push_back(form);
    return forms;
}

bool TForm::AcceptsEvents() const {
    // A dialog's buttons must still work when its opener has been closed under it.
    return !Closed() && (FStyle == fsDialog || TComponent::AcceptsEvents());
}

void TForm::PostMessage(const TMessage& message) {
    // The message is copied into the handler, which runs after this call has returned.
    Post([this, message] { HandleMessage(message); });
}

bool TForm::MoveFocusTo(TControl& next) {
    if (auto* outer = dynamic_cast<TForm*>(Owner()); outer && FStyle == fsEmbedded)
        return outer->MoveFocusTo(next);
    // Nothing is validated when the operator is in that control already, when a cancel button is
    // pressed, when a handler called further down moves the focus itself, or when the form is not
    // showing.
    if (&next == FEntered || next.Cancels() || FMovingFocus || !Showing())
        return true;

    const THandlerScope scope;
    FMovingFocus = true;
    bool left = true;
    if (TControl* last = FEntered) {
        const bool hadFocus = last->Focused();
        // The operator could not correct a hidden or disabled control, so it is not asked.
        if (last->Widget()->isVisible() && last->Widget()->isEnabled())
            last->Dispatch([&] {
                left = false; // stays so when the validation raises
                left = last->Validate();
            });
        if (left) {
            last->Dispatch(last->OnExit);
            // OnExit may have put the focus back: if the control lacked it before and has it now,
            // that counts as a refusal.
            left = hadFocus || !last->Focused();
        }
        // ~TControl clears FEntered, so a control that died in its own handler is not touched.
        if (!left && FEntered)
            last->SetFocus();
    }
    if (left) {
        // A button pressed by its key leaves the focus where it is.
        TControl* focused = ControlOf(Widget()->window()->focusWidget());
        if (focused != FEntered) {
            FEntered = &next;
            next.Dispatch(next.OnEnter);
        }
    }
    FMovingFocus = false;
    // OnExit or OnEnter may have closed the form, and then the next control must not act.
    return left && Showing();
}
