/*
 * Wraps Qt's push buttons, check boxes and radio buttons as controls that raise OnClick. Before a
 * click takes effect, Enter() is asked whether the focus may come here; a refusal leaves the state
 * unchanged and the handler uncalled. Push buttons do this in Click, single check and radio
 * buttons through TGuarded, while TRadioGroup reports its changes without asking. Changes that the
 * program makes to a checked state skip the question but still reach OnClick.
 */
#include "platform/forms/Buttons.h"

#include "platform/forms/Form.h"
#include "platform/forms/private/Qt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>

namespace {

/// A box that changes on a click only once the control before it has let go of the focus.
template <class TBase>
struct TGuarded : TBase {
    // Qt calls this for a click but not for setChecked. Without the base call the state stays as
    // it was, and no toggled signal follows.
    void nextCheckState() override {
        if (MayChange())
            TBase::nextCheckState();
    }
    // Must be set before the first click, since calling an empty std::function throws.
    std::function<bool()> MayChange;
};

struct TPushButton : QPushButton {
    QSize sizeHint() const override {
        const int text = fontMetrics().size(Qt::TextShowMnemonic, this->text()).width();
        // A caption 40 pixels wide gives 58 and is raised to 68; one of 60 gives 78.
        return {std::max(text + 18, LeastWidth), 25};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    int LeastWidth = 68;
};

QButtonGroup& ButtonsOf(const TRadioGroup& group) {
    // Relies on the TRadioGroup constructor having made the button group a child of the widget;
    // there is no check for null.
    return *group.Widget()->findChild<QButtonGroup*>();
}

} // namespace

TButtonControl::TButtonControl(TComponent* owner, std::string name, QWidget* widget,
                               std::string_view caption)
    : TControl(owner, std::move(name), widget) {
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetCaption(caption);
    // Qt would click a moment after the key, when a refusal's box may be open already.
    FilterEvents(*widget, [this](QEvent& event) {
        // When several controls share the key, the event is left to Qt, which moves the focus
        // instead of clicking.
        if (event.type() != QEvent::Shortcut || static_cast<QShortcutEvent&>(event).isAmbiguous())
            return false;
        const THandlerScope scope;
        As<QAbstractButton>(*this).click();
        return true;
    });
}

void TButtonControl::SetCaption(std::string_view caption) {
    As<QAbstractButton>(*this).setText(ToQt(caption));
}

TButton::TButton(TComponent* owner, std::string name, std::string_view caption, TButtonKind kind)
    : TButtonControl(owner, std::move(name), new TPushButton, caption), FKind(kind) {
    auto& button = As<QPushButton>(*this);
    button.setAutoDefault(true);
    button.setDefault(kind == bkDefault || kind == bkOK);
    QObject::connect(&button, &QPushButton::clicked, [this] { Click(); });
}

void TButton::Click() {
    const THandlerScope scope;
    // The form closes only if the focus may move and the handler succeeds, so a failing OnClick
    // keeps an OK dialog open.
    if (!Enter() || !Dispatch(OnClick))
        return;
    if (FKind == bkOK || FKind == bkCancel)
        Form()->Close(FKind == bkOK ? mrOk : mrCancel);
}

void TButton::MakeDefault() {
    As<QPushButton>(*this).setDefault(true);
}

void TButton::NeverDefault() {
    As<QPushButton>(*this).setAutoDefault(false);
}

TSpeedButton::TSpeedButton(TComponent* owner, std::string name, std::string_view caption)
    : TButton(owner, std::move(name), caption) {
    // Click and the default-button rules stay those of TButton; only the least width drops, from
    // 68 to 25.
    As<TPushButton>(*this).LeastWidth = 25;
}

bool TCheckControl::Checked() const {
    return As<QAbstractButton>(*this).isChecked();
}

void TCheckControl::SetChecked(bool checked) {
    As<QAbstractButton>(*this).setChecked(checked);
}

TCheckBox::TCheckBox(TComponent* owner, std::string name, std::string_view caption, bool checked)
    : TCheckControl(owner, std::move(name), new TGuarded<QCheckBox>, caption) {
    auto& box = As<TGuarded<QCheckBox>>(*this);
    // Set before toggled is connected, so the starting state does not raise OnClick.
    box.setChecked(checked);
    box.MayChange = [this] { return Enter(); };
    QObject::connect(&box, &QCheckBox::toggled, [this] { Dispatch(OnClick); });
}

TRadioButton::TRadioButton(TComponent* owner, std::string name, std::string_view caption,
                           bool checked)
    : TCheckControl(owner, std::move(name), new TGuarded<QRadioButton>, caption) {
    auto& button = As<TGuarded<QRadioButton>>(*this);
    button.setChecked(checked);
    button.MayChange = [this] { return Enter(); };
    QObject::connect(&button, &QRadioButton::toggled, [this](bool chosen) {
        // Choosing another button toggles two, the old one off and the new one on; only the new
        // one reports.
        if (chosen)
            Dispatch(OnClick);
    });
}

TRadioGroup::TRadioGroup(TComponent* owner, std::string name, std::string_view caption,
                         const TStringList& items, int itemIndex)
    : TControl(owner, std::move(name), new QGroupBox(ToQt(caption))) {
    Widget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(Widget());
    auto* buttons = new QButtonGroup(Widget());
    for (int index = 0; const std::string& item : items) {
        auto* button = new QRadioButton(ToQt(item));
        row->addWidget(button);
        // The id is the item's position, which lets ItemIndex and SetItemIndex use ids as indexes.
        buttons->addButton(button, index++);
    }
    SetItemIndex(itemIndex);
    QObject::connect(buttons, &QButtonGroup::idToggled, [this](int, bool chosen) {
        if (chosen)
            Dispatch(OnClick);
    });
}

int TRadioGroup::ItemIndex() const {
    // Gives -1 while no button is chosen.
    return ButtonsOf(*this).checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    // An index without a button, such as -1, leaves the present choice as it is.
    if (QAbstractButton* button = ButtonsOf(*this).button(index))
        button->setChecked(true);
}
