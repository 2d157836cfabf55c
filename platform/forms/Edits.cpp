/*
 * Wraps Qt's one-line and many-line text fields. In TEdit both a new text and a new maximum go
 * through LimitLength, which keeps Qt's limit at least as long as the text. TMemo has no such
 * limit and passes its text straight to Qt.
 */
#include "platform/forms/Edits.h"

#include "platform/forms/private/Input.h"
#include "platform/forms/private/Qt.h"

#include <QPlainTextEdit>

TEdit::TEdit(TComponent* owner, std::string name, std::string_view text)
    : TControl(owner, std::move(name), new TLineEdit) {
    auto& edit = As<QLineEdit>(*this);
    SetText(text);
    QObject::connect(&edit, &QLineEdit::textChanged, [this] { Dispatch(OnChange); });
    FilterEvents(edit, [this](QEvent& event) {
        if (event.type() != QEvent::MouseButtonDblClick || !OnDblClick)
            return false;
        // A control that refuses to be left stops the handler, yet the double click is used up
        // either way.
        if (Enter())
            Dispatch(OnDblClick);
        return true;
    });
}

std::string TEdit::Text() const {
    return As<QLineEdit>(*this).text().toStdString();
}

void TEdit::SetText(std::string_view text) {
    auto& edit = As<QLineEdit>(*this);
    const QString shown = ToQt(text);
    // Setting the same text again would cost the operator the cursor position and the selection.
    if (shown == edit.text())
        return;
    LimitLength(static_cast<int>(shown.size()));
    edit.setText(shown);
}

bool TEdit::ReadOnly() const {
    return As<QLineEdit>(*this).isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly) {
    auto& edit = As<QLineEdit>(*this);
    edit.setReadOnly(readOnly);
    QPalette palette = edit.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, ToQColor(readOnly ? clBtnFace : clWhite));
    edit.setPalette(palette);
}

void TEdit::SetMaxLength(int length) {
    FMaxLength = length;
    LimitLength(static_cast<int>(As<QLineEdit>(*this).text().size()));
}

/// The limit is for the operator: Qt must not cut what the program has put in.
void TEdit::LimitLength(int needed) {
    constexpr int Unlimited = 32767;
    auto& edit = As<QLineEdit>(*this);
    const QSignalBlocker quiet(edit);
    // With a maximum of 5, a text of 8 characters raises the limit to 8: nothing is cut, but
    // nothing can be added by typing. A later text of 3 brings it back to 5.
    edit.setMaxLength(std::max(FMaxLength > 0 ? FMaxLength : Unlimited, needed));
}

TMemo::TMemo(TComponent* owner, std::string name)
    : TControl(owner, std::move(name), new QPlainTextEdit) {
    // The Tab key leaves the memo instead of being typed into it.
    As<QPlainTextEdit>(*this).setTabChangesFocus(true);
}

std::string TMemo::Text() const {
    return As<QPlainTextEdit>(*this).toPlainText().toStdString();
}

void TMemo::SetText(std::string_view text) {
    As<QPlainTextEdit>(*this).setPlainText(ToQtLines(text));
}

void TMemo::SetReadOnly(bool readOnly) {
    As<QPlainTextEdit>(*this).setReadOnly(readOnly);
}
