#pragma once

#include "platform/forms/Control.h"

/// One line of text.
class TEdit : public TControl {
public:
    TEdit(TComponent* owner, std::string name, std::string_view text = {});
    std::string ClassName() const override { return "TEdit"; }

    std::string Text() const;
    void SetText(std::string_view text);
    /// A read-only edit has the colour of a button and the arrow cursor.
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    /// In characters; 0 for no limit.
    void SetMaxLength(int length);

    /// Also follows a change that the program makes.
    TNotifyEvent OnChange;
    TNotifyEvent OnDblClick;

private:
    void LimitLength(int needed);

    int FMaxLength = 0;
};

/// Many lines of plain text.
class TMemo : public TControl {
public:
    TMemo(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TMemo"; }

    std::string Text() const;
    void SetText(std::string_view text);
    void SetReadOnly(bool readOnly);
};
