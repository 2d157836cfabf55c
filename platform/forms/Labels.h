#pragma once

#include "platform/forms/Control.h"

/// Plain text. A label that never changes needs no component: a layout takes its text.
class TLabel : public TControl {
public:
    TLabel(TComponent* owner, std::string name, std::string_view caption = {});
    std::string ClassName() const override { return "TLabel"; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string_view caption);
    void SetAlignment(TAlignment alignment);

private:
    std::string FCaption;
};

/// A label in a sunken frame, as high as an edit.
class TStaticText : public TLabel {
public:
    TStaticText(TComponent* owner, std::string name, std::string_view caption = {});
    std::string ClassName() const override { return "TStaticText"; }
};

/// A square of one colour that can be clicked.
class TShape : public TControl {
public:
    TShape(TComponent* owner, std::string name, TColor color = clWhite);
    std::string ClassName() const override { return "TShape"; }

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    TNotifyEvent OnClick;

private:
    TColor FColor;
};

/// A horizontal line.
class TBevel : public TControl {
public:
    TBevel(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TBevel"; }
};
